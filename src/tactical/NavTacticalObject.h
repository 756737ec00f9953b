#pragma once
// NavTacticalObject: a numbered nav point that the player's ships were sent to. Selecting it shows the
// orders of the ships heading there; dragging it sends exactly those ships (a go-to-position to its old
// place) to its new place.
#include "tactical/MoveTacticalObject.h"

class NavTacticalObject : public MoveTacticalObject
{
public:
    // index: the nav point's number minus one.
    NavTacticalObject(TacticalMap& map, const Ogre::Vector3& position, int index);

    void select() override;
    void unselect() override;
    void getInfoText() override;
    void onMoved() override;

    const Ogre::Vector3& getNavPosition() const { return position; }
    int getIndex() const { return index; }

private:
    void setShipOrdersShown(bool shown);

    Ogre::Vector3 position;
    int index;
};
