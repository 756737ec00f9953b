#pragma once
// A ship in space. It carries what the sector world uses: class and size, the unit-cap and player flags,
// the gate it is attached to while leaving by gate, its target, the pilot's call sign, and its removal hook;
// it does not fly, think, fire or use abilities yet.

#include "objects/PhysicalObject.h"

class Ship_LibraryObject;

class Ship : public PhysicalObject
{
public:
    // No ship class: destroyIfClassAtMost destroys nothing.
    static constexpr int noShipClass = 19;

    Ship(WorldFactory* world, const std::string& name, const std::string& displayName, Ship_LibraryObject* definition,
         bool playerShip, const Ogre::Quaternion& orientation, const Ogre::Vector3& position, std::uint32_t factionId);

    Ship_LibraryObject* getShipDefinition() const;
    int getShipClass() const;
    // The class, except that support ships (repair, mining, shuttle, capture, transport, tug) take their
    // definition's size class.
    int getSizeClass() const;
    bool isCombatShip() const;

    bool countsAgainstUnitCap() const { return bCountsAgainstUnitCap; }
    void setCountsAgainstUnitCap(bool value) { bCountsAgainstUnitCap = value; }
    bool isPlayerControlled() const { return playerControlled; }
    void setPlayerControlled(bool value) { playerControlled = value; }
    void setPlayerShip(bool value) { setPlayerShipFlag(value); }
    void setProtected(bool value) { protectedFromInstantKill = value; }

    PhysicalObject* getAttachedTo() const { return attachedTo; }
    bool isAttached() const { return attachedTo != nullptr; }
    void attachTo(PhysicalObject* object) { attachedTo = object; }
    Ship* getParentShip() const { return parentShip; }
    void setParentShip(Ship* ship) { parentShip = ship; }
    // True when the gate refuses the ship: it is dying; or, unless forced, it lies behind the gate (positive
    // z in the gate's axes); or it is carried by another ship (it is then killed). Otherwise the ship is
    // handed to the gate (target cleared, attached) and false is returned.
    bool prepareGateEntry(PhysicalObject* gate, bool forced);

    PhysicalObject* getTarget() const override { return target; }
    void setTarget(PhysicalObject* object) { target = object; }
    void clearTarget() override { target = nullptr; }

    void destroyIfClassAtMost(int shipClass) override;
    void onObjectRemoved(PhysicalObject* object) override;

    // Pilot names.
    void setMayCarryPilotName(bool value) { mayCarryPilotName = value; }
    bool needsPilotName() const { return mayCarryPilotName && pilotSurname.empty(); }
    void setPilotSurname(const std::string& value) { pilotSurname = value; }
    const std::string& getPilotSurname() const { return pilotSurname; }

private:
    bool bCountsAgainstUnitCap = false;
    bool playerControlled = false;
    bool protectedFromInstantKill = false;
    bool mayCarryPilotName = false;
    PhysicalObject* attachedTo = nullptr;
    Ship* parentShip = nullptr;
    PhysicalObject* target = nullptr;
    std::string pilotSurname;
};
