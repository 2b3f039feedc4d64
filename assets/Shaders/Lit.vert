#version 300 es
// Instanced meshes: one model matrix per instance (locations 4-7).
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;

uniform mat4 uViewProjection;
uniform vec4 uTextureScaleOffset;

out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;

void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(aModel) * aNormal;
  vUv = aUv * uTextureScaleOffset.xy + uTextureScaleOffset.zw;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
