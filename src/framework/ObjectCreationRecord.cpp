/*
 * Turns the children of one object element into an ObjectCreationRecord. Each child is looked up
 * by name on its own, so their order in the file does not matter. Velocities, yaw, pitch, roll and
 * bTriggerDamage are not read here and keep their defaults.
 */
#include "framework/ObjectCreationRecord.h"

// Reads a bool child into value when present; returns whether it was.
static bool readPresentBool(const XmlNode* element, const char* name, bool& value)
{
    const XmlNode* child = findChild(element, name);
    if (child)
        value = readXmlBool(child);
    return child != nullptr;
}

ObjectCreationRecord readObjectAttributes(const XmlNode* element)
{
    ObjectCreationRecord record;
    if (const XmlNode* child = findChild(element, "objectID"))
        record.objectID = hashString(readXmlString(child));
    if (const XmlNode* child = findChild(element, "name"))
        record.name = readXmlString(child);
    if (const XmlNode* child = findChild(element, "displayName"))
        record.displayName = readXmlString(child);
    // For these two flags the presence is stored as well, so that a written false can be told from
    // a missing element.
    record.hasActive = readPresentBool(element, "bActive", record.bActive);
    record.hasGravityHop = readPresentBool(element, "bGravityHop", record.bGravityHop);
    if (const XmlNode* child = findChild(element, "orientation"))
        record.orientation = readXmlQuaternion(child);
    if (const XmlNode* child = findChild(element, "position"))
        record.position = readXmlVector3(child);
    if (const XmlNode* child = findChild(element, "faction"))
        record.faction = hashString(readXmlString(child));
    if (const XmlNode* child = findChild(element, "healthAsPercent"))
        record.healthAsPercent = readXmlReal(child);
    // The returned presence is dropped for these flags: a missing bAutoRotate and a written true
    // give the same record.
    readPresentBool(element, "bMustSurvive", record.bMustSurvive);
    readPresentBool(element, "bCritical", record.bCritical);
    readPresentBool(element, "bUnlock", record.bUnlock);
    readPresentBool(element, "bAutoRotate", record.bAutoRotate);
    readPresentBool(element, "bActivateOnDamage", record.bActivateOnDamage);
    if (const XmlNode* child = findChild(element, "scale")) {
        record.scale = readXmlReal(child);
        record.hasScale = true;
    }
    return record;
}
