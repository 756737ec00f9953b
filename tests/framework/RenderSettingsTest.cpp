/*
 * Builds Ogre option maps by hand and checks two decisions made from them, without starting a
 * render system. chooseDefaultRenderSettings returns the options to set with their values, and
 * isUsableVideoMode judges the current values in a map. Two of the tests walk a table of cases and
 * print the failing case with the message.
 */
#include <gtest/gtest.h>

#include "framework/RenderSettings.h"

namespace {

Ogre::ConfigOption option(const std::string& name, const std::string& current, Ogre::StringVector offered)
{
    Ogre::ConfigOption result;
    result.name = name;
    result.currentValue = current;
    result.possibleValues = std::move(offered);
    result.immutable = false;
    return result;
}

Ogre::ConfigOptionMap renderSystem(const std::string& device, Ogre::StringVector modes, Ogre::StringVector fsaa)
{
    Ogre::ConfigOptionMap options;
    // An empty device name leaves the option out altogether, so the cases without a device also
    // cover a map that lacks it.
    if (!device.empty())
        options["Rendering Device"] = option("Rendering Device", device, {device});
    // The first offered mode doubles as the current one; an empty list gives an empty current
    // value.
    options["Video Mode"] = option("Video Mode", modes.empty() ? "" : modes.front(), modes);
    options["FSAA"] = option("FSAA", "0", fsaa);
    options["VSync"] = option("VSync", "No", {"No", "Yes"});
    return options;
}

TEST(RenderSettings, DefaultsFollowTheDeviceAndTheOfferedModes)
{
    struct Case
    {
        const char* what;
        Ogre::ConfigOptionMap options;
        const char* mode; // null: the render system's own mode stays
        const char* fsaa;
    };
    // Neither size nor position alone decides the mode: 1920 x 1080 wins over the larger 2560 x
    // 1440 and the later 1680 x 1050, while 1024 x 768 wins over the larger 1280 x 800 listed
    // before it. The expected FSAA is the last and highest value offered, except on the Intel
    // device, which gets 0 although 4 is offered.
    const Case cases[] = {
        {"full HD wins even before larger modes",
         renderSystem("NVIDIA",
                      {"1024 x 768 @ 32-bit colour", "1920 x 1080 @ 32-bit colour", "2560 x 1440 @ 32-bit colour",
                       "1680 x 1050 @ 32-bit colour"},
                      {"0", "2", "8"}),
         "1920 x 1080 @ 32-bit colour", "8"},
        {"the later of two preferred modes",
         renderSystem("AMD", {"1280 x 800 @ 32-bit colour", "1024 x 768 @ 32-bit colour"}, {"0", "4"}),
         "1024 x 768 @ 32-bit colour", "4"},
        {"an Intel device gets no anti-aliasing",
         renderSystem("Intel(R) HD Graphics", {"1280 x 1024 @ 32-bit colour"}, {"0", "2", "4"}),
         "1280 x 1024 @ 32-bit colour", "0"},
        {"the OpenGL spelling of a mode", renderSystem("", {"800 x 600", "1280 x  800"}, {"0", "4"}), "1280 x  800",
         "4"},
        {"no preferred mode keeps the current one", renderSystem("", {"800 x 600", "2560 x 1440"}, {"0"}), nullptr,
         "0"},
    };
    for (const Case& c : cases) {
        const auto chosen = chooseDefaultRenderSettings(c.options);
        EXPECT_EQ(chosen.at("VSync"), "Yes") << c.what;
        EXPECT_EQ(chosen.at("FSAA"), c.fsaa) << c.what;
        // A null mode expects no Video Mode entry at all, not an entry repeating the current
        // value.
        if (c.mode)
            EXPECT_EQ(chosen.at("Video Mode"), c.mode) << c.what;
        else
            EXPECT_EQ(chosen.count("Video Mode"), 0u) << c.what;
    }
}

TEST(RenderSettings, OptionsTheRenderSystemLacksAreNotSet)
{
    Ogre::ConfigOptionMap options;
    // Full Screen is offered but is not one of the options chosen here, and Video Mode, FSAA and
    // VSync are absent, so the result must be empty.
    options["Full Screen"] = option("Full Screen", "No", {"No", "Yes"});
    EXPECT_TRUE(chooseDefaultRenderSettings(options).empty());
}

} // namespace

TEST(RenderSettings, UnreadableOversizedOrUnofferedFullScreenModesAreUnusable)
{
    struct Case
    {
        const char* mode;
        const char* fullScreen;
        bool usable;
    };
    // 1100 x 700 is not in the offered list: it passes in a window and fails in full screen, where
    // 1280 x 800, which is offered, passes. An oversized width, a zero width, text without numbers
    // and an empty value fail even in a window.
    const Case cases[] = {
        {"1024 x 768", "No", true},  {"1100 x 700", "No", true},  {"1100 x 700", "Yes", false},
        {"1280 x 800", "Yes", true}, {"99999 x 77", "No", false}, {"banana", "No", false},
        {"", "No", false},           {"0 x 600", "No", false},
    };
    for (const Case& c : cases) {
        Ogre::ConfigOptionMap options = renderSystem("", {"1024 x 768", "1280 x 800"}, {"0"});
        // Only the current value is replaced; the offered list stays at the two modes given above.
        options["Video Mode"].currentValue = c.mode;
        options["Full Screen"] = option("Full Screen", c.fullScreen, {"No", "Yes"});
        EXPECT_EQ(c.usable, isUsableVideoMode(options)) << c.mode << " full screen " << c.fullScreen;
    }
    Ogre::ConfigOptionMap none;
    // A map without a Video Mode option gives nothing to reject, so it counts as usable.
    EXPECT_TRUE(isUsableVideoMode(none));
}
