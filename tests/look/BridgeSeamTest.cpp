// Bridge railings stand in their deck, not on its edge: a rail box that only touches the deck
// along a shared edge leaves a line of pixels that neither face covers, and the sea shows through
// as light streaks along the rail. Each authored bridge's rails must sink into the deck's top and
// reach over its side.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace {

struct Box {
  glm::vec3 min, max;
};

Box BoxOf(const nlohmann::json& node) {
  glm::vec3 p(0.0f), s(1.0f);
  if (node.contains("position")) p = {node["position"][0], node["position"][1], node["position"][2]};
  if (node.contains("scale")) s = {node["scale"][0], node["scale"][1], node["scale"][2]};
  return {p - s * 0.5f, p + s * 0.5f};
}

const nlohmann::json* Child(const nlohmann::json& node, const std::string& name) {
  if (!node.contains("children")) return nullptr;
  for (const auto& c : node["children"])
    if (c.value("name", "") == name) return &c;
  return nullptr;
}

TEST(BridgeSeamTest, RailsSinkIntoTheDeckInsteadOfMeetingItAtAnEdge) {
  const std::filesystem::path folder = std::filesystem::path(SNOWROLL_ASSETS_DIR) / "Prefabs" / "Gimmick";
  int bridges = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    const nlohmann::json prefab = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(prefab.is_discarded()) << entry.path();
    const nlohmann::json* road = Child(prefab, "Road");
    const nlohmann::json* deckNode = road ? Child(*road, "Deck") : nullptr;
    if (!deckNode) continue;
    ++bridges;
    const Box deck = BoxOf(*deckNode);
    int rails = 0;
    for (const auto& c : (*road)["children"]) {
      if (c.value("name", "").rfind("Rail", 0) != 0) continue;
      ++rails;
      SCOPED_TRACE(entry.path().filename().string() + " " + c.value("name", ""));
      const Box rail = BoxOf(c);
      EXPECT_LT(rail.min.y, deck.max.y - 0.01f) << "the rail's foot is below the deck's top";
      EXPECT_GT(rail.max.y, deck.max.y) << "and the rail stands above it";
      const float overlapX = std::min(rail.max.x, deck.max.x) - std::max(rail.min.x, deck.min.x);
      EXPECT_GT(overlapX, 0.01f) << "the rail reaches over the deck's side, not just up to it";
    }
    EXPECT_GE(rails, 2) << entry.path();
  }
  EXPECT_GE(bridges, 1) << "the authored bridges were found";
}

}  // namespace
