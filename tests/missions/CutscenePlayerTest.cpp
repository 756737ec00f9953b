// The cutscene player over cutscene files: fragments in order with their camera shots and texts, trigger-only
// fragments, Escape and pause, several queued names, a map change, and an object the camera follows going away.
#include "missions/CutscenePlayer.h"
#include "missions/MissionFixture.h"
#include "support/RecordingCutsceneHost.h"
#include "view/FixedCameraEnvironment.h"
#include "world/WorldFactory.h"

namespace {

// Runs a cutscene player against small cutscene files written on the spot, with a recording host
// in place of the game, and checks what reaches the host and the camera rig. A test writes its
// fragments, hands the file names to playCutscenes and then advances time by calling update with a
// fixed frame length. The player puts the host into cutscene mode and later takes it out again,
// which is how runOut sees the end. What the host was asked to do is read back as text lines from
// the shared call log, so tests that look at one phase clear that log first.
class CutscenePlayerTest : public MissionFixture
{
protected:
    // The host gets its world before the player is built on that host. The player works on the
    // fixture's own ship scene manager, so ships placed by a test can be found by its shots.
    CutscenePlayerTest()
    {
        cutsceneHost.world = &world;
        player = std::make_unique<CutscenePlayer>(cutsceneHost, world.getShipSceneManager(), environment);
    }

    // The fragments go into the file one after the other with no root element around them. Writing
    // a name again replaces its content for the next playCutscenes.
    void write(const std::string& name, const std::string& fragments)
    {
        folder.write("Cutscenes/" + name + ".xml", fragments);
    }

    // Steps until the player left cutscene mode, at most n frames; the frames it took.
    int runOut(float dt, int n = 200)
    {
        // The mode is looked at after each update, so the result counts the frame that ended the
        // mode: 1 means the very next update left it. -1 means it was still playing after n
        // frames; the default 200 frames at 0.05 s cover 10 s.
        for (int i = 1; i <= n; ++i) {
            player->update(dt);
            if (cutsceneHost.mode != GameMode::Cutscene)
                return i;
        }
        return -1;
    }

    int countOf(const std::string& line) const
    {
        // Whole lines are compared, so counting "step" does not take in "step paused".
        return static_cast<int>(std::count(calls.begin(), calls.end(), line));
    }

    // The player is declared last and so destroyed first, while the host and the environment it
    // was built with still exist.
    FixedCameraEnvironment environment;
    RecordingCutsceneHost cutsceneHost{gameState.calls};
    std::unique_ptr<CutscenePlayer> player;
};

std::string fragment(const std::string& body)
{
    return "<sceneFragment>" + body + "</sceneFragment>";
}

// A trigger whose firing shows in the call log as "preserveShips 1", which makes it easy to count
// and to place among other lines.
const std::string preserve = "<trigger><triggerType attr1=\"preserve_ships\"/><bSetting attr1=\"1\"/></trigger>";

} // namespace

TEST_F(CutscenePlayerTest, AnEmptyRequestOrAMissingFileChangesNothing)
{
    player->playCutscenes({});
    player->playCutscenes({"missing"});
    player->playCutscenes({"../escape"});
    EXPECT_FALSE(player->isPlaying());
    // Names that lead to no playable file must not stay queued, or they would be tried again with
    // a later cutscene.
    EXPECT_TRUE(player->getQueuedNames().empty()) << "the names are used up";
    EXPECT_FALSE(logged("enterCutscene"));
}

TEST_F(CutscenePlayerTest, FragmentsPlayInOrderEachForItsDelayAndDurationWithTheWorldSteppedUnlessPaused)
{
    write("intro", fragment("<duration attr1=\"0.5\"/>") + fragment("<duration attr1=\"1\"/><bPaused attr1=\"1\"/>"));
    player->playCutscenes({"intro"});
    EXPECT_TRUE(logged("enterCutscene"));
    // Both fragments are still pending here: the first one starts with the first update, not with
    // the request.
    EXPECT_EQ(player->getPendingCount(), 2u);
    // 0.1 s delay + 0.5 s, then 0.1 s + 1 s, at 0.05 s a frame; one more frame ends cutscene mode.
    const int frames = runOut(0.05f);
    // Adding up 0.05 in floating point can cross a limit a frame early or late, hence the
    // tolerance around the 35 frames.
    EXPECT_NEAR(frames, 12 + 22 + 1, 2);
    EXPECT_EQ(countOf("fragment"), 2);
    EXPECT_NEAR(countOf("step"), 12, 1);
    EXPECT_NEAR(countOf("step paused"), 22, 1);
    EXPECT_TRUE(logged("leaveCutscene"));
}

TEST_F(CutscenePlayerTest, StaticShotsPlaceTheCameraInTheRelativeObjectsFrameFacingIt)
{
    Ship* carrier = ship("carrier", {1000, 0, 0});
    // With the carrier unrotated at (1000, 0, 0), the offset (0, 0, 300) puts the camera at (1000,
    // 0, 300).
    write("look",
          fragment("<reletiveObject attr1=\"carrier\"/><cameraPosition attr1=\"0\" attr2=\"0\" attr3=\"300\"/>"));
    player->playCutscenes({"look"});
    player->update(0.05f);
    const Ogre::Vector3 position = player->getRig().position();
    EXPECT_NEAR(position.distance({1000, 0, 300}), 0.0f, 0.01f);
    // A camera looks along its negative Z axis. From (1000, 0, 300) the carrier lies towards (0,
    // 0, -1), and a dot product above 0.99 allows about 8 degrees of error.
    const Ogre::Vector3 facing = player->getRig().orientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_GT(facing.dotProduct((carrier->getPosition() - position).normalisedCopy()), 0.99f)
        << "without lookAtObject the camera faces the relative object";
}

TEST_F(CutscenePlayerTest, TriggerOnlyFragmentsFireInFramesOfTheirOwnAndPassTheFirstMarkOn)
{
    // The duration of -1 is what makes the first fragment trigger-only; it never becomes the
    // current fragment.
    write("opening", fragment("<duration attr1=\"-1\"/>" + preserve) + fragment("<duration attr1=\"0.2\"/>"));
    player->playCutscenes({"opening"});
    player->update(0.05f);
    EXPECT_EQ(countOf("preserveShips 1"), 1);
    EXPECT_EQ(player->getCurrentFragment(), nullptr);
    EXPECT_FALSE(logged("step")) << "the world is not stepped in the trigger-only frame";
    player->update(0.05f);
    ASSERT_NE(player->getCurrentFragment(), nullptr);
    // The mark of being first moves to the first fragment that is really shown, although another
    // one stood before it in the file.
    EXPECT_TRUE(player->getCurrentFragment()->isFirst());
}

TEST_F(CutscenePlayerTest, EscapeTwiceSkipsOnlyTheCurrentShotAndEachShotNeedsTwoOfItsOwn)
{
    write("long", fragment("<duration attr1=\"100\"/>") + fragment("<duration attr1=\"100\"/>") +
                      fragment("<duration attr1=\"100\"/>"));
    player->playCutscenes({"long"});
    // The first update takes one of three shots, leaving 2 pending, and the skip must not touch
    // those. The second round takes the next, leaving 1.
    for (std::size_t pending : {2u, 1u}) {
        SCOPED_TRACE(pending);
        player->update(0.05f);
        player->escapePressed();
        EXPECT_NE(player->getCurrentFragment(), nullptr) << "one Escape changes nothing else";
        // A frame passes between the two presses: the first Escape stays armed across updates of
        // the same shot.
        player->update(0.05f);
        EXPECT_NE(player->getCurrentFragment(), nullptr);
        player->escapePressed();
        EXPECT_EQ(player->getCurrentFragment(), nullptr);
        EXPECT_EQ(player->getPendingCount(), pending);
    }
    player->update(0.05f);
    player->escapePressed();
    player->escapePressed();
    // Skipping the last shot does not leave cutscene mode by itself; the next update finds nothing
    // pending and does.
    EXPECT_EQ(runOut(0.05f), 1);
}

TEST_F(CutscenePlayerTest, AShotThatEndsByItselfClearsTheFirstEscape)
{
    write("short", fragment("<duration attr1=\"0.2\"/>") + fragment("<duration attr1=\"100\"/>"));
    player->playCutscenes({"short"});
    player->update(0.05f);
    player->escapePressed();
    // The first shot needs about 6 frames (0.1 s delay and 0.2 s). Pending drops to 0 when the
    // second shot is taken, and the bound of 20 keeps a stuck player from looping forever.
    for (int frame = 0; frame < 20 && player->getPendingCount() > 0; ++frame)
        player->update(0.05f);
    ASSERT_NE(player->getCurrentFragment(), nullptr) << "the second shot started";
    player->escapePressed();
    EXPECT_NE(player->getCurrentFragment(), nullptr) << "its first Escape only arms the skip";
}

TEST_F(CutscenePlayerTest, PauseHoldsTheShotUnlessItStandsTheWorldStill)
{
    write("calm", fragment("<duration attr1=\"1\"/>") + fragment("<duration attr1=\"1\"/><bPaused attr1=\"1\"/>"));
    player->playCutscenes({"calm"});
    player->update(0.05f);
    player->pause();
    // Cleared so that the paused update has to leave the log empty: neither "step" nor "step
    // paused" may appear.
    calls.clear();
    player->update(0.05f);
    EXPECT_TRUE(calls.empty());
    player->unpause();
    // Two presses end the first shot, so the next update starts the second one, whose bPaused
    // already holds the world. A pause asked for during it is not taken.
    player->escapePressed();
    player->escapePressed();
    player->update(0.05f);
    player->pause();
    EXPECT_FALSE(player->isPaused());
}

TEST_F(CutscenePlayerTest, TheTriggersOfAShotFireOnceWhenItStarts)
{
    write("shot", fragment("<duration attr1=\"0.3\"/>" + preserve + preserve));
    player->playCutscenes({"shot"});
    runOut(0.05f);
    // Two triggers fire once each. The shot lasts several frames, so firing on every frame would
    // give a far higher count.
    EXPECT_EQ(countOf("preserveShips 1"), 2);
}

// A free-moving shot drives the rig at its velocity; a following shot that keeps the camera goes on at that
// velocity only when it preserves it, and otherwise stands still at its own (zero) velocity.
TEST_F(CutscenePlayerTest, ASkippedCameraShotKeepsMovingOnlyWithThePreservedVelocity)
{
    const struct
    {
        const char* preserved;
        float secondShotTravel; // in 0.5 s
    } cases[] = {{"1", 50.0f}, {"0", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preserved);
        write("drift", fragment("<cameraMode attr1=\"change_focus_obj\"/>"
                                "<velocity attr1=\"0\" attr2=\"0\" attr3=\"-100\"/><duration attr1=\"0.5\"/>") +
                           fragment("<bSkipCamera attr1=\"1\"/><bPreserveVelocity attr1=\"" + std::string(c.preserved) +
                                    "\"/><duration attr1=\"2\"/>"));
        player->playCutscenes({"drift"});
        // The second pass starts wherever the first left the rig, so travel is measured from here
        // and not from a fixed place.
        const Ogre::Vector3 start = player->getRig().position();
        // 16 frames are 0.8 s, a little more than the 0.7 s of delay, duration and delay, so the
        // second shot is surely running when the position is taken.
        for (int i = 0; i < 16; ++i) // the first shot's delay and duration, then the second shot's delay
            player->update(0.05f);
        const Ogre::Vector3 handedOver = player->getRig().position();
        EXPECT_GE(handedOver.distance(start), 45.0f) << "the first shot moves at 100 a second for 0.5 s";
        // Another 0.5 s, well inside the second shot's 2 s: 100 a second gives 50 units when the
        // velocity is preserved and 0 when not.
        for (int i = 0; i < 10; ++i)
            player->update(0.05f);
        EXPECT_NEAR(player->getRig().position().distance(handedOver), c.secondShotTravel, 1.0f);
        // Plays the cutscene to its end, so that the next pass begins outside cutscene mode.
        runOut(0.05f);
    }
}

TEST_F(CutscenePlayerTest, QueuedNamesPlayBeforeCutsceneModeEnds)
{
    write("one", fragment("<duration attr1=\"0.2\"/>"));
    write("two", fragment("<duration attr1=\"0.2\"/>"));
    player->playCutscenes({"one", "two"});
    // The first name is loaded at once, so only "two" still waits.
    EXPECT_EQ(player->getQueuedNames().size(), 1u);
    runOut(0.05f);
    EXPECT_EQ(countOf("fragment"), 2);
    EXPECT_EQ(countOf("enterCutscene"), 1);
    EXPECT_EQ(countOf("leaveCutscene"), 1);
}

TEST_F(CutscenePlayerTest, AMapChangeDropsThePendingShotsAndTheQueuedCutscenes)
{
    write("scene", fragment("<duration attr1=\"5\"/>") + fragment("<duration attr1=\"5\"/>"));
    write("oldMapsNext", fragment("<duration attr1=\"5\"/>"));
    player->playCutscenes({"scene", "oldMapsNext"});
    player->update(0.05f);
    // The first shot is running, one more is pending and one name is queued, so each kind of
    // leftover is there to be dropped.
    player->finish();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->getQueuedNames().empty()) << "the old map's next cutscene goes with it";
    write("next", fragment("<duration attr1=\"0.2\"/>"));
    player->playCutscenes({"next"});
    player->update(0.05f);
    ASSERT_NE(player->getCurrentFragment(), nullptr);
    EXPECT_TRUE(player->getCurrentFragment()->isFirst()) << "the new file's shot, not a left-over one";
    runOut(0.05f);
    EXPECT_EQ(countOf("fragment"), 2) << "the old shot and the new one, nothing of the old queue";
}

TEST_F(CutscenePlayerTest, TheCameraLetsGoOfAnObjectTheWorldRemoves)
{
    Ship* target = ship("target", {500, 0, 0});
    write("chase", fragment("<attachment attr1=\"target\"/><cameraMode attr1=\"ship_death\"/><duration attr1=\"5\"/>"));
    player->playCutscenes({"chase"});
    player->update(0.05f);
    // Without this the later check for no target would pass even if the camera had never followed
    // the ship.
    ASSERT_EQ(player->getRig().getTargetNode(), target->getNode());
    // The player is told while the ship and its node still exist; only then does the world remove
    // the ship. The update afterwards has to run with no target.
    player->onObjectRemoved(target);
    EXPECT_EQ(player->getRig().getTargetNode(), nullptr);
    world.removeShip(target);
    player->update(0.05f);
}

// Each shot plays its named fade as it starts, before its triggers; an unknown name or none plays nothing.
TEST_F(CutscenePlayerTest, AShotPlaysItsScreenFadeBeforeItsTriggers)
{
    write("fades", fragment("<screenEffect attr1=\"fade_out\"/><duration attr1=\"0.1\"/>" + preserve) +
                       fragment("<screenEffect attr1=\"fade_in_white\"/><duration attr1=\"0.1\"/>") +
                       fragment("<screenEffect attr1=\"fade_sideways\"/><duration attr1=\"0.1\"/>") +
                       fragment("<duration attr1=\"0.1\"/>"));
    player->playCutscenes({"fades"});
    runOut(0.05f);
    std::vector<std::string> fadesAndTriggers;
    for (const std::string& line : calls)
        if (line.rfind("fade ", 0) == 0 || line == "preserveShips 1")
            fadesAndTriggers.push_back(line);
    EXPECT_EQ(fadesAndTriggers, (std::vector<std::string>{"fade 4", "preserveShips 1", "fade 2"}));
}

// The typing cue is one of three held text sounds; when the typing stops and when the cutscene ends, all three
// fade, whichever of them a shot left playing.
TEST_F(CutscenePlayerTest, EveryTextTypingSoundFadesWhenTheTypingStopsAndWhenTheCutsceneEnds)
{
    write("typed", fragment("<bodyText attr1=\"Hi\"/><duration attr1=\"1\"/>"));
    player->playCutscenes({"typed"});
    const std::vector<std::string> textSounds = {
        "fadeCue " + std::to_string(static_cast<int>(InterfaceCue::TextSound00)),
        "fadeCue " + std::to_string(static_cast<int>(InterfaceCue::TextSound01)),
        "fadeCue " + std::to_string(static_cast<int>(InterfaceCue::TextSound02))};
    // 0.6 s: the two characters are typed and the sound guard of 0.5 s has run out.
    for (int i = 0; i < 12; ++i)
        player->update(0.05f);
    for (const std::string& line : textSounds)
        EXPECT_TRUE(logged(line)) << line << " while the shot still runs";
    // The fades logged so far came from the end of typing. Clearing them makes the next check
    // count only those of the cutscene's end.
    calls.clear();
    ASSERT_GT(runOut(0.05f), 0);
    for (const std::string& line : textSounds)
        EXPECT_TRUE(logged(line)) << line << " at the end";
}

// A shot skipped while its text is still typing ends with its typing sound playing: the typing step never got
// to fade it, so the cutscene's end fades all three text sounds itself.
TEST_F(CutscenePlayerTest, ACutsceneSkippedWhileItsTextTypesFadesTheTypingSoundsAsItEnds)
{
    // 240 characters at 120 a second: still typing 0.25 s in.
    write("told", fragment("<bodyText attr1=\"" + std::string(240, 'x') + "\"/><duration attr1=\"10\"/>"));
    player->playCutscenes({"told"});
    for (int i = 0; i < 5; ++i)
        player->update(0.05f);
    const std::string typingSoundFade = "fadeCue " + std::to_string(static_cast<int>(InterfaceCue::TextSound02));
    // Guards the setup: after 0.25 s at most 30 of the 240 characters are typed, so no fade may
    // have been asked for yet.
    ASSERT_FALSE(logged(typingSoundFade)) << "the text is still typing";
    player->escapePressed();
    player->escapePressed();
    // Cleared after the skip, so the fades must come from the single update that leaves cutscene
    // mode.
    calls.clear();
    ASSERT_EQ(runOut(0.05f), 1);
    for (InterfaceCue cue : {InterfaceCue::TextSound00, InterfaceCue::TextSound01, InterfaceCue::TextSound02})
        EXPECT_TRUE(logged("fadeCue " + std::to_string(static_cast<int>(cue)))) << static_cast<int>(cue);
}

TEST_F(CutscenePlayerTest, TheCameraPositionIsTheRigsPlace)
{
    // No relative object is named, so the camera position is taken as a place in the world.
    write("still", fragment("<cameraPosition attr1=\"10\" attr2=\"20\" attr3=\"30\"/><duration attr1=\"5\"/>"));
    player->playCutscenes({"still"});
    player->update(0.05f);
    EXPECT_EQ(player->getCameraPosition(), player->getRig().position());
    EXPECT_EQ(player->getCameraPosition(), Ogre::Vector3(10, 20, 30));
}
