/*
 * Keeps a ship at the position it had when the node was built while a list of repairers works on
 * it. An inner hold node does the flying every frame, and a countdown limits the test for the end
 * of the order. Repairers enter through addRepairer, from the constructor or load, and leave
 * through forgetObject. The list holds plain pointers it does not own, so an object must be
 * forgotten here before it is destroyed.
 */
#include "ai/BeingRepairedNode.h"

#include "ai/HoldPositionNode.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

#include <algorithm>

BeingRepairedNode::BeingRepairedNode(WorldFactory* world, Ship* ship, PhysicalObject* repairer)
    : AINode(world, ship, AINodeType::BeingRepaired),
      holdNode(std::make_unique<HoldPositionNode>(world, ship, ship->getPosition(), false))
{
    addRepairer(repairer);
}

BeingRepairedNode::~BeingRepairedNode() = default;

void BeingRepairedNode::addRepairer(PhysicalObject* repairer)
{
    if (repairer && std::find(repairers.begin(), repairers.end(), repairer) == repairers.end())
        repairers.push_back(repairer);
}

bool BeingRepairedNode::update(float seconds)
{
    dt = seconds;
    holdNode->update(seconds);
    checkTimer -= seconds;
    if (checkTimer > 0)
        return false;
    // Restarts at the full 2 s, dropping any overshoot. Health of exactly 0.98 does not end the
    // order, 0.981 does.
    checkTimer = checkSeconds;
    return repairers.empty() || ship->getHealthFraction() > wholeFraction;
}

bool BeingRepairedNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    holdNode->forgetObject(object);
    repairers.erase(std::remove(repairers.begin(), repairers.end(), object), repairers.end());
    // Also true when the list was empty before the call, whichever object was forgotten.
    return repairers.empty();
}

Ogre::Vector3 BeingRepairedNode::getTargetPosition() const
{
    return holdNode->getTargetPosition();
}

void BeingRepairedNode::translate(const Ogre::Vector3& shift)
{
    holdNode->translate(shift);
}

void BeingRepairedNode::saveKeys(std::ostream& stream, bool) const
{
    for (const PhysicalObject* repairer : repairers)
        writeObjectKey(stream, "repairProviderObject", repairer);
}

void BeingRepairedNode::load(const XmlNode* element)
{
    AINode::load(element);
    if (!world)
        return;
    // addRepairer drops a null or repeated lookup result, so such an entry leaves the list as it
    // was.
    for (const XmlNode* entry = element->first_node("repairProviderObject"); entry;
         entry = entry->next_sibling("repairProviderObject"))
        addRepairer(world->getQueries().findObjectByName(readXmlString(entry)));
}
