// The map's frame and step: what runs in which sub-state, the interface tick, the in-space step at a tenth of
// the time, and list walks that lose entries while they run.
#include "MapFixture.h"

#include "RecordingMapFrame.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"

using namespace maptest;

namespace {

// Drives the map's frame with chosen time steps and checks what it called and what it moved. A
// recording view is attached to the frame and logs the name of each call it gets, so the order of
// the steps can be compared as a list of words; debris with a known momentum shows how much time
// reached the objects. The walks over the map's lists are also tested alone, on plain integers,
// with entries added or removed from inside the step.
class MapFrameTest : public MapFixture
{
protected:
    MapFrameTest() { map->frame().setView(&view); }
    // The view is a member of this class and is destroyed before the map, which belongs to the
    // base class, so the frame must let go of it here.
    ~MapFrameTest() override { map->frame().setView(nullptr); }

    DebrisOverworldObject* addDebris(const std::string& name)
    {
        return map->factories().createDebrisFromRecord(record(name, "debrisHull01", "tsf", Ogre::Vector3::ZERO));
    }

    RecordingFrameView view;
};

const std::vector<std::string> mapStepCalls = {"message", "explosions", "proximity"};

} // namespace

TEST_F(MapFrameTest, AnInactiveMapLeavesEverythingUntouched)
{
    DebrisOverworldObject* piece = addDebris("Hull");
    piece->setMomentum(Ogre::Vector3(1, 0, 0));
    map->frame().update(0.5f, 0.5f);
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(piece->getPosition(), Ogre::Vector3::ZERO);
    // The stored time is still 0 rather than 0.5: an inactive frame returns before it even notes
    // the step.
    EXPECT_FLOAT_EQ(map->frame().getDt(), 0.0f);
}

TEST_F(MapFrameTest, TheFrameRunsItsStepsInOrderAndTheMapStepInThePlainMap)
{
    map->frame().setActive(true);
    map->frame().update(0.02f, 0.02f);
    // The interface tick starts at 0 and is not yet below it, so the first frame logs neither
    // "status" nor "mouseOver". That frame leaves the tick at -0.02, and the second one therefore
    // runs both, between "clear" and "grid".
    EXPECT_EQ(view.log, (std::vector<std::string>{"clear", "grid", "message", "explosions", "proximity", "camera"}));
    view.log.clear();
    map->frame().update(0.02f, 0.02f);
    const std::vector<std::string> expected = {"clear",   "status",     "mouseOver", "grid",
                                               "message", "explosions", "proximity", "camera"};
    EXPECT_EQ(view.log, expected);
}

TEST_F(MapFrameTest, TheObjectDetailsScreenStopsTheMapStepAndTheTickButNotTheCamera)
{
    DebrisOverworldObject* piece = addDebris("Hull");
    piece->setMomentum(Ogre::Vector3(1, 0, 0));
    map->frame().setActive(true);
    map->frame().setSubState(MapSubState::ObjectDetails);
    map->frame().update(0.5f, 0.5f);
    EXPECT_EQ(view.log, (std::vector<std::string>{"clear", "grid", "details", "camera"}));
    // In the plain map, half a second at momentum 1 would have moved the piece to x = 0.5.
    EXPECT_EQ(piece->getPosition(), Ogre::Vector3::ZERO);
}

TEST_F(MapFrameTest, TheInterfaceTickRestartsFromItsFullPeriodWithoutTheOvershoot)
{
    map->frame().setActive(true);
    map->frame().update(0.02f, 0.02f);
    EXPECT_FLOAT_EQ(map->frame().getInterfaceTick(), -0.02f);
    map->frame().update(0.05f, 0.05f);
    // The frame that finds the tick below zero runs it and sets it to the full period, 1/30,
    // without taking off its own 0.05 or the 0.02 already overdue. The next frame counts down to
    // 1/30 - 0.05, about -0.017, and the one after that fires again.
    EXPECT_FLOAT_EQ(map->frame().getInterfaceTick(), 1.0f / 30.0f);
    map->frame().update(0.05f, 0.05f);
    EXPECT_FLOAT_EQ(map->frame().getInterfaceTick(), 1.0f / 30.0f - 0.05f);
    view.log.clear();
    map->frame().update(0.05f, 0.05f);
    EXPECT_EQ(view.log[1], "status");
    EXPECT_FLOAT_EQ(map->frame().getInterfaceTick(), 1.0f / 30.0f);
}

TEST_F(MapFrameTest, TheHoverCursorChangesOnlyWhenTheHoverChangesInThePlainMouseMode)
{
    map->frame().setActive(true);
    view.mouseOverAnswer = true;
    map->frame().update(0.02f, 0.02f);
    // Only this second frame finds the tick below zero and asks the view about the mouse, which
    // gives the one cursor change.
    map->frame().update(0.02f, 0.02f);
    EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "hoverCursor"), 1);
    view.log.clear();
    map->frame().setMouseMode(MapMouseMode::RoutePlanning);
    view.mouseOverAnswer = false;
    // The tick stands at 1/30 here, so the first 0.04 takes it to about -0.007 and the second
    // frame asks for the hover. The hover ends, but the cursor of the route planning stays.
    // "route" is logged in both frames, so it does not wait for the tick.
    map->frame().update(0.04f, 0.04f);
    map->frame().update(0.04f, 0.04f);
    EXPECT_FALSE(map->frame().isHovering());
    EXPECT_TRUE(map->frame().getMouseMode() == MapMouseMode::RoutePlanning);
    EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "defaultCursor"), 0);
    EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "route"), 2);
}

TEST_F(MapFrameTest, DestroyedDebrisLeavesItsListAndTheNextEntryIsStillStepped)
{
    DebrisOverworldObject* first = addDebris("First");
    DebrisOverworldObject* doomed = addDebris("Doomed");
    DebrisOverworldObject* last = addDebris("Last");
    first->setMomentum(Ogre::Vector3(1, 0, 0));
    last->setMomentum(Ogre::Vector3(1, 0, 0));
    doomed->markRemoved();
    map->frame().setActive(true);
    map->frame().update(0.5f, 0.5f);
    EXPECT_EQ(map->lists().debris, (std::vector<DebrisOverworldObject*>{first, last}));
    // Exactly one step of 0.5: an entry skipped when the list closed up would stand at 0, one
    // stepped twice at 1.
    EXPECT_NEAR(last->getPosition().x, 0.5f, 0.0001f);
    EXPECT_EQ(map->registry().findObjectByName("Doomed"), nullptr);
}

TEST_F(MapFrameTest, AWalkThatRemovesEntriesNeverReadsPastTheEnd)
{
    // The last entries of the list go: the walk must stop at the shortened list, not at the count it started
    // with.
    std::vector<int> values = {1, 2, 3, 4};
    std::vector<int*> list;
    for (int& value : values)
        list.push_back(&value);
    std::vector<int> stepped;
    std::vector<int> removed;
    // The first function steps an entry and answers true to have it taken out; the second is
    // handed each entry taken out. When 2 goes, 3 moves into its place, so the walk has to look at
    // the same index again.
    MapObjectLists::walkRemoving(
        list,
        [&stepped](int* value) {
            stepped.push_back(*value);
            return *value >= 2;
        },
        [&removed](int* value) { removed.push_back(*value); });
    EXPECT_EQ(stepped, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(removed, (std::vector<int>{2, 3, 4}));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(*list[0], 1);
}

TEST_F(MapFrameTest, AnEntryAddedAfterARemovalIsNotSteppedInTheSameWalk)
{
    std::vector<int> values = {1, 2, 3};
    std::vector<int*> list = {&values[0], &values[1]};
    std::vector<int> stepped;
    MapObjectLists::walkRemoving(
        list,
        [&](int* value) {
            stepped.push_back(*value);
            // The walk starts with two entries. Adding 3 and removing 1 leaves {2, 3}, still two
            // long, but only one of the starting entries remains to be stepped, so the limit has
            // to drop with the removal. The push may also move the list's storage, so no iterator
            // can be kept across a step.
            if (*value == 1)
                list.push_back(&values[2]);
            return *value == 1;
        },
        [](int*) {});
    EXPECT_EQ(stepped, (std::vector<int>{1, 2}));
    EXPECT_EQ(list, (std::vector<int*>{&values[1], &values[2]}));
}

TEST_F(MapFrameTest, ObjectsAddedDuringAWalkAreFirstSteppedInTheNextWalk)
{
    std::vector<int> values = {1, 2, 3};
    std::vector<int*> list = {&values[0]};
    int steps = 0;
    MapObjectLists::walkRemoving(
        list,
        [&](int*) {
            ++steps;
            // The count is raised first, so the first step adds the second value; a walk that
            // followed the growing list would step that one too.
            list.push_back(&values[static_cast<std::size_t>(steps)]);
            return false;
        },
        [](int*) {});
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(list.size(), 2u);
}

TEST_F(MapFrameTest, AMissionSpaceWithoutAMissionIsRemovedInTheFirstStep)
{
    map->factories().createMissionSpace(nullptr, Ogre::Vector3(5, 0, 5));
    ASSERT_EQ(map->lists().missionSpaces.size(), 1u);
    map->frame().setActive(true);
    map->frame().update(0.02f, 0.02f);
    EXPECT_TRUE(map->lists().missionSpaces.empty());
}

TEST_F(MapFrameTest, TheInSpaceStepNeedsAPlayerShipThatIsNotDocked)
{
    DebrisOverworldObject* piece = addDebris("Hull");
    piece->setMomentum(Ogre::Vector3(1, 0, 0));
    map->frame().updateInSpace(1.0f, 1.0f);
    EXPECT_EQ(piece->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_FLOAT_EQ(map->frame().getScaledDt(), 0.0f);
}

TEST_F(MapFrameTest, TheMapRunsAtATenthOfTheScaledTimeWhileSpaceIsFlown)
{
    ASSERT_NE(map->factories().createPlayerShipFromRecord(record("Player", "hornet", "player", Ogre::Vector3::ZERO)),
              nullptr);
    DebrisOverworldObject* piece = addDebris("Hull");
    piece->setMomentum(Ogre::Vector3(1, 0, 0));
    // The first argument is kept as it is, and the second is cut to a tenth: 2.0 becomes 0.2,
    // which at momentum 1 is also the distance moved. The frame was never set active, so this path
    // does not depend on that switch.
    map->frame().updateInSpace(0.5f, 2.0f);
    EXPECT_FLOAT_EQ(map->frame().getDt(), 0.5f);
    EXPECT_FLOAT_EQ(map->frame().getScaledDt(), 0.2f);
    EXPECT_NEAR(piece->getPosition().x, 0.2f, 0.0001f);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(MapFrameTest, TheStartModeGoesToTheMapOrStraightToSpace)
{
    RecordingHost host;
    map->frame().setHost(&host);
    map->frame().enterStartMode();
    map->frame().setForceSwitchToSpace(true);
    map->frame().enterStartMode();
    EXPECT_EQ(host.log, (std::vector<std::string>{"overworld", "space 1"}));
    // The host is a local of this test while the map lives on in the fixture, so the pointer is
    // cleared before the host goes.
    map->frame().setHost(nullptr);
}

TEST_F(MapFixture, TheSpawnTimerAndTheForcedSwitchComeFromTheDocument)
{
    reload("<overworldSpawnTimer attr1=\"12.5\"/><bForceSwitchToSpace attr1=\"1\"/>");
    EXPECT_FLOAT_EQ(map->frame().getSpawnTimer(), 12.5f);
    EXPECT_TRUE(map->frame().getForceSwitchToSpace());
}
