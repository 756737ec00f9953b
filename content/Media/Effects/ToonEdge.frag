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

float gradient(float reach)
{
    vec2 t = texelSize.xy * reach;
    float gx = luminance(uv + vec2(t.x, 0.0)) - luminance(uv - vec2(t.x, 0.0));
    float gy = luminance(uv + vec2(0.0, t.y)) - luminance(uv - vec2(0.0, t.y));
    return length(vec2(gx, gy));
}

void main()
{
    // An edge must also show eight pixels further out: the border of a hull does, a star a few pixels wide does
    // not, so the sky keeps its stars instead of getting a black ring round each.
    float edge = smoothstep(0.06, 0.2, min(gradient(1.5), gradient(8.0)));
    vec4 colour = texture2D(scene, uv);
    // Bands of brightness that keep each colour's hue.
    float level = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    float band = (floor(level * 4.0) + 0.5) / 4.0;
    vec3 banded = colour.rgb * band / max(level, 0.01);
    gl_FragColor = vec4(mix(banded, vec3(0.0), edge), max(colour.a, edge));
}
