/*
 * Builds the small records that several object definitions share. Most fields start from the
 * header's initialisers and change only when their key is found; the child reads assign whatever
 * they return. The list functions pass a per-element reader to readGroups, which detaches the
 * groups and yields one record for each in file order, so a list can be read only once per node.
 * Build cost and shipyard data come straight from the node's own keys.
 */
#include "data/DefinitionSubRecords.h"

#include "data/DefinitionReading.h"

namespace {

DamagePointRecord readDamagePoint(const XmlNode* element)
{
    DamagePointRecord point;
    // Must be set before the reference is read: a group without damageEffectID keeps this hash,
    // whereas setting it later would overwrite the file's choice.
    point.damageEffectID = hashString("damage00");
    readKey(element, "position", point.position);
    readKey(element, "yaw", point.yaw);
    readKey(element, "pitch", point.pitch);
    readKey(element, "roll", point.roll);
    readReference(element, "damageEffectID", point.damageEffectID);
    readKey(element, "healthPoint", point.healthPoint);
    return point;
}

PhysicalRotatingElementRecord readPhysicalRotatingElement(const XmlNode* element)
{
    PhysicalRotatingElementRecord part;
    readKey(element, "meshName", part.meshName);
    readName(element, "collisionShape", part.collisionShape, collisionShapeFromText);
    readKey(element, "position", part.position);
    readKey(element, "rollSpeed", part.rollSpeed);
    readKey(element, "pitchSpeed", part.pitchSpeed);
    readKey(element, "yawSpeed", part.yawSpeed);
    readKey(element, "initialRoll", part.initialRoll);
    readKey(element, "initialYaw", part.initialYaw);
    readKey(element, "initialPitch", part.initialPitch);
    return part;
}

// All three children are child reads: an absent child gives the empty text or the zero vector.
AttachmentRecord readAttachment(const XmlNode* element)
{
    AttachmentRecord attachment;
    // Replaces the initial 0 even when the child is missing, so comparing the ID with 0 does not
    // show whether the file named an object.
    attachment.attachmentID = childReference(element, "attachmentID");
    // With no such child, the empty text still goes through the name table, and its answer
    // replaces the record's default direction.
    attachment.attachmentOrientation = directionFromText(readChildXmlString(element, "attachmentOrientation"));
    attachment.attachmentPosition = readChildXmlVector3(element, "attachmentPosition");
    return attachment;
}

// Takes a non-const element because reading the objectID list detaches those children from it.
DockRecord readDock(XmlNode* element)
{
    DockRecord dock;
    readName(element, "dockType", dock.dockType, dockTypeFromText);
    readKey(element, "position", dock.position);
    readName(element, "orientation", dock.orientation, directionFromText);
    readName(element, "ejectOrientation", dock.ejectOrientation, directionFromText);
    readKey(element, "ejectVelocity", dock.ejectVelocity);
    dock.objectIDs = takeReferences(element, "objectID");
    // From here to bEjectWhenFull the values are assigned outright, so the initialisers in the
    // header do not serve as their defaults. The keys read with readKey around them do keep
    // theirs.
    dock.attachedID = childReference(element, "attachedID");
    dock.bCanAcceptRawResource = readChildXmlBool(element, "bCanAcceptRawResource");
    dock.bEjectWhenFull = readChildXmlBool(element, "bEjectWhenFull");
    readKey(element, "boneName", dock.boneName);
    readKey(element, "dockRollOffset", dock.dockRollOffset);
    return dock;
}

// A resource cost is written as a real and kept as a whole number, truncated toward zero.
void readTruncated(const XmlNode* node, std::string_view key, int& field)
{
    // Reading into a local leaves the field alone when the key is absent. A cost of 12.9 becomes
    // 12 and -0.5 becomes 0; the value has to fit an int.
    float value = 0;
    if (readKey(node, key, value))
        field = static_cast<int>(value);
}

} // namespace

AlwaysOnEffectRecord readAlwaysOnEffect(const XmlNode* element)
{
    AlwaysOnEffectRecord effect;
    readKey(element, "position", effect.position);
    readReference(element, "effectID", effect.effectID);
    return effect;
}

MovingElementRecord readMovingElement(const XmlNode* element)
{
    MovingElementRecord part;
    readKey(element, "boneName", part.boneName);
    readKey(element, "translateAmount", part.translateAmount);
    readKey(element, "pitch", part.pitch);
    readKey(element, "yaw", part.yaw);
    readKey(element, "roll", part.roll);
    readKey(element, "bCombat", part.bCombat);
    readKey(element, "bLinkedToWeapon", part.bLinkedToWeapon);
    readKey(element, "bTravel", part.bTravel);
    readKey(element, "speedMultiplier", part.speedMultiplier);
    return part;
}

RotatingElementRecord readRotatingElement(const XmlNode* element)
{
    RotatingElementRecord part;
    readKey(element, "boneName", part.boneName);
    readKey(element, "rollSpeed", part.rollSpeed);
    readKey(element, "pitchSpeed", part.pitchSpeed);
    readKey(element, "yawSpeed", part.yawSpeed);
    readKey(element, "bLinkedToWeapon", part.bLinkedToWeapon);
    return part;
}

DebrisSpawnRecord readDebrisSpawn(const XmlNode* element)
{
    DebrisSpawnRecord spawn;
    // Without this child the ID is the hash of empty text, while momentum and angular each keep
    // 0.2.
    spawn.debrisID = childReference(element, "debrisID");
    readKey(element, "debrisMomentum", spawn.debrisMomentum);
    readKey(element, "debrisAngular", spawn.debrisAngular);
    return spawn;
}

std::vector<DamagePointRecord> readDamagePoints(XmlNode* node)
{
    // readGroups takes the record type from what the reader returns, so the reader alone decides
    // the element type of the list.
    return readGroups(node, "damage", readDamagePoint);
}

std::vector<PhysicalRotatingElementRecord> readPhysicalRotatingElementList(XmlNode* node)
{
    return readGroups(node, "physicalRotatingElement", readPhysicalRotatingElement);
}

std::vector<AttachmentRecord> readAttachmentList(XmlNode* node)
{
    return readGroups(node, "attachment", readAttachment);
}

std::vector<DockRecord> readDockList(XmlNode* node)
{
    return readGroups(node, "dock", readDock);
}

BuildCostRecord readBuildCost(const XmlNode* node)
{
    // buildTime stays a real number and is 10 when absent; the four resource costs are cut to
    // whole numbers.
    BuildCostRecord cost;
    readKey(node, "buildTime", cost.buildTime);
    readTruncated(node, "crew", cost.crew);
    readTruncated(node, "energy", cost.energy);
    readTruncated(node, "food", cost.food);
    readTruncated(node, "ore", cost.ore);
    return cost;
}

// Leaves the group attached, so it can also be used on a single element; the detaching happens in
// readCargoBays.
CargoBayRecord readCargoBay(const XmlNode* group)
{
    CargoBayRecord bay;
    readName(group, "cargoBayType", bay.cargoBayType, resourceTypeFromText);
    readKey(group, "maxAmount", bay.maxAmount);
    return bay;
}

std::vector<CargoBayRecord> readCargoBays(XmlNode* node)
{
    // Bays of the same type stay separate records; their amounts are not added up.
    return readGroups(node, "cargoBay", readCargoBay);
}

std::vector<std::uint32_t> readIdentifierGroup(XmlNode* node, std::string_view group, std::string_view key)
{
    // The group element itself stays in the node and only its children are detached, so a second
    // call finds the group but returns an empty list.
    XmlNode* element = findChild(node, group);
    if (!element)
        return {};
    return takeReferences(element, key);
}

ShipyardRecord readShipyard(XmlNode* node)
{
    ShipyardRecord shipyard;
    readKey(node, "dockingArms", shipyard.dockingArms);
    readKey(node, "dockingArmsEnd", shipyard.dockingArmsEnd);
    // The ship identifiers sit one level down, as "shipID" children of "shipBuildList"; the other
    // shipyard keys lie directly on the node.
    shipyard.shipBuildList = readIdentifierGroup(node, "shipBuildList", "shipID");
    readName(node, "maxBuildShipClass", shipyard.maxBuildShipClass, shipClassFromText);
    return shipyard;
}

void readDamageCollisionFields(XmlNode* node, std::vector<DamageCollisionFieldRecord>& fields, float fieldScale)
{
    DamageCollisionFieldRecord defaults;
    // A fieldScale of 100 gives a default scale of 125. A "scale" key in the file replaces this
    // value and is not multiplied by fieldScale.
    defaults.scale = fieldScale * 1.25f;
    for (const XmlNode* group : takeChildren(node, "damageCollisionField")) {
        // Each group starts from a fresh copy, so a value set by one group does not carry over to
        // the next.
        DamageCollisionFieldRecord field = defaults;
        readKey(group, "damage", field.damage);
        readKey(group, "scale", field.scale);
        fields.push_back(field);
    }
    // New fields are appended to the caller's vector and the test looks at all of it, so entries
    // present before the call also suppress the default field.
    if (fields.empty())
        fields.push_back(defaults);
}
