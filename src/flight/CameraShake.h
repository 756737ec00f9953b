#pragma once
// The shake of the player's camera. A request starts a shake of its length unless one runs already; each frame
// of a running shake the chase and cockpit views take a random offset whose strength fades with the time left
// (time left / 0.3), and the frame after the time has run out both views are put back in place and the shake
// ends. A disabled shake keeps its state but is never played: it neither moves the views nor runs down.

class ShipCam;

class CameraShake
{
public:
    // The length of the shake that a nearby explosion asks for.
    static constexpr float explosionSeconds = 0.4f;

    // Ignored while a shake runs.
    void request(float seconds);
    void setDisabled(bool value) { disabled = value; }
    bool isDisabled() const { return disabled; }
    // One frame of the shake on the camera.
    void update(float seconds, ShipCam& camera);
    bool isActive() const { return active; }
    float getTimeLeft() const { return timeLeft; }

private:
    bool disabled = false;
    bool active = false;
    float timeLeft = 0;
};
