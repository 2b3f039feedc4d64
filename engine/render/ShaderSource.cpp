// Shader sources: file first, built-in copy second.
#include "engine/render/ShaderSource.h"

#include "engine/render/RenderAssets.h"

namespace engine {

// Reads both stages of a program from asset files and uses them only as a pair. If either is
// missing or empty, both come from the built-in copies, so a file stage is never combined with a
// built-in one whose interface may differ.
ShaderSource LoadShaderSource(std::string_view name, std::string_view builtinVertex, std::string_view builtinFragment) {
  ShaderSource out;
  const std::string path = "Shaders/" + std::string(name);
  auto vertex = ReadRenderAssetText(path, ".vert");
  auto fragment = ReadRenderAssetText(path, ".frag");
  if (vertex && fragment && !vertex.Value().empty() && !fragment.Value().empty()) {
    out.vertex = std::move(vertex.Value());
    out.fragment = std::move(fragment.Value());
    return out;
  }
  out.fallback = true;
  // Only the first problem is reported: a missing vertex file hides a missing fragment file.
  if (!vertex) out.error = "shader " + vertex.ErrorMessage();
  else if (!fragment) out.error = "shader " + fragment.ErrorMessage();
  else out.error = "shader '" + path + "': empty source";
  out.vertex = std::string(builtinVertex);
  out.fragment = std::string(builtinFragment);
  return out;
}

}  // namespace engine
