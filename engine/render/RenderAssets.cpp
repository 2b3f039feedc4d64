// Asset root lookup and plain file reading for the renderer's own files.
#include "engine/render/RenderAssets.h"

#include <cstdio>
#include <cstdlib>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
std::string& OverrideRoot() {
  static std::string root;
  return root;
}
}  // namespace

std::string RenderAssetRoot() {
  if (!OverrideRoot().empty()) return OverrideRoot();
  // The running engine's asset database decides where assets are, when it has one.
  if (Engine* engine = Engine::CurrentOrNull())
    if (AssetDatabase* db = engine->Find<AssetDatabase>(); db && !db->Root().empty()) return db->Root();
  return AssetDatabase::DefaultRoot();
}

void SetRenderAssetRoot(std::string root) { OverrideRoot() = std::move(root); }

std::string RenderAssetFile(std::string_view path, std::string_view extension) {
  std::string out = RenderAssetRoot();
  out += '/';
  out += path;
  out += extension;
  return out;
}

Result<std::string> ReadRenderAssetText(std::string_view path, std::string_view extension) {
  const std::string file = RenderAssetFile(path, extension);
  FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return MakeError("'" + file + "': file not found");
  std::string text;
  char buffer[16384];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  return text;
}

}  // namespace engine
