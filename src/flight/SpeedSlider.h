#pragma once
// SpeedSlider: the joystick slider bound to the flown ship's speed, and the target speed a slider position asks
// for. The player's settings give the slider's index, its device and whether it is switched off.
// - Edge cases: a position within 5 % of the axis maximum either side of the centre asks for a stop; beyond that
//   band the deflection is counted from the band's edge and reaches full speed (3.5 x the cruise speed,
//   truncated) at the edge of the travel, never more; a negative position asks for the same speed negated. Of
//   the slider's two values the one farther from the centre counts.
// - With device matching on, only the bound device's slider is taken.

class SpeedSlider
{
public:
    // The speed at full deflection, in cruise speeds.
    static constexpr float fullDeflectionCruiseSpeeds = 3.5f;

    void bind(int sliderIndex, int device, bool disabled)
    {
        slider = sliderIndex;
        sliderDevice = device;
        off = disabled;
    }
    // True when the event comes from the bound slider (of the bound device when devices are matched).
    bool takes(int sliderIndex, int device, bool matchDevice) const;
    // The target speed of the slider's position (x, y) on an axis running to axisMax either side.
    static int targetSpeed(int x, int y, int axisMax, float cruiseSpeed);

private:
    int slider = 0;
    int sliderDevice = 0;
    bool off = true;
};
