/*
 * Supplies the reading steps that the constructors of the in-space kinds call in turn, all writing
 * into one shared record. Order matters, because later steps override earlier ones: readHealthKeys
 * settles shape and mass, and useMovableShape then corrects them for movable kinds. Lists filled
 * with push_back grow if a step runs again, while assigned lists are replaced.
 */
#include "data/PhysicalObject_LibraryObject.h"

#include "data/DefinitionReading.h"

namespace {

// These match the codes that collisionShapeFromText stores in collisionShape; a change to that
// table has to be made here too.
constexpr int trimeshShape = 4;
constexpr int simpleConvexShape = 1;

} // namespace

PhysicalObject_LibraryObject::PhysicalObject_LibraryObject(ObjectType objectType)
    : dockSound(hashString("dock00")), objectType(objectType)
{
    // Replaces the zero explosion hashes of the field initialisers with the hashes of the named
    // default effects.
    setDeathDefaults();
}

void PhysicalObject_LibraryObject::readCommonKeys(XmlNode* node)
{
    readKey(node, "name", name);
    // Copied before "displayName" is read, so a file without that key shows the name, and one with
    // neither shows "Default Name".
    displayName = name;
    readKey(node, "displayName", displayName);
    readIdentifier(node, "objectID");
    readReference(node, "faction", faction);
    readKey(node, "meshName", meshName);
    readKey(node, "collisionMeshName", collisionMeshName);
    readKey(node, "materialName", materialName);
    readKey(node, "wireframeMaterial", wireframeMaterial);
    for (const std::string& line : readChildXmlStringList(node, "descriptionText"))
        descriptionText.push_back(line);
    readKey(node, "tacticalMaterial", tacticalMaterial);
    readKey(node, "bGravityHop", bGravityHop);
    readKey(node, "bImmuneToTractorBeam", bImmuneToTractorBeam);
    readKey(node, "bNoShow", bNoShow);
    readKey(node, "bCommsOverride", bCommsOverride);
    for (int position : readChildXmlIntList(node, "rockSubPosition"))
        rockSubPositions.push_back(position);
    readKey(node, "bImmuneToDamageField", bImmuneToDamageField);
    readKey(node, "armor", armor);
    alwaysOnEffects = readGroups(node, "alwaysOnEffect", readAlwaysOnEffect);
    movingElements = readGroups(node, "movingElement", readMovingElement);
    rotatingElements = readGroups(node, "rotatingElement", readRotatingElement);
    readKey(node, "overworldScale", overworldScale);
    readKey(node, "creditCost", creditCost);
    // A reward of 1 or less, negative ones included, counts as not given and is worked out below
    // from creditCost, which must therefore be read first. The fraction is dropped: a price of 100
    // gives 6, and a price of 15 gives 0.
    readKey(node, "creditsOnKill", creditsOnKill);
    // Derived from the price known at this point, in single precision (a price of 2000 pays 130).
    if (creditsOnKill <= 1)
        creditsOnKill = static_cast<int>(static_cast<float>(creditCost) * 0.065f);
    readKey(node, "discoveryRange", discoveryRange);
    // Read as a whole number and then widened; without the key detectionRange keeps its value.
    int detection = 0;
    if (readKey(node, "detectionRange", detection))
        detectionRange = static_cast<float>(detection);
    for (std::uint32_t character : takeReferences(node, "dialogCharID"))
        dialogCharIDs.push_back(character);
}

void PhysicalObject_LibraryObject::readHealthKeys(const XmlNode* node)
{
    readKey(node, "health", health);
    readKey(node, "shieldHealth", shieldHealth);
    readKey(node, "shieldHealthRechargeCountDownTime", shieldHealthRechargeCountDownTime);
    readKey(node, "shieldHealthRechargePercentPerSecond", shieldHealthRechargePercentPerSecond);
    readKey(node, "autoRepairTime", autoRepairTime);
    readKey(node, "bAutoRepair", bAutoRepair);
    readKey(node, "bMustSurvive", bMustSurvive);
    readName(node, "collisionShape", collisionShape, collisionShapeFromText);
    // Reset just before the read, so that -1 afterwards means the file gave no scale.
    collisionShapeScale = -1;
    readKey(node, "collisionShapeScale", collisionShapeScale);
    readKey(node, "isMassInfinite", isMassInfinite);
    // A triangle mesh forces infinite mass even when the file has just said otherwise. It must
    // stay after both reads to have the last word.
    if (collisionShape == trimeshShape)
        isMassInfinite = true;
}

void PhysicalObject_LibraryObject::readDeathKeys(XmlNode* node)
{
    // Clears the result of any earlier read first, so every field below ends as either its default
    // or this document's value.
    setDeathDefaults();
    readKey(node, "deathTimer", deathTimer);
    // Keeps whether the key was there, so a spin given as zero can be told from no spin at all.
    // hasPreExplosion does the same for its reference.
    hasDeathSpin = readKey(node, "deathSpin", deathSpin);
    readReference(node, "explosionID", explosionID);
    hasPreExplosion = readReference(node, "preExplosionID", preExplosionID);
    readReference(node, "tacticalExplosionID", tacticalExplosionID);
    readReference(node, "tacticalHitID", tacticalHitID);
    readKey(node, "tacHitTimer", tacHitTimer);
    // Debris is looked for only inside "debrisInfo"; without that element the list stays empty
    // from the reset.
    if (XmlNode* info = findChild(node, "debrisInfo"))
        debrisSpawns = readGroups(info, "debris", readDebrisSpawn);
    readKey(node, "bNoSelfDestructAreaOfEffect", bNoSelfDestructAreaOfEffect);
}

void PhysicalObject_LibraryObject::setDeathDefaults()
{
    deathSpin = Ogre::Vector3::ZERO;
    deathTimer = 0;
    explosionID = hashString("explode01");
    preExplosionID = 0;
    tacticalExplosionID = hashString("tacExp1_25");
    tacticalHitID = hashString("tacHit08_35");
    tacHitTimer = 0.5f;
    debrisSpawns.clear();
    hasDeathSpin = false;
    hasPreExplosion = false;
    bNoSelfDestructAreaOfEffect = false;
}

void PhysicalObject_LibraryObject::readAttachments(XmlNode* node)
{
    for (const AttachmentRecord& attachment : readAttachmentList(node))
        attachments.push_back(attachment);
}

void PhysicalObject_LibraryObject::readPhysicalRotatingElements(XmlNode* node)
{
    for (const PhysicalRotatingElementRecord& part : readPhysicalRotatingElementList(node))
        physicalRotatingElements.push_back(part);
}

std::vector<DockRecord> PhysicalObject_LibraryObject::readDocks(XmlNode* node)
{
    std::vector<DockRecord> docks = readDockList(node);
    readReference(node, "dockSound", dockSound);
    return docks;
}

// Undoes what readHealthKeys may have set, so it has to run after it. A "trimesh" file arrives
// here with shape 4 and infinite mass and leaves with shape 1 and finite mass; other shapes stay
// as read, and only their mass flag is cleared.
void PhysicalObject_LibraryObject::useMovableShape()
{
    if (collisionShape == trimeshShape)
        collisionShape = simpleConvexShape;
    isMassInfinite = false;
}
