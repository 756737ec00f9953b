/*
 * Checks which sounds the interface cues request and play, using a sound maker that counts the
 * requests by sound name. A test hands the maker to an InterfaceSoundCues, triggers cues, then
 * reads the counts in `made`, the sounds in the fixture's scene, or both. The counts show that a
 * sound was never even asked for; the scene shows that one is playing or fading. The last two
 * tests go through the framework instead, where the cues must be handed over before a menu or a
 * map camera can sound.
 */
#include "game/InterfaceSoundCues.h"
#include "framework/OgreFramework.h"
#include "frontend/InterfaceCue.h"
#include "game/SoundFixture.h"
#include "game/SoundObjectFactory.h"
#include "view/FrameworkCameraEnvironment.h"

namespace {

// Adds a counting sound maker to the sound fixture, so a test can tell a cue that was never
// requested from one whose sound could not be made.
class Cues : public SoundFixture
{
protected:
    // Every cue has a definition of the given type over tone "a", except the names left out.
    InterfaceSoundCues::SoundMaker maker(const std::string& type, std::set<std::string> missing = {})
    {
        // The lambda keeps its own copies of the type and the missing names, because it outlives
        // this call. It reaches the counts and the engine through `this`, so the cues it is given
        // to must not use it after the fixture is gone.
        return [this, type, missing](const std::string& name) -> std::unique_ptr<SoundObject> {
            // Counted before the missing check, so a request that ends in null counts as well. The
            // retry test relies on this to see two attempts for "deny00".
            ++made[name];
            if (missing.count(name))
                return nullptr;
            return buildSoundObject(soundDefinition(type, {"a"}), name, engine.sceneManager(), nullptr, manager);
        };
    }
    // Requests per sound name. Reading with [] inserts a zero entry, so tests for a sound that was
    // never requested use count() or empty() instead.
    std::map<std::string, int> made;
};

// A fade-out is tried as well as a play, since neither may request a sound while the cues are off.
TEST_F(Cues, SwitchedOffNothingIsMadeOrPlayed)
{
    InterfaceSoundCues cues(maker("basic"), true);
    cues.setEnabled(false);
    cues.playTimeSlow();
    cues.fadeOutTimeSlow();
    EXPECT_TRUE(made.empty());

    // Cues constructed with false stay off: a later setEnabled(true) does not bring them back.
    InterfaceSoundCues withoutSound(maker("basic"), false);
    withoutSound.setEnabled(true);
    EXPECT_FALSE(withoutSound.isEnabled());
}

// The same object is muted and unmuted. "missionCompleted00" stays silent the first time and plays
// the second, so muting must neither use up the cue nor touch "selectCommon00".
TEST_F(Cues, EventCuesAreMutedDuringCutscenesAndOthersStillPlay)
{
    InterfaceSoundCues cues(maker("basic"), true);
    cues.setEventCuesMuted(true);
    cues.playMissionCompleted();
    cues.playSelect();
    EXPECT_FALSE(playing("missionCompleted00"));
    EXPECT_TRUE(playing("selectCommon00"));
    cues.setEventCuesMuted(false);
    cues.playMissionCompleted();
    EXPECT_TRUE(playing("missionCompleted00"));
}

// Every cue with its sound's name and whether it is an event cue: muted, only the others play.
TEST_F(Cues, EachCueHasItsOwnName)
{
    struct CueCase
    {
        InterfaceCue cue;
        const char* name;
        bool eventCue;
    };
    // The third column is the expected muting: true for a cue that must stay silent while event
    // cues are muted.
    const CueCase table[] = {
        {InterfaceCue::WinOn, "winOn00", false},
        {InterfaceCue::WinOff, "winOff00", false},
        {InterfaceCue::CommsOn, "commsOn00", false},
        {InterfaceCue::CommsOff, "commsOff00", false},
        {InterfaceCue::CommsDying, "commsDying00", false},
        {InterfaceCue::TextSound00, "textSound00", false},
        {InterfaceCue::TextSound01, "textSound01", false},
        {InterfaceCue::TextSound02, "textSound02", false},
        {InterfaceCue::TimeSlow, "timeSlow00", false},
        {InterfaceCue::TimeSlowed, "timeSlowed00", false},
        {InterfaceCue::TimeResume, "timeResume00", false},
        {InterfaceCue::TacticalAmbient, "tacticalAmbient00", false},
        {InterfaceCue::Select, "selectCommon00", false},
        {InterfaceCue::Deselect, "deSelectCommon00", false},
        {InterfaceCue::GoToPoint, "goToPoint00", false},
        {InterfaceCue::TacticalMenuEnter, "tacticalMenuEnter00", false},
        {InterfaceCue::TacticalReturn, "tacticalReturn00", false},
        {InterfaceCue::Scroll, "scrollSound00", false},
        {InterfaceCue::CamMove, "camMove00", false},
        {InterfaceCue::Confirm00, "confirm00", false},
        {InterfaceCue::Confirm01, "confirm01", false},
        {InterfaceCue::Confirm02, "confirm02", false},
        {InterfaceCue::Deny00, "deny00", false},
        {InterfaceCue::Deny01, "deny01", false},
        {InterfaceCue::ListBoxItemSelect, "listBoxItemSelect00", false},
        {InterfaceCue::ShipSwitch, "shipSwitch00", true},
        {InterfaceCue::NewGame, "newGame00", false},
        {InterfaceCue::PlayerShipDestroyed, "playerShipDestroyed00", true},
        {InterfaceCue::GameSave, "gameSave00", false},
        {InterfaceCue::HangarAmbient, "hangarAmbient00", false},
        {InterfaceCue::InteriorFootstep, "interiorFootstep00", false},
        {InterfaceCue::ShipBuilt, "shipBuilt00", true},
        {InterfaceCue::PlatformBuilt, "platformBuilt00", true},
        {InterfaceCue::ResearchComplete, "researchComplete00", true},
        {InterfaceCue::BaseCaptured00, "baseCaptured00", true},
        {InterfaceCue::UpgradeCompleted, "upgradeCompleted00", true},
        {InterfaceCue::MissionCompleted, "missionCompleted00", true},
        {InterfaceCue::MissionFailed, "missionFailed00", true},
        {InterfaceCue::Bounty, "bounty00", true},
        {InterfaceCue::MissionAccepted, "missionAccepted00", true},
        {InterfaceCue::Repair, "repairSound00", true},
        {InterfaceCue::RaceGatePass, "raceGatePassSound00", true},
    };
    // A cue added to the enum before Count without a row here stops the test at this line, before
    // the loops could pass without checking it.
    ASSERT_EQ(std::size(table), static_cast<std::size_t>(InterfaceCue::Count));
    {
        // The inner scope ends the muted cues before a second set makes sounds of the same names
        // in the same scene.
        InterfaceSoundCues muted(maker("basic"), true);
        muted.setEventCuesMuted(true);
        for (const CueCase& cue : table) {
            muted.play(cue.cue);
            // Both sides must agree: "winOn00" needs a request because it is no event cue,
            // "shipSwitch00" must have none because it is one.
            EXPECT_EQ(made.count(cue.name) != 0, !cue.eventCue) << cue.name;
        }
    }
    // The counts still hold the first round's requests, so this round checks that the sounds play
    // rather than counting them.
    InterfaceSoundCues cues(maker("basic"), true);
    for (const CueCase& cue : table) {
        cues.play(cue.cue);
        EXPECT_TRUE(playing(cue.name)) << cue.name;
    }
}

// A failed request is not remembered, so two plays of "deny00" ask the maker twice. A sound that
// was made is kept, so two plays of "confirm00" ask once.
TEST_F(Cues, ACueWithoutADefinitionIsTriedAgain)
{
    InterfaceSoundCues cues(maker("basic", {"deny00"}), true);
    cues.playDeny00();
    cues.playDeny00();
    EXPECT_EQ(made["deny00"], 2);
    cues.playConfirm00();
    cues.playConfirm00();
    EXPECT_EQ(made["confirm00"], 1);
}

// Fading a cue that never played must not make its sound just to fade it.
TEST_F(Cues, FadeOutsReachOnlyCuesThatWerePlayed)
{
    InterfaceSoundCues cues(maker("looping"), true);
    cues.play(InterfaceCue::HangarAmbient);
    cues.fadeOut(InterfaceCue::HangarAmbient, 0.5f);
    cues.fadeOut(InterfaceCue::TacticalAmbient, 0.5f);
    EXPECT_TRUE(sound("hangarAmbient00")->isFading());
    EXPECT_EQ(made.count("tacticalAmbient00"), 0u);
}

// The menus play by kind through the cues the framework keeps, and stay silent while it keeps none.
TEST_F(Cues, TheMenusPlayTheKeptCuesByKind)
{
    InterfaceSoundCues cues(maker("basic"), true);
    playInterfaceCue(InterfaceCue::Scroll);
    EXPECT_TRUE(made.empty());

    auto framework = std::make_unique<OgreFramework>();
    playInterfaceCue(InterfaceCue::Scroll);
    EXPECT_TRUE(made.empty());

    framework->setInterfaceSoundCues(&cues);
    playInterfaceCue(InterfaceCue::Scroll);
    playInterfaceCue(InterfaceCue::Deny00);
    // Comparing the whole map also proves that the three earlier Scroll and Deny00 stages left no
    // extra requests: only the two plays after the hand-over count.
    EXPECT_EQ(made, (std::map<std::string, int>{{"scrollSound00", 1}, {"deny00", 1}}));
}

// The map cameras of the modes are made from camera environments of their own (the shell's, the mode
// factory's): each moves with the cues the framework keeps, once it keeps them.
TEST_F(Cues, EveryCameraEnvironmentOverTheFrameworkGivesItsMapCamerasTheMovementSound)
{
    InterfaceSoundCues cues(maker("looping"), true);
    auto framework = std::make_unique<OgreFramework>();
    // Both environments are made before the framework has cues, so moveSound() has to look them up
    // when called, not when the environment is constructed.
    const FrameworkCameraEnvironment shells(*framework, manager);
    const FrameworkCameraEnvironment modes(*framework, manager);
    EXPECT_EQ(modes.moveSound(), nullptr) << "no cues kept yet";
    framework->setInterfaceSoundCues(&cues);
    for (const FrameworkCameraEnvironment* environment : {&shells, &modes}) {
        ASSERT_NE(environment->moveSound(), nullptr);
        environment->moveSound()->start();
    }
    // Two environments each started the sound, yet it was requested once: they share the one kept
    // by the cues.
    EXPECT_EQ(made, (std::map<std::string, int>{{"camMove00", 1}}));
    EXPECT_TRUE(sound("camMove00")->isPlaying());
    framework->setInterfaceSoundCues(nullptr);
}

} // namespace
