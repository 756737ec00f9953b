/*
 * Sets up a loose asteroid that starts undiscovered, moves it on each map update and saves it with
 * the common part before the physical part, the order the reader follows too.
 */
#include "overworld/objects/AsteroidOverworldObject.h"

#include "framework/XmlWrite.h"

AsteroidOverworldObject::AsteroidOverworldObject(const MapObjectParams& params)
    : PhysicalOverworldObject(params.withKind(MapObjectKind::Asteroid))
{
    radius = 100.0f;
    setDiscovered(false);
    discoveryRange = 200.0f;
}

bool AsteroidOverworldObject::update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection)
{
    // This call receives the frame times, so it stays ahead of moveOnMap, which is given none.
    updateLooseMarkers(frameDt, frameScaledDt, viewProjection);
    moveOnMap();
    return removeRequested;
}

void AsteroidOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    readPhysicalXml();
}

void AsteroidOverworldObject::writeXml(std::ostream& out) const
{
    const int level = elementLevel();
    writeXmlOpenTag(out, "asteroid_Object", static_cast<unsigned>(level));
    writeCommonXml(out, level);
    writePhysicalXml(out, level);
    writeXmlOpenTag(out, "/asteroid_Object", static_cast<unsigned>(level));
}
