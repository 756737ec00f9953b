#pragma once
// Which screen effects each view shows, by the player's settings, as one table: every view switches every
// effect the views choose between, on, off or by its setting, so the set on screen depends only on the view
// entered, never on the way there.
#include "game/EffectView.h"

class Options;
class ScreenEffectManager;

class ScreenEffectSets
{
public:
    static void apply(ScreenEffectManager& effects, const Options& options, EffectView view);
    // The tactical scene draws one frame at once with its set, so its first frame is not shown without it.
    static bool rendersAtOnce(EffectView view) { return view == EffectView::OwnSceneTactical; }
};
