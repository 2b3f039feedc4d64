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

// Five equal taps from -2 to +2 steps: a box as wide as the outline, so the blurred mask falls
// off linearly over the outline's width outside the edge (the steps are a texel or less at the
// usual widths, so bilinear filtering fills in between the taps). The mask itself rides along in the green
// channel, so that the composite reads both with one fetch.
constexpr const char* kBlurFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uSource;
uniform sampler2D uMask;
uniform vec2 uTexel;  // 1 / texture size
uniform vec2 uStep;   // texels between taps
out vec4 fragColor;
void main() {
  vec2 uv = gl_FragCoord.xy * uTexel;
  float sum = 0.0;
  for (int i = -2; i <= 2; ++i) sum += texture(uSource, uv + uStep * uTexel * float(i)).r;
  fragColor = vec4(sum / 5.0, texture(uMask, uv).r, 0.0, 1.0);
}
)";

// A quad over the outline's rectangle only (uRect: its corners in clip space), so that no pixel
// outside it is visited; uv runs over the region of the mask texture the rectangle maps to.
constexpr const char* kRectVertex = R"(#version 300 es
uniform vec4 uRect;    // x0, y0, x1, y1 in clip space
uniform vec4 uUvRect;  // u0, v0, u1, v1 in the mask texture
out vec2 vUv;
void main() {
  vec2 t = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vUv = mix(uUvRect.xy, uUvRect.zw, t);
  gl_Position = vec4(mix(uRect.xy, uRect.zw, t), 0.0, 1.0);
}
)";

// The ring: where the blurred mask (red) is above zero and the mask itself (green) is not set.
// `uSoft` is the blurred value at which the ring reaches full strength (a soft outer edge).
constexpr const char* kCompositeFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uBlur;
uniform vec4 uColor;
uniform float uSoft;
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec2 blurAndMask = texture(uBlur, vUv).rg;
  float reach = smoothstep(0.0, uSoft, blurAndMask.r);
  fragColor = vec4(uColor.rgb, uColor.a * reach * (1.0 - blurAndMask.g));
}
)";

GLuint Build(const char* name, const char* vertex, const char* fragment) {
  std::string log;
  GLuint program = LinkProgram(vertex, fragment, log);
  if (!program) Log::Error(std::string("RENDER: outline shader '") + name + "' does not compile: " + log +
                           "; no outline is drawn");
  return program;
}

}  // namespace

OutlinePass::OutlinePass() {
  _maskProgram = Build("mask", kMaskVertex, kMaskFragment);
  _blurProgram = Build("blur", kScreenVertex, kBlurFragment);
  _compositeProgram = Build("composite", kRectVertex, kCompositeFragment);
  if (_maskProgram) _maskViewProjection = glGetUniformLocation(_maskProgram, "uViewProjection");
  if (_blurProgram) {
    _blurSource = glGetUniformLocation(_blurProgram, "uSource");
    _blurStep = glGetUniformLocation(_blurProgram, "uStep");
    _blurTexel = glGetUniformLocation(_blurProgram, "uTexel");
    _blurMask = glGetUniformLocation(_blurProgram, "uMask");
  }
  if (_compositeProgram) {
    _compositeBlur = glGetUniformLocation(_compositeProgram, "uBlur");
    _compositeColor = glGetUniformLocation(_compositeProgram, "uColor");
    _compositeSoft = glGetUniformLocation(_compositeProgram, "uSoft");
    _compositeRect = glGetUniformLocation(_compositeProgram, "uRect");
    _compositeUvRect = glGetUniformLocation(_compositeProgram, "uUvRect");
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

int OutlinePass::Prepare(const RenderFrame& frame, const glm::mat4& viewProjection, GLuint emptyVao,
                         const std::function<void()>& drawMask) {
  _prepared = false;
  const OutlineSetup& outline = frame.outline;
  if (!outline.enabled || outline.mask.empty() || !Usable()) return 0;
  // The targets cover only the outline's rectangle, at half size: their texel (0, 0) is the
  // rectangle's lower left corner.
  const glm::ivec4 r = outline.rect;  // x0, y0 (from the top), x1, y1
  const int gx0 = r.x, gy0 = frame.height - r.w, gx1 = r.z, gy1 = frame.height - r.y;
  const int w = std::max(1, (gx1 - gx0 + 1) / 2), h = std::max(1, (gy1 - gy0 + 1) / 2);
  // Targets just large enough (in steps of 64 texels, so a walking character does not reallocate
  // them every frame): a software renderer's cost per pass follows the target's size.
  const int pad = static_cast<int>(std::ceil(std::max(1.0f, outline.width * 0.5f))) + 2;
  auto fit = [](int need, int have) { return need <= have && need * 2 > have - 64 ? have : (need + 63) / 64 * 64; };
  Resize(fit(w + pad, _width), fit(h + pad, _height));
  _region = glm::vec4(static_cast<float>(gx0), static_cast<float>(gy0), static_cast<float>(w) / static_cast<float>(gx1 - gx0),
                      0.0f);
  const float radius = std::max(1.0f, outline.width * _region.z);
  // Clip space of the rectangle stretched over the region's viewport.
  const float nx0 = 2.0f * gx0 / frame.width - 1.0f, nx1 = 2.0f * gx1 / frame.width - 1.0f;
  const float ny0 = 2.0f * gy0 / frame.height - 1.0f, ny1 = 2.0f * gy1 / frame.height - 1.0f;
  glm::mat4 crop(1.0f);
  crop[0][0] = 2.0f / (nx1 - nx0);
  crop[1][1] = 2.0f / (ny1 - ny0);
  crop[3][0] = -1.0f - nx0 * crop[0][0];
  crop[3][1] = -1.0f - ny0 * crop[1][1];
  const glm::mat4 regionViewProjection = crop * viewProjection;

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glClearColor(0, 0, 0, 0);
  // The blur reads up to its radius beyond the region: each of its sources is cleared that much
  // larger, in the same pass that then draws it (one pass per target).
  auto begin = [&](int target) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[target]);
    if (target == 2) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, std::min(_width, w + pad), std::min(_height, h + pad));
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  };
  glViewport(0, 0, w, h);

  // 1. The mask: the layer's meshes, flat white, whatever stands in front of them.
  begin(0);
  glUseProgram(_maskProgram);
  glUniformMatrix4fv(_maskViewProjection, 1, GL_FALSE, glm::value_ptr(regionViewProjection));
  drawMask();

  // 2 and 3. Blur across, then down, each over the outline's width (in mask texels).
  glUseProgram(_blurProgram);
  glUniform1i(_blurSource, 0);
  glUniform1i(_blurMask, 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, _textures[0]);
  glUniform2f(_blurTexel, 1.0f / static_cast<float>(_width), 1.0f / static_cast<float>(_height));
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(emptyVao);
  begin(1);
  glBindTexture(GL_TEXTURE_2D, _textures[0]);
  glUniform2f(_blurStep, radius / 2.0f, 0.0f);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  begin(2);
  glBindTexture(GL_TEXTURE_2D, _textures[1]);
  glUniform2f(_blurStep, 0.0f, radius / 2.0f);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, frame.width, frame.height);
  _prepared = true;
  return 3;
}

int OutlinePass::Composite(const RenderFrame& frame, GLuint emptyVao) {
  if (!_prepared) return 0;
  _prepared = false;
  const glm::ivec4 r = frame.outline.rect;  // x0, y0 (from the top), x1, y1
  const float w = static_cast<float>(frame.width), h = static_cast<float>(frame.height);
  const float gx0 = static_cast<float>(r.x), gx1 = static_cast<float>(r.z);
  const float gy0 = h - static_cast<float>(r.w), gy1 = h - static_cast<float>(r.y);
  // Framebuffer pixel (x, y) is mask texel ((x - region x) * texels per pixel, ...).
  const float tw = static_cast<float>(_width), th = static_cast<float>(_height);
  auto u = [&](float x) { return (x - _region.x) * _region.z / tw; };
  auto v = [&](float y) { return (y - _region.y) * _region.z / th; };
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glUseProgram(_compositeProgram);
  glUniform1i(_compositeBlur, 0);
  glUniform4fv(_compositeColor, 1, glm::value_ptr(frame.outline.color));
  glUniform1f(_compositeSoft, 0.12f);
  glUniform4f(_compositeRect, 2.0f * gx0 / w - 1.0f, 2.0f * gy0 / h - 1.0f, 2.0f * gx1 / w - 1.0f, 2.0f * gy1 / h - 1.0f);
  glUniform4f(_compositeUvRect, u(gx0), v(gy0), u(gx1), v(gy1));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _textures[2]);
  glBindVertexArray(emptyVao);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  return 1;
}

}  // namespace engine
