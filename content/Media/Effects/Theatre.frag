#version 120
// The theatre look: an old stage print, sepia in a few tones with a flickering grain and dark corners.
uniform sampler2D scene;
uniform float time;
varying vec2 uv;

void main()
{
    vec3 colour = texture2D(scene, uv).rgb;
    float tone = floor(dot(colour, vec3(0.299, 0.587, 0.114)) * 5.0 + 0.5) / 5.0;
    vec3 sepia = vec3(1.0, 0.82, 0.58) * (0.15 + 0.9 * tone);
    float grain = fract(sin(dot(uv * 731.0 + time, vec2(12.9898, 78.233))) * 43758.5453) * 0.08;
    float corners = 1.0 - 0.6 * smoothstep(0.35, 0.75, length(uv - vec2(0.5)));
    gl_FragColor = vec4((sepia + grain) * corners, 1.0);
}
