#pragma once
// BeingRepairedNode: "being_repaired": the ship holds still where it was when the order was made while repair
// ships work on it. Every 2 s it checks whether it is whole (above 0.98 of its health) or has no repairer left;
// either ends the order. A repairer the world removes leaves the list; the order goes with the last one.

#include "ai/AINode.h"

#include <memory>
#include <vector>

class HoldPositionNode;

class BeingRepairedNode : public AINode
{
public:
    static constexpr float checkSeconds = 2;
    static constexpr float wholeFraction = 0.98f;

    BeingRepairedNode(WorldFactory* world, Ship* ship, PhysicalObject* repairer);
    ~BeingRepairedNode() override;

    bool update(float seconds) override;
    std::string getStatusText() const override { return "Awaiting repairs..."; }
    bool forgetObject(PhysicalObject* object) override;
    // The command flags, then every "repairProviderObject" found in the world joins the repairers.
    void load(const XmlNode* element) override;
    // The held point moves with the world's origin, so that the ship does not fly off to the old spot.
    void translate(const Ogre::Vector3& shift) override;
    // The point the ship holds.
    Ogre::Vector3 getTargetPosition() const override;

    // Adds a ship working on this one, unless it is listed already.
    void addRepairer(PhysicalObject* repairer);
    const std::vector<PhysicalObject*>& getRepairers() const { return repairers; }

protected:
    // One "repairProviderObject" per repairer, in list order.
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    std::vector<PhysicalObject*> repairers;
    std::unique_ptr<HoldPositionNode> holdNode;
    float checkTimer = checkSeconds;
};
