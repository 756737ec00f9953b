#pragma once
// The sound system on OpenAL's null output (sounds play in real time into nothing), a headless scene,
// tone files of our own and sound definitions made from XML text, for the sound objects, the music and
// the interface cues.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "data/Music_LibraryObject.h"
#include "data/Sound_LibraryObject.h"
#include "platform/SoundManager.h"
#include "platform/TestFiles.h"
#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"

class SoundFixture : public ::testing::Test
{
protected:
    SoundFixture()
    {
        setenv("ALSOFT_DRIVERS", "null", 1);
        for (const char* name : {"a", "b", "c"})
            writeToneWav(file(name), 0.5, 8000);
        writeToneWav(file("track"), 2.0, 8000);
        manager.init("", 64, 64, engine.sceneManager());
    }
    ~SoundFixture() override { manager.shutdown(); }

    std::string file(const std::string& name) const { return folder.path(name + ".wav"); }

    // A sound definition of that type over the named tone files, with further keys as XML lines.
    const Sound_LibraryObject& soundDefinition(const std::string& type, std::initializer_list<const char*> files,
                                               const std::string& extra = "")
    {
        std::string xml = "<objectID attr1=\"test\"/>\n<soundType attr1=\"" + type + "\"/>\n";
        for (const char* name : files)
            xml += "<soundFile attr1=\"" + file(name) + "\"/>\n";
        definitions.push_back(makeRecord<Sound_LibraryObject>(xml + extra));
        return *definitions.back();
    }

    platform::Sound* sound(const std::string& name) const { return manager.getSound(name); }
    bool playing(const std::string& name) const { return sound(name) && sound(name)->isPlaying(); }

    TempFolder folder;
    HeadlessOgre engine;
    platform::SoundManager& manager = platform::SoundManager::getSingleton();
    std::vector<std::unique_ptr<Sound_LibraryObject>> definitions;
};
