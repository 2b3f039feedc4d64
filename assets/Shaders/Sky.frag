#version 300 es
// Gradient from the horizon colour up to the zenith colour.
precision highp float;
in vec3 vDirection;
uniform vec4 uSkyTop;
uniform vec4 uSkyHorizon;
out vec4 fragColor;

void main() {
  float y = normalize(vDirection).y;
  float t = pow(clamp(y, 0.0, 1.0), 0.55);
  fragColor = vec4(mix(uSkyHorizon.rgb, uSkyTop.rgb, t), 1.0);
}
