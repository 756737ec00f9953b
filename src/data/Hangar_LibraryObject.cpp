/*
 * Loads a hangar definition and its launch tubes. The constructor hands the whole element to
 * readHangarKeys, which turns each "launchTube" group into a LaunchTube through the local helper
 * and finally limits the costs.
 */
#include "data/Hangar_LibraryObject.h"

#include "data/DefinitionReading.h"

#include <algorithm>

namespace {

LaunchTube readLaunchTube(const XmlNode* element)
{
    LaunchTube tube;
    tube.launchDeckBeg = readChildXmlVector3(element, "launchDeckBeg");
    tube.launchDeckEnd = readChildXmlVector3(element, "launchDeckEnd");
    tube.dockPosition = readChildXmlVector3(element, "dockPosition");
    tube.particleSystemName = readChildXmlString(element, "particleSystemName");
    // The effect position starts at the launch end of the deck and is read only when a particle
    // system is named: with launchDeckBeg 0 0 50 and no "particlePosition" it is 0 0 50, and
    // without a name it stays zero.
    if (!tube.particleSystemName.empty()) {
        tube.particlePosition = tube.launchDeckBeg;
        readKey(element, "particlePosition", tube.particlePosition);
    }
    readKey(element, "dockSize", tube.dockSize);
    readName(element, "direction", tube.direction, directionFromText);
    return tube;
}

} // namespace

Hangar_LibraryObject::Hangar_LibraryObject(XmlNode* document)
{
    readHangarKeys(document);
}

void Hangar_LibraryObject::readHangarKeys(XmlNode* document)
{
    readReference(document, "fighterShipID", fighterShipID);
    readReference(document, "oreDroneShipID", oreDroneShipID);
    readIdentifier(document, "hangarID");
    readKey(document, "maxFighters", maxFighters);
    readKey(document, "maxOreDrones", maxOreDrones);
    readKey(document, "fighterBuildTime", fighterBuildTime);
    readKey(document, "launchSpeedMultiplier", launchSpeedMultiplier);
    readKey(document, "bIndependent", bIndependent);
    readKey(document, "bPrimary", bPrimary);
    readKey(document, "bRepairHangar", bRepairHangar);
    launchTube = readGroups(document, "launchTube", readLaunchTube);
    readKey(document, "oreCost", oreCost);
    readKey(document, "energyCost", energyCost);
    // Negative costs become 0, so -5 in the file costs nothing; absent keys leave 20 ore and 10
    // energy.
    oreCost = std::max(oreCost, 0);
    energyCost = std::max(energyCost, 0);
}
