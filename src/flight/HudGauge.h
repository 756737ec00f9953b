#pragma once
// One thruster gauge of the flight HUD: a progress bar that flashes while its thruster fires.
// - A lit gauge starts flashing: its bar fills at 2 per second and starts again from empty once it passes full,
//   so it cycles every 0.5 s. Once the thruster stops, the bar drains at 5 per second and the flashing ends
//   when it is empty.
#include <string>

// The gauges' codes: which of the ship's previous-frame thrust flags lights each one.
enum class ThrusterCode {
    LateralNegative = 2,
    LateralPositive = 3,
    VerticalNegative = 4,
    VerticalPositive = 5,
    Accelerate = 6,
    Decelerate = 8
};

class HudGauge
{
public:
    // The bar starts empty.
    HudGauge(std::string barPath, ThrusterCode code);

    void step(bool lit, float seconds);
    const std::string& getPath() const { return barPath; }
    ThrusterCode getCode() const { return code; }
    bool isFlashing() const { return flashing; }
    float getProgress() const { return progress; }

private:
    std::string barPath;
    ThrusterCode code;
    bool flashing = false;
    float progress = 0.0f;
};
