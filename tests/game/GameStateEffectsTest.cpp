// The screen effects each mode shows, by the player's settings: the ship set on entering space, the tactical
// set over the tactical view and gone again in ship mode, nothing of space on the strategic map, the look back
// after a map change, and the set of the mode under the in-game menu when the options are applied there (the
// main menu's own look, applied first, left on none of them).
#include "frontend/Options.h"
#include "game/SectorFixture.h"
#include "view/ScreenEffectManager.h"

#include <algorithm>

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
        for (const char* name : {"Speed", "GlowGeneral", "ToonEdgeAlpha", "Outline", "HitDistortion", "TacticalFirst",
                                 "DarkenBlur", "GlowOutline", "TacticalLast"})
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

    Options options;
    const std::vector<std::string> shipSet{"Speed", "GlowGeneral", "ToonEdgeAlpha", "HitDistortion"};
    const std::vector<std::string> tacticalSet{"Speed",         "GlowGeneral", "ToonEdgeAlpha", "HitDistortion",
                                               "TacticalFirst", "DarkenBlur",  "GlowOutline",   "TacticalLast"};
};

} // namespace

TEST_F(EffectSets, EachSpaceModeShowsItsSetAndTheMapNoneOfThem)
{
    enterSpaceAsPlayer();
    EXPECT_EQ(shown(), shipSet);

    events.clear();
    game.executeCommonCommand(1); // "tactical"
    ASSERT_EQ(game.getGameMode(), GameMode::Tactical);
    EXPECT_EQ(shown(), tacticalSet);
    EXPECT_TRUE(logged("frame rendered")) << "the tactical view is drawn with its effects at once";

    game.executeCommonCommand(1);
    ASSERT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_EQ(shown(), shipSet);

    readyToLeaveSpace();
    game.switchOverworldSpace();
    ASSERT_EQ(game.getGameMode(), GameMode::Overworld);
    EXPECT_EQ(shown(), std::vector<std::string>{});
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
    game.executeCommonCommand(1);
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"GlowGeneral", "Outline", "TacticalFirst", "DarkenBlur", "TacticalLast"}));
    game.executeCommonCommand(1);

    // Changed in the in-game menu over ship mode: the ship set follows at once.
    game.openInGameMenu();
    options.bShipModeSpeedEffect = true;
    options.bShipModeGeneralGlow = false;
    options.shipModeVisualType = 0;
    game.applyOptions();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Speed"}));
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
