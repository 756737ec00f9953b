// The markers a map object keeps in the view's shared billboard sets: made when needed, removed when out of
// view, undiscovered or unmarked.
#include "overworld/MapFixture.h"

#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/scene/MarkerViewDouble.h"

#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>

using namespace maptest;

namespace {

// Runs one base against a marker view whose sets can be counted. Nothing changes in the sets until
// step updates the base, except where a test says otherwise.
class MapMarkersTest : public MapFixture
{
protected:
    MapMarkersTest() : view(*ogre.sceneManager())
    {
        map->setMarkerView(&view);
        base = map->factories().createBaseFromRecord(record("Haven", "asteroidBase01", "tsf", Ogre::Vector3(4, 0, 2)));
    }
    // The view is a member of this class and is destroyed before the base fixture's map, so the
    // map has to let go of it first.
    ~MapMarkersTest() override { map->setMarkerView(nullptr); }

    // With the identity matrix the base's world position is used as its screen position, which
    // keeps the expected values readable.
    void step() { base->update(0.1f, 0.1f, Ogre::Matrix4::IDENTITY); }

    MarkerViewDouble view;
    BaseOverworldObject* base = nullptr;
};

} // namespace

TEST_F(MapMarkersTest, AnUndiscoveredObjectShowsNoKindMarkerEvenWhenSelected)
{
    base->select();
    step();
    EXPECT_EQ(view.kinds->getNumBillboards(), 0u);
    EXPECT_EQ(view.selection->getNumBillboards(), 1u);
    base->setDiscovered(true);
    step();
    ASSERT_EQ(view.kinds->getNumBillboards(), 1u);
    // The base is at (4, 0, 2): x stays, y drops by 0.07 and the depth becomes 0.
    EXPECT_TRUE(view.kinds->getBillboard(0)->getPosition().positionEquals(Ogre::Vector3(4, -0.07f, 0)));
}

TEST_F(MapMarkersTest, ASelectedObjectOutOfViewLosesItsSelectionMarker)
{
    base->select();
    step();
    view.inView = false;
    step();
    EXPECT_EQ(view.selection->getNumBillboards(), 0u);
    // Deselected while still out of view, so coming back into view must not bring the marker back.
    base->deselect();
    view.inView = true;
    step();
    EXPECT_EQ(view.selection->getNumBillboards(), 0u);
}

TEST_F(MapMarkersTest, AMissionMarkerKeepsTheSetOfItsFirstShowingAndGoesToTheEdgeOutOfView)
{
    base->setMissionMarker(1);
    step();
    ASSERT_EQ(view.red->getNumBillboards(), 1u);
    EXPECT_TRUE(view.red->getBillboard(0)->getPosition().positionEquals(Ogre::Vector3(4, 0.1f, 0)));
    // Type 2 would take the green set, but the marker already shown in red stays there.
    base->setMissionMarker(2);
    view.inView = false;
    step();
    EXPECT_EQ(view.green->getNumBillboards(), 0u);
    ASSERT_EQ(view.red->getNumBillboards(), 1u);
    // The view double reports a yaw of -90 degrees, a turn to the right, hence the right edge at
    // 0.95.
    EXPECT_TRUE(view.red->getBillboard(0)->getPosition().positionEquals(Ogre::Vector3(0.95f, 0, 0)));
    base->clearMissionMarker();
    step();
    EXPECT_EQ(view.red->getNumBillboards(), 0u);
    EXPECT_EQ(base->getMissionMarkerType(), 37);
}

TEST_F(MapMarkersTest, HidingRemovesTheKindAndMissionMarkers)
{
    base->setDiscovered(true);
    base->setMissionMarker(1);
    step();
    // No step follows: hiding removes the markers at once.
    base->hide();
    EXPECT_EQ(view.kinds->getNumBillboards(), 0u);
    EXPECT_EQ(view.red->getNumBillboards(), 0u);
    EXPECT_TRUE(base->isHidden());
}
