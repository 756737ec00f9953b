#version 120
// The tactical map's first look: the scene in the cool tones of a display, with faint scan lines.
uniform sampler2D scene;
uniform vec4 texelSize;
varying vec2 uv;

void main()
{
    vec3 colour = texture2D(scene, uv).rgb;
    float level = dot(colour, vec3(0.299, 0.587, 0.114));
    vec3 display = vec3(0.25, 0.75, 0.9) * level + colour * 0.35;
    float line = 0.88 + 0.12 * step(0.5, fract(uv.y / texelSize.y / 3.0));
    gl_FragColor = vec4(display * line, 1.0);
}
