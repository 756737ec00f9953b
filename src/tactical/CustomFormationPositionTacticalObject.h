#pragma once
// CustomFormationPositionTacticalObject: the marker with which the player drags one ship's custom
// formation position. It follows the ship's formation slot until the player moves it once; showFor makes it
// follow again.
// - The ship is not owned: the controller reports every removed world object (onObjectRemoved), and the
//   marker lets go of its ship and hides when that ship leaves, so it never keeps a removed object.
#include "tactical/MoveTacticalObject.h"

class PhysicalObject;
class Ship;

class CustomFormationPositionTacticalObject : public MoveTacticalObject
{
public:
    explicit CustomFormationPositionTacticalObject(TacticalMap& map);

    void update(float seconds, const Ogre::Matrix4& viewProjection) override;
    void onMoved() override;
    void getInfoText() override;

    void showFor(Ship& ship);
    void onObjectRemoved(PhysicalObject* object);

    Ship* getShip() const { return ship; }
    bool wasMoved() const { return moved; }

private:
    bool moved = false;
    Ship* ship = nullptr;
};
