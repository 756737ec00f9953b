#include "flight/SpeedSlider.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The stop band around the centre, as a share of the axis maximum.
constexpr float stopBandShare = 0.05f;

} // namespace

bool SpeedSlider::takes(int sliderIndex, int device, bool matchDevice) const
{
    if (off || sliderIndex != slider)
        return false;
    return !matchDevice || device == sliderDevice;
}

int SpeedSlider::targetSpeed(int x, int y, int axisMax, float cruiseSpeed)
{
    if (axisMax <= 0)
        return 0;
    const long long value = static_cast<long long>(y) * y > static_cast<long long>(x) * x ? y : x;
    const int band = static_cast<int>(static_cast<float>(axisMax) * stopBandShare);
    if (-band < value && value < band)
        return 0;
    // Past the band the travel left is shorter than the axis maximum: the far end would ask for more than full
    // speed, so the share stops at 1.
    const float share = std::min(static_cast<float>(std::llabs(value)) / static_cast<float>(axisMax - band), 1.0f);
    const int fullSpeed = static_cast<int>(cruiseSpeed * fullDeflectionCruiseSpeeds);
    const int speed = static_cast<int>(static_cast<float>(fullSpeed) * share);
    return value < 0 ? -speed : speed;
}
