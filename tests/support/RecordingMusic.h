#pragma once
// Records what the game's music is told, in call order, as readable lines: "play <track>", "queue <track>
// <whole seconds>", "fade", "stop", "random [restart ]<whole seconds>". A track is named by the first of the known
// identifiers whose hash it is, or "unknown".

#include "framework/Hash.h"
#include "game/MusicControl.h"

#include <string>
#include <vector>

class RecordingMusic : public MusicControl
{
public:
    explicit RecordingMusic(std::vector<std::string> knownTracks = {}) : known(std::move(knownTracks)) {}

    void playTrack(std::uint32_t hash) override { calls.push_back("play " + nameOf(hash)); }
    void queueTrack(std::uint32_t hash, float delay) override
    {
        calls.push_back("queue " + nameOf(hash) + " " + std::to_string(static_cast<int>(delay)));
    }
    void fadeOut() override { calls.emplace_back("fade"); }
    void stop() override { calls.emplace_back("stop"); }
    void playRandomTrack(bool restart, float delay) override
    {
        calls.push_back(std::string("random ") + (restart ? "restart " : "") + std::to_string(static_cast<int>(delay)));
    }

    std::vector<std::string> calls;

private:
    std::string nameOf(std::uint32_t hash) const
    {
        for (const std::string& track : known) {
            if (hashString(track) == hash)
                return track;
        }
        return "unknown";
    }

    std::vector<std::string> known;
};
