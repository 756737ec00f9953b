#version 120
// Writes the view distance in hundreds of units; the clear colour (1) stands for far away.
varying float viewDepth;

void main()
{
    gl_FragColor = vec4(vec3(viewDepth / 100000.0), 1.0);
}
