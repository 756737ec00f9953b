#pragma once
// The recording double of MissionHost: each call is one line of the shared call log ("cutscenes intro outro",
// "comms", "mark beacon", "pointMarker 1 (10 0 0)", "removePointMarker 1", "overworldMissionDone survey",
// "missionScreen"), so a test reads the missions' calls in order among the world's. The game's mode, the lost
// flag, the missions folder and the binding texts are set by the test; a dialog opened is kept.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/Mission_LibraryObject.h"
#include "game/MissionDialog.h"
#include "game/MissionHost.h"
#include "objects/PhysicalObject.h"

class RecordingMissionHost : public MissionHost
{
public:
    explicit RecordingMissionHost(std::vector<std::string>& log) : calls(log) {}

    void requestTransition(PendingTransition) override { calls.push_back("transition"); }
    void returnToMainMenu() override { calls.push_back("mainMenu"); }
    bool saveNamed(const std::string& name, bool) override
    {
        calls.push_back("save " + name);
        return true;
    }
    void playCue(InterfaceSoundCues::Cue) override {}
    void fadeOutCue(InterfaceSoundCues::Cue, float) override {}
    const OptionSettings* settings() const override { return nullptr; }
    GameMode getGameMode() const override { return mode; }

    bool isGameOver() const override { return lost; }
    std::string getMissionsFolder() const override { return missionsFolder; }
    void playCutscenes(const std::vector<std::string>& names) override
    {
        std::string line = "cutscenes";
        for (const std::string& name : names)
            line += " " + name;
        calls.push_back(line);
    }
    void openCommsScreen(MissionDialog& mission) override
    {
        calls.push_back("comms");
        dialog = &mission;
    }
    void addMarkedObject(PhysicalObject* object) override { calls.push_back("mark " + object->getName()); }
    MarkerHandle placePointMarker(const Ogre::Vector3& position) override
    {
        calls.push_back("pointMarker " + std::to_string(++lastMarker) + " " + text(position));
        return lastMarker;
    }
    MarkerHandle addTacticalMarker(const Ogre::Vector3& position) override
    {
        calls.push_back("tacticalMarker " + std::to_string(++lastMarker) + " " + text(position));
        return lastMarker;
    }
    void removePointMarker(MarkerHandle handle) override
    {
        calls.push_back("removePointMarker " + std::to_string(handle));
    }
    void removeTacticalMarker(MarkerHandle handle) override
    {
        calls.push_back("removeTacticalMarker " + std::to_string(handle));
    }
    void completeOverworldMission(const Mission_LibraryObject& mission) override
    {
        calls.push_back("overworldMissionDone " + mission.missionName);
    }
    void showMissionScreen() override { calls.push_back("missionScreen"); }
    std::string getBindingText(const std::string& set, const std::string& command) const override
    {
        const auto it = bindings.find(set + "/" + command);
        return it == bindings.end() ? std::string() : it->second;
    }

    GameMode mode = GameMode::Ship;
    bool lost = false;
    std::string missionsFolder = "Missions";
    // "set/command" -> the text of its input.
    std::map<std::string, std::string> bindings;
    MissionDialog* dialog = nullptr;

private:
    static std::string text(const Ogre::Vector3& v)
    {
        std::ostringstream out;
        out << "(" << v.x << " " << v.y << " " << v.z << ")";
        return out.str();
    }

    std::vector<std::string>& calls;
    MarkerHandle lastMarker = noMarker;
};
