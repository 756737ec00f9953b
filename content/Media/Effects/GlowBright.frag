#version 120
// The glow's first step, at a quarter of the screen's size: what lies above the brightness threshold,
// averaged over the four full-size pixels each small one covers.
uniform sampler2D scene;
uniform vec4 texelSize;
varying vec2 uv;

vec3 brightPart(vec2 at)
{
    return max(texture2D(scene, at).rgb - vec3(0.45), vec3(0.0));
}

void main()
{
    vec2 t = texelSize.xy * 0.5;
    vec3 bright = brightPart(uv + vec2(-t.x, -t.y)) + brightPart(uv + vec2(t.x, -t.y)) +
                  brightPart(uv + vec2(-t.x, t.y)) + brightPart(uv + vec2(t.x, t.y));
    gl_FragColor = vec4(bright * 0.25, 1.0);
}
