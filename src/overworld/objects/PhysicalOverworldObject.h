#pragma once
// A map object with a body in space: health, drift (momentum, in the object's own axes), attacks announced
// and not yet landed, the comms override, and the link to its in-space object and to the map object that
// anchors the running encounter. Values cross between map and space at 1000 space units per map unit, or 100
// inside the radius of the encounter link.
// Edge cases: every push and pull does nothing without an in-space object; an attacker is pending at most
// once; a hit that leaves health at exactly 0 does not destroy the object.

#include "overworld/objects/MapOverworldObject.h"

#include <utility>
#include <vector>

class PhysicalOverworldObject : public MapOverworldObject
{
public:
    explicit PhysicalOverworldObject(const MapObjectParams& params);
    ~PhysicalOverworldObject() override;

    float getHealthFraction() const override;
    void setHealthFraction(float fraction) override;
    Ogre::Vector3 getMomentum() const override { return momentum; }
    void setFaction(Faction* newFaction) override;

    virtual void addPendingAttack(PhysicalOverworldObject* attacker);
    virtual void takeHitFrom(PhysicalOverworldObject* attacker);
    virtual float getAttackStrength(const PhysicalOverworldObject* /*target*/) const { return 0.0f; }
    virtual float getDefenceStrength(const PhysicalOverworldObject* /*attacker*/) const { return 0.0f; }
    virtual std::vector<PhysicalOverworldObject*> getAttackers() const;
    virtual void repairFraction(float fraction);
    virtual void repair(float amount);
    virtual void refreshEncounterLink();
    virtual void checkLeaveSpace();
    virtual bool isMoving() const;

    // Half the amount comes off; below 0 the object explodes on the map and is marked for removal.
    void takeHit(float amount);
    void setMomentum(const Ogre::Vector3& value) { momentum = value; }
    // Moves the node by momentum x scaledDt in its own axes.
    void moveOnMap();
    // Counts the pending attacks down and lands the due ones.
    void updateAttacks();
    bool isUnderAttack() const { return !pendingAttacks.empty(); }
    bool hasPendingAttack(const PhysicalOverworldObject* attacker) const;
    // Every pending attack of that attacker goes (the attacker leaves the map).
    void forgetAttacker(const PhysicalOverworldObject* attacker);
    float getUnderAttackTimer() const { return underAttackTimer; }
    bool shouldJoinEncounter();
    bool isInsideAnyObject() const;
    void markRemoved() { requestRemoval(); }

    float getHealth() const { return health; }
    void setHealth(float value) { health = value; }
    // The definition's health; 0 without a definition.
    float getMaxHealth() const;
    float getRepairDelay() const { return repairDelay; }
    void setRepairDelay(float value) { repairDelay = value; }

    void storeSpaceAnchor() { spaceAnchor = getPosition(); }
    Ogre::Vector3 getSpaceAnchor() const { return spaceAnchor; }
    void setSpaceAnchor(const Ogre::Vector3& value) { spaceAnchor = value; }
    void setEncounterLink(MapOverworldObject* link) { encounterLink = link; }
    MapOverworldObject* getEncounterLink() const { return encounterLink; }
    void clearEncounterLink() { encounterLink = nullptr; }
    void setPhysicalObject(PhysicalObject* object) { physicalObject = object; }
    void clearPhysicalObject() { physicalObject = nullptr; }
    PhysicalObject* getLinkedPhysicalObject() const { return physicalObject; }
    bool hasCommsOverride() const;
    void setCommsOverride(bool value) { commsOverride = value; }

    void pushHealthToSpace();
    void pullHealthFromSpace();
    void pushMomentumToSpace();
    void pullMomentumFromSpace();
    void pushCommsOverrideToSpace();
    void pullCommsOverrideFromSpace();
    void spinPhysicalObject();
    void syncTransformFromSpace();
    void readPhysicalXml();
    void writePhysicalXml(std::ostream& out, int level) const;

protected:
    // The space units per map unit for this object: 100 inside its encounter link's radius, else 1000.
    float spaceScale() const;
    // The map step shared by loose pieces (asteroids, debris): stores the times and moves the selection, kind
    // and mission markers with the view.
    void updateLooseMarkers(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection);
    // Whole-second throttle of the checks: true when the check runs this call.
    bool passThrottle(int& countdown) const;

    float health;
    float repairDelay = 0.0f;
    float underAttackTimer = 0.0f;
    std::vector<std::pair<PhysicalOverworldObject*, float>> pendingAttacks;
    Ogre::Vector3 momentum = Ogre::Vector3::ZERO;
    Ogre::Vector3 spaceAnchor = Ogre::Vector3::ZERO;
    MapOverworldObject* encounterLink = nullptr;
    bool commsOverride = false;
    int linkCheckCountdown = 1;
    int leaveCheckCountdown = 1;
    PhysicalObject* physicalObject = nullptr;
};
