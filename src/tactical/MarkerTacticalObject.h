#pragma once
// MarkerTacticalObject: the marker of a go-to-position mission objective. Only shows where to go; it is
// selected and hovered like any proxy but never dragged.
#include "tactical/TacticalObject.h"

class MarkerTacticalObject : public TacticalObject
{
public:
    MarkerTacticalObject(TacticalMap& map, const Ogre::Vector3& position);

    void select() override;
    void unselect() override;
    void updateSelectionMarker(const Ogre::Matrix4&) override {}
    void getInfoText() override;

    const Ogre::Vector3& getMarkerPosition() const { return position; }

private:
    Ogre::Vector3 position;
};
