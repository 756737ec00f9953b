#include "flight/CameraShake.h"

#include "flight/ShipHud.h"
#include "framework/Random.h"
#include "view/ShipCam.h"

namespace {

// The offsets are whole units below this in each axis, with a random sign.
constexpr int shakeReach = 10;
// The time left at which a shake is at full strength.
constexpr float fullStrengthSeconds = 0.3f;

} // namespace

void CameraShake::request(float seconds)
{
    if (active)
        return;
    active = true;
    timeLeft = seconds;
}

bool CameraShake::checkTriggers(bool afterburnerBurning, bool hit)
{
    if (!afterburnerBurning && !hit)
        return false;
    active = true;
    timeLeft = afterburnerBurning ? afterburnerSeconds : hitSeconds;
    return true;
}

void CameraShake::update(float seconds, ShipCam& camera, ShipHud* hud)
{
    if (disabled || !active)
        return;
    if (timeLeft < 0) {
        camera.refreshChase();
        camera.refreshCockpit();
        if (hud)
            hud->resetHudOffset();
        active = false;
        return;
    }
    const Ogre::Vector3 offset = randomVector3Signed(shakeReach);
    const float strength = timeLeft / fullStrengthSeconds;
    camera.shakeChase(offset, strength);
    camera.shakeCockpit(offset, strength);
    if (hud)
        hud->swayHud(offset.x, offset.y, strength);
    timeLeft -= seconds;
}
