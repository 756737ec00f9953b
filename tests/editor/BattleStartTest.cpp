#include "editor/BattleStart.h"
#include "framework/Hash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingBattleHost : public BattleHost
{
public:
    StartKind kind = StartKind::ArenaStart;
    // Holds host calls and saves together in the order they were made; two separate lists could
    // not show that the save comes first.
    std::vector<std::string> calls;

    StartKind startKind() const override { return kind; }
    void showMessage(const std::string& text) override { calls.push_back("message " + text); }
    void requestStart() override { calls.push_back("requestStart"); }
    void requestBattle(const std::string& scenarioName) override { calls.push_back("requestBattle " + scenarioName); }
};

class BattleStartTest : public ::testing::Test
{
protected:
    RecordingBattleHost host;
    // Built from the host above, so the host has to be declared first.
    BattleStart start{host};
    std::vector<EditorObjectRecord> records;
    // Runs parallel to records: entry i tells whether object i stands free of the others, so both
    // are filled and cleared together.
    std::vector<bool> clear;

    void add(ObjectType kind, const std::string& faction, bool isClear = true, bool playerFlag = false)
    {
        EditorObjectRecord record;
        record.kind = kind;
        record.faction = hashString(faction);
        record.ship.playerShip = playerFlag;
        records.push_back(record);
        clear.push_back(isClear);
    }

    // The candidates point into records, so build them after the last add, as a growing vector may
    // move its elements. Validation sets the player flag through these pointers, which is how
    // playerFlags comes to see it.
    std::vector<BattleStart::Candidate> candidates()
    {
        std::vector<BattleStart::Candidate> list;
        for (std::size_t i = 0; i < records.size(); ++i)
            list.push_back({&records[i], clear[i]});
        return list;
    }

    // Plays with a save that records its name and succeeds or fails as told.
    bool play(bool saveSucceeds = true)
    {
        return start.play(candidates(), [this, saveSucceeds](const std::string& name) {
            host.calls.push_back("save " + name);
            return saveSucceeds;
        });
    }

    std::vector<bool> playerFlags() const
    {
        std::vector<bool> flags;
        for (const EditorObjectRecord& record : records)
            flags.push_back(record.ship.playerShip);
        return flags;
    }
};

TEST_F(BattleStartTest, APlayableScenarioIsSavedBeforeTheBattleIsRequested)
{
    add(ObjectType::Ship, "player");
    add(ObjectType::Ship, "pirates");
    EXPECT_TRUE(play());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save lastBattleAutoSave", "requestStart",
                                                    "requestBattle lastBattleAutoSave"}));
}

TEST_F(BattleStartTest, AFailedSaveRequestsNothing)
{
    // The one ship passes validation, so the save is reached and its failure alone stops the
    // start.
    add(ObjectType::Ship, "player");
    EXPECT_FALSE(play(false));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save lastBattleAutoSave"}));
}

TEST_F(BattleStartTest, RefusalsShowTheirReasonAndNeitherSaveNorRequest)
{
    struct Case
    {
        const char* what;
        std::vector<std::tuple<ObjectType, const char*, bool, bool>> objects; // kind, faction, clear, flag
        const char* message;
    };
    // The first case has a flagged ship of the player's, so only the overlapping asteroid can
    // refuse it. In the third, the flag on a pirate ship does not make it the player's.
    const std::vector<Case> cases = {
        {"an overlap after the player's ship",
         {{ObjectType::Ship, "player", true, true},
          {ObjectType::Sun, "player", true, false},
          {ObjectType::Asteroid, "pirates", false, false}},
         BattleStart::overlapMessage},
        {"no ship at all", {{ObjectType::Station, "player", true, false}}, BattleStart::noShipMessage},
        {"only other factions' ships, even flagged",
         {{ObjectType::Ship, "pirates", true, true}, {ObjectType::Ship, "raiders", true, false}},
         BattleStart::noShipMessage},
        {"nothing placed", {}, BattleStart::noShipMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so leftovers of the previous case would change the next
        // verdict.
        records.clear();
        clear.clear();
        host.calls.clear();
        for (const auto& [kind, faction, isClear, flag] : c.objects)
            add(kind, faction, isClear, flag);
        EXPECT_FALSE(play());
        EXPECT_EQ(host.calls, (std::vector<std::string>{std::string("message ") + c.message}));
    }
}

TEST_F(BattleStartTest, TheFirstOfThePlayersShipsIsFlaggedWhenNoneIs)
{
    add(ObjectType::Ship, "pirates");
    add(ObjectType::Station, "player");
    add(ObjectType::Ship, "player");
    add(ObjectType::Ship, "player");
    EXPECT_TRUE(start.validate(candidates()));
    // Index 0 is another faction's ship and index 1 is no ship, so index 2 gets the flag and index
    // 3 stays without.
    EXPECT_EQ(playerFlags(), (std::vector<bool>{false, false, true, false}));
}

TEST_F(BattleStartTest, AFlaggedPlayersShipKeepsTheFlagAndNoOtherIsFlagged)
{
    add(ObjectType::Ship, "player");
    add(ObjectType::Ship, "player", true, true);
    add(ObjectType::Ship, "pirates", true, true);
    EXPECT_TRUE(start.validate(candidates()));
    // The flag at index 1 keeps index 0 from being chosen, and the pirate's own flag at index 2 is
    // left as it was.
    EXPECT_EQ(playerFlags(), (std::vector<bool>{false, true, true}));
}

TEST_F(BattleStartTest, TheAutosaveIsNamedAfterTheStartKind)
{
    struct Case
    {
        StartKind kind;
        const char* name;
    };
    for (const Case& c :
         {Case{StartKind::InstantAction, "lastArenaAutoSave"},
          Case{StartKind::InstantActionMod, "lastSkirmishAutoSave"}, Case{StartKind::ArenaStart, "lastBattleAutoSave"},
          Case{StartKind::MainGame, "lastBattleAutoSave"}, Case{StartKind::CustomBattle, "lastBattleAutoSave"}})
        EXPECT_EQ(BattleStart::autosaveName(c.kind), c.name);
}

} // namespace
