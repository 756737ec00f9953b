#version 120
// The tactical edge glow: shapes get a pulsing cyan rim; the intensity comes from the effect each frame.
uniform sampler2D scene;
uniform vec4 texelSize;
uniform float uOutlineIntensity;
varying vec2 uv;

float luminance(vec2 at)
{
    return dot(texture2D(scene, at).rgb, vec3(0.299, 0.587, 0.114));
}

void main()
{
    float rim = 0.0;
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            rim = max(rim, abs(luminance(uv + vec2(x, y) * texelSize.xy * 1.5) - luminance(uv)));
    vec4 colour = texture2D(scene, uv);
    gl_FragColor = vec4(colour.rgb + vec3(0.2, 0.9, 1.0) * smoothstep(0.03, 0.2, rim) * uOutlineIntensity * 0.7,
                        colour.a);
}
