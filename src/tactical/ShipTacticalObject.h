#pragma once
// ShipTacticalObject: a ship on the tactical map. Adds the ship's icons (own-ship marker, formation lead
// marker, class icon), the marker and line of its current order, its route, the lines to the objects it
// guards, its weapon range circle and the cues of its firing and gravity drive, and keeps its asset list
// text up to date. Order visuals are rebuilt only when the order type changes (routes: when the number of
// points changes); otherwise only positions and line contents are refreshed.
#include "tactical/PhysicalTacticalObject.h"

#include <utility>
#include <vector>

class Ship;
namespace platform {
class ParticleSystem;
}

class ShipTacticalObject : public PhysicalTacticalObject
{
public:
    ShipTacticalObject(TacticalMap& map, Ship& ship);
    ~ShipTacticalObject() override;

    void clearEffects() override;
    void update(float seconds, const Ogre::Matrix4& viewProjection) override;
    void select() override;
    // A ship of a multiple selection shows neither its height line nor its weapon range.
    void selectInGroup() override;
    void unselect() override;
    std::vector<std::string> getPositions() override;
    void getInfoText() override;
    void refresh() override;
    void reset() override;

    Ship& getShip() const { return ship; }
    void setShowOrders(bool value);
    void showOrderVisuals();
    void clearOrderVisuals();
    void removeOwnShipMarker();
    // Rebuilds the route markers and line now (after the controller changed the ship's route).
    void refreshRoute() { updateRoute(true); }

    Ogre::Billboard* getClassIcon() const { return classIcon; }
    Ogre::Billboard* getOwnShipMarker() const { return ownShipMarker; }
    Ogre::BillboardSet* getOwnShipMarkerSet() const { return ownShipMarkerSet; }

private:
    void updateIcons(const Ogre::Matrix4& viewProjection);
    void updateOwnShipMarker(bool onScreen, const Ogre::Vector2& at);
    void updateLeadMarker(bool onScreen, const Ogre::Vector2& at);
    void updateClassIcon(bool onScreen, const Ogre::Vector2& at);
    void updateOrderVisuals();
    void createOrderMarker(const std::string& mesh, const Ogre::Vector3& position, const Ogre::Vector3& scale);
    void destroyOrderMarker();
    void ensureOrderLine();
    void destroyOrderLine();
    void drawOrderLine();
    void drawTravelLine(const Ogre::Vector3& end);
    void createRoute();
    void destroyRoute();
    void updateRoute(bool force);
    void createGuardLine();
    void destroyGuardLine();
    void updateGuardLines();
    void createWeaponRangeCircle();
    void updateFireCue();
    void updateGravityDriveCue();
    void updateAssetListText();
    const std::string& routeMaterial() const;

    Ship& ship;
    Ogre::SceneNode* orderMarkerNode = nullptr;
    Ogre::Entity* orderMarker = nullptr;
    bool showOrders = false;
    std::vector<std::pair<Ogre::SceneNode*, Ogre::Entity*>> routeMarkers;
    Ogre::ManualObject* orderLine = nullptr;
    int shownOrderType = 0;
    Ogre::BillboardSet* ownShipMarkerSet = nullptr;
    Ogre::Billboard* ownShipMarker = nullptr;
    Ogre::BillboardSet* leadMarkerSet = nullptr;
    Ogre::Billboard* leadMarker = nullptr;
    Ogre::BillboardSet* classIconSet = nullptr;
    Ogre::Billboard* classIcon = nullptr;
    platform::ParticleSystem* fireCue = nullptr;
    platform::ParticleSystem* gravityDriveCue = nullptr;
    bool inShipSelection = false;
    Ogre::SceneNode* guardLineNode = nullptr;
    Ogre::ManualObject* guardLine = nullptr;
};
