#pragma once
// The shake of the player's camera. A request starts a shake of its length unless one runs already; a trigger
// of the flown ship (its afterburner burning, a missile or heavy hit) starts its own shake afresh every frame
// it holds, so a burning afterburner shakes on and the shake ends its length after the burn. Each frame of a
// running shake the chase and cockpit views take a random offset whose strength fades with the time left
// (time left / 0.3), and the frame after the time has run out both views are put back in place and the shake
// ends. The HUD, when there is one, sways with the same offset and is put back with the views. A disabled shake keeps
// its state but is never played: it neither moves the views nor runs down.

class ShipCam;
class ShipHud;

class CameraShake
{
public:
    // The length of the shake that a nearby explosion asks for.
    static constexpr float explosionSeconds = 0.4f;
    // The lengths of the shakes of the flown ship's afterburner and of a missile or heavy hit on it.
    static constexpr float afterburnerSeconds = 0.2f;
    static constexpr float hitSeconds = 0.3f;

    // Ignored while a shake runs.
    void request(float seconds);
    // The afterburner's shake when it burns, else the hit shake when hit; true when one started.
    bool checkTriggers(bool afterburnerBurning, bool hit);
    void setDisabled(bool value) { disabled = value; }
    bool isDisabled() const { return disabled; }
    // One frame of the shake on the camera and the HUD (none: the camera only).
    void update(float seconds, ShipCam& camera, ShipHud* hud = nullptr);
    bool isActive() const { return active; }
    float getTimeLeft() const { return timeLeft; }

private:
    bool disabled = false;
    bool active = false;
    float timeLeft = 0;
};
