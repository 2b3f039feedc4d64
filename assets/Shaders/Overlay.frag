#version 300 es
// Shapes by mode (shape.x): 0 textured, 1 text (atlas coverage, optional dark outline),
// 2 soft disc, 3 crisp disc or ring, 4 rounded rectangle.
precision highp float;

in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in float vDistance;

uniform sampler2D uTexture;
uniform vec2 uTexelSize;
uniform int uFog;
uniform vec4 uFogColor;
uniform vec2 uFogRange;

out vec4 fragColor;

void main() {
  int mode = int(vShape.x + 0.5);
  vec4 c = vColor;
  if (mode == 0) {
    c *= texture(uTexture, vUv);
  } else if (mode == 1) {
    float cover = texture(uTexture, vUv).r;
    if (vShape.y > 0.0) {
      float rim = 0.0;
      vec2 o = uTexelSize * vShape.y;
      rim = max(rim, texture(uTexture, vUv + vec2(o.x, 0.0)).r);
      rim = max(rim, texture(uTexture, vUv - vec2(o.x, 0.0)).r);
      rim = max(rim, texture(uTexture, vUv + vec2(0.0, o.y)).r);
      rim = max(rim, texture(uTexture, vUv - vec2(0.0, o.y)).r);
      rim = max(rim, texture(uTexture, vUv + o * 0.7).r);
      rim = max(rim, texture(uTexture, vUv - o * 0.7).r);
      rim = max(rim, texture(uTexture, vUv + vec2(o.x, -o.y) * 0.7).r);
      rim = max(rim, texture(uTexture, vUv + vec2(-o.x, o.y) * 0.7).r);
      c = vec4(mix(vec3(0.08, 0.1, 0.18), vColor.rgb, cover), vColor.a * max(cover, rim));
    } else {
      c.a *= cover;
    }
  } else if (mode == 2) {
    float r = length(vUv);
    c.a *= clamp(1.0 - r * r, 0.0, 1.0);
  } else if (mode == 3) {
    float r = length(vUv);
    float edge = max(vShape.z, 0.001);
    float a = 1.0 - smoothstep(1.0 - edge, 1.0, r);
    if (vShape.y > 0.0) a *= smoothstep(vShape.y - edge, vShape.y, r);
    c.a *= a;
  } else {
    vec2 half_ = vShape.yz;
    float radius = vShape.w;
    vec2 q = abs(vUv) - (half_ - vec2(radius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
  }
  if (uFog == 1) {
    float f = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    c.rgb = mix(c.rgb, uFogColor.rgb, f);
  }
  if (c.a <= 0.002) discard;
  fragColor = c;
}
