#version 120
// Dark outlines where the picture's brightness changes sharply (a Sobel filter on luminance).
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
    float tl = luminance(uv + vec2(-t.x, -t.y)), tc = luminance(uv + vec2(0.0, -t.y)), tr = luminance(uv + vec2(t.x, -t.y));
    float ml = luminance(uv + vec2(-t.x, 0.0)), mr = luminance(uv + vec2(t.x, 0.0));
    float bl = luminance(uv + vec2(-t.x, t.y)), bc = luminance(uv + vec2(0.0, t.y)), br = luminance(uv + vec2(t.x, t.y));
    float gx = (tr + 2.0 * mr + br) - (tl + 2.0 * ml + bl);
    float gy = (bl + 2.0 * bc + br) - (tl + 2.0 * tc + tr);
    float edge = smoothstep(0.08, 0.3, length(vec2(gx, gy)));
    vec4 colour = texture2D(scene, uv);
    gl_FragColor = vec4(mix(colour.rgb, vec3(0.0), edge), colour.a);
}
