#pragma once
// A ship placed in the editor. It may be the player's ship or the command ship (flags kept in its record)
// and may have a target: with one it turns to face the target (yaw and pitch) instead of the origin, and
// forgets it when the target goes (clearTarget).

#include "editor/InstantPhysicalObject.h"

class Ship_LibraryObject;

class Ship_Object : public InstantPhysicalObject
{
public:
    Ship_Object(const ObjectServices& services, const PhysicalObject_LibraryObject& definition);

    void setPlayerShip(bool flag) { data.ship.playerShip = flag; }
    void setCommandShip(bool flag) { data.ship.commandShip = flag; }
    void setAIActive(bool flag) { data.ship.aiActive = flag; }
    bool isPlayerShip() const { return data.ship.playerShip; }
    bool isCommandShip() const { return data.ship.commandShip; }

    void setTarget(Object* target);
    Object* getTarget() const { return target; }
    void clearTarget();
    void clearLink() override { clearTarget(); }
    void reorient() override;

protected:
    Object* linkedObject() const override { return target; }

private:
    Object* target = nullptr;
};
