#version 120
// Ambient occlusion from the depth pass: a point is darkened by the share of its neighbours that lie
// clearly in front of it, which shades creases, contact lines and the rims of nearer shapes.
uniform sampler2D scene;
uniform sampler2D depthMap;
uniform vec4 texelSize;
varying vec2 uv;

void main()
{
    float centre = texture2D(depthMap, uv).r;
    float occlusion = 0.0;
    for (int i = 0; i < 16; ++i) {
        float angle = float(i) * 2.39996;
        float reach = 3.0 + float(i) * 2.0;
        vec2 offset = vec2(cos(angle), sin(angle)) * reach * texelSize.xy;
        float nearer = centre - texture2D(depthMap, uv + offset).r;
        occlusion += step(0.00015, nearer) * (1.0 - smoothstep(0.002, 0.006, nearer));
    }
    vec4 colour = texture2D(scene, uv);
    gl_FragColor = vec4(colour.rgb * (1.0 - 0.8 * occlusion / 16.0), colour.a);
}
