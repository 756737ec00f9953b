// The screen effects each mode shows, by the player's settings: the ship set on entering space, the tactical
// set over the tactical view and gone again in ship mode, nothing of space on the strategic map, the look back
// after a map change, and the set of the mode under the in-game menu when the options are applied there.
#include "frontend/Options.h"
#include "game/SectorFixture.h"
#include "view/ScreenEffectManager.h"

namespace {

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
