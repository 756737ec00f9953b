#pragma once
// The recording double of MissionEventLink: each game event is kept whole and written to the shared call log
// as one line, its objective type's name followed by the names of its objects and its value when it has them
// ("capture rock", "pick_up pod hauler", "build 5"), so a test reads the events in order among the other calls.
#include <string>
#include <vector>

#include "framework/NameTablesMissions.h"
#include "objects/PhysicalObject.h"
#include "world/MissionEventLink.h"

class RecordingMissionEvents : public MissionEventLink
{
public:
    explicit RecordingMissionEvents(std::vector<std::string>& log) : calls(log) {}

    void notifyMissions(const GameEvent& event) override
    {
        events.push_back(event);
        std::string line = objectiveTypeToText(static_cast<int>(event.kind));
        for (const PhysicalObject* object : {event.object, event.other})
            if (object)
                line += " " + object->getName();
        if (event.value != 0)
            line += " " + std::to_string(event.value);
        calls.push_back(line);
    }

    std::vector<GameEvent> events;

private:
    std::vector<std::string>& calls;
};
