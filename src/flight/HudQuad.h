#pragma once
// The flight HUD's screen quads: a quad over the whole screen (-1..1) in the HUD look's material, or the
// engine's plain white one when the look names a material the resources do not hold.
#include <string>

namespace Ogre {
class ManualObject;
class SceneManager;
} // namespace Ogre

std::string usableHudMaterial(const std::string& name);
// Drawn as a screen object (identity projection and view, over the scene, never picked) when asked.
Ogre::ManualObject* createHudQuad(Ogre::SceneManager* sceneManager, const std::string& name,
                                  const std::string& material, bool screenObject = true);
