#pragma once

// Name tables of the in-space world: object kinds, collision shapes, asteroids, ship classes with their labels and
// icons, weight classes, stations, suns, docks, gates, gravity objects, effects, explosions, directions, axes,
// faction types and relations, and the pilot call-sign pool. Read by the definition records, the sector world,
// the overworld and the missions; the rules of every lookup are those of NameTable.

#include "framework/NameTable.h"

// Kinds of physical objects of the 3D modes ("objectType", "objectTypeToBuild", "affectedObjects", ...).
extern const NameTable objectTypeNames;
inline constexpr TextToCode objectTypeFromText{objectTypeNames};
inline constexpr CodeToText objectTypeToText{objectTypeNames};

// Shapes of physics bodies ("collisionShape"); the physics world also names cached shapes by these texts.
extern const NameTable collisionShapeNames;
inline constexpr TextToCode collisionShapeFromText{collisionShapeNames};
inline constexpr CodeToText collisionShapeToText{collisionShapeNames};

// Asteroid sizes ("asteroidSize") and kinds ("asteroidType").
extern const NameTable sizeClassNames;
inline constexpr TextToCode sizeClassFromText{sizeClassNames};
extern const NameTable asteroidTypeNames;
inline constexpr TextToCode asteroidTypeFromText{asteroidTypeNames};

// Ship classes: the keys ("shipClass" and many more), the screen labels and the GUI images, by the same code.
extern const NameTable shipClassNames;
inline constexpr TextToCode shipClassFromText{shipClassNames};
inline constexpr CodeToText shipClassToText{shipClassNames};
extern const NameTable shipClassUpperNames;
inline constexpr CodeToText shipClassUpperText{shipClassUpperNames};
extern const NameTable shipClassIconImages;
inline constexpr CodeToText shipClassIconImage{shipClassIconImages};

// Weight classes of ships ("shipClassSize") and their labels.
extern const NameTable weightClassNames;
inline constexpr TextToCode weightClassFromText{weightClassNames};
extern const NameTable weightClassUpperNames;
inline constexpr CodeToText weightClassUpperText{weightClassUpperNames};

// Station, sun and dock kinds; gate states; gravity object kinds (default: no kind).
extern const NameTable stationClassNames;
inline constexpr TextToCode stationClassFromText{stationClassNames};
extern const NameTable sunTypeNames;
inline constexpr TextToCode sunTypeFromText{sunTypeNames};
extern const NameTable dockTypeNames;
inline constexpr TextToCode dockTypeFromText{dockTypeNames};
extern const NameTable gateStateNames;
inline constexpr TextToCode gateStateFromText{gateStateNames};
extern const NameTable gravityObjectTypeNames;
inline constexpr TextToCode gravityObjectTypeFromText{gravityObjectTypeNames};

// Effect definition kinds ("effectType") and explosion kinds ("explosionType").
extern const NameTable effectTypeNames;
inline constexpr TextToCode effectTypeFromText{effectTypeNames};
extern const NameTable explosionTypeNames;
inline constexpr TextToCode explosionTypeFromText{explosionTypeNames};

// Directions and sides of a body, and rotation axes of turrets.
extern const NameTable directionNames;
inline constexpr TextToCode directionFromText{directionNames};
extern const NameTable axisNames;
inline constexpr TextToCode axisFromText{axisNames};

// Faction types ("factionType") with their labels, and relations between factions ("factionAlignment").
extern const NameTable factionTypeNames;
inline constexpr TextToCode factionTypeFromText{factionTypeNames};
extern const NameTable factionTypeDisplayNames;
inline constexpr CodeToText factionTypeDisplayName{factionTypeDisplayNames};
extern const NameTable factionRelationNames;
inline constexpr TextToCode factionRelationFromText{factionRelationNames};

// The pool of pilot call signs, copied entry by entry into a sector's free call signs. No lookup.
extern const NameTable pilotCallSigns;
