#version 120
// One direction of the glow's blur on the small picture: nine taps along direction (in texels).
uniform sampler2D scene;
uniform vec4 texelSize;
uniform vec4 direction;
varying vec2 uv;

void main()
{
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int i = -4; i <= 4; ++i) {
        float weight = exp(-float(i * i) / 8.0);
        sum += texture2D(scene, uv + direction.xy * texelSize.xy * float(i) * 1.5).rgb * weight;
        total += weight;
    }
    gl_FragColor = vec4(sum / total, 1.0);
}
