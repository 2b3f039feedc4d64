// Compiled-in stand-ins for the shader files under assets/Shaders: plain and unlit, used only
// when a file is missing or does not compile, so that something readable is still drawn.
#pragma once

namespace engine::builtin_shaders {

// GLSL ES 3.00 sources that Gles3Backend.cpp hands to LoadProgram in vertex and fragment pairs.
// Attribute locations must match the pointers set there: the model matrix takes 4 to 7, one per
// column. Uniforms left out here get location -1, which GL ignores when they are set.
inline constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProjection;
uniform vec4 uTextureScaleOffset;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv * uTextureScaleOffset.xy + uTextureScaleOffset.zw;
  vColor = aColor;
  gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kLitFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * uColor * vColor; }
)";

inline constexpr const char* kOverlayVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Adding 0.5 before truncation keeps an interpolated 0.999 at mode 1. Mode 0 multiplies by the
// texture, 1 takes its red channel as coverage, 2 and 3 cut a disc at radius 1, and other modes
// keep the plain colour.
inline constexpr const char* kOverlayFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  int mode = int(vShape.x + 0.5);
  vec4 c = vColor;
  if (mode == 0) c *= texture(uTexture, vUv);
  else if (mode == 1) c.a *= texture(uTexture, vUv).r;
  else if (mode == 2 || mode == 3) c.a *= step(length(vUv), 1.0);
  if (c.a <= 0.002) discard;
  fragColor = c;
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle that covers
// the whole screen.
inline constexpr const char* kSkyVertex = R"(#version 300 es
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uSkyHorizon;
out vec4 fragColor;
void main() { fragColor = uSkyHorizon; }
)";

}  // namespace engine::builtin_shaders
