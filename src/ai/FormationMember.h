#pragma once
// FormationMember: one member's record in a formation: the ship and its slot offset in the lead's frame, with
// the size adjustment that keeps big ships apart. Owned by its formation.
// - The ship it holds refers back to it (Ship::getFormationMember) for as long as it holds the ship; a ship holds
//   one record at a time, so taking a ship in takes it out of any other formation first.

#include <OgreVector.h>

class Formation;
class Ship;

class FormationMember
{
public:
    FormationMember(Formation* formation, Ship* ship);
    FormationMember(const FormationMember&) = delete;
    FormationMember& operator=(const FormationMember&) = delete;

    Ship* getShip() const { return ship; }
    // A different ship becomes this record's (it leaves any other formation first).
    void setShip(Ship* value);
    // Two records of one formation exchange their ships; each ship's link follows its new record.
    void swapShip(FormationMember& other);
    // The record lets its ship go; the ship no longer refers to it. Answers the ship, or null.
    Ship* releaseShip();
    Formation* getFormation() const { return formation; }
    const Ogre::Vector3& getSlot() const { return slot; }
    const Ogre::Vector3& getSizeAdjust() const { return sizeAdjust; }
    // The slot offset in the lead's frame; the size adjustment follows it.
    void setSlot(const Ogre::Vector3& offset);
    // In a custom formation only: the slot moves to the world point, as seen from the lead.
    void setCustomSlot(const Ogre::Vector3& worldPoint);
    void setSizeAdjust(const Ogre::Vector3& adjust) { sizeAdjust = adjust; }
    // The world position of the slot; zero while the formation has no lead.
    Ogre::Vector3 getSlotPosition() const;
    // The member ship's class, 2 without a ship.
    int getShipClass() const;
    // The record's ship leaves the formation (the rank closes up); nothing without a ship.
    void leave();
    // The ship's AI flies to the slot again with a fresh formation order.
    void rejoin();
    // The ship takes over the formation as its lead; the old lead joins it and the new lead takes over its order.
    void makeLead();

private:
    Formation* formation;
    Ship* ship = nullptr;
    Ogre::Vector3 slot = Ogre::Vector3::ZERO;
    Ogre::Vector3 sizeAdjust = Ogre::Vector3::ZERO;
};
