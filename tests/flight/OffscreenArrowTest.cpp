/*
 * Checks three calculations of the flight display: where the arrow and text for an unseen target
 * go, how a fraction becomes coloured percent text, and when the aim lead shows. Each test feeds a
 * table of rows to a static function, so no engine, window or ship is set up. Failure messages
 * carry the row's label or input.
 */
#include <gtest/gtest.h>

#include "flight/OffscreenArrow.h"
#include "flight/ShipHud.h"

namespace {

TEST(OffscreenArrow, SitsOnTheEdgeTowardsTheTargetInsideTheBand)
{
    const Ogre::Vector2 offset(0.03f, 0.048f);
    struct Case
    {
        const char* where;
        // Positive yaw is to the left, positive pitch is up.
        float yaw, pitch;
        // Screen fractions with y growing downwards, held within 0.2 to 0.8: yaw -100 and pitch 12
        // give y = 0.5 - 12/60 = 0.3, with x stopped at 0.8.
        float x, y, rotation;
        float textX, textY;
    };
    // View angles 90 degrees across and 60 degrees up and down.
    const Case cases[] = {
        {"straight above", 0, 80, 0.5f, 0.2f, 180, 0.53f, 0.152f},
        {"below, a little right", -10, -70, 0.5f + 10.0f / 90, 0.8f, 0, 0.5f + 10.0f / 90 - 0.03f, 0.752f},
        {"far left, level", 120, 0, 0.2f, 0.5f, 90, 0.23f, 0.452f},
        {"right and a little up", -100, 12, 0.8f, 0.3f, -90, 0.77f, 0.252f},
        {"left and far down", 150, -100, 0.2f, 0.8f, 90, 0.23f, 0.848f},
        {"behind, far right and up", -170, 20, 0.8f, 0.2f, -90, 0.77f, 0.152f},
        {"up and far left", 80, 85, 0.2f, 0.2f, 180, 0.23f, 0.152f},
    };
    for (const Case& c : cases) {
        const ArrowPlacement placement = OffscreenArrow::place(c.yaw, c.pitch, 90, 60, offset);
        EXPECT_NEAR(placement.arrow.x, c.x, 1e-5) << c.where;
        EXPECT_NEAR(placement.arrow.y, c.y, 1e-5) << c.where;
        EXPECT_FLOAT_EQ(placement.rotationDegrees, c.rotation) << c.where;
        EXPECT_NEAR(placement.text.x, c.textX, 1e-5) << c.where;
        EXPECT_NEAR(placement.text.y, c.textY, 1e-5) << c.where;
    }
}

TEST(ShipHudText, PercentagesCarryTheColourOfTheirBand)
{
    // The fraction is rounded up before its band is chosen, so 0.744 reads 75% and stays green.
    // Lower bands append their tag, and the last tag colours the number.
    const std::pair<float, const char*> cases[] = {
        {1.0f, "[colour='FF00FF00']100%"},
        {0.75f, "[colour='FF00FF00']75%"},
        {0.74f, "[colour='FF00FF00'][colour='FFFFFF00']74%"},
        {0.5f, "[colour='FF00FF00'][colour='FFFFFF00']50%"},
        {0.45f, "[colour='FF00FF00'][colour='FFFFFF00']45%"},
        {0.44f, "[colour='FF00FF00'][colour='FFFFFF00'][colour='FFFF0000']44%"},
        {0.25f, "[colour='FF00FF00'][colour='FFFFFF00'][colour='FFFF0000']25%"},
        {0.744f, "[colour='FF00FF00']75%"},
        {0.0f, "[colour='FF00FF00'][colour='FFFFFF00'][colour='FFFF0000']0%"},
    };
    for (const auto& [fraction, text] : cases)
        EXPECT_EQ(ShipHud::formatPercent(fraction), text) << fraction;
}

TEST(ShipHudText, TheAimLeadShowsForGunsUpToOneAndAHalfRanges)
{
    struct AimLeadCase
    {
        WeaponType type;
        float distance;
        bool shows;
    };
    // With a range of 400 the limit is 1.5 * 400 = 600, itself included.
    const AimLeadCase cases[] = {
        {WeaponType::Projectile, 500.0f, true},  {WeaponType::Projectile, 600.0f, true},
        {WeaponType::Projectile, 640.0f, false}, {WeaponType::Missile, 200.0f, false},
        {WeaponType::Instant, 200.0f, false},
    };
    for (const AimLeadCase& c : cases)
        EXPECT_EQ(ShipHud::showsAimLead(c.type, c.distance, 400.0f), c.shows) << c.distance;
}

} // namespace
