// The common saved attributes of PhysicalObject: the block every kind writes inside its own element, and the
// readers that restore flags, health and motion once the object has been made from a file.

#include "objects/PhysicalObject.h"

#include "data/DefinitionReading.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/NameTablesMissions.h"
#include "framework/XmlWrite.h"

namespace {

constexpr unsigned int commonLevel = 1;
constexpr unsigned int entryLevel = 2;
// A threshold equal to this is left out of the file, so a newly made object has to start with the
// same number: 0.125 writes no key, 0.5 writes one.
constexpr float defaultMustSurviveHealth = 0.125f;

} // namespace

// Writes mostly what differs from a newly made object, which keeps the block short. Leaving a key
// out is therefore a statement too: the reader's object must already hold the default or the
// definition's value.
void PhysicalObject::writeCommonAttributes(std::ostream& stream) const
{
    writeXmlString(stream, "name", name, commonLevel);
    writeXmlString(stream, "displayName", displayName, commonLevel);
    // Takes the faction through getFaction, so a player-owned object in a world is saved under the
    // player's faction, not under the one stored in its field.
    const Faction* own = getFaction();
    writeXmlString(stream, "faction", own ? own->getFactionID() : std::string(), commonLevel);
    if (mustSurvive) {
        writeXmlBool(stream, "bMustSurvive", true, commonLevel);
        if (mustSurviveHealth != defaultMustSurviveHealth)
            writeXmlReal(stream, "mustSurviveHealth", mustSurviveHealth, commonLevel);
    }
    // The comparison works both ways: if the definition says true and the object false, false is
    // written. Without a definition there is nothing to compare with, and the key is left out.
    if (definition && immuneToDamageField != definition->bImmuneToDamageField)
        writeXmlBool(stream, "bImmuneToDamageField", immuneToDamageField, commonLevel);
    if (critical)
        writeXmlBool(stream, "bCritical", true, commonLevel);
    if (isObjective())
        writeXmlString(stream, "objective", objectiveTypeToText(objectiveType), commonLevel);
    if (!active)
        writeXmlBool(stream, "bActive", false, commonLevel);
    if (activateOnDamage)
        writeXmlBool(stream, "bActivateOnDamage", true, commonLevel);
    if (definition && gravityHop != definition->bGravityHop)
        writeXmlBool(stream, "bGravityHop", gravityHop, commonLevel);
    if (damageMultiplied)
        writeXmlReal(stream, "damageMultiplier", damageMultiplier, commonLevel);
    if (definition && autoRepair != definition->bAutoRepair)
        writeXmlBool(stream, "bAutoRepair", autoRepair, commonLevel);
    // An object at 80 of 100 writes 80, one at 100 of 100 writes nothing.
    if (health < maxHealth)
        writeXmlReal(stream, "health", health, commonLevel);
    if (massMultiplied)
        writeXmlReal(stream, "massMultiplier", massMultiplier, commonLevel);
    // Each running effect gets an element of its own, and its duration is the time still left, so
    // a loaded effect goes on from there instead of starting again.
    for (const DamageOverTime::Entry& entry : damageOverTime.all()) {
        writeXmlOpenTag(stream, "damageOverTime", commonLevel);
        writeXmlUnsigned(stream, "weaponID", entry.weapon, entryLevel);
        writeXmlReal(stream, "damagePerSecond", entry.damagePerSecond, entryLevel);
        writeXmlReal(stream, "duration", entry.secondsLeft, entryLevel);
        writeXmlOpenTag(stream, "/damageOverTime", commonLevel);
    }
}

// Of these four values, readCommonAttributes restores only the velocities; position and
// orientation are not among the keys it reads.
void PhysicalObject::writeTransform(std::ostream& stream) const
{
    writeXmlVector3(stream, "position", getPosition(), commonLevel);
    writeXmlQuaternion(stream, "orientation", getOrientation(), commonLevel);
    writeXmlVector3(stream, "linearVelocity", getLinearVelocity(), commonLevel);
    writeXmlVector3(stream, "angularVelocity", getAngularVelocity(), commonLevel);
}

void PhysicalObject::writeCommonAndTransform(std::ostream& stream) const
{
    writeCommonAttributes(stream);
    writeTransform(stream);
}

void PhysicalObject::readCommonAttributes()
{
    readCommonFlags();
    readVelocities();
    readDamageOverTime();
    readHealth();
    readMustSurvive();
    readImmuneToDamageField();
}

void PhysicalObject::readCommonFlags()
{
    if (!xmlNode)
        return;
    if (const XmlNode* child = findChild(xmlNode, "damageMultiplier"))
        setDamageMultiplier(readXmlReal(child));
    // The critical flag and the objective are assigned whether or not their keys are there, so
    // they replace what the object held before. The setters guarded by findChild run only for a
    // key that exists.
    critical = readChildXmlBool(xmlNode, "bCritical");
    setObjectiveType(objectiveTypeFromText(readChildXmlString(xmlNode, "objective")));
    if (const XmlNode* child = findChild(xmlNode, "bActive"))
        setActive(readXmlBool(child));
    readKey(xmlNode, "bActivateOnDamage", activateOnDamage);
    if (const XmlNode* child = findChild(xmlNode, "bAutoRepair"))
        setAutoRepair(readXmlBool(child));
    readKey(xmlNode, "bGravityHop", gravityHop);
    if (const XmlNode* child = findChild(xmlNode, "massMultiplier"))
        setMassMultiplier(readXmlReal(child));
}

// Both velocities are set as soon as there is a node, without a check for the keys, so any motion
// given to the object earlier is replaced.
void PhysicalObject::readVelocities()
{
    if (!xmlNode)
        return;
    setLinearVelocity(readChildXmlVector3(xmlNode, "linearVelocity"));
    setAngularVelocity(readChildXmlVector3(xmlNode, "angularVelocity"));
}

void PhysicalObject::readDamageOverTime()
{
    if (!xmlNode)
        return;
    // findChild gives one entry by name, so each entry has to be removed after it is restored;
    // otherwise the loop would find the same one for ever. The node is changed by this, and a
    // second call restores nothing.
    while (XmlNode* entry = findChild(xmlNode, "damageOverTime")) {
        const auto weapon = static_cast<std::uint32_t>(readChildXmlUnsigned(entry, "weaponID"));
        damageOverTime.restore(weapon, readChildXmlReal(entry, "damagePerSecond"), readChildXmlReal(entry, "duration"));
        xmlNode->remove_node(entry);
    }
}

void PhysicalObject::readHealth()
{
    if (!xmlNode)
        return;
    readKey(xmlNode, "health", health);
    // Comes after the health is read, so that the effects start from the loaded value. It runs
    // even when the file has no health key.
    startDamageEffects();
}

void PhysicalObject::readMustSurvive()
{
    if (!xmlNode)
        return;
    readKey(xmlNode, "bMustSurvive", mustSurvive);
    if (!mustSurvive)
        return;
    // The threshold means something only for an object that must survive, and
    // writeCommonAttributes writes it only under that flag.
    readKey(xmlNode, "mustSurviveHealth", mustSurviveHealth);
}

void PhysicalObject::readImmuneToDamageField()
{
    if (!xmlNode)
        return;
    readKey(xmlNode, "bImmuneToDamageField", immuneToDamageField);
}
