#pragma once
// Headless Ogre with one camera named for a rig, and helpers to run a rig's frames.
#include <gtest/gtest.h>

#include "support/HeadlessOgre.h"
#include "view/FixedCameraEnvironment.h"

class RigFixture : public ::testing::Test
{
protected:
    RigFixture() { scene()->createCamera(cameraName); }

    Ogre::SceneManager* scene() { return ogre.sceneManager(); }
    Ogre::SceneNode* addNode(const Ogre::Vector3& position)
    {
        return scene()->getRootSceneNode()->createChildSceneNode(position);
    }
    // Runs frames of dt until seconds have passed.
    template <typename Rig>
    static void run(Rig& rig, float seconds, float dt = 1.0f / 60.0f)
    {
        for (float t = 0.0f; t < seconds; t += dt)
            rig.update(dt);
    }

    static constexpr const char* cameraName = "TestCam";
    HeadlessOgre ogre;
    FixedCameraEnvironment environment;
};
