#include "game/InterfaceSoundCues.h"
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

TEST_F(Cues, EachCueHasItsOwnName)
{
    InterfaceSoundCues cues(maker("basic"), true);
    const std::pair<void (InterfaceSoundCues::*)(), const char*> table[] = {
        {&InterfaceSoundCues::playWindowOpen, "winOn00"},
        {&InterfaceSoundCues::playDeselect, "deSelectCommon00"},
        {&InterfaceSoundCues::playPlatformBuiltForward, "platformBuilt00"},
        {&InterfaceSoundCues::playRepair, "repairSound00"},
        {&InterfaceSoundCues::playRaceGatePass, "raceGatePassSound00"},
        {&InterfaceSoundCues::playGameSave, "gameSave00"},
    };
    for (const auto& [play, name] : table) {
        (cues.*play)();
        EXPECT_TRUE(playing(name)) << name;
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

TEST_F(Cues, TheNewestCuesAreTheGlobalOnes)
{
    auto first = std::make_unique<InterfaceSoundCues>(maker("basic"), true);
    InterfaceSoundCues second(maker("basic"), true);
    EXPECT_EQ(InterfaceSoundCues::instance(), &second);
    first.reset();
    EXPECT_EQ(InterfaceSoundCues::instance(), &second);
}

} // namespace
