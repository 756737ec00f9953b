#pragma once
// The place of a mission that has no other map object to point at. It lives as long as its mission needs it:
// the map step removes it once it has no mission or is done.

#include "overworld/MapOverworldObject.h"

class Mission_LibraryObject;

class MissionSpaceOverworldObject : public MapOverworldObject
{
public:
    MissionSpaceOverworldObject(Overworld& overworld, const Ogre::Vector3& position, Mission_LibraryObject* mission);

    // One map frame; true when the controller is to remove it.
    bool mapStep(float frameDt, const Ogre::Matrix4& viewProjection);
    float getArrivalDistance() const override;
    void writeXml(std::ostream& out) const override;

    Mission_LibraryObject* getMission() const { return mission; }
    void clearMission() { mission = nullptr; }
    void markDone() { done = true; }
    bool isDone() const { return done; }

private:
    Mission_LibraryObject* mission;
    bool done = false;
};
