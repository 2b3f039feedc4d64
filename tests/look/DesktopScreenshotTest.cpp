// The desktop build seen for real: the built game runs under a virtual X server, renders its first
// frames into a window and writes a PNG; the picture must show a scene (many colours, light and
// shade) and the countdown label's white letters with their dark outline at the top. Skipped
// where xvfb-run is not installed.
#include <gtest/gtest.h>

// The engine keeps its PNG decoder private to its texture loader; the test has its own copy.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/support/TempDir.h"

namespace {

bool HaveXvfbRun() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// Runs the game with `args` plus --screenshot into `png`; the exit status.
// A fresh data folder beside the picture: a first play of stage 1, whatever the machine stored.
int Screenshot(const std::string& png, const std::string& args) {
  const std::string command = std::string("xvfb-run -a -s \"-screen 0 540x960x24\" \"") + SNOWROLL_EXE +
                              "\" --assets \"" + SNOWROLL_ASSETS_DIR + "\" --data-dir \"" + png + ".data\"" +
                              " --screenshot \"" + png + "\" " + args +
                              " > \"" + png + ".log\" 2>&1";
  return std::system(command.c_str());
}

bool Load(const std::string& png, Picture& out) {
  int channels = 0;
  unsigned char* pixels = stbi_load(png.c_str(), &out.width, &out.height, &channels, 3);
  if (!pixels) return false;
  out.rgb.assign(pixels, pixels + static_cast<size_t>(out.width) * out.height * 3);
  stbi_image_free(pixels);
  return true;
}

// Distinct colours (quantised to 5 bits a channel) and the spread of brightness.
struct Variety {
  size_t colours = 0;
  int darkest = 255;
  int brightest = 0;
};
Variety Measure(const Picture& p, int x0, int y0, int x1, int y1) {
  std::set<int> seen;
  Variety v;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const unsigned char* c = p.At(x, y);
      seen.insert((c[0] >> 3) << 10 | (c[1] >> 3) << 5 | (c[2] >> 3));
      const int luma = (c[0] * 3 + c[1] * 6 + c[2]) / 10;
      v.darkest = std::min(v.darkest, luma);
      v.brightest = std::max(v.brightest, luma);
    }
  v.colours = seen.size();
  return v;
}

// Pixels in the rectangle that are letter white, and that are outline dark.
std::pair<int, int> LetterAndOutlinePixels(const Picture& p, int x0, int y0, int x1, int y1) {
  int white = 0, dark = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const unsigned char* c = p.At(x, y);
      if (c[0] > 235 && c[1] > 235 && c[2] > 235) ++white;
      if (c[0] < 70 && c[1] < 70 && c[2] < 70) ++dark;
    }
  return {white, dark};
}

class DesktopScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  }
  testing_support::TempDir temp;
};

TEST_F(DesktopScreenshotTest, InGameFrameShowsTheSceneAndTheCountdownLabel) {
  const std::string png = (temp.Path() / "ingame.png").string();
  ASSERT_EQ(Screenshot(png, "--frames 150 --seed 3"), 0) << testing_support::TempDir::Read(png + ".log");
  Picture picture;
  ASSERT_TRUE(Load(png, picture)) << png << " is not a readable PNG";
  ASSERT_EQ(picture.width, 540);
  ASSERT_EQ(picture.height, 960);

  const Variety whole = Measure(picture, 0, 0, picture.width, picture.height);
  EXPECT_GT(whole.colours, 100u) << "a rendered scene has many shades, a cleared window one";
  EXPECT_GT(whole.brightest - whole.darkest, 120);
  // The lower half holds the character and the field: not one flat colour either.
  EXPECT_GT(Measure(picture, 0, picture.height / 2, picture.width, picture.height).colours, 50u);

  // The countdown sits centred at the top (a 320 x 96 box 36 units below the top of a 640-wide
  // reference canvas, here scaled to 540 pixels): white digits, each with a dark outline.
  const auto [white, dark] = LetterAndOutlinePixels(picture, 135, 25, 405, 115);
  EXPECT_GT(white, 600) << "letter pixels in the label area";
  EXPECT_GT(dark, 300) << "outline pixels in the label area";
  // Far from the label the same colours are rare: the count above comes from the text.
  const auto [whiteBelow, darkBelow] = LetterAndOutlinePixels(picture, 135, 400, 405, 490);
  // (Level marks and pickup numbers in the world have outlines too, so a third, not a quarter.)
  EXPECT_LT(darkBelow, dark / 3);
  (void)whiteBelow;
}

TEST_F(DesktopScreenshotTest, GoalSceneAndBadOptionsAnswer) {
  const std::string png = (temp.Path() / "goal.png").string();
  ASSERT_EQ(Screenshot(png, "--scene Goal --frames 120 --seed 1"), 0) << testing_support::TempDir::Read(png + ".log");
  Picture picture;
  ASSERT_TRUE(Load(png, picture));
  EXPECT_GT(Measure(picture, 0, 0, picture.width, picture.height).colours, 100u);

  // A scene that does not exist: an error naming it, and no picture.
  const std::string none = (temp.Path() / "none.png").string();
  EXPECT_NE(Screenshot(none, "--scene NoSuchScene --frames 2"), 0);
  EXPECT_FALSE(std::filesystem::exists(none));
  EXPECT_NE(testing_support::TempDir::Read(none + ".log").find("NoSuchScene"), std::string::npos);
}

// The outline: the same frame with and without it differs only in a ring of the outline colour
// around the character and its snowball, nowhere else on the screen.
TEST_F(DesktopScreenshotTest, OutlineRingsTheCharacterAndNothingElse) {
  const std::string on = (temp.Path() / "outline.png").string(), off = (temp.Path() / "plain.png").string();
  ASSERT_EQ(Screenshot(on, "--frames 300 --seed 3"), 0) << testing_support::TempDir::Read(on + ".log");
  ASSERT_EQ(Screenshot(off, "--frames 300 --seed 3 --set OutlineSettings.Enabled=false"), 0)
      << testing_support::TempDir::Read(off + ".log");
  Picture a, b;
  ASSERT_TRUE(Load(on, a));
  ASSERT_TRUE(Load(off, b));
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  int changed = 0, orange = 0, x0 = a.width, y0 = a.height, x1 = -1, y1 = -1;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const unsigned char* p = a.At(x, y);
      const unsigned char* q = b.At(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < 60) continue;
      ++changed;
      if (p[0] > 150 && p[0] > p[1] + 40 && p[0] > p[2] + 70) ++orange;  // also where blended at the edge
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  EXPECT_GT(changed, 500) << "a ring of several pixels around the character";
  EXPECT_GT(orange, changed * 3 / 4) << "the changed pixels carry the outline colour";
  // The character stands in the lower middle of the screen, a little over 100 x 170 pixels.
  EXPECT_GT(x0, 150);
  EXPECT_LT(x1, 390);
  EXPECT_GT(y0, 480);
  EXPECT_LT(y1, 820);
}

}  // namespace
