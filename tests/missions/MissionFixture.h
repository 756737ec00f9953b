#pragma once
// A mission manager over a sector world of hand-made objects (the trigger tests' world: hull "hull", factions
// "neutral", "player" and "pirates"), with the recording mission host. Mission files are written into a
// temporary base folder under "Missions"; the world's and the host's calls share one log.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "missions/ScriptedMission.h"
#include "missions/ScriptedMissionManager.h"
#include "missions/TriggerFixture.h"
#include "support/RecordingMissionHost.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

class MissionFixture : public TriggerFixture
{
protected:
    TempFolder folder;
    ScopedBaseFolder base{folder.path()};
    std::vector<std::string>& calls = gameState.calls;
    RecordingMissionHost host{gameState.calls};
    std::unique_ptr<ScriptedMissionManager> manager;

    // Writes the file "Missions/<name>" and makes the manager of it.
    ScriptedMissionManager& load(const std::string& text, bool newGame = false, const std::string& name = "test.xml")
    {
        folder.write("Missions/" + name, text);
        manager = std::make_unique<ScriptedMissionManager>(ScriptedMissionManager::Services{host, world, nullptr}, name,
                                                           "Missions", newGame);
        return *manager;
    }

    // Steps the manager n times by dt seconds.
    void step(int n, float dt = 0.1f)
    {
        for (int i = 0; i < n; ++i)
            manager->update(dt);
    }

    ScriptedMission& active(std::size_t index = 0) { return *manager->getActiveMissions().at(index); }

    // Whether the log holds the line.
    bool logged(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }
};

// The child that queues a mission when its file is read.
inline const std::string forced = "<bForceActive attr1=\"1\"/>";

// A "mission" element with its number and body.
inline std::string missionXml(int number, const std::string& body)
{
    return "<mission><missionNumber attr1=\"" + std::to_string(number) + "\"/>" + body + "</mission>";
}

inline std::string objectiveXml(const std::string& kind, const std::string& settings = "")
{
    return "<objective><objectiveType attr1=\"" + kind + "\"/>" + settings + "</objective>";
}
