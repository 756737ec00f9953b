/*
 * Keeps the state that orders share: the frame time, the running and interrupt flags, and the
 * current run of contacts with one object. Posture and motion are fetched through the ship's AI
 * manager on each call, so the ship must have its manager by then. save writes the shared flags
 * and lets saveKeys add a subclass's keys inside the same element.
 */
#include "ai/AINode.h"

#include "ai/ShipAIManager.h"
#include "framework/NameTablesWeapons.h"
#include "framework/XmlWrite.h"
#include "ships/Ship.h"

bool AINode::update(float seconds)
{
    dt = seconds;
    return false;
}

void AINode::start()
{
    running = true;
    // An order that was interrupted and is started again must not carry its old request into the
    // new run.
    interruptRequested = false;
}

void AINode::finish()
{
    running = false;
}

void AINode::onCollision(PhysicalObject* object)
{
    if (object != lastCollider) {
        // The first contact of a run counts as one.
        lastCollider = object;
        collisionCount = 1;
        return;
    }
    // The count is already 1 after the first contact, so contacts 2 to 14 return here and the 15th
    // goes on.
    if (++collisionCount < collisionsBeforeReaction)
        return;
    // With the run cleared, the next contact starts again at one, even with the same object.
    collisionCount = 0;
    lastCollider = nullptr;
    ship->makeWayFor(object);
}

bool AINode::forgetObject(PhysicalObject* object)
{
    if (lastCollider == object) {
        lastCollider = nullptr;
        collisionCount = 0;
    }
    return false;
}

AIPosture AINode::getPosture() const
{
    return ship->getAIManager()->getPosture();
}

bool AINode::targetsObject(const PhysicalObject* object) const
{
    // A null argument does not match an order that has no target.
    const PhysicalObject* target = getTargetObject();
    return target && target == object;
}

void AINode::clearShipTargetUnlessPreserved()
{
    if (!preserveTarget)
        ship->clearTarget();
}

ShipMotion& AINode::motion() const
{
    return ship->getAIManager()->getMotion();
}

void AINode::save(std::ostream& stream, bool isActive) const
{
    const std::string element = isActive ? "activeAINode" : "aiNode";
    writeXmlOpenTag(stream, element, keyDepth - 1);
    writeXmlString(stream, "aiNodeType", aiNodeTypeToText(static_cast<int>(type)), keyDepth);
    writeXmlBool(stream, "bDirectCommand", directCommand, keyDepth);
    writeXmlBool(stream, "bPreserveTarget", preserveTarget, keyDepth);
    saveKeys(stream, isActive);
    // The closing tag is written as an opening tag whose name begins with a slash, such as
    // /aiNode.
    writeXmlOpenTag(stream, "/" + element, keyDepth - 1);
}

void AINode::load(const XmlNode* element)
{
    directCommand = readChildXmlBool(element, "bDirectCommand");
    preserveTarget = readChildXmlBool(element, "bPreserveTarget");
}

void AINode::writeObjectKey(std::ostream& stream, const char* key, const PhysicalObject* object)
{
    // A null object leaves the key out instead of writing an empty name.
    if (object)
        writeXmlString(stream, key, object->getName(), keyDepth);
}

void AINode::readKey(const XmlNode* element, std::string_view key, float& value)
{
    if (const XmlNode* child = findChild(element, key))
        value = readXmlReal(child);
}

void AINode::readKey(const XmlNode* element, std::string_view key, int& value)
{
    if (const XmlNode* child = findChild(element, key))
        value = readXmlInt(child);
}

void AINode::readKey(const XmlNode* element, std::string_view key, Ogre::Vector3& value)
{
    if (const XmlNode* child = findChild(element, key))
        value = readXmlVector3(child);
}
