/*
 * Keeps a map object's health, drift and comms override in step with its body in space, and lands
 * the attacks announced against it. The fields here are the map's copy; while an in-space object
 * is set, the push methods copy them out and the pull methods bring them back. The encounter link
 * decides both the momentum scale and the point space positions are measured from, so it has to
 * stay set until the last pull. Attacks wait in a list that updateAttacks counts down, then go
 * through takeHitFrom to takeHit, which lowers map health and may request removal.
 */
#include "overworld/objects/PhysicalOverworldObject.h"

#include "overworld/MapUnits.h"
#include "overworld/Overworld.h"
#include "overworld/encounters/MapSpaceConversion.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/scene/MapEffects.h"

#include "data/PhysicalObject_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "framework/XmlWrite.h"
#include "objects/PhysicalObject.h"

#include <OgreSceneNode.h>

#include <algorithm>

namespace {

constexpr float attackCountdown = 1.0f;
constexpr float underAttackTime = 5.0f;
constexpr float repairDelayAfterHit = 10.0f;

} // namespace

PhysicalOverworldObject::PhysicalOverworldObject(const MapObjectParams& params)
    : MapOverworldObject(params), health(params.definition ? static_cast<float>(params.definition->health) : 0.0f)
{
    // The starting map position serves as the origin for space positions as long as no encounter
    // link is set.
    storeSpaceAnchor();
}

PhysicalOverworldObject::~PhysicalOverworldObject() = default;

float PhysicalOverworldObject::getMaxHealth() const
{
    return definition ? static_cast<float>(definition->health) : 0.0f;
}

float PhysicalOverworldObject::getHealthFraction() const
{
    // The in-space object's health takes precedence, since the map copy only follows it when
    // pullHealthFromSpace runs.
    if (physicalObject)
        return physicalObject->getHealthFraction();
    // This also keeps the division below from running with a maximum of 0. Otherwise 30 health of
    // 120 gives 0.25.
    if (health < 0.0f || !definition || getMaxHealth() <= 0.0f)
        return 0.0f;
    return health / getMaxHealth();
}

// Changes the map copy alone; an in-space object learns of it at the next pushHealthToSpace. The
// fraction is not clamped, and without a definition nothing changes.
void PhysicalOverworldObject::setHealthFraction(float fraction)
{
    if (definition)
        health = getMaxHealth() * fraction;
}

void PhysicalOverworldObject::setFaction(Faction* newFaction)
{
    if (newFaction == faction)
        return;
    if (physicalObject)
        physicalObject->setFaction(newFaction);
    MapOverworldObject::setFaction(newFaction);
}

void PhysicalOverworldObject::addPendingAttack(PhysicalOverworldObject* attacker)
{
    if (!hasPendingAttack(attacker))
        pendingAttacks.emplace_back(attacker, attackCountdown);
}

void PhysicalOverworldObject::takeHitFrom(PhysicalOverworldObject* attacker)
{
    if (attacker)
        takeHit(attacker->getAttackStrength(this));
}

std::vector<PhysicalOverworldObject*> PhysicalOverworldObject::getAttackers() const
{
    std::vector<PhysicalOverworldObject*> attackers;
    for (const auto& attack : pendingAttacks)
        attackers.push_back(attack.first);
    return attackers;
}

void PhysicalOverworldObject::repairFraction(float fraction)
{
    if (definition)
        repair(getMaxHealth() * fraction);
}

void PhysicalOverworldObject::repair(float amount)
{
    health += amount;
    // The cap needs a definition: at 90 of 100, a repair of 25 ends at 100. Without one the sum
    // stands as it is.
    if (definition)
        health = std::min(health, getMaxHealth());
}

bool PhysicalOverworldObject::passThrottle(int& countdown) const
{
    countdown = static_cast<int>(static_cast<float>(countdown) - dt);
    if (countdown > 0)
        return false;
    countdown = 1;
    return true;
}

void PhysicalOverworldObject::refreshEncounterLink()
{
    if (!passThrottle(linkCheckCountdown))
        return;
    MapOverworldObject* landmark = overworld.queries().findNearestLandmarkTo(*this);
    // Only a landmark that is itself present in space can anchor positions. When the nearest one
    // is not, the earlier link stays.
    if (landmark && landmark->getPhysicalObject())
        encounterLink = landmark;
}

// Takes the object out of space once it is at least the leave distance from the player and not
// near its encounter link. The countdown is the one shouldJoinEncounter also uses, so a call to
// either affects when the other runs.
void PhysicalOverworldObject::checkLeaveSpace()
{
    if (!passThrottle(leaveCheckCountdown))
        return;
    if (overworld.queries().getSpaceDistanceToPlayer(*this) < MapUnits::leaveDistance)
        return;
    if (encounterLink && isNearRadiusOf(*encounterLink))
        return;
    // The object stands where its in-space object went; the fold-back takes its values home and its in-space
    // object out of the sector, so that joining again never finds a second one of its name there.
    syncTransformFromSpace();
    overworld.foldBack().detachFromSpace(*this);
    // The link goes last because the transform sync above measures the map position from it.
    clearEncounterLink();
}

bool PhysicalOverworldObject::isMoving() const
{
    // Each axis has its own dead zone of 0.1, so a drift of 0.09 on both x and z counts as
    // standing still. The y axis is ignored.
    return momentum.x < -0.1f || momentum.x > 0.1f || momentum.z < -0.1f || momentum.z > 0.1f;
}

void PhysicalOverworldObject::takeHit(float amount)
{
    // The share is one half, so an attack of 40 takes 20 off. The test below is strict: an object
    // brought to exactly 0 stays on the map.
    health -= amount * MapUnits::hitShare;
    MapEffects* effects = overworld.getEffects();
    if (health < 0.0f) {
        if (effects && definition)
            effects->createMapExplosion(getPosition(), definition->tacticalExplosionID);
        requestRemoval();
    }
    repairDelay = repairDelayAfterHit;
    if (effects)
        effects->createMapExplosion(getPosition(), hashString("overWeap1_10"));
}

void PhysicalOverworldObject::moveOnMap()
{
    if (node)
        node->translate(momentum * scaledDt, Ogre::Node::TS_LOCAL);
}

void PhysicalOverworldObject::updateLooseMarkers(float frameDt, float frameScaledDt,
                                                 const Ogre::Matrix4& viewProjection)
{
    storeTimes(frameDt, frameScaledDt);
    updateSelectionMarker(viewProjection);
    updateKindMarker(viewProjection);
    updateMissionMarker(viewProjection);
}

void PhysicalOverworldObject::updateAttacks()
{
    if (underAttackTimer > 0.0f)
        underAttackTimer -= scaledDt;
    // The index moves on only past attacks still waiting. After an erase the next attack has slid
    // into the same slot and is examined in the same pass.
    for (std::size_t index = 0; index < pendingAttacks.size();) {
        pendingAttacks[index].second -= scaledDt;
        if (pendingAttacks[index].second > 0.0f) {
            ++index;
            continue;
        }
        PhysicalOverworldObject* attacker = pendingAttacks[index].first;
        // The entry is removed before the hit lands because takeHitFrom is virtual and may reach
        // this list. The attacker is copied out first, since the erase invalidates the element.
        pendingAttacks.erase(pendingAttacks.begin() + static_cast<std::ptrdiff_t>(index));
        underAttackTimer = underAttackTime;
        takeHitFrom(attacker);
    }
}

bool PhysicalOverworldObject::hasPendingAttack(const PhysicalOverworldObject* attacker) const
{
    return std::any_of(pendingAttacks.begin(), pendingAttacks.end(),
                       [attacker](const auto& attack) { return attack.first == attacker; });
}

void PhysicalOverworldObject::forgetAttacker(const PhysicalOverworldObject* attacker)
{
    pendingAttacks.erase(std::remove_if(pendingAttacks.begin(), pendingAttacks.end(),
                                        [attacker](const auto& attack) { return attack.first == attacker; }),
                         pendingAttacks.end());
}

bool PhysicalOverworldObject::shouldJoinEncounter()
{
    if (!passThrottle(leaveCheckCountdown))
        return false;
    const PhysicalOverworldObject* player = overworld.getPlayerShip();
    if (!player)
        return false;
    // The player's link is tested here, not this object's own, which may be unset before it joins.
    // Being near that link is enough even when the player is beyond link range.
    if (player->encounterLink && isNearRadiusOf(*player->encounterLink))
        return true;
    return getPosition().distance(player->getPosition()) < MapUnits::linkRange;
}

bool PhysicalOverworldObject::isInsideAnyObject() const
{
    return overworld.queries().isInsideAnyLandmark(getPosition());
}

// The definition's flag wins: with it set, setCommsOverride(false) has no effect on the answer.
bool PhysicalOverworldObject::hasCommsOverride() const
{
    if (definition && definition->bCommsOverride)
        return true;
    return commsOverride;
}

void PhysicalOverworldObject::pushHealthToSpace()
{
    if (physicalObject)
        physicalObject->setHealth(health);
}

void PhysicalOverworldObject::pullHealthFromSpace()
{
    if (physicalObject)
        health = physicalObject->getHealth();
}

float PhysicalOverworldObject::spaceScale() const
{
    if (encounterLink && isInsideRadiusOf(*encounterLink))
        return MapUnits::scaledUnit;
    return MapUnits::unitScale;
}

// Momentum is in the object's own axes, so it is scaled and then turned by the orientation into
// world axes. At 1000 units per map unit, a drift of 2 becomes a speed of 2000.
void PhysicalOverworldObject::pushMomentumToSpace()
{
    if (physicalObject)
        physicalObject->setLinearVelocity(getOrientation() * (momentum * spaceScale()));
}

// The velocity is already local, so no rotation is undone. The scale is chosen at the time of the
// call: link and position must still give the scale used by the push for the drift to come back
// unchanged.
void PhysicalOverworldObject::pullMomentumFromSpace()
{
    if (physicalObject)
        momentum = physicalObject->getLocalLinearVelocity() / spaceScale();
}

void PhysicalOverworldObject::pushCommsOverrideToSpace()
{
    if (physicalObject)
        physicalObject->setCommsOverride(hasCommsOverride());
}

void PhysicalOverworldObject::pullCommsOverrideFromSpace()
{
    if (physicalObject)
        commsOverride = physicalObject->isCommsOverridden();
}

void PhysicalOverworldObject::spinPhysicalObject()
{
    if (!physicalObject)
        return;
    // Bigger bodies get a smaller spin limit: an extent of 400 leaves 1 - 400 / 1000 = 0.6 for
    // each axis.
    const float limit = 1.0f - physicalObject->getMaxExtent() / MapUnits::unitScale;
    Ogre::Vector3 spin;
    for (int axis = 0; axis < 3; ++axis)
        spin[axis] = static_cast<float>(randomSign()) * randomReal(limit);
    physicalObject->setAngularVelocity(spin);
}

void PhysicalOverworldObject::syncTransformFromSpace()
{
    if (!physicalObject)
        return;
    const Ogre::Vector3 spacePosition = physicalObject->getPosition();
    Ogre::Vector3 mapPosition;
    // With a link, the offset is converted using the landmark's radius and added to its position.
    // Without one, plain scaling applies: anchor (10, 0, 20) and space position (3000, 0, -500)
    // give (13, 0, 19.5).
    if (encounterLink)
        mapPosition = encounterLink->getPosition() +
                      MapSpaceConversion::spaceOffsetToMap(spacePosition, encounterLink->getRadius());
    else
        mapPosition = spaceAnchor + spacePosition / MapUnits::unitScale;
    // Height in space has no counterpart on the map, so the object is put back on the plane, and
    // its orientation is levelled below for the same flat view.
    mapPosition.y = 0.0f;
    setPosition(mapPosition);
    setOrientation(physicalObject->getOrientation());
    levelOrientation();
}

// An element that is absent leaves its field alone. That matters for health, which is written only
// when below the maximum: a missing value keeps the full health set by the constructor.
void PhysicalOverworldObject::readPhysicalXml()
{
    if (!readElement)
        return;
    if (const XmlNode* child = findChild(readElement, "momentumVector"))
        momentum = readXmlVector3(child);
    // Health reads back as a real: a saved 37.5 stays 37.5.
    if (const XmlNode* child = findChild(readElement, "health"))
        health = readXmlReal(child);
}

void PhysicalOverworldObject::writePhysicalXml(std::ostream& out, int level) const
{
    const unsigned inner = static_cast<unsigned>(level + 1);
    writeXmlVector3(out, "momentumVector", momentum, inner);
    if (health < getMaxHealth())
        writeXmlReal(out, "health", health, inner);
}
