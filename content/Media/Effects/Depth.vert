#version 120
// The depth pass of ambient occlusion and the theatre look: the distance along the view, per vertex.
varying float viewDepth;

void main()
{
    viewDepth = -(gl_ModelViewMatrix * gl_Vertex).z;
    gl_Position = ftransform();
}
