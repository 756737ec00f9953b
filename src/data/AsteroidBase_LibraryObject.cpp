/*
 * Builds a base definition from one XML document. The constructor runs the inherited readers and
 * its own key reader in a fixed order, with two flags set in code between them. Simple keys the
 * document leaves out keep the defaults of the class, while the shipyard, build lists and large
 * docks are assigned whole from what their readers return.
 */
#include "data/AsteroidBase_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {

LargeDockRecord readLargeDock(const XmlNode* element)
{
    LargeDockRecord dock;
    dock.dockPosition = readChildXmlVector3(element, "dockPosition");
    dock.dockSize = readChildXmlVector3(element, "dockSize");
    dock.rollRotation = readChildXmlReal(element, "rollRotation");
    return dock;
}

} // namespace

AsteroidBase_LibraryObject::AsteroidBase_LibraryObject(XmlNode* document)
    : PhysicalObject_LibraryObject(ObjectType::AsteroidBase)
{
    // Set before any key is read, so a reader that handles this flag can still change it.
    bGravityHop = true;
    readCommonKeys(document);
    readAsteroidBaseKeys(document);
    readHealthKeys(document);
    readDeathKeys(document);
    // Set after the common, health and death keys, so it stands whatever they contained.
    isMassInfinite = true;
    shipyard = readShipyard(document);
    readPhysicalRotatingElements(document);
}

void AsteroidBase_LibraryObject::readAsteroidBaseKeys(XmlNode* document)
{
    readKey(document, "maxCrew", maxCrew);
    readKey(document, "energyProductionModifier", energyProductionModifier);
    readKey(document, "foodProductionModifier", foodProductionModifier);
    readKey(document, "oreProductionModifier", oreProductionModifier);
    readKey(document, "fighters", fighters);
    readKey(document, "maxFighters", maxFighters);
    readKey(document, "capitalShips", capitalShips);
    readKey(document, "maxCapitalShips", maxCapitalShips);
    // Each limit is read by itself: a document that only raises minCorvettes to 8 still has
    // maxCorvettes at 6, so set such pairs together.
    readKey(document, "minCorvettes", minCorvettes);
    readKey(document, "maxCorvettes", maxCorvettes);
    readKey(document, "minFrigates", minFrigates);
    readKey(document, "maxFrigates", maxFrigates);
    readKey(document, "maxCarriers", maxCarriers);
    readKey(document, "minMarine", minMarine);
    readKey(document, "maxMarine", maxMarine);
    readKey(document, "maxTransports", maxTransports);
    readReference(document, "hangarID", hangarID);
    readKey(document, "dockPosition", dockPosition);
    // The size key decides whether the base has this dock; a position alone does not.
    hasDock = readKey(document, "dockSize", dockSize);
    // When left out, the fighter, corvette and frigate caps are 6, 4 and 2, and the other caps
    // from here to tugUnitMax are 0.
    readKey(document, "transportUnitMax", transportUnitMax);
    readKey(document, "fighterUnitMax", fighterUnitMax);
    readKey(document, "corvetteUnitMax", corvetteUnitMax);
    readKey(document, "frigateUnitMax", frigateUnitMax);
    readKey(document, "destroyerUnitMax", destroyerUnitMax);
    readKey(document, "captureUnitMax", captureUnitMax);
    readKey(document, "repairUnitMax", repairUnitMax);
    readKey(document, "miningUnitMax", miningUnitMax);
    readKey(document, "tugUnitMax", tugUnitMax);
    readKey(document, "bCanResearch", bCanResearch);
    iaShipBuildList = readIdentifierGroup(document, "iaShipBuildList", "shipID");
    iaStationBuildList = readIdentifierGroup(document, "iaStationBuildList", "stationID");
    iaShipHeavyList = readIdentifierGroup(document, "iaShipHeavyList", "shipID");
    iaStationHeavyList = readIdentifierGroup(document, "iaStationHeavyList", "stationID");
    largeDocks = readGroups(document, "largeDock", readLargeDock);
}
