// The map mode over a recording game state, on the game's layouts without a window: its looping ambience on
// showing, resuming and leaving the map, the effect sets of the object details view and of the map, and the
// close cue of a mission cancelled from the map's list.
#include "overworld/OverworldMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/DataLibrary.h"
#include "data/Mission_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "framework/WindowPath.h"
#include "overworld/Overworld.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/objects/ships/ShipOverworldObject.h"
#include "overworld/screens/MapSelection.h"
#include "support/GuiTestSystem.h"
#include "support/HeadlessOgre.h"
#include "support/RecordingMapHost.h"
#include "support/XmlRecord.h"
#include "view/FixedCameraEnvironment.h"

namespace {

const std::string playAmbience = "play tacticalAmbient00";
const std::string fadeAmbience = "fade tacticalAmbient00 500 ms";
const std::string fadeSlowedTime = "fade timeSlowed00 200 ms";

class MapMode : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // The cue calls since the last look, in order.
    std::vector<std::string> cues()
    {
        std::vector<std::string> found;
        std::copy_if(host.calls.begin(), host.calls.end(), std::back_inserter(found), [](const std::string& call) {
            return call.rfind("play tacticalAmbient", 0) == 0 || call.rfind("fade ", 0) == 0 ||
                   call == "holdTimeDilation" || call == "requestTransition";
        });
        host.calls.clear();
        return found;
    }

    OverworldMode::Services services()
    {
        OverworldMode::Services made{library, environment, 1.6f};
        made.root = &ogre.root();
        return made;
    }

    // A ship of the hauler's definition, drawn as a cube, on the map's list of ships.
    template <class Kind, class... Extra>
    Kind* addShip(const std::string& name, const Ogre::Vector3& position, Extra... extra)
    {
        haulerDefinition->meshName = "Prefab_Cube";
        auto* ship = new Kind(MapObjectParams{mode.map(), name, name, nullptr, nullptr, position,
                                              Ogre::Quaternion::IDENTITY, MapObjectKind::Ship},
                              *haulerDefinition, extra...);
        mode.map().lists().ships.push_back(ship);
        return ship;
    }

    std::vector<std::string> effectSets()
    {
        std::vector<std::string> found;
        std::copy_if(host.calls.begin(), host.calls.end(), std::back_inserter(found),
                     [](const std::string& call) { return call.rfind("showEffects", 0) == 0; });
        host.calls.clear();
        return found;
    }

    HeadlessOgre ogre;
    DataLibrary library;
    FixedCameraEnvironment environment;
    RecordingMapHost host{ogre.sceneManager()};
    // Outlives the map, which owns the ships made from it.
    std::unique_ptr<Ship_LibraryObject> haulerDefinition = makeRecord<Ship_LibraryObject>("");
    OverworldMode mode{host, services()};
};

// Shown in normal time the map plays its ambience, and only then holds its time still; a map resumed while a
// time dilation is in effect lets the slowed time's sound play alone, and in normal time brings the ambience
// back. Leaving the map for space or the hangar takes both sounds away.
TEST_F(MapMode, TheAmbiencePlaysOnTheMapInNormalTimeAndStopsWhenTheMapIsLeft)
{
    mode.showMap();
    EXPECT_EQ(cues(), (std::vector<std::string>{playAmbience, "holdTimeDilation"}));
    mode.resume();
    EXPECT_EQ(cues(), std::vector<std::string>{fadeAmbience}) << "the time stands at the floor";
    host.dilationActive = false;
    mode.resume();
    EXPECT_EQ(cues(), std::vector<std::string>{fadeAmbience}) << "the recovery ramp still runs";
    host.dilationEngaged = false;
    mode.resume();
    EXPECT_EQ(cues(), std::vector<std::string>{playAmbience});

    mode.leave();
    EXPECT_EQ(cues(), (std::vector<std::string>{fadeAmbience, fadeSlowedTime}));
    mode.showMap();
    cues();
    mode.enterDockedMode();
    EXPECT_EQ(cues(), (std::vector<std::string>{fadeAmbience, fadeSlowedTime, "requestTransition"}));
}

// The selected object's details show in the look of space, and closing them gives the map its own set back.
TEST_F(MapMode, TheObjectDetailsShowTheirEffectSetAndGiveTheMapsBack)
{
    auto* hauler = addShip<ShipOverworldObject>("Hauler", Ogre::Vector3(10, 0, 10));
    mode.showMap();
    mode.selection().setSelected(*hauler, false);
    host.calls.clear();
    mode.openObjectDetails();
    ASSERT_NE(mode.details(), nullptr);
    EXPECT_EQ(effectSets(), std::vector<std::string>{"showEffects details"});
    mode.closeObjectDetails();
    EXPECT_EQ(effectSets(), std::vector<std::string>{"showEffects map"});
}

// The X beside a mission the player may drop takes it off the list with the window-close cue.
TEST_F(MapMode, CancellingAListedMissionDropsItWithTheWindowCloseCue)
{
    auto* player = addShip<PlayerOverworldObject>("player ship", Ogre::Vector3(0, 0, 0), nullptr);
    mode.map().lists().playerShip = player;
    Mission_LibraryObject mission;
    mission.missionName = "Destroy Military Debris";
    mission.bCanBeCancelled = true;
    player->missions().addMission(&mission);
    mode.showMap();
    mode.refreshMissionList();
    host.calls.clear();

    CEGUI::Window* cancel = findWindowByPath("Overworld/txtMission1/btnCancelMission");
    ASSERT_NE(cancel, nullptr);
    CEGUI::WindowEventArgs args(cancel);
    cancel->fireEvent(CEGUI::PushButton::EventClicked, args);
    EXPECT_TRUE(player->missions().getAllMissions().empty());
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "play winOff00"), host.calls.end())
        << "calls: " << testing::PrintToString(host.calls);
}

} // namespace
