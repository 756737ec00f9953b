/*
 * Picks start-up values from the options a render system offers and checks whether a configured
 * video mode can be used. Modes are reduced to width and height for comparison, while the chosen
 * value keeps the render system's own spelling so that it can be set unchanged. Neither public
 * function changes the options it is given.
 */
#include "framework/RenderSettings.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

struct Mode
{
    int width = 0;
    int height = 0;
    bool operator==(const Mode& other) const { return width == other.width && height == other.height; }
};

// The order here has no effect; the order in which the render system offers its modes decides.
const Mode preferredModes[] = {{1024, 768}, {1280, 768}, {1280, 800}, {1280, 1024}, {1600, 1024}, {1680, 1050}};
const Mode bestMode{1920, 1080};
// The window system refuses larger windows.
const int maxWindowSide = 16384;

// Render systems spell modes differently ("1280 x 800 @ 32-bit colour", "1280 x  800"); only the
// size decides.
Mode parseMode(const std::string& text)
{
    Mode mode;
    // A blank in the format matches any run of spaces, and text after the height is ignored. A
    // partial read may already have set the width, so failure returns a fresh 0 x 0.
    if (std::sscanf(text.c_str(), "%d x %d", &mode.width, &mode.height) != 2)
        return Mode{};
    return mode;
}

bool isPreferred(const Mode& mode)
{
    for (const Mode& preferred : preferredModes)
        if (mode == preferred)
            return true;
    return false;
}

bool isIntelDevice(const Ogre::ConfigOptionMap& options)
{
    const auto device = options.find("Rendering Device");
    return device != options.end() && device->second.currentValue.find("Intel") != std::string::npos;
}

void chooseVideoMode(const Ogre::ConfigOption& option, std::map<std::string, std::string>& chosen)
{
    for (const std::string& value : option.possibleValues) {
        const Mode mode = parseMode(value);
        if (mode == bestMode) {
            chosen[option.name] = value;
            return;
        }
        // Later matches overwrite earlier ones: offered 1024 x 768, 1280 x 800 and 1366 x 768, the
        // result is 1280 x 800. Without a match no entry is made.
        if (isPreferred(mode))
            chosen[option.name] = value;
    }
}

} // namespace

std::map<std::string, std::string> chooseDefaultRenderSettings(const Ogre::ConfigOptionMap& options)
{
    std::map<std::string, std::string> chosen;
    if (options.count("VSync"))
        chosen["VSync"] = "Yes";
    const bool intel = isIntelDevice(options);
    for (const auto& [name, option] : options) {
        // The last offered value counts as the largest, so this relies on the render system
        // listing them in ascending order.
        if (name == "FSAA" && !option.possibleValues.empty())
            chosen[name] = intel ? "0" : option.possibleValues.back();
        else if (name == "Video Mode")
            chooseVideoMode(option, chosen);
    }
    return chosen;
}

bool isUsableVideoMode(const Ogre::ConfigOptionMap& options)
{
    const auto mode = options.find("Video Mode");
    if (mode == options.end())
        return true;
    const std::string& current = mode->second.currentValue;
    const auto fullScreen = options.find("Full Screen");
    if (fullScreen != options.end() && fullScreen->second.currentValue == "Yes") {
        const Ogre::StringVector& offered = mode->second.possibleValues;
        // Full screen compares the whole text, so the spelling must match an offered mode exactly.
        return std::find(offered.begin(), offered.end(), current) != offered.end();
    }
    const Mode size = parseMode(current);
    // Unreadable text parses as 0 x 0 and fails here.
    return size.width > 0 && size.height > 0 && size.width <= maxWindowSide && size.height <= maxWindowSide;
}
