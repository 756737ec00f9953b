#pragma once
// A sound definition ("Data/Sounds", "Data/Sounds/UI", "Data/Sounds/Interior"): the sound factory
// builds the playable sound of the playback kind from it.

#include "data/LibraryObject.h"
#include "framework/XmlRead.h"

#include <string>
#include <vector>

class Sound_LibraryObject : public LibraryObject
{
public:
    explicit Sound_LibraryObject(XmlNode* document);

    // Priority a category gets when the file gives none: fx 10, voice 255, ui 201. The music
    // category has none of its own and is given the music tracks' 255.
    static int defaultPriority(int category);

    int effectType = 2;
    int soundCategory = 0; // "soundEngineSoundType": fx, voice, music, ui
    int soundPriority = 10;
    int playbackKind = 0; // "soundType": basic, continuous, looping, pick_one, ...
    bool bAddToQueue = false;
    std::vector<std::string> soundFiles;
    std::string startSound;
    std::string tailSound;
    float maxDistance = 0.0f;
    float referenceDistance = 0.0f;
    float defaultVolume = 1.0f;
    bool bDisable3D = false;
    int maxSounds = 0;
};
