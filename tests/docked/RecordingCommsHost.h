/*
 * Stands in for the game state where the code under test handles comms. Questions are answered
 * from public fields a test can set beforehand, or with fixed values, while requests are kept as
 * text in log, added to cues or dropped. Credits and reputation are running sums, so the result of
 * several calls can be read at the end. Cues and log entries go to separate lists, so the order
 * between a cue and a map change cannot be read back.
 */
#pragma once
// The game state's comms face: a fixed mode, credits and reputation it keeps itself, and a log of the cues
// played and the map's changes asked for.
#include <string>
#include <vector>

#include "frontend/Options.h"
#include "game/CommsHost.h"

class RecordingCommsHost : public CommsHost
{
public:
    void requestTransition(PendingTransition) override {}
    void returnToMainMenu() override {}
    bool saveNamed(const std::string&, bool) override { return false; }
    void playCue(InterfaceSoundCues::Cue cue) override { cues.push_back(cue); }
    void fadeOutCue(InterfaceSoundCues::Cue, float) override {}
    const OptionSettings* settings() const override { return &options; }
    GameMode getGameMode() const override { return mode; }

    void showCommsSheet() override { log.push_back("sheet"); }
    void closeComms() override { log.push_back("close"); }
    PhysicalObject* getControlledShip() const override { return nullptr; }
    int getPlayerCredits() const override { return credits; }
    void addPlayerCredits(int amount, bool) override { credits += amount; }
    // There is no floor: taking 1200 from 1000 leaves -200, so a caller that must not overspend
    // has to check getPlayerCredits first.
    void subtractPlayerCredits(int amount) override { credits -= amount; }
    int getPlayerPirateReputation() const override { return reputation; }
    void changePirateReputation(int change) override { reputation += change; }
    float getPlayerWantedLevel() const override { return 0.0f; }
    // The cast drops the fraction, so 90.7 seconds is logged as "wanted 90"; the second number is
    // not recorded.
    void addPlayerWantedTime(float seconds, float) override { log.push_back("wanted " + std::to_string(int(seconds))); }
    bool isBountyTarget(const PhysicalObject*) const override { return bountyTarget; }
    bool bountyTargetMayAttack(const PhysicalObject*) override { return true; }
    int ransomAmount(const PhysicalObject*) override { return ransom; }
    bool hasPaidPlayer(const PhysicalObject*) const override { return contactPaid; }
    void makePeaceAfterRansom(PhysicalObject*) override { log.push_back("peace after ransom"); }
    void makePeaceAfterPayment(PhysicalObject*) override { log.push_back("peace after payment"); }
    bool hasEscortMissionFor(const PhysicalObject*) const override { return false; }
    void startEscortMission(PhysicalObject*) override { log.push_back("escort"); }
    float remainingOrderDistance(const PhysicalObject*) const override { return 0.0f; }
    bool orderFollowPlayer(PhysicalObject*) override { return false; }
    void requestRepair(PhysicalObject*) override { log.push_back("repair"); }
    bool allowsDocking(PhysicalObject*) override { return false; }
    DialogType dockAnswer(PhysicalObject*) override { return DialogType::No; }

    // Tells a cue played once from one played twice, and gives 0 for a cue that was not played.
    int count(InterfaceCue cue) const
    {
        int found = 0;
        for (InterfaceCue each : cues)
            found += each == cue ? 1 : 0;
        return found;
    }

    GameMode mode = GameMode::Comms;
    OptionSettings options;
    std::vector<InterfaceCue> cues;
    std::vector<std::string> log;
    int credits = 1000;
    int reputation = 0;
    int ransom = 150;
    bool bountyTarget = false;
    bool contactPaid = false;
};
