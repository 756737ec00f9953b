#version 120
// Speed: streaks rushing out from the centre and a radial blur, both growing with their speeds (0..1).
uniform sampler2D scene;
uniform float uLineSpeed;
uniform float uBlurrSpeed;
uniform float time;
varying vec2 uv;

float streaks(vec2 fromCentre)
{
    float angle = atan(fromCentre.y, fromCentre.x);
    float lines = pow(abs(sin(angle * 48.0 + floor(angle * 7.0))), 60.0);
    float reach = length(fromCentre);
    float rush = fract(reach * 3.0 - time * 2.5);
    return lines * smoothstep(0.15, 0.6, reach) * rush;
}

void main()
{
    vec2 fromCentre = uv - vec2(0.5);
    vec3 colour = vec3(0.0);
    for (int i = 0; i < 8; ++i)
        colour += texture2D(scene, vec2(0.5) + fromCentre * (1.0 - float(i) * 0.012 * uBlurrSpeed)).rgb;
    colour /= 8.0;
    colour += vec3(0.8, 0.9, 1.0) * streaks(fromCentre) * uLineSpeed;
    gl_FragColor = vec4(colour, 1.0);
}
