#pragma once
// The flight HUD's four damage-direction images ("HUD/DamageRight", "HUD/DamageLeft", "HUD/DamageTop",
// "HUD/DamageBottom"), fed by the ship's hit sides.
// - A hit shows its side's image (the shield's look while the ship's shield is up) more opaque the harder it was: a
//   twentieth of the ship's maximum health shows it fully. The image holds for 0.1 s after the last hit, then fades
//   out over a second.
#include <array>

class Ship;

class DamageImages
{
public:
    // All four transparent and not held.
    void reset();
    void update(Ship& ship, float seconds);

private:
    struct Side
    {
        const char* window;
        bool (Ship::*wasHit)() const;
        float (Ship::*takeHit)();
        const char* shieldImage;
        const char* plainImage;
    };
    static const Side sides[];

    void showHit(const Side& side, Ship& ship, float& holdTimer);
    static void fade(const Side& side, float& holdTimer, float seconds);

    std::array<float, 4> holdTimers{};
};
