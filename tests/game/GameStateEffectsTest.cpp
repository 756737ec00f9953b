// The screen effects each view shows, by the player's settings: the set of the view entered after every
// transition, gamma held back over the tactical scene, the flight view's second application, the look back
// after a map change, and the set of the mode under the in-game menu when the options are applied there (the
// main menu's own look, applied first, left on none of them).
#include "flight/ShipController.h"
#include "frontend/Options.h"
#include "game/CommonCommand.h"
#include "game/SectorFixture.h"
#include "view/ScreenEffectManager.h"

#include <algorithm>
#include <functional>

namespace {

// The main menu under the running game, as it answers confirmed options: its glow and the chosen look.
class MainMenuLook : public OptionsOwner
{
public:
    MainMenuLook(ScreenEffectManager& effects, const Options& options) : effects(effects), options(options) {}
    void applyOptions() override
    {
        effects.enableGlowGeneral();
        effects.setLookStyle(options.shipModeVisualType);
    }
    // The menu's mouse speed, field of view, gamma and closing play no part in what the game shows.
    void refreshMouseSpeed() override {}
    void applyFov() override {}
    void setGamma(float) override {}
    void closeOptions() override {}

private:
    ScreenEffectManager& effects;
    const Options& options;
};

class EffectSets : public SectorFixture
{
protected:
    EffectSets() { shell.settings = &options; }
    ~EffectSets() override { shell.settings = nullptr; }

    // The compositors switched on, of those the modes choose between.
    std::vector<std::string> shown() const
    {
        std::vector<std::string> on;
        const ScreenEffectManager* effects = shell.screenEffects();
        for (const char* name : {"Speed", "GlowGeneral", "ToonEdgeAlpha", "Outline", "HitDistortion", "GammaCorrection",
                                 "TacticalFirst", "DarkenBlur", "GlowOutline", "TacticalLast"})
            if (effects && effects->isEffectEnabled(name))
                on.push_back(name);
        return on;
    }

    // Confirm on the options screen of the in-game menu, with the main menu under the game as the game runs it.
    void confirmOptionsInTheGame()
    {
        MainMenuLook menu{*shell.screenEffects(), options};
        options.menuState = &menu;
        game.openInGameMenu();
        options.applyTextureSettings();
        options.menuState = nullptr;
    }

    static constexpr int tactical = static_cast<int>(CommonCommand::Tactical);
    static constexpr int toggle = static_cast<int>(CommonCommand::TacticalModeToggle);
    Options options;
    const std::vector<std::string> shipSet{"Speed", "GlowGeneral", "ToonEdgeAlpha", "HitDistortion"};
};

} // namespace

// Every way between the views, each followed by the set of the view entered: the ship scene keeps the flight
// view's set in the tactical view, the tactical scene drops the ship look for its own compositors (drawn at
// once), a cutscene keeps the look without the speed effect and gives back the set of the view it came from,
// the map shows nothing of space whichever view left for it, the docked mode and the map's object details the
// look and gamma only.
TEST_F(EffectSets, EveryTransitionLeavesTheSetOfTheViewEntered)
{
    options.gammaCorrection = 0.5f;
    const std::vector<std::string> ship{"Speed", "GlowGeneral", "ToonEdgeAlpha", "HitDistortion", "GammaCorrection"};
    const std::vector<std::string> tacticalScene{"HitDistortion", "TacticalFirst", "DarkenBlur", "GlowOutline",
                                                 "TacticalLast"};
    const std::vector<std::string> cutscene{"GlowGeneral", "ToonEdgeAlpha", "HitDistortion", "GammaCorrection"};
    const std::vector<std::string> lookAndGamma{"GlowGeneral", "ToonEdgeAlpha", "GammaCorrection"};
    const std::vector<std::string> none;
    MapHost& mapHost = game;
    struct Step
    {
        const char* name;
        std::function<void()> act;
        const std::vector<std::string>& expected;
    };
    const Step steps[] = {
        {"space from the map", [&] { enterSpaceAsPlayer(); }, ship},
        {"tactical over the ship scene", [&] { game.executeCommonCommand(tactical); }, ship},
        {"switched to the tactical scene", [&] { game.executeCommonCommand(toggle); }, tacticalScene},
        {"switched back to the ship scene", [&] { game.executeCommonCommand(toggle); }, ship},
        {"flight from the ship scene", [&] { game.executeCommonCommand(tactical); }, ship},
        {"the tactical scene from flight", [&] { game.executeCommonCommand(toggle); }, tacticalScene},
        {"a cutscene from the tactical scene", [&] { game.enterCutsceneMode(); }, cutscene},
        {"back from the cutscene", [&] { game.leaveCutsceneMode(); }, tacticalScene},
        {"flight from the tactical scene", [&] { game.executeCommonCommand(tactical); }, ship},
        {"a cutscene from flight", [&] { game.enterCutsceneMode(); }, cutscene},
        {"back from the cutscene to flight", [&] { game.leaveCutsceneMode(); }, ship},
        {"the tactical scene again", [&] { game.executeCommonCommand(toggle); }, tacticalScene},
        {"the map from the tactical scene",
         [&] {
             readyToLeaveSpace();
             game.switchOverworldSpace();
         },
         none},
        {"the map's object details", [&] { mapHost.showEffects(EffectView::Details); }, lookAndGamma},
        {"the map again", [&] { mapHost.showEffects(EffectView::Map); }, none},
        {"space again", [&] { game.launchFromOverworld(false); }, ship},
        {"docked", [&] { game.dock(); }, lookAndGamma},
        {"launched from the dock", [&] { game.undock(); }, ship},
    };
    for (const Step& step : steps) {
        events.clear();
        step.act();
        EXPECT_EQ(shown(), step.expected) << step.name;
        if (&step.expected == &tacticalScene) {
            EXPECT_TRUE(logged("frame rendered")) << step.name << ": the tactical scene is drawn with its set at once";
        }
    }
    game.exit();
}

// The gamma slider of the options shows at once, except over the tactical scene, which shows no gamma: there
// the value waits for the next view that shows it.
TEST_F(EffectSets, GammaWaitsWhileTheTacticalSceneShows)
{
    enterSpaceAsPlayer();
    game.executeCommonCommand(toggle);
    options.gammaCorrection = 0.5f;
    game.setGamma(options.gammaCorrection);
    EXPECT_FALSE(shell.screenEffects()->isEffectEnabled("GammaCorrection"));
    game.executeCommonCommand(tactical);
    EXPECT_TRUE(shell.screenEffects()->isEffectEnabled("GammaCorrection"));
    game.setGamma(0.0f);
    EXPECT_FALSE(shell.screenEffects()->isEffectEnabled("GammaCorrection"));
    game.exit();
}

// A second into ship mode the flight view's set is laid once more over whatever the way in left on screen.
TEST_F(EffectSets, TheFlightViewSetsItsEffectsAgainASecondIn)
{
    enterSpaceAsPlayer();
    ShipController* controller = game.getShipController();
    ASSERT_NE(controller, nullptr);
    shell.screenEffects()->disableAll();
    const std::vector<std::string> switchedOff = shown();
    ASSERT_NE(switchedOff, shipSet);
    controller->update(0.9f);
    EXPECT_EQ(shown(), switchedOff) << "too early";
    controller->update(0.2f);
    EXPECT_EQ(shown(), shipSet);
    shell.screenEffects()->disableAll();
    controller->update(2.0f);
    EXPECT_EQ(shown(), switchedOff) << "once per entry";
    game.exit();
}

TEST_F(EffectSets, TheSettingsChooseTheEffectsAndApplyOverTheModeUnderTheMenu)
{
    options.bShipModeSpeedEffect = false;
    options.bShipActiveUpgradeHandlerHit = false;
    options.shipModeVisualType = 1;
    options.bTacGlow = false;
    enterSpaceAsPlayer();
    EXPECT_EQ(shown(), (std::vector<std::string>{"GlowGeneral", "Outline"}));
    game.executeCommonCommand(toggle);
    EXPECT_EQ(shown(), (std::vector<std::string>{"TacticalFirst", "DarkenBlur", "TacticalLast"}));
    game.executeCommonCommand(tactical);

    // Changed in the in-game menu over ship mode: the ship set follows at once.
    game.openInGameMenu();
    options.bShipModeSpeedEffect = true;
    options.bShipModeGeneralGlow = false;
    options.shipModeVisualType = 0;
    game.applyOptions();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Speed"}));
    game.exit();
}

// The ship-switch panel slows time by the setting it was made with, and by a changed one as soon as it applies.
TEST_F(EffectSets, TheShipSwitchPanelTakesItsTimeSlowingWhenMadeAndWhenApplied)
{
    options.bAutoPauseOnShipSwitch = false;
    enterSpaceAsPlayer();
    ASSERT_NE(modes.shipSwitch, nullptr);
    EXPECT_EQ(modes.shipSwitch->autoPause, false);
    options.bAutoPauseOnShipSwitch = true;
    game.applyOptions();
    EXPECT_EQ(modes.shipSwitch->autoPause, true);
    game.exit();
}

TEST_F(EffectSets, OptionsConfirmedOverTheMapLeaveItWithoutTheMainMenusLook)
{
    enterSpaceAsPlayer();
    readyToLeaveSpace();
    game.switchOverworldSpace();
    ASSERT_EQ(game.getGameMode(), GameMode::Overworld);
    confirmOptionsInTheGame();
    EXPECT_EQ(shown(), std::vector<std::string>{});
    game.exit();
}

TEST_F(EffectSets, OptionsConfirmedOverTheTacticalViewKeepItsLook)
{
    options.bShipModeGeneralGlow = false;
    enterSpaceAsPlayer();
    game.executeCommonCommand(1);
    ASSERT_EQ(game.getGameMode(), GameMode::Tactical);
    const std::vector<std::string> tactical = shown();
    ASSERT_EQ(std::count(tactical.begin(), tactical.end(), "GlowGeneral"), 0);
    confirmOptionsInTheGame();
    EXPECT_EQ(shown(), tactical);
    game.exit();
}

TEST_F(EffectSets, AMapChangeBringsTheLookBack)
{
    folder.write("Data/MainGame/second.xml", "<?xml version=\"1.0\"?>\n<researchFile attr1=\"techs\"/>\n");
    enterSpaceAsPlayer();
    game.requestMapChange("second", false, false);
    game.update(16);
    ASSERT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_EQ(shown(), shipSet);
    game.exit();
}
