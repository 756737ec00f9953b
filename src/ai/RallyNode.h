#pragma once
// RallyNode: "rally": waits at the rally point a station or carrier handed out, turned the way its parent
// faces once it is in place. Never completes; persistent and idle; ends with its parent. Resumed after an
// interruption it takes a fresh point from its parent; its first start keeps the point it was built with.

#include "ai/AINode.h"

#include <memory>

class AlignWithObjectNode;
class HoldPositionNode;

class RallyNode : public AINode
{
public:
    RallyNode(WorldFactory* world, Ship* ship, PhysicalObject* parent, const Ogre::Vector3& rallyPosition);
    ~RallyNode() override;

    bool update(float seconds) override;
    void start() override;
    void finish() override;
    std::string getStatusText() const override { return "Holding position..."; }
    PhysicalObject* getOrderObject() const override { return rallyParent; }
    void translate(const Ogre::Vector3& shift) override;
    bool forgetObject(PhysicalObject* object) override;

    void setRallyPosition(const Ogre::Vector3& position);
    Ogre::Vector3 getRallyPosition() const;

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    std::unique_ptr<HoldPositionNode> holdNode;
    std::unique_ptr<AlignWithObjectNode> alignNode;
    PhysicalObject* rallyParent;
};
