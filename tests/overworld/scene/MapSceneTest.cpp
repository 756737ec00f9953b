/*
 * Checks the map scene's selection rectangle, its camera framing and its go-to circles without a
 * window. Rectangle corners go in as window fractions from 0 to 1 and are read back from the
 * vertex buffer as clip space points. The camera tests first bring the camera to a known or a
 * deliberately wrong state, then compare angles and distance after the call. Go-to points are kept
 * in the order of the clicks until all are cleared together.
 */
#include <OgreHardwareBuffer.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <gtest/gtest.h>

#include "overworld/scene/MapScene.h"
#include "support/HeadlessOgre.h"
#include "view/FixedCameraEnvironment.h"

namespace {

using Ogre::Vector3;

class MapSceneTest : public ::testing::Test
{
protected:
    MapSceneTest()
    {
        // The tests compare material names on the drawn sections, so materials of these names are
        // registered before anything is drawn.
        for (const char* material : {"Tactical/White", "Tactical/Red", "Tactical/Green"})
            Ogre::MaterialManager::getSingleton().create(material, Ogre::RGN_DEFAULT);
    }

    // The first section's points as drawn.
    std::vector<Vector3> rectanglePoints() const
    {
        // Needs a rectangle that has been drawn: front() on an object without sections is
        // undefined.
        Ogre::ManualObject* rectangle = scene.getSelectionRectangle();
        const Ogre::RenderOperation* operation = rectangle->getSections().front()->getRenderOperation();
        const Ogre::HardwareVertexBufferSharedPtr buffer = operation->vertexData->vertexBufferBinding->getBuffer(0);
        const auto* data = static_cast<const float*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        std::vector<Vector3> points;
        // Reads three floats per vertex with no gap, which holds only while the buffer carries
        // positions and nothing else.
        for (std::size_t i = 0; i < operation->vertexData->vertexCount; ++i)
            points.emplace_back(data[3 * i], data[3 * i + 1], data[3 * i + 2]);
        // The points are copied by now; the buffer must not stay locked, or a later redraw could
        // not write to it.
        buffer->unlock();
        return points;
    }

    HeadlessOgre ogre{true};
    FixedCameraEnvironment environment;
    MapScene scene{ogre.sceneManager(), environment, 1.6f, {}};
};

TEST_F(MapSceneTest, TheRectangleIsDrawnInClipSpaceFromTheCorners)
{
    // Both corners start at one point, as when a drag begins; the next call moves the second one.
    scene.setRectangleCorners(0.25f, 0.25f, 0.25f, 0.25f);
    scene.setRectangleSecondCorner(0.75f, 0.5f);
    scene.drawSelectionRectangle(false, false);
    // x becomes 2x - 1 and y becomes 1 - 2y, since window y runs down and clip y up: (0.25, 0.25)
    // gives (-0.5, 0.5) and (0.75, 0.5) gives (0.5, 0). The fifth point repeats the first to close
    // the outline.
    const std::vector<Vector3> expected = {Vector3(-0.5f, 0.5f, -1), Vector3(0.5f, 0.5f, -1), Vector3(0.5f, 0, -1),
                                           Vector3(-0.5f, 0, -1), Vector3(-0.5f, 0.5f, -1)};
    EXPECT_EQ(rectanglePoints(), expected);
    EXPECT_EQ(scene.getSelectionRectangle()->getSections().front()->getMaterialName(), "Tactical/White");
    scene.drawSelectionRectangle(true, false);
    EXPECT_EQ(scene.getSelectionRectangle()->getSections().front()->getMaterialName(), "Tactical/Red");
    scene.drawSelectionRectangle(false, true);
    EXPECT_EQ(scene.getSelectionRectangle()->getSections().front()->getMaterialName(), "Tactical/Green");
}

TEST_F(MapSceneTest, ANarrowOrLowRectangleIsTinyWhateverItsOtherSide)
{
    struct Case
    {
        float x1, y1, x2, y2;
        bool tiny;
    };
    // One short side is enough: 0.005 and 0.0099 are tiny, 0.02 is not. The third case has its
    // second corner above and left of the first, so a signed difference would wrongly count as
    // tiny.
    const Case cases[] = {
        {0.5f, 0.1f, 0.505f, 0.9f, true},  // 0.005 wide, tall
        {0.1f, 0.5f, 0.9f, 0.5099f, true}, // wide, low
        {0.6f, 0.6f, 0.5f, 0.5f, false},   // corners in any order
        {0.5f, 0.5f, 0.52f, 0.52f, false},
    };
    for (const Case& c : cases) {
        scene.setRectangleCorners(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(scene.isSelectionRectangleTiny(), c.tiny) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST_F(MapSceneTest, ShowingTheMapFramesTheCameraFromAbove)
{
    // Angles far from the expected ones, so the test fails if framing leaves either as it was.
    scene.camera().setAngles(120.0f, -10.0f);
    scene.frameMapCamera();
    EXPECT_FLOAT_EQ(scene.camera().getYawDegrees(), 0.0f);
    EXPECT_FLOAT_EQ(scene.camera().getPitchDegrees(), -45.0f);
    EXPECT_FLOAT_EQ(scene.camera().getDistance(), scene.camera().getMinDistance() + 750.0f);
}

TEST_F(MapSceneTest, ViewingTheLiftedPlayersShipLooksDownOnItFromAbove)
{
    Ogre::SceneNode* ship = ogre.sceneManager()->getRootSceneNode()->createChildSceneNode(Vector3(100, 300, 50));
    scene.frameMapCamera();
    scene.viewPlayerShip(ship, ship->getPosition());
    EXPECT_FLOAT_EQ(scene.camera().getPitchDegrees(), -45.0f) << "not level with the ship";
    EXPECT_FLOAT_EQ(scene.camera().getDistance(), scene.camera().getMinDistance() + 750.0f);
    const Vector3 eye = scene.camera().position();
    // At 45 degrees down, 750 of distance alone gives about 530 of height, so the eye is above 800
    // whatever the minimum distance adds.
    EXPECT_GT(eye.y, 300.0f + 500.0f) << eye;
    EXPECT_NEAR(eye.x, 100.0f, 1.0f) << "yaw 0: behind the ship, not beside it";
}

TEST_F(MapSceneTest, GoToCirclesKeepTheirPointsInOrderAndGoTogether)
{
    scene.startGoToMarker(Vector3(10, 0, 20));
    scene.startGoToMarker(Vector3(30, 0, 40));
    EXPECT_EQ(scene.getGoToPoints(), (std::vector<Vector3>{Vector3(10, 0, 20), Vector3(30, 0, 40)}));
    scene.clearGoToMarkers();
    EXPECT_FALSE(scene.hasGoToMarkers());
}

} // namespace
