// Entering and leaving the tactical view: the map's own scene fades in from black and starts its ambience
// (faded out instead while the world's time runs slowed); the ship-scene view does neither and takes the
// sector's dust along; leaving the mode or the own scene fades the ambience out. Coming back from the in-game menu
// shows the view's main sheet again.
#include "TacticalFixture.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "framework/WindowPath.h"
#include "stations/AsteroidBase.h"
#include "support/GuiTestSystem.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <functional>

namespace {

class TacticalEntryTest : public TacticalFixture
{
protected:
    long count(const std::vector<std::string>& log, const std::string& entry) const
    {
        return std::count(log.begin(), log.end(), entry);
    }
    void clearLogs()
    {
        host->cues.clear();
        host->calls.clear();
    }
};

const char* const ambience = "tacticalAmbient00";
const char* const ambienceFade = "fadeOutCue tacticalAmbient00";

TEST_F(TacticalEntryTest, OnlyTheOwnSceneFadesInAndPlaysItsAmbience)
{
    const struct
    {
        const char* name;
        int viewMode;
        bool fadeIn;
        bool slowedTime;
        long played, fadedOut, fades;
    } cases[] = {
        {"own scene with the fade", 0, true, false, 1, 0, 1},
        {"own scene without the fade", 0, false, false, 1, 0, 0},
        {"own scene while time runs slowed", 0, true, true, 0, 1, 1},
        {"ship scene with the fade", 1, true, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tactical->setViewMode(c.viewMode);
        host->timeDilation = c.slowedTime;
        clearLogs();
        tactical->enter(nullptr, c.fadeIn);
        EXPECT_EQ(count(host->cues, ambience), c.played);
        EXPECT_EQ(count(host->calls, ambienceFade), c.fadedOut);
        EXPECT_EQ(count(host->calls, "fadeInBlack"), c.fades);
        tactical->exit();
    }
}

TEST_F(TacticalEntryTest, LeavingTheModeOrTheOwnSceneFadesTheAmbienceOut)
{
    tactical->setViewMode(0);
    tactical->enter(nullptr, false);
    clearLogs();
    tactical->toggleViewMode();
    EXPECT_EQ(count(host->calls, ambienceFade), 1) << "to the ship scene";
    EXPECT_EQ(count(host->cues, ambience), 0);

    tactical->toggleViewMode();
    EXPECT_EQ(count(host->cues, ambience), 1) << "back in the own scene";

    clearLogs();
    tactical->exit();
    EXPECT_EQ(count(host->calls, ambienceFade), 1);
}

// The in-game menu and slowed time fade the own scene's ambience out: Resume and the end of slowed time bring it
// back. The ship-scene view has none, and Resume hands the sector's dust to its camera again.
TEST_F(TacticalEntryTest, ResumeAndTheEndOfSlowedTimeBringTheOwnScenesAmbienceBack)
{
    tactical->setViewMode(0);
    tactical->enter(nullptr, false);
    tactical->leave();
    clearLogs();
    tactical->enterFromOverworld();
    EXPECT_EQ(count(host->cues, ambience), 1) << "resumed";
    tactical->onTimeDilationFloor();
    clearLogs();
    tactical->onTimeDilationEnded();
    EXPECT_EQ(count(host->cues, ambience), 1) << "slowed time over";
    tactical->exit();

    tactical->setViewMode(1);
    tactical->enter(nullptr, false);
    tactical->leave();
    host->dustRig = nullptr;
    clearLogs();
    tactical->enterFromOverworld();
    tactical->onTimeDilationEnded();
    EXPECT_EQ(count(host->cues, ambience), 0) << "the ship scene";
    EXPECT_EQ(host->dustRig, &tactical->currentCamera());
}

// Over the ship scene the sector's dust clouds follow the map camera, whether the mode opens there or the view
// switches to it; the map's own scene leaves them where they are.
TEST_F(TacticalEntryTest, TheShipSceneViewTakesTheDustAlong)
{
    tactical->setViewMode(0);
    tactical->enter(nullptr, false);
    EXPECT_EQ(host->dustRig, nullptr);
    tactical->toggleViewMode();
    EXPECT_EQ(host->dustRig, &tactical->currentCamera());
    tactical->exit();

    host->dustRig = nullptr;
    tactical->enter(nullptr, false);
    EXPECT_EQ(host->dustRig, &tactical->currentCamera()) << "entered over the ship scene";
}

// Each switch between the scenes shows the new scene's effect set and fades it in from black; in space the map
// built, the ship scene's camera brings its own light and takes it away again when the view leaves it.
TEST_F(TacticalEntryTest, EachSceneSwitchShowsItsEffectsFadedInAndLightsTheShipScene)
{
    host->overworldActive = true;
    tactical->setViewMode(0);
    tactical->enter(nullptr, false);
    clearLogs();
    tactical->toggleViewMode();
    EXPECT_EQ(host->shownViews, std::vector<EffectView>{EffectView::ShipSceneTactical});
    EXPECT_EQ(count(host->calls, "fadeInBlack"), 1);
    MapCam& shipSceneCamera = tactical->currentCamera();
    EXPECT_NE(shipSceneCamera.getLight(), nullptr);

    tactical->toggleViewMode();
    EXPECT_EQ(host->shownViews, (std::vector<EffectView>{EffectView::ShipSceneTactical, EffectView::OwnSceneTactical}));
    EXPECT_EQ(count(host->calls, "fadeInBlack"), 2);
    EXPECT_EQ(shipSceneCamera.getLight(), nullptr);
    EXPECT_EQ(tactical->currentCamera().getLight(), nullptr);

    tactical->toggleViewMode();
    tactical->exit();
    EXPECT_EQ(shipSceneCamera.getLight(), nullptr) << "leaving the mode over the ship scene";
}

// The menu opened over the view takes the GUI's root; Resume must hand the main sheet back.
class TacticalReentryTest : public TacticalFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }
};

TEST_F(TacticalReentryTest, ComingBackFromTheMenuShowsTheMainSheetAgain)
{
    tactical->enter(nullptr, false);
    ASSERT_EQ(guiContext().getRootWindow(), findLayoutRoot("Tactical"));
    tactical->leave();
    guiContext().setRootWindow(findLayoutRoot("HUD"));
    tactical->enterFromOverworld();
    EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot("Tactical"));
}

// A management screen open under the menu comes back with it; the formation manager gives way to the main screen.
TEST_F(TacticalReentryTest, ComingBackFromTheMenuShowsTheScreenThatWasOpen)
{
    AsteroidBase* rock =
        world->getFactories().createAsteroidBase("Rock", "Rock", hashString("asteroidBase01"),
                                                 Ogre::Quaternion::IDENTITY, {0, 0, -600}, true, hashString("player"));
    tactical->addObject(rock);
    tactical->enter(nullptr, false);
    const struct
    {
        const char* name;
        std::function<void()> open;
        TacticalScreen resumed;
        const char* sheet;
    } cases[] = {
        {"base", [this] { tactical->openBaseScreen(); }, TacticalScreen::Base, "Base"},
        {"build", [this] { tactical->openBuildScreen(); }, TacticalScreen::Build, "Build"},
        {"formations", [this] { tactical->openFormationManager(); }, TacticalScreen::Main, "Tactical"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        tactical->leave();
        guiContext().setRootWindow(findLayoutRoot("HUD"));
        tactical->enterFromOverworld();
        EXPECT_EQ(tactical->getScreen(), c.resumed);
        EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot(c.sheet));
    }
}

} // namespace
