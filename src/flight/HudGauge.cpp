/*
 * Animates a bar from a lit flag passed in on each step; flashing outlasts that flag so the bar
 * can drain before the steps go idle.
 */
#include "flight/HudGauge.h"

#include <utility>

#include "framework/GuiHelpers.h"

namespace {

const float fillPerSecond = 2.0f;
const float drainPerSecond = 5.0f;

} // namespace

HudGauge::HudGauge(std::string barPath, ThrusterCode code) : barPath(std::move(barPath)), code(code)
{
    setProgressBar(this->barPath, progress);
}

void HudGauge::step(bool lit, float seconds)
{
    if (lit)
        flashing = true;
    if (!flashing)
        return;
    if (lit) {
        progress += fillPerSecond * seconds;
        // The overshoot is dropped: 0.98 plus 2 times 1/60 is about 1.01, so the bar restarts at
        // 0.
        if (progress > 1.0f)
            progress = 0.0f;
    } else {
        progress -= drainPerSecond * seconds;
        if (progress < 0.0f) {
            progress = 0.0f;
            flashing = false;
        }
    }
    setProgressBar(barPath, progress);
}
