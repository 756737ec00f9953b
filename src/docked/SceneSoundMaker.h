#pragma once
// How the hangar makes its sounds: the sound definition's identifier hash, the sound's name and the node of
// the docked scene it stands on; null when there is no sound, and the hangar then stays silent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/SceneSound.h"

namespace Ogre {
class SceneNode;
}

using SceneSoundMaker =
    std::function<std::unique_ptr<SceneSound>(std::uint32_t soundId, const std::string& name, Ogre::SceneNode* node)>;
