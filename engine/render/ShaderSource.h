// Shader sources: GLSL ES 3.00 programs are read from assets/Shaders/<name>.vert and .frag, so that
// the look can be tuned without rebuilding. When a file is missing or empty, the compiled-in copy
// is used instead and the error says which file was missing.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct ShaderSource {
  std::string vertex;
  std::string fragment;
  bool fallback = false;  // the built-in copy stands in
  std::string error;      // why, when it does
};

ShaderSource LoadShaderSource(std::string_view name, std::string_view builtinVertex, std::string_view builtinFragment);

}  // namespace engine
