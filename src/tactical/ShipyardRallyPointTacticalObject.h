#pragma once
// ShipyardRallyPointTacticalObject: the marker of the rally point of one of the player's shipyards, with a
// green line from the shipyard's owner to where its new ships gather (the rally ship when it has one).
// The player drags it to move the rally point; a right click on it clears the rally point.
// - The marker lives in the scene that was current when it was made: the controller makes a new one for
//   each view mode.
// - Neither the shipyard nor its owner is owned: the controller reports every removed world object
//   (onObjectRemoved), and the marker hides and lets go of its shipyard when the owner or the rally ship
//   leaves, so it never keeps a removed object. Without a shipyard it is hidden.
// - The node shows only while the shipyard has a rally point; a rally ship alone is shown by the line.
#include "tactical/MoveTacticalObject.h"

namespace Ogre {
class ManualObject;
} // namespace Ogre
class PhysicalObject;
class Shipyard;

class ShipyardRallyPointTacticalObject : public MoveTacticalObject
{
public:
    explicit ShipyardRallyPointTacticalObject(TacticalMap& map);
    ~ShipyardRallyPointTacticalObject() override;

    void update(float seconds, const Ogre::Matrix4& viewProjection) override;
    void onMoved() override;
    void getInfoText() override;
    // Also takes the rally line down and lets go of the shipyard, shown or not.
    void hideMarker() override;

    // Null hides the marker; a shipyard with a rally point or a rally ship shows it.
    void setShipyard(Shipyard* shipyard);
    // The shipyard's rally point becomes the position (its rally ship is dropped), and the marker shows.
    void setRallyPoint(const Ogre::Vector3& position);
    void showMarker();
    // The shipyard's rally point is cleared and the marker hides; nothing without a shipyard.
    void clearRallyPoint();
    void onObjectRemoved(const PhysicalObject* object);

    // The shipyard's owner; null without a shipyard.
    PhysicalObject* getOwner() const;
    Shipyard* getShipyard() const { return shipyard; }
    Ogre::ManualObject* getRallyLine() const { return rallyLine; }

private:
    void makeVisual();
    void drawRallyLine();

    Shipyard* shipyard = nullptr;
    Ogre::ManualObject* rallyLine = nullptr;
};
