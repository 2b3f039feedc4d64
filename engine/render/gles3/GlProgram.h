// GLSL ES 3.00 program building shared by the backend's passes: compile both stages and link;
// on failure 0 comes back and `log` says why.
#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace engine {

GLuint LinkProgram(const std::string& vertex, const std::string& fragment, std::string& log);

}  // namespace engine
