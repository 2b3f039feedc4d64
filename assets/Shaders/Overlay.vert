#version 300 es
// Ready-made geometry: ribbons, particles, shadows, text and the UI.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;

uniform mat4 uViewProjection;
uniform vec3 uCameraPos;

out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out float vDistance;

void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vDistance = length(aPosition - uCameraPos);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
