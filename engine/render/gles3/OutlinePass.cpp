// OutlinePass: mask, two blur passes and the composite; see OutlinePass.h.
#include "engine/render/gles3/OutlinePass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/Log.h"
#include "engine/render/gles3/GlProgram.h"

namespace engine {
namespace {

constexpr const char* kMaskVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kMaskFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// One triangle over the whole target; uv 0..1 across it.
constexpr const char* kScreenVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Nine equal taps from -4 to +4 steps: a box as wide as the outline, so the blurred mask falls
// off linearly over the outline's width outside the edge.
constexpr const char* kBlurFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
  float sum = 0.0;
  for (int i = -4; i <= 4; ++i) sum += texture(uSource, vUv + uStep * float(i)).r;
  fragColor = vec4(sum / 9.0, 0.0, 0.0, 1.0);
}
)";

// The ring: where the blurred mask is above zero and the mask itself is not set. `uSoft` is the
// blurred value at which the ring reaches full strength (a soft outer edge).
constexpr const char* kCompositeFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uBlur;
uniform sampler2D uMask;
uniform vec4 uColor;
uniform float uSoft;
out vec4 fragColor;
void main() {
  float reach = smoothstep(0.0, uSoft, texture(uBlur, vUv).r);
  float inside = texture(uMask, vUv).r;
  fragColor = vec4(uColor.rgb, uColor.a * reach * (1.0 - inside));
}
)";

GLuint Build(const char* name, const char* vertex, const char* fragment) {
  std::string log;
  GLuint program = LinkProgram(vertex, fragment, log);
  if (!program) Log::Error(std::string("RENDER: outline shader '") + name + "' does not compile: " + log +
                           "; no outline is drawn");
  return program;
}

// Scissor box of `rect` (x0, y0 from the top, x1, y1) on a target `height` pixels tall, scaled by `scale`.
void Scissor(const glm::ivec4& rect, int height, float scale) {
  const int x0 = static_cast<int>(std::floor(rect.x * scale)), x1 = static_cast<int>(std::ceil(rect.z * scale));
  const int y0 = static_cast<int>(std::floor(rect.y * scale)), y1 = static_cast<int>(std::ceil(rect.w * scale));
  glScissor(x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace

OutlinePass::OutlinePass() {
  _maskProgram = Build("mask", kMaskVertex, kMaskFragment);
  _blurProgram = Build("blur", kScreenVertex, kBlurFragment);
  _compositeProgram = Build("composite", kScreenVertex, kCompositeFragment);
  if (_maskProgram) _maskViewProjection = glGetUniformLocation(_maskProgram, "uViewProjection");
  if (_blurProgram) {
    _blurSource = glGetUniformLocation(_blurProgram, "uSource");
    _blurStep = glGetUniformLocation(_blurProgram, "uStep");
  }
  if (_compositeProgram) {
    _compositeBlur = glGetUniformLocation(_compositeProgram, "uBlur");
    _compositeMask = glGetUniformLocation(_compositeProgram, "uMask");
    _compositeColor = glGetUniformLocation(_compositeProgram, "uColor");
    _compositeSoft = glGetUniformLocation(_compositeProgram, "uSoft");
  }
}

OutlinePass::~OutlinePass() {
  glDeleteFramebuffers(3, _framebuffers);
  glDeleteTextures(3, _textures);
  for (GLuint p : {_maskProgram, _blurProgram, _compositeProgram})
    if (p) glDeleteProgram(p);
}

void OutlinePass::Resize(int width, int height) {
  if (width == _width && height == _height && _textures[0]) return;
  if (!_textures[0]) {
    glGenTextures(3, _textures);
    glGenFramebuffers(3, _framebuffers);
  }
  _width = width;
  _height = height;
  for (int i = 0; i < 3; ++i) {
    glBindTexture(GL_TEXTURE_2D, _textures[i]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[i]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _textures[i], 0);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("RENDER: the outline's mask target is not complete; no outline is drawn");
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

int OutlinePass::Draw(const RenderFrame& frame, const glm::mat4& viewProjection, GLuint emptyVao,
                      const std::function<void()>& drawMask) {
  const OutlineSetup& outline = frame.outline;
  if (!outline.enabled || outline.mask.empty() || !Usable()) return 0;
  // Half-size mask: a quarter of the pixels for every pass before the composite.
  const int w = std::max(1, frame.width / 2), h = std::max(1, frame.height / 2);
  const float scale = static_cast<float>(w) / static_cast<float>(frame.width);
  Resize(w, h);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glViewport(0, 0, w, h);
  glClearColor(0, 0, 0, 0);
  for (int i = 0; i < 2; ++i) {  // the blur reads around the rectangle: clear what it may read
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[i]);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glEnable(GL_SCISSOR_TEST);
  Scissor(outline.rect, h, scale);

  // 1. The mask: the layer's meshes, flat white, whatever stands in front of them.
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[0]);
  glUseProgram(_maskProgram);
  glUniformMatrix4fv(_maskViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  drawMask();

  // 2 and 3. Blur across, then down, each over the outline's width (in mask texels).
  const float radius = std::max(1.0f, outline.width * scale);
  glUseProgram(_blurProgram);
  glUniform1i(_blurSource, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(emptyVao);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[1]);
  glBindTexture(GL_TEXTURE_2D, _textures[0]);
  glUniform2f(_blurStep, radius / 4.0f / static_cast<float>(w), 0.0f);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[2]);
  glBindTexture(GL_TEXTURE_2D, _textures[1]);
  glUniform2f(_blurStep, 0.0f, radius / 4.0f / static_cast<float>(h));
  glDrawArrays(GL_TRIANGLES, 0, 3);

  // 4. The composite over the picture, blended.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, frame.width, frame.height);
  Scissor(outline.rect, frame.height, 1.0f);
  glEnable(GL_BLEND);
  glUseProgram(_compositeProgram);
  glUniform1i(_compositeBlur, 0);
  glUniform1i(_compositeMask, 1);
  glUniform4fv(_compositeColor, 1, glm::value_ptr(outline.color));
  glUniform1f(_compositeSoft, 0.12f);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, _textures[0]);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _textures[2]);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  return 4;
}

}  // namespace engine
