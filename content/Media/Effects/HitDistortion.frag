#version 120
// Up to three ripples spreading from where the ship was hit: each hit is (x, y, strength, progress);
// a hit at progress 1 is over and bends nothing.
uniform sampler2D scene;
uniform vec4 uHit1;
uniform vec4 uHit2;
uniform vec4 uHit3;
varying vec2 uv;

vec2 ripple(vec4 hit, vec2 at)
{
    if (hit.w >= 1.0)
        return vec2(0.0);
    vec2 away = at - hit.xy;
    float reach = length(away);
    float front = hit.w * 0.6;
    float ring = exp(-abs(reach - front) * 12.0);
    return normalize(away + vec2(1e-5)) * sin((reach - front) * 60.0) * hit.z * ring * (1.0 - hit.w);
}

void main()
{
    vec2 at = uv + ripple(uHit1, uv) + ripple(uHit2, uv) + ripple(uHit3, uv);
    gl_FragColor = texture2D(scene, at);
}
