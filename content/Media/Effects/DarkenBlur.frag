#version 120
// The screen's edges darken and blur, the centre stays sharp.
uniform sampler2D scene;
uniform vec4 texelSize;
uniform float uDarkness;
uniform float uBlur;
uniform float uBlurBias;
uniform float uCenterOffset;
varying vec2 uv;

void main()
{
    vec2 fromCentre = (uv - vec2(0.5)) * uCenterOffset;
    float edge = smoothstep(0.2, 0.75, length(fromCentre));
    float radius = (uBlur + uBlurBias) * edge;
    vec3 blurred = vec3(0.0);
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            blurred += texture2D(scene, uv + vec2(x, y) * texelSize.xy * radius).rgb;
    blurred /= 25.0;
    float shade = 1.0 - clamp(uDarkness, 0.0, 1.5) * 0.85 * edge;
    gl_FragColor = vec4(blurred * shade, 1.0);
}
