#version 120
// Each colour channel raised to the power of its gamma setting: below 1 brightens the dark tones.
uniform sampler2D scene;
uniform vec4 uGammaSettings;
varying vec2 uv;

void main()
{
    vec4 colour = texture2D(scene, uv);
    gl_FragColor = vec4(pow(colour.rgb, uGammaSettings.rgb), colour.a);
}
