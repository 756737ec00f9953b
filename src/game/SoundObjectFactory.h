#pragma once
// Builds the sound object that a sound definition's "soundType" names:
//   0 "basic" restarts one sound; 1 "continuous" starts it only when idle; 2 "looping" loops one sound
//   with start and tail sounds; 3 "pick_one" one random file, copies while busy; 4 "one_at_a_time" a
//   random file, nothing while the last still plays; 5 "sequence" the files in turn; 6 "random" the files
//   shuffled; 7 "random_continuous" shuffled, silent when the drawn one still plays.
// None when the sound system has not started, the identifier has no definition, the definition has no
// file or its type is unknown; callers then simply have no sound. The caller owns the result.
#include <cstdint>
#include <memory>
#include <string>

#include "game/SoundObject.h"

class DataLibrary;

// By the hash of the definition's "objectID", from the library and on the sound system given; none without a
// library.
std::unique_ptr<SoundObject> createSoundObject(const DataLibrary* library, platform::SoundManager& soundManager,
                                               std::uint32_t soundId, const std::string& name,
                                               Ogre::SceneManager* sceneManager, Ogre::SceneNode* node);
// From a definition in hand, on the given sound system.
std::unique_ptr<SoundObject> buildSoundObject(const Sound_LibraryObject& definition, const std::string& name,
                                              Ogre::SceneManager* sceneManager, Ogre::SceneNode* node,
                                              platform::SoundManager& soundManager);
