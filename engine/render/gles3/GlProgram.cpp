// GLSL ES 3.00 program building: compile, link, and say why when either fails.
#include "engine/render/gles3/GlProgram.h"

namespace engine {
namespace {

// Builds a GL program from two shader texts, stage by stage. LinkProgram compiles the vertex
// stage, then the fragment stage, and stops at the first failure with `log` filled and 0 returned,
// having deleted what it made so far; on success the caller owns the program and `log` is
// untouched.
GLuint CompileStage(GLenum type, const std::string& source, std::string& log) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buffer[1024] = {0};
    glGetShaderInfoLog(shader, sizeof buffer - 1, nullptr, buffer);
    log = buffer;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GLuint LinkProgram(const std::string& vertex, const std::string& fragment, std::string& log) {
  GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, log);
  if (!vs) return 0;
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment, log);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only flagged for deletion here; they go when the program goes, so neither
  // link outcome leaves them behind.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buffer[1024] = {0};
    glGetProgramInfoLog(program, sizeof buffer - 1, nullptr, buffer);
    log = buffer;
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

}  // namespace engine
