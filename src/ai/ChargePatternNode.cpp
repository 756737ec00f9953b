#include "ai/ChargePatternNode.h"

#include "framework/XmlWrite.h"

#include "ai/CombatGoToObjectNode.h"
#include "ai/ShipMotion.h"
#include "ai/TurnToPositionNode.h"
#include "framework/Random.h"
#include "ships/Ship.h"
#include "ships/ShipWeapons.h"

namespace {
constexpr float chargeTimeLimit = 10;
constexpr float chargeApproachRange = 0.3f;
constexpr float chargeBreakSpeed = 1.5f;
constexpr float chargeBreakRange = 1.1f;
constexpr int barrelRollSizeClass = 2;
} // namespace

ChargePatternNode::ChargePatternNode(WorldFactory* world, Ship* ship, PhysicalObject* target)
    : AttackPatternNode(world, ship, target),
      breakNode(std::make_unique<GoTowardPositionNode>(world, ship, Ogre::Vector3::ZERO)),
      barrelRoll(ship->getSizeClass() == barrelRollSizeClass)
{
    breakNode->setArrivalDistance(ship->getMaxExtent());
    setTimeLimit(chargeTimeLimit);
}

ChargePatternNode::~ChargePatternNode() = default;

void ChargePatternNode::setApproachDistance()
{
    approachNode->setArrivalDistance(target->getMaxExtent() + chargeApproachRange * weaponRange());
}

bool ChargePatternNode::forgetObject(PhysicalObject* object)
{
    breakNode->forgetObject(object);
    return AttackPatternNode::forgetObject(object);
}

bool ChargePatternNode::update(float seconds)
{
    dt = seconds;
    switch (stage) {
    case 0:
        approachNode->setSpeed(cruise());
        if (barrelRoll && randomInt(10) > 4)
            approachNode->getTurnNode().setBankWithDefinitionRoll(true);
        stage = 1;
        return false;
    case 1:
        if (approachNode->update(seconds)) {
            approachNode->getTurnNode().setBankWithDefinitionRoll(false);
            stage = 2;
        }
        return false;
    case 2:
        ship->weapons().setPrimaryTrigger(false);
        breakNode->setSpeed(chargeBreakSpeed * cruise());
        breakNode->setAppendPosition(randomOffsetWithinDistance(static_cast<int>(weaponRange() * chargeBreakRange)));
        timer = timeLimit;
        stage = 3;
        return false;
    default:
        breakNode->setTargetPosition(target->getPosition());
        if (breakNode->update(seconds) || timer < 0) {
            stage = 0;
            return true;
        }
        if (breakNode->isTurned())
            motion().engageAfterburner();
        timer -= seconds;
        return false;
    }
}

void ChargePatternNode::savePatternKeys(std::ostream& stream) const
{
    writeXmlReal(stream, "timer", timer, patternKeyDepth);
}

void ChargePatternNode::load(const XmlNode* element)
{
    AttackPatternNode::load(element);
    readKey(element, "timer", timer);
    if (stage == 1 || stage == 3)
        --stage;
}
