#pragma once
// A dock that carries a whole ship: the docked ship leaves the sector, and the dock shows a mesh of its
// definition and keeps its names until the ship is launched again.

#include "framework/XmlRead.h"
#include "objects/Dock.h"

#include <cstdint>

class Ship;
class Ship_LibraryObject;

class ShipDock : public Dock
{
public:
    ShipDock(WorldFactory* world, int index, PhysicalObject* owner, const DockRecord& record);

    void setVisible(bool value) override;

    // Refused when the dock is taken or the ship's definition is not allowed; the ship is finished (the
    // world removes it this frame).
    bool dockShip(Ship* ship);
    // A docked ship of an allowed definition, named after the owner, the dock and the running count.
    void createShip(std::uint32_t definitionHash);
    // The carried ship comes back into the world at the dock with its names and the owner's faction, and the
    // dock is empty; null when it carries none or the world could not make the ship.
    Ship* releaseShip();
    Ship_LibraryObject* getShipDefinition() const { return shipDefinition; }
    int getCount() const { return count; }
    // "isDocked" and "count"; a docked one adds "shipID", "originalName", "originalDisplayName", and the
    // mesh's "orientation" and "position".
    void read(const XmlNode* element);

private:
    Ship_LibraryObject* findAllowed(std::uint32_t definitionHash) const;
    void forgetShip();

    Ship_LibraryObject* shipDefinition = nullptr;
    int count = 0;
};
