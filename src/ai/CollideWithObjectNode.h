#pragma once
// CollideWithObjectNode: "collide_with_object": rams an object, steering for the point where it will be, and
// completes on the first update after a contact with it; distance never completes it.

#include "ai/GoToObjectNode.h"

class CollideWithObjectNode : public GoToObjectNode
{
public:
    CollideWithObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object);

    void onCollision(PhysicalObject* object) override;
    std::string getStatusText() const override;
    bool isIdle() const override { return false; }
    Ogre::Vector3 interceptPoint();

protected:
    const char* objectKey() const override { return "collideObject"; }
    bool steerToObject() override;
};
