#version 120
// Full-screen quad of the post-processing passes: the texture coordinate runs 0..1 across the screen.
varying vec2 uv;

void main()
{
    gl_Position = ftransform();
    uv = gl_MultiTexCoord0.xy;
}
