#version 120
// Bright parts of the picture bleed into their surroundings: a wide, sparse gather of what lies above
// the brightness threshold, added on top.
uniform sampler2D scene;
uniform vec4 texelSize;
varying vec2 uv;

vec3 brightPart(vec2 at)
{
    return max(texture2D(scene, at).rgb - vec3(0.45), vec3(0.0));
}

void main()
{
    vec3 glow = vec3(0.0);
    float total = 0.0;
    for (int x = -4; x <= 4; ++x) {
        for (int y = -4; y <= 4; ++y) {
            float weight = 1.0 / (1.0 + float(x * x + y * y));
            glow += brightPart(uv + vec2(x, y) * texelSize.xy * 3.0) * weight;
            total += weight;
        }
    }
    vec4 colour = texture2D(scene, uv);
    gl_FragColor = vec4(colour.rgb + 2.5 * glow / total, colour.a);
}
