// Entering and leaving the tactical view: the map's own scene fades in from black and starts its ambience
// (faded out instead while the world's time runs slowed); the ship-scene view does neither and takes the
// sector's dust along; leaving the mode or the own scene fades the ambience out. Coming back from the in-game menu
// shows the view's main sheet again.
#include "TacticalFixture.h"
#include "framework/GuiHelpers.h"
#include "support/GuiTestSystem.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>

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

} // namespace
