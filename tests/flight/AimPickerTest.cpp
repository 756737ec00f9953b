#include <gtest/gtest.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <cmath>

#include "flight/AimPicker.h"
#include "ships/Ship.h"
#include "support/HeadlessOgre.h"
#include "world/WorldFactory.h"

namespace {

// A camera at (0, 0, 40) looking down -Z, 60 degrees high on a 1.6 screen, and ships whose hulls are cubes
// bound to them as the world binds a ship's entity.
class AimPicking : public ::testing::Test
{
protected:
    AimPicking()
    {
        camera = scene()->createCamera("aim");
        scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, 40))->attachObject(camera);
        camera->setAspectRatio(1.6f);
        camera->setFOVy(Ogre::Degree(60));
        camera->setNearClipDistance(1);
    }

    Ogre::SceneManager* scene() { return engine.sceneManager(); }
    // A hull cube of the given edge at the position, bound to the ship.
    void hull(Ship& ship, const Ogre::Vector3& at, float edge)
    {
        Ogre::Entity* cube = scene()->createEntity(Ogre::SceneManager::PT_CUBE);
        cube->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<PhysicalObject*>(&ship)));
        Ogre::SceneNode* node = scene()->getRootSceneNode()->createChildSceneNode(at);
        node->setScale(Ogre::Vector3(edge / 100.0f));
        node->attachObject(cube);
        node->_update(true, false);
    }
    Ship* ship(const char* name)
    {
        ships.push_back(std::make_unique<Ship>(&world, name, name, nullptr, false, Ogre::Quaternion::IDENTITY,
                                               Ogre::Vector3::ZERO, 0u));
        return ships.back().get();
    }

    HeadlessOgre engine;
    WorldFactory world{engine.sceneManager(), engine.sceneManager(), nullptr, nullptr};
    Ogre::Camera* camera;
    std::vector<std::unique_ptr<Ship>> ships;
    AimPicker picker{engine.sceneManager()};
};

// The ray through the aiming point finds the ship ahead, never the flown ship whose hull it passes first;
// a far ship just beside the ray is found by the small boxes around the point; empty sky finds nothing.
TEST_F(AimPicking, FindsTheShipUnderTheAimingPoint)
{
    Ship* flown = ship("flown");
    Ship* ahead = ship("ahead");
    hull(*flown, Ogre::Vector3(0, 0, 0), 20);
    hull(*ahead, Ogre::Vector3(0, 0, -400), 20);
    EXPECT_EQ(picker.pick(0.5f, 0.5f, camera, flown), ahead);
    EXPECT_EQ(picker.pick(0.5f, 0.5f, camera, ahead), flown) << "the flown ship is never picked";
    EXPECT_EQ(picker.pick(0.1f, 0.1f, camera, flown), nullptr) << "empty sky";

    // 2040 units from the camera a share of the screen's width spans 2 tan 30 x 2040 x 1.6 units: the hull's
    // edge lies 10 units, some 0.003 of the width, beside the aiming point, inside the first box (0.015).
    Ship* beside = ship("beside");
    hull(*beside, Ogre::Vector3(-300, 0, -2000), 20);
    const Ogre::Vector3 onScreen =
        camera->getProjectionMatrix() * camera->getViewMatrix() * Ogre::Vector3(-300, 0, -2000);
    const float widthUnits = 2.0f * std::tan(Ogre::Degree(30).valueRadians()) * 2040.0f * 1.6f;
    const float x = (onScreen.x + 1.0f) * 0.5f + 20.0f / widthUnits;
    EXPECT_EQ(picker.pick(x, 0.5f, camera, flown), beside);
    EXPECT_EQ(picker.pick(x + 0.02f, 0.5f, camera, flown), nullptr) << "beyond both boxes";
}

} // namespace
