#include "game/InterfaceSoundCues.h"
#include "framework/OgreFramework.h"
#include "frontend/InterfaceCue.h"
#include "game/SoundFixture.h"
#include "game/SoundObjectFactory.h"

namespace {

class Cues : public SoundFixture
{
protected:
    // Every cue has a definition of the given type over tone "a", except the names left out.
    InterfaceSoundCues::SoundMaker maker(const std::string& type, std::set<std::string> missing = {})
    {
        return [this, type, missing](const std::string& name) -> std::unique_ptr<SoundObject> {
            ++made[name];
            if (missing.count(name))
                return nullptr;
            return buildSoundObject(soundDefinition(type, {"a"}), name, engine.sceneManager(), nullptr, manager);
        };
    }
    std::map<std::string, int> made;
};

TEST_F(Cues, SwitchedOffNothingIsMadeOrPlayed)
{
    InterfaceSoundCues cues(maker("basic"), true);
    cues.setEnabled(false);
    cues.playTimeSlow();
    cues.fadeOutTimeSlow();
    EXPECT_TRUE(made.empty());

    InterfaceSoundCues withoutSound(maker("basic"), false);
    withoutSound.setEnabled(true);
    EXPECT_FALSE(withoutSound.isEnabled());
}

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

// Every play operation and forwarder with its cue and whether it is an event cue: muted, only the others play.
TEST_F(Cues, EachCueHasItsOwnName)
{
    struct CueCase
    {
        void (InterfaceSoundCues::*play)();
        const char* name;
        bool eventCue;
    };
    const CueCase table[] = {
        {&InterfaceSoundCues::playWinOn, "winOn00", false},
        {&InterfaceSoundCues::playWinOff, "winOff00", false},
        {&InterfaceSoundCues::playCommsOn, "commsOn00", false},
        {&InterfaceSoundCues::playCommsOff, "commsOff00", false},
        {&InterfaceSoundCues::playCommsDying, "commsDying00", false},
        {&InterfaceSoundCues::playTextSound00, "textSound00", false},
        {&InterfaceSoundCues::playTextSound01, "textSound01", false},
        {&InterfaceSoundCues::playTextSound02, "textSound02", false},
        {&InterfaceSoundCues::playTimeSlow, "timeSlow00", false},
        {&InterfaceSoundCues::playTimeSlowed, "timeSlowed00", false},
        {&InterfaceSoundCues::playTimeResume, "timeResume00", false},
        {&InterfaceSoundCues::playTacticalAmbient, "tacticalAmbient00", false},
        {&InterfaceSoundCues::playSelect, "selectCommon00", false},
        {&InterfaceSoundCues::playDeselect, "deSelectCommon00", false},
        {&InterfaceSoundCues::playGoToPoint, "goToPoint00", false},
        {&InterfaceSoundCues::playTacticalMenuEnter, "tacticalMenuEnter00", false},
        {&InterfaceSoundCues::playTacticalReturn, "tacticalReturn00", false},
        {&InterfaceSoundCues::playScroll, "scrollSound00", false},
        {&InterfaceSoundCues::playCamMove, "camMove00", false},
        {&InterfaceSoundCues::playConfirm00, "confirm00", false},
        {&InterfaceSoundCues::playConfirm01, "confirm01", false},
        {&InterfaceSoundCues::playConfirm02, "confirm02", false},
        {&InterfaceSoundCues::playDeny00, "deny00", false},
        {&InterfaceSoundCues::playDeny01, "deny01", false},
        {&InterfaceSoundCues::playListBoxItemSelect, "listBoxItemSelect00", false},
        {&InterfaceSoundCues::playShipSwitch, "shipSwitch00", true},
        {&InterfaceSoundCues::playNewGame, "newGame00", false},
        {&InterfaceSoundCues::playPlayerShipDestroyed, "playerShipDestroyed00", true},
        {&InterfaceSoundCues::playGameSave, "gameSave00", false},
        {&InterfaceSoundCues::playHangarAmbient, "hangarAmbient00", false},
        {&InterfaceSoundCues::playInteriorFootstep, "interiorFootstep00", false},
        {&InterfaceSoundCues::playShipBuilt, "shipBuilt00", true},
        {&InterfaceSoundCues::playPlatformBuilt, "platformBuilt00", true},
        {&InterfaceSoundCues::playResearchComplete, "researchComplete00", true},
        {&InterfaceSoundCues::playBaseCaptured00, "baseCaptured00", true},
        {&InterfaceSoundCues::playUpgradeCompleted, "upgradeCompleted00", true},
        {&InterfaceSoundCues::playMissionCompleted, "missionCompleted00", true},
        {&InterfaceSoundCues::playMissionFailed, "missionFailed00", true},
        {&InterfaceSoundCues::playBounty, "bounty00", true},
        {&InterfaceSoundCues::playMissionAccepted, "missionAccepted00", true},
        {&InterfaceSoundCues::playRepair, "repairSound00", true},
        {&InterfaceSoundCues::playRaceGatePass, "raceGatePassSound00", true},
        {&InterfaceSoundCues::playWindowOpen, "winOn00", false},
        {&InterfaceSoundCues::playWindowClose, "winOff00", false},
        {&InterfaceSoundCues::playPlatformBuiltForward, "platformBuilt00", true},
        {&InterfaceSoundCues::playUpgradeCompletedForward, "upgradeCompleted00", true},
    };
    {
        InterfaceSoundCues muted(maker("basic"), true);
        muted.setEventCuesMuted(true);
        for (const CueCase& cue : table) {
            (muted.*cue.play)();
            EXPECT_EQ(made.count(cue.name) != 0, !cue.eventCue) << cue.name;
        }
    }
    InterfaceSoundCues cues(maker("basic"), true);
    for (const CueCase& cue : table) {
        (cues.*cue.play)();
        EXPECT_TRUE(playing(cue.name)) << cue.name;
    }
}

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

TEST_F(Cues, FadeOutsReachOnlyCuesThatWerePlayed)
{
    InterfaceSoundCues cues(maker("looping"), true);
    cues.playHangarAmbient();
    cues.fadeOutHangarAmbient();
    cues.fadeOutTacticalAmbient();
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
    EXPECT_EQ(made, (std::map<std::string, int>{{"scrollSound00", 1}, {"deny00", 1}}));
}

} // namespace
