#version 120
// The tactical map's last look: a thin reference grid over the picture and darker edges.
uniform sampler2D scene;
varying vec2 uv;

void main()
{
    vec3 colour = texture2D(scene, uv).rgb;
    vec2 cell = abs(fract(uv * vec2(16.0, 10.0)) - vec2(0.5));
    float grid = step(0.47, max(cell.x, cell.y));
    float edge = 1.0 - 0.5 * smoothstep(0.45, 0.8, length(uv - vec2(0.5)));
    gl_FragColor = vec4((colour + vec3(0.05, 0.2, 0.25) * grid) * edge, 1.0);
}
