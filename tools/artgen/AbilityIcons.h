#pragma once
// The ability buttons' icons, one 64-pixel cell each in a 256-pixel sheet of four by four cells, in the
// order of the abilities' kind codes (content/Media/GUI/imagesets/zlGUI_abilityIcons.imageset names them):
// shield recharge, forward and reverse speed, the gravity-drive jump, armour boost, the front, right and
// rear shields, ability recharge, time extender and target scramble. Light strokes on clear, each kind in
// its own colour, so the icons read on the buttons' dark faces.
#include "Textures.h"

namespace artgen {

Rgba abilityIcons(float u, float v);

} // namespace artgen
