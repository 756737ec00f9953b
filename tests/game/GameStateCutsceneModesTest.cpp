// The cutscene and comms modes over ship and tactical mode: the flight view's camera light back after a
// cutscene, the dust round the cutscene's shots and back on the ship camera after, the comms window over a
// cutscene returns to it, a defeat deferred in a cutscene comes after the cutscene's own entry has gone, a
// fade-in's end shows the cutscene's panels again, and nothing opens once lost.
#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <memory>

#include "data/DustCloud_LibraryObject.h"
#include "flight/ShipController.h"
#include "game/MissionDialog.h"
#include "game/SectorFixture.h"
#include "objects/DustCloud.h"
#include "support/XmlRecord.h"
#include "view/ShipCam.h"

namespace {

class OneLineDialog : public MissionDialog
{
public:
    const std::vector<DialogEntry>& getDialog() const override { return entries; }
    void skipDialog() override { ++skipped; }

    std::vector<DialogEntry> entries = std::vector<DialogEntry>(1);
    int skipped = 0;
};

using CutsceneModes = SectorFixture;

// In space the map built, leaving ship mode for a cutscene takes the flight view's camera light away; the end of
// the cutscene gives it back.
TEST_F(CutsceneModes, TheFlightViewGetsItsCameraLightBackAfterACutscene)
{
    enterSpaceAsPlayer();
    game.setGameMode(GameMode::Ship);
    ShipController* controller = game.getShipController();
    ASSERT_NE(controller, nullptr);
    controller->setControlledShip(playerShip("own", true), true);
    ASSERT_NE(controller->getCamera(), nullptr);
    controller->enterShipMode(false, nullptr, false);
    ASSERT_NE(controller->getCamera()->getLight(), nullptr);
    game.enterCutsceneMode();
    EXPECT_EQ(controller->getCamera()->getLight(), nullptr);
    game.leaveCutsceneMode();
    ASSERT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_NE(controller->getCamera()->getLight(), nullptr);
    game.exit();
}

// The dust is seen round the cutscene's shots: it goes to the cutscene camera when the cutscene starts, is dealt
// afresh ahead of it at each cut, and is back on the ship camera when the flight view returns.
TEST_F(CutsceneModes, TheDustFollowsTheCutsceneCameraAndComesBackToTheFlightView)
{
    enterSpaceAsPlayer();
    game.setGameMode(GameMode::Ship);
    ShipController* controller = game.getShipController();
    controller->setControlledShip(playerShip("own", true), true);
    controller->enterShipMode(false, nullptr, false);
    static const std::unique_ptr<DustCloud_LibraryObject> dust = makeRecord<DustCloud_LibraryObject>("");
    auto* cloud = new DustCloud(world().getShipSceneManager(), dust.get(), "dust");
    world().insertObject(cloud);
    game.followWithDust(controller->getCamera());
    ASSERT_EQ(cloud->getBillboardSet()->getParentSceneNode(), controller->getCamera()->getRollNode());

    game.playCutscenes({"any"});
    world().getShipSceneManager()->createCamera("shots");
    auto shots = std::make_unique<OmniCam>(world().getShipSceneManager(), "shots", shell.environment);
    modes.cutscenes->rig = shots.get();
    game.enterCutsceneMode();
    EXPECT_EQ(cloud->getBillboardSet()->getParentSceneNode(), shots->getRollNode());
    for (Ogre::Billboard* billboard : cloud->getBillboards())
        billboard->setPosition(0, 0, -10);
    game.onCutsceneFragmentStarted();
    for (size_t i = 0; i + 1 < cloud->getBillboards().size(); ++i)
        EXPECT_LE(cloud->getBillboards()[i]->getPosition().z, -375.0f) << "dealt to the far end of the box, " << i;

    game.leaveCutsceneMode();
    ASSERT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_EQ(cloud->getBillboardSet()->getParentSceneNode(), controller->getCamera()->getRollNode());
    modes.cutscenes->rig = nullptr;
    shots.reset();
    game.exit();
}

// The comms window opened during a cutscene pauses it and returns to the cutscene, whose entry is the one
// appended last; the cutscene then returns to the mode it interrupted.
TEST_F(CutsceneModes, CommsOpenedInACutsceneReturnsToIt)
{
    enterSpaceAsPlayer();
    game.setGameMode(GameMode::Ship);
    game.enterCutsceneMode();
    ASSERT_EQ(game.getGameMode(), GameMode::Cutscene);
    game.playCutscenes({"any"});
    OneLineDialog dialog;
    events.clear();
    game.openCommsScreen(dialog);
    EXPECT_EQ(game.getGameMode(), GameMode::Comms);
    EXPECT_TRUE(logged("cutscenes: pause"));
    EXPECT_TRUE(logged("comms: open mission dialog"));
    game.closeComms();
    EXPECT_EQ(game.getGameMode(), GameMode::Cutscene);
    EXPECT_TRUE(logged("cutscenes: unpause"));
    game.leaveCutsceneMode();
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    game.exit();
}

// A defeat during a cutscene waits for its end; then the cutscene's entry goes and the defeat comes in ship
// mode, not in the mode the cutscene interrupted, and nothing is left on the stack to return to.
TEST_F(CutsceneModes, ADefeatDeferredInACutsceneEndsItInShipModeWithoutItsEntry)
{
    enterSpaceAsPlayer();
    game.setGameMode(GameMode::Tactical);
    game.ensureCutscenePlayer();
    game.enterCutsceneMode();
    EXPECT_TRUE(logged("tactical: exit"))
        << "the map view's own state (its highlight's scheme) goes before the cutscene";
    game.onPlayerDefeated(nullptr);
    EXPECT_FALSE(game.isGameOver()) << "deferred while the cutscene plays";
    game.leaveCutsceneMode();
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_TRUE(game.isGameOver());
    EXPECT_TRUE(game.getModeStack().empty());
    EXPECT_TRUE(logged("cutscenes: light off")) << "the cutscene's light goes with it";
    game.exit();
}

// With the strategic map about, the cutscene camera brings its own light for the cutscene and takes it away
// after; the pointer is hidden while the cutscene plays.
TEST_F(CutsceneModes, TheCutsceneCameraHasItsLightAndNoPointer)
{
    enterSpaceAsPlayer();
    ASSERT_TRUE(game.isOverworldActive());
    game.setGameMode(GameMode::Ship);
    game.ensureCutscenePlayer();
    events.clear();
    game.enterCutsceneMode();
    EXPECT_TRUE(logged("cutscenes: light on"));
    EXPECT_TRUE(logged("cursor hidden"));
    EXPECT_FALSE(logged("cutscenes: light off"));
    game.leaveCutsceneMode();
    EXPECT_TRUE(logged("cutscenes: light off"));
    game.exit();
}

// A shot's fade-in hides the GUI sheet while it covers the screen; its end brings the cutscene's panels back (the
// cutscene plays on) and, in ship mode, the flight view's own sheet rather than the cutscene's.
TEST_F(CutsceneModes, TheEndOfAFadeInShowsTheCutscenePanelsAgain)
{
    enterSpaceAsPlayer();
    game.setGameMode(GameMode::Ship);
    game.ensureCutscenePlayer();
    game.enterCutsceneMode();
    shell.sheet = GuiSheet::None;
    game.closeMenuToShipMode();
    EXPECT_EQ(shell.sheet, GuiSheet::Cutscene);
    EXPECT_EQ(game.getGameMode(), GameMode::Cutscene);
    game.leaveCutsceneMode();
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    shell.sheet = GuiSheet::None;
    game.closeMenuToShipMode();
    EXPECT_NE(shell.sheet, GuiSheet::Cutscene);
    game.exit();
}

// Once the game is lost, neither a cutscene nor the comms window opens; the dialog is not skipped either.
TEST_F(CutsceneModes, NothingOpensOnceTheGameIsLost)
{
    enterSpaceAsPlayer();
    game.setGameMode(GameMode::Ship);
    game.onPlayerDefeated(nullptr);
    OneLineDialog dialog;
    game.enterCutsceneMode();
    game.openCommsScreen(dialog);
    EXPECT_EQ(game.getGameMode(), GameMode::Ship);
    EXPECT_EQ(dialog.skipped, 0);
    game.exit();
}

} // namespace
