#pragma once
// A ship placed in the editor. It may be the player's ship or the command ship (flags kept in its record,
// each shown by a mark over the ship on screen while the ship is in view) and may have a target: with one
// it turns to face the target (yaw and pitch) instead of the origin, and forgets it when the target goes
// (clearTarget).

#include <memory>

#include "editor/InstantPhysicalObject.h"
#include "editor/ScreenMarker.h"

class Ship_LibraryObject;

class Ship_Object : public InstantPhysicalObject
{
public:
    static constexpr const char* playerMarkerMaterial = "Tactical/PlayerShipMarker";
    static constexpr const char* commandMarkerMaterial = "Tactical/CommandShipMarker";

    Ship_Object(const ObjectServices& services, const PhysicalObject_LibraryObject& definition);

    // Each flag makes its mark when set and removes it when cleared.
    void setPlayerShip(bool flag);
    void setCommandShip(bool flag);
    void setAIActive(bool flag) { data.ship.aiActive = flag; }
    bool isPlayerShip() const { return data.ship.playerShip; }
    bool isCommandShip() const { return data.ship.commandShip; }

    void setTarget(Object* target);
    Object* getTarget() const { return target; }
    void clearTarget();
    void clearLink() override { clearTarget(); }
    void reorient() override;
    void updateMarkers(const Ogre::Camera& camera, const Ogre::Matrix4& viewProjection) override;
    const ScreenMarker* playerMarker() const { return playerMark.get(); }
    const ScreenMarker* commandMarker() const { return commandMark.get(); }

protected:
    Object* linkedObject() const override { return target; }

private:
    // Makes or removes the mark named after the ship's node and the suffix.
    void showMarker(std::unique_ptr<ScreenMarker>& marker, bool shown, const char* suffix, const char* material);

    Object* target = nullptr;
    std::unique_ptr<ScreenMarker> playerMark;
    std::unique_ptr<ScreenMarker> commandMark;
};
