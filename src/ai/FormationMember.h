#pragma once
// FormationMember: one member's record in a formation: the ship and its slot offset in the lead's frame, with
// the size adjustment that keeps big ships apart. Owned by its formation.

#include <OgreVector.h>

class Formation;
class Ship;

class FormationMember
{
public:
    FormationMember(Formation* formation, Ship* ship) : formation(formation), ship(ship) {}

    Ship* getShip() const { return ship; }
    void setShip(Ship* value) { ship = value; }
    Formation* getFormation() const { return formation; }
    const Ogre::Vector3& getSlot() const { return slot; }
    const Ogre::Vector3& getSizeAdjust() const { return sizeAdjust; }
    void setSlotOnly(const Ogre::Vector3& offset) { slot = offset; }
    void setSizeAdjust(const Ogre::Vector3& adjust) { sizeAdjust = adjust; }
    // The world position of the slot; zero while the formation has no lead.
    Ogre::Vector3 getSlotPosition() const;
    // The member ship's class, 2 without a ship.
    int getShipClass() const;

private:
    Formation* formation;
    Ship* ship;
    Ogre::Vector3 slot = Ogre::Vector3::ZERO;
    Ogre::Vector3 sizeAdjust = Ogre::Vector3::ZERO;
};
