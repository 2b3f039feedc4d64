#version 300 es
// Directional light over ambient (never brighter than the light itself), then distance fog.
precision highp float;

in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;

uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform int uFog;
uniform vec4 uFogColor;
uniform vec2 uFogRange;

out vec4 fragColor;

void main() {
  vec4 base = texture(uTexture, vUv) * uColor * vColor;
  vec3 c = base.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    float d = max(dot(n, -uLightDir), 0.0);
    // A touch of light from the sky above keeps the shaded sides from going flat.
    float sky = 0.5 + 0.5 * n.y;
    vec3 light = mix(uAmbient * (0.85 + 0.15 * sky), uLightColor, d);
    c *= light;
  }
  if (uFog == 1) {
    float dist = length(vWorld - uCameraPos);
    float f = clamp((dist - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    c = mix(c, uFogColor.rgb, f);
  }
  fragColor = vec4(c, base.a);
}
