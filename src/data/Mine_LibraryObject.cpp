/*
 * Loads a mine definition. The constructor runs the common reader, the mine reader and then the
 * inherited health, death and motion readers. Within readMineKeys order matters, as the rendering
 * distance and the choice to read splitting depend on keys read earlier.
 */
#include "data/Mine_LibraryObject.h"

#include "data/DefinitionReading.h"

#include <algorithm>

namespace {

// Equals the default of mineType, so a file without "mineType" counts as a basic mine.
constexpr int basicMineType = 0;

} // namespace

Mine_LibraryObject::Mine_LibraryObject(XmlNode* document) : Mover_LibraryObject(ObjectType::Mine)
{
    readCommonKeys(document);
    readMineKeys(document);
    readHealthKeys(document);
    readDeathKeys(document);
    readMotionKeys(document);
}

void Mine_LibraryObject::readMineKeys(XmlNode* document)
{
    readKey(document, "initialVelocity", initialVelocity);
    readKey(document, "initialLife", initialLife);
    readName(document, "mineType", mineType, mineTypeFromText);
    readKey(document, "mineSize", mineSize);
    readKey(document, "timeTillActive", timeTillActive);
    readWeaponDamage(document, damage);
    readKey(document, "detectionProximity", detectionProximity);
    // The default follows the detection radius but is at least 1000: radius 50 gives 175, raised
    // to 1000, and radius 400 gives 1400. A "renderingDistance" key replaces it, with no lower
    // limit.
    renderingDistance = std::max(detectionProximity * 3.5f, 1000.0f);
    readKey(document, "renderingDistance", renderingDistance);
    readKey(document, "lifeOnDetection", lifeOnDetection);
    readKey(document, "nearestCheckInterval", nearestCheckInterval);
    // Records whether the file gave a class, since minimumShipClass holds a default either way.
    bMinimumShipClassSet = readName(document, "minimumShipClass", minimumShipClass, shipClassFromText);
    readKey(document, "bCheckFriendOrFoe", bCheckFriendOrFoe);
    readKey(document, "bHeatMine", bHeatMine);
    readKey(document, "bSpinner", bSpinner);
    // A swarm mine never reads a "mirv" group: it keeps these presets, limited generations and no split.
    mirv = MirvRecord();
    mirv.bLimitGenerations = true;
    // readMirv resets the record first, so the limit set above lasts only for the other mine
    // types.
    if (mineType == basicMineType)
        readMirv(document, mirv);
    readKey(document, "bAntiCapital", bAntiCapital);
    readKey(document, "bMining", bMining);
    readKey(document, "bIgnoresShields", bIgnoresShields);
    readKey(document, "bUseParentTarget", bUseParentTarget);
    readKey(document, "bKeepTarget", bKeepTarget);
    readKey(document, "bCanAddViaBattleEditorSlider", bCanAddViaBattleEditorSlider);
}
