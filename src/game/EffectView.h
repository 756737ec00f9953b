#pragma once
// The views that each show a set of screen effects of their own: the flight view, the tactical view over the
// ship scene and over its own scene, the strategic map, the docked mode, a cutscene, and the map's object
// details.
enum class EffectView { Ship, ShipSceneTactical, OwnSceneTactical, Map, Docked, Cutscene, Details };
