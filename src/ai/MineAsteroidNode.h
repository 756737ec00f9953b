#pragma once
// MineAsteroidNode: "mine" for a ship without cargo capacity: it shoots its asteroid with its primary turrets set
// to mining (a fighter flies a flank pattern around it, any other ship stop-and-go), which breaks ore rocks off.
// Every 2 s (the first check at the first update) it looks for the unclaimed ore rock nearest the asteroid; one
// within twice the weapon range is claimed and rammed into the ore dock. A ship carrying ore delivers it: through
// the transfer volume of the nearest finished station of its faction, else by docking at the nearest asteroid base
// of its faction, else it holds where it caught the rock. Never done; removed with its asteroid.
// - MiningShipNode overrides the cycle for ships with cargo; the shared steps are protected here.

#include "ai/AINode.h"

#include <memory>

class AttackPatternNode;
class CollideWithObjectNode;
class DeliverToTransferNode;
class DockWithObjectNode;
class HoldPositionNode;

class MineAsteroidNode : public AINode
{
public:
    static constexpr float scanSeconds = 2;
    // Rocks are sought within this many weapon ranges of the ship.
    static constexpr float rockReachRanges = 2;

    MineAsteroidNode(WorldFactory* world, Ship* ship, PhysicalObject* asteroid);
    ~MineAsteroidNode() override;

    bool update(float seconds) override;
    std::string getStatusText() const override;
    bool forgetObject(PhysicalObject* object) override;
    void translate(const Ogre::Vector3& shift) override;

    PhysicalObject* getAsteroid() const { return asteroid; }
    bool isShooting() const { return miningPattern != nullptr; }
    // The rock being rammed, or null.
    PhysicalObject* getRock() const;
    const DeliverToTransferNode* getDelivery() const { return deliverNode.get(); }
    // The asteroid base the ship docks with to deliver, or null.
    PhysicalObject* getDockingBase() const;

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;
    void stopPattern();
    void startPattern();
    void rockCheck();
    // Drops every child step aimed at the object.
    void forgetChildSteps(PhysicalObject* object);
    float rockReach() const;
    // Runs the pattern and counts the scan down; true when a scan is due.
    bool shootAndScan(float seconds);

    PhysicalObject* asteroid;
    std::unique_ptr<CollideWithObjectNode> rockNode;
    std::unique_ptr<AttackPatternNode> miningPattern;
    std::unique_ptr<DeliverToTransferNode> deliverNode;
    std::unique_ptr<DockWithObjectNode> dockNode;
    std::unique_ptr<HoldPositionNode> holdNode;
    float scanTimer = 0;

private:
    void deliveryStep(float seconds);
};
