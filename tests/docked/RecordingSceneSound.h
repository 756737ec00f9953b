#pragma once
// A scene sound that writes what happens to it into a shared log: "play NAME", "fade NAME" and, when it is
// deleted, "delete NAME"; and the maker of such sounds, which logs "make NAME" and may refuse.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/SceneSound.h"

class RecordingSceneSound : public SceneSound
{
public:
    RecordingSceneSound(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    ~RecordingSceneSound() override { log.push_back("delete " + name); }

    void play() override { log.push_back("play " + name); }
    void fadeOut(float) override { log.push_back("fade " + name); }

private:
    std::string name;
    std::vector<std::string>& log;
};

struct SceneSoundLog
{
    std::vector<std::string> events;
    bool soundsAvailable = true;

    std::unique_ptr<SceneSound> make(const std::string& name)
    {
        if (!soundsAvailable)
            return nullptr;
        events.push_back("make " + name);
        return std::make_unique<RecordingSceneSound>(name, events);
    }
    int count(const std::string& event) const
    {
        int found = 0;
        for (const std::string& each : events)
            found += each == event ? 1 : 0;
        return found;
    }
};
