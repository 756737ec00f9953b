#version 120
// The glow's last step: the blurred bright parts added on top of the picture.
uniform sampler2D scene;
uniform sampler2D glow;
varying vec2 uv;

void main()
{
    vec4 colour = texture2D(scene, uv);
    gl_FragColor = vec4(colour.rgb + 2.0 * texture2D(glow, uv).rgb, colour.a);
}
