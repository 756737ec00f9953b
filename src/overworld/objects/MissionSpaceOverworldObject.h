#pragma once
// The place of a mission that has no other map object to point at. It lives as long as its mission needs it:
// the map step removes it once it has no mission (clearing its mission marker lets go of the mission) or it
// asked for removal; the map shown again removes it once done. It names itself after the mission's number and
// becomes the mission's location. Mine-field and arena missions make their space again when they are set up,
// so their spaces are not saved.

#include "overworld/objects/MapOverworldObject.h"

class Mission_LibraryObject;

class MissionSpaceOverworldObject : public MapOverworldObject
{
public:
    MissionSpaceOverworldObject(Overworld& overworld, const Ogre::Vector3& position, Mission_LibraryObject* mission);

    // One map frame; true when the controller is to remove it.
    bool mapStep(float frameDt, const Ogre::Matrix4& viewProjection);
    float getArrivalDistance() const override;
    void refreshInfoText() override;
    void applyFactionColour() override {}
    void show() override;
    void hide() override;
    void highlight() override {}
    void clearMissionMarker() override;
    void writeXml(std::ostream& out) const override;

    Mission_LibraryObject* getMission() const { return mission; }
    void markDone() { done = true; }
    bool isDone() const { return !mission || done; }

private:
    Mission_LibraryObject* mission;
    bool done = false;
};
