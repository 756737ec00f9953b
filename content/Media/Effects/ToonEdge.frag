#version 120
// The toon look: flat bands of brightness and dark edges; the alpha is kept, so a preview's clear
// background stays clear.
uniform sampler2D scene;
uniform vec4 texelSize;
varying vec2 uv;

float luminance(vec2 at)
{
    return dot(texture2D(scene, at).rgb, vec3(0.299, 0.587, 0.114));
}

void main()
{
    vec2 t = texelSize.xy * 1.5;
    float gx = luminance(uv + vec2(t.x, 0.0)) - luminance(uv - vec2(t.x, 0.0));
    float gy = luminance(uv + vec2(0.0, t.y)) - luminance(uv - vec2(0.0, t.y));
    float edge = smoothstep(0.06, 0.2, length(vec2(gx, gy)));
    vec4 colour = texture2D(scene, uv);
    // Bands of brightness that keep each colour's hue.
    float level = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    float band = (floor(level * 4.0) + 0.5) / 4.0;
    vec3 banded = colour.rgb * band / max(level, 0.01);
    gl_FragColor = vec4(mix(banded, vec3(0.0), edge), max(colour.a, edge));
}
