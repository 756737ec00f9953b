#version 120
// Rims a hull in the colour its sub-entity was given (custom parameter 0). A black colour (the neutral outline) or
// an alpha of 0 (a glow colour of the map views) draws nothing, so only a faction highlight shows.
uniform vec4 rimColour;

void main()
{
    vec3 colour = clamp(rimColour.rgb, 0.0, 1.0);
    float strength = max(colour.r, max(colour.g, colour.b)) * clamp(rimColour.a, 0.0, 1.0);
    gl_FragColor = vec4(colour, strength);
}
