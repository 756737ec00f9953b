#pragma once
// Follows a ship at a station beside and behind it: the station offset, in the leader's own axes, is drawn
// once at creation from the two ships' sizes (x on a random side, z behind the leader). Once within 5 map
// units of the station the ship keeps it: it takes the leader's heading and speed. A primary order; never
// finishes while the leader exists. The offset is not saved: a reloaded command draws a new one.

#include "overworld/commands/FollowObjectOverworldCommand.h"

class FollowShipOverworldCommand : public FollowObjectOverworldCommand
{
public:
    FollowShipOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, ShipOverworldObject* leader);

    bool update(float frameTime) override;
    // Entering space, a ship in position is put beside its leader's in-space ship.
    void applyInSpace(bool entering) override;

    // The station: the leader's position plus the leader's orientation applied to the offset.
    Ogre::Vector3 getFollowPosition() const;
    // One frame towards the station; true when the ship is at it and kept it.
    bool followStep();
    void keepStation();
    // Only in position and with both in-space ships: the ship's in-space ship is put at a random spot beside and
    // behind the leader's, clear of both ships' extents, and takes the leader's orientation.
    void placeBesideTarget();
    bool isInPosition() const { return inPosition; }
    Ogre::Vector3 getStationOffset() const { return stationOffset; }

protected:
    // Draws the offset anew; with signedZ the station may also lie ahead of the leader.
    void drawStationOffset(bool signedZ);
    ShipOverworldObject* leader() const;
    // Drifts the ship towards the station by (station - position) x frame time, in world axes.
    void driftTowardStation(const Ogre::Vector3& station);

private:
    bool inPosition = false;
    Ogre::Vector3 stationOffset = Ogre::Vector3::ZERO;
};
