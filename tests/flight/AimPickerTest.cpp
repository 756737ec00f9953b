#include <gtest/gtest.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <cmath>

#include "data/PhysicalObject_LibraryObject.h"
#include "flight/AimPicker.h"
#include "platform/ParticleSystemManager.h"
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
    WorldFactory world{engine.sceneManager(), engine.sceneManager(), platform::ParticleSystemManager::getSingleton(),
                       nullptr, nullptr};
    Ogre::Camera* camera;
    std::vector<std::unique_ptr<Ship>> ships;
    // The physics ray's double: it records the ray and answers what the test set.
    struct SurfaceRayCall
    {
        Ogre::Vector3 from = Ogre::Vector3::ZERO;
        Ogre::Vector3 to = Ogre::Vector3::ZERO;
        int calls = 0;
    } ray;
    PhysicalObject* surfaceHit = nullptr;
    Ogre::Vector3 surfacePoint = Ogre::Vector3::ZERO;
    AimPicker picker{engine.sceneManager(),
                     [this](const Ogre::Vector3& from, const Ogre::Vector3& to, Ogre::Vector3& hitPoint) {
                         ray = {from, to, ray.calls + 1};
                         hitPoint = surfacePoint;
                         return surfaceHit;
                     }};
};

// The ray through the aiming point finds the ship ahead, never the flown ship whose hull it passes first;
// a far ship just beside the ray is found by the small boxes around the point; empty sky finds nothing.
TEST_F(AimPicking, FindsTheShipUnderTheAimingPoint)
{
    Ship* flown = ship("flown");
    Ship* ahead = ship("ahead");
    hull(*flown, Ogre::Vector3(0, 0, 0), 20);
    hull(*ahead, Ogre::Vector3(0, 0, -400), 20);
    EXPECT_EQ(picker.pick(0.5f, 0.5f, camera, flown).object, ahead);
    EXPECT_EQ(picker.pick(0.5f, 0.5f, camera, ahead).object, flown) << "the flown ship is never picked";
    EXPECT_EQ(picker.pick(0.1f, 0.1f, camera, flown).object, nullptr) << "empty sky";

    // 2040 units from the camera a share of the screen's width spans 2 tan 30 x 2040 x 1.6 units: the hull's
    // edge lies 10 units, some 0.003 of the width, beside the aiming point, inside the first box (0.015).
    Ship* beside = ship("beside");
    hull(*beside, Ogre::Vector3(-300, 0, -2000), 20);
    const Ogre::Vector3 onScreen =
        camera->getProjectionMatrix() * camera->getViewMatrix() * Ogre::Vector3(-300, 0, -2000);
    const float widthUnits = 2.0f * std::tan(Ogre::Degree(30).valueRadians()) * 2040.0f * 1.6f;
    const float x = (onScreen.x + 1.0f) * 0.5f + 20.0f / widthUnits;
    EXPECT_EQ(picker.pick(x, 0.5f, camera, flown).object, beside);
    EXPECT_EQ(picker.pick(x + 0.02f, 0.5f, camera, flown).object, nullptr) << "beyond both boxes";
    EXPECT_EQ(ray.calls, 0) << "ships are aimed at without the physics ray";
    ahead->setPosition(Ogre::Vector3(0, 0, -400));
    EXPECT_EQ(picker.pick(0.5f, 0.5f, camera, flown).point, Ogre::Vector3(0, 0, -400)) << "a ship's centre";
}

// A body of the flown ship's that the physics ray may meet: a turret's.
class TurretBody : public PhysicalObject
{
public:
    TurretBody(WorldFactory* world, PhysicalObject* ship)
        : PhysicalObject(world, "turret", "turret", ObjectType::PhysicalAttachment, nullptr, Ogre::Vector3::ZERO,
                         Ogre::Quaternion::IDENTITY),
          ship(ship)
    {}
    PhysicalObject* getMainSubObject() const override { return ship; }

private:
    PhysicalObject* ship;
};

// Anything but a ship or a missile is aimed where the physics ray meets it: the ray runs from the camera to
// where the screen ray crosses the level two of the object's largest extents beyond its centre, below it
// for a camera above and above it for a camera below. The ray's hit is the pick and
// its point; no hit, or a hit on the flown ship's own turret, picks nothing.
TEST_F(AimPicking, OtherObjectsAreAimedAtWhereThePhysicsRayMeetsThem)
{
    PhysicalObject_LibraryObject rockShape{ObjectType::Asteroid};
    rockShape.meshName = "Prefab_Cube";
    Ship* flown = ship("flown");
    struct Case
    {
        float rockHeight;
        float side; // of the plane from the rock's centre
    };
    for (const Case& c : {Case{-50.0f, -1.0f}, Case{50.0f, 1.0f}}) {
        const Ogre::Vector3 centre(0, c.rockHeight, -400);
        PhysicalObject rock(&world, "rock", "rock", ObjectType::Asteroid, &rockShape, centre,
                            Ogre::Quaternion::IDENTITY);
        // The engine pads a mesh's bounds a little beyond the cube's 100 units.
        ASSERT_NEAR(rock.getMaxExtent(), 100.0f, 3.0f);
        rock.getEntity()->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<PhysicalObject*>(&rock)));
        rock.getNode()->_update(true, false);
        const Ogre::Vector3 onScreen = camera->getProjectionMatrix() * camera->getViewMatrix() * centre;
        const float x = (onScreen.x + 1.0f) * 0.5f;
        const float y = (1.0f - onScreen.y) * 0.5f;

        surfaceHit = &rock;
        surfacePoint = centre + Ogre::Vector3(0, 0, 50);
        const AimPicker::Pick pick = picker.pick(x, y, camera, flown);
        EXPECT_EQ(pick.object, &rock);
        EXPECT_EQ(pick.point, surfacePoint);
        EXPECT_EQ(ray.from, Ogre::Vector3(0, 0, 40)) << "from the camera";
        EXPECT_NEAR(ray.to.y, c.rockHeight + c.side * 2.0f * rock.getMaxExtent(), 0.01f);
        // The point lies on the screen ray through the rock's centre: beyond it, in line with the camera.
        const Ogre::Vector3 along = (centre - ray.from).normalisedCopy();
        EXPECT_NEAR((ray.to - ray.from).normalisedCopy().dotProduct(along), 1.0f, 1e-4f);

        surfaceHit = nullptr;
        EXPECT_EQ(picker.pick(x, y, camera, flown).object, nullptr) << "the ray met nothing";
        TurretBody turret(&world, flown);
        surfaceHit = &turret;
        EXPECT_EQ(picker.pick(x, y, camera, flown).object, nullptr) << "the flown ship's own turret";
        surfaceHit = nullptr;
    }
}

} // namespace
