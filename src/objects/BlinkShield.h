#pragma once
// A shield that shows itself only for a moment (0.5 to 0.8 s) after each stopped shot, absorbed missile or
// shown hit; otherwise it stops munitions exactly like a hard shield. A new one starts hidden.

#include "objects/HardShield.h"

class BlinkShield : public HardShield
{
public:
    using HardShield::HardShield;

    bool onProjectileHit(Projectile* projectile) override;
    void showHit() override { blink(); }
    void update(float seconds) override;
    bool absorbMissile(Missile* missile) override;

    void blink();
    float getBlinkTimer() const { return blinkTimer; }

private:
    float blinkTimer = 0;
};
