#pragma once
// The render settings chosen when no engine configuration is stored: vertical sync on, the
// largest anti-aliasing offered (none on an Intel device), and the preferred video mode
// (1920 x 1080 when offered, else the last offered of the smaller preferred modes). Options the
// render system does not offer are left out, so each render system keeps its own defaults.
#include <OgreConfigOptionMap.h>

#include <map>
#include <string>

// Option name -> value to set, derived from the render system's offered options.
std::map<std::string, std::string> chooseDefaultRenderSettings(const Ogre::ConfigOptionMap& options);

// True when the current "Video Mode" can be used: in full screen one the render system offers, in a
// window any readable "W x H" up to the window system's limit (or when there is no such option).
bool isUsableVideoMode(const Ogre::ConfigOptionMap& options);
