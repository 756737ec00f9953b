/*
 * Runs a piece of debris in two modes. On the map it updates markers and ring, then moves; while
 * space is flown it either follows its in-space object or keeps moving on the map until it can
 * join the encounter. The presence of physicalObject chooses between the two.
 */
#include "overworld/objects/DebrisOverworldObject.h"

#include "overworld/Overworld.h"
#include "overworld/missions/MissionEncounters.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"

#include "framework/XmlWrite.h"

DebrisOverworldObject::DebrisOverworldObject(const MapObjectParams& params)
    : PhysicalOverworldObject(params.withKind(MapObjectKind::Debris))
{
    radius = 20.0f;
    setDiscovered(false);
    discoveryRange = 200.0f;
}

bool DebrisOverworldObject::update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection)
{
    updateLooseMarkers(frameDt, frameScaledDt, viewProjection);
    updateNearRangeRing();
    moveOnMap();
    return removeRequested;
}

void DebrisOverworldObject::updateInSpace(float frameDt, float frameScaledDt)
{
    storeTimes(frameDt, frameScaledDt);
    // Debris already in space skips the map movement and the join test, so it is not placed a
    // second time.
    if (physicalObject) {
        refreshEncounterLink();
        checkLeaveSpace();
        return;
    }
    moveOnMap();
    // Tested after the move, so the new position decides.
    if (shouldJoinEncounter())
        joinEncounter();
}

void DebrisOverworldObject::joinEncounter()
{
    const PlayerOverworldObject* player = overworld.getPlayerShip();
    if (!player)
        return;
    const MapOverworldObject* link = player->getEncounterLink();
    // Placement comes before the mission step below, which marks the wreck as a target and so
    // needs it in space.
    overworld.encounter().placeDebrisInSpace(*this, link ? *link : *player);
    // A wreck a destroy-debris mission names is marked as the player's target as it arrives.
    MissionEncounters(overworld).launchDestroyDebrisEncounter();
}

void DebrisOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    readPhysicalXml();
}

void DebrisOverworldObject::writeXml(std::ostream& out) const
{
    const int level = elementLevel();
    writeXmlOpenTag(out, "debris_Object", static_cast<unsigned>(level));
    writeCommonXml(out, level);
    writePhysicalXml(out, level);
    writeXmlOpenTag(out, "/debris_Object", static_cast<unsigned>(level));
}
