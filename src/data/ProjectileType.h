#pragma once
// How a projectile is drawn: the index of the projectile definition's "projectileType" in the projectile
// type name table.

enum class ProjectileType : int {
    Tracer = 0,    // "tracer_projectile": only its ribbon trail and trail particles
    Billboard = 1, // "billboard_projectile"
    Mesh = 2,      // "mesh_projectile"
    Particle = 3,  // "particle_projectile"
};
