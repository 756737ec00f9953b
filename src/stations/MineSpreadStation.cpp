/*
 * Does its whole job in one call: construction ends, the mines are created with this station as
 * their source, and the station marks itself finished.
 */
#include "stations/MineSpreadStation.h"

#include "data/Station_LibraryObject.h"
#include "world/WorldFactory.h"

MineSpreadStation::MineSpreadStation(WorldFactory* world, const std::string& name, const std::string& displayName,
                                     Base* parentBase, Station_LibraryObject* definition, bool built,
                                     const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                                     std::uint32_t factionId)
    : Station(DeferredStart{}, world, name, displayName, parentBase, definition, built, orientation, position,
              factionId)
{
    start();
}

void MineSpreadStation::onConstructionFinished()
{
    commission();
    // The offset is turned before the position is added: for a station turned 90 degrees about Y,
    // an offset of (0, 0, -100) puts the mine 100 units along -X from it.
    if (world)
        for (const MineRecord& mine : stationDefinition->mines)
            world->getFiring().createMine(mine.mineID, this, Ogre::Vector3::ZERO, getOrientation(),
                                          getPosition() + getOrientation() * mine.position, mineLife);
    // The spread has done its work: the world removes it on its next update.
    setFinished();
}
