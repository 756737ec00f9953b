#pragma once
// The map view's marker sets for tests: one billboard set per use (the objective markers of missions of type 1
// in red, the others in green; selection; kinds, ship classes and the player's marker share one), every node in
// view unless told otherwise.
#include "overworld/scene/MapMarkerView.h"

#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>

class MarkerViewDouble : public MapMarkerView
{
public:
    explicit MarkerViewDouble(Ogre::SceneManager& scene)
        : red(scene.createBillboardSet()), green(scene.createBillboardSet()), selection(scene.createBillboardSet()),
          kinds(scene.createBillboardSet())
    {}
    Ogre::BillboardSet* getObjectiveMarkerSet(int missionType) override { return missionType == 1 ? red : green; }
    Ogre::BillboardSet* getSelectionMarkerSet() override { return selection; }
    Ogre::BillboardSet* getKindMarkerSet(MapObjectKind) override { return kinds; }
    Ogre::BillboardSet* getShipClassMarkerSet(int) override { return kinds; }
    Ogre::BillboardSet* createPlayerMarker() override { return kinds; }
    bool isNodeVisible(const Ogre::SceneNode*) const override { return inView; }
    Ogre::Vector3 getYawPitchRollToward(const Ogre::Vector3&) const override
    {
        return Ogre::Vector3(-Ogre::Math::HALF_PI, 0, 0);
    }
    float getVerticalFieldOfViewDegrees() const override { return 45.0f; }
    float getHorizontalFieldOfViewDegrees() const override { return 60.0f; }

    Ogre::BillboardSet* red;
    Ogre::BillboardSet* green;
    Ogre::BillboardSet* selection;
    Ogre::BillboardSet* kinds;
    bool inView = true;
};
