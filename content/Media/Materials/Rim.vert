#version 120
// The rim pass of lit hulls: the hull blown up along its normals, by a few pixels whatever the distance, so
// that its back faces show as a rim round the hull drawn before it.
uniform vec4 eye;
const float rimWidth = 0.005;

void main()
{
    vec3 grown = gl_Vertex.xyz + normalize(gl_Normal) * rimWidth * length(eye.xyz - gl_Vertex.xyz);
    gl_Position = gl_ModelViewProjectionMatrix * vec4(grown, 1.0);
}
