// A faction's standing, relations, standing changes, ransom, mission progress and save element.

#include "data/Faction.h"
#include "data/Character_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Faction_LibraryObject.h"
#include "framework/FactionOwner.h"
#include "framework/NameTablesMissions.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace {

// The map objects are opaque to a faction: the owner double hands out tokens that stand for named ones.
class RecordingOwner : public FactionOwner
{
public:
    // Stores the address and not a copy, so a test can check that the very faction that was paid
    // has been reported.
    void onRansomPaid(Faction& faction) override { paid.push_back(&faction); }
    // Gives null for a name that is not in the table. The save test relies on this when it loads
    // the unknown object "Gone".
    const PhysicalOverworldObject* findPhysicalMapObject(const std::string& name) const override
    {
        const auto found = tokens.find(name);
        return found == tokens.end() ? nullptr : token(found->second);
    }
    // Searches the table backwards by comparing addresses, because a token carries no name of its
    // own. A null or foreign pointer matches no entry and gives an empty text.
    std::string getMapObjectName(const PhysicalOverworldObject* object) const override
    {
        for (const auto& [name, index] : tokens)
            if (token(index) == object)
                return name;
        return "";
    }
    const PhysicalObject* getSpaceObject(const PhysicalOverworldObject*) const override { return nullptr; }

    // Turns a slot's address into a pointer that serves purely as an identity. There is no real
    // map object behind it, so it may be compared and passed on but must not be dereferenced. The
    // index has to lie within slots.
    const PhysicalOverworldObject* token(int index) const
    {
        return reinterpret_cast<const PhysicalOverworldObject*>(&slots[index]);
    }

    std::map<std::string, int> tokens{{"Trader Ark", 0}, {"Ore Barge", 1}};
    // One byte per name is enough, since array elements have distinct addresses. Another entry in
    // tokens needs another slot here.
    char slots[2] = {};
    std::vector<Faction*> paid;
};

// Builds a definition with just an identifier and a type, so names, colours and music keep their
// defaults.
std::unique_ptr<Faction_LibraryObject> definitionOf(const std::string& id, const std::string& type)
{
    return makeRecord<Faction_LibraryObject>("<factionID attr1=\"" + id + "\"/><factionType attr1=\"" + type + "\"/>");
}

// Makes factions on demand, one for each type word, and keeps alive what they point to. A faction
// holds raw pointers to its definition and to the owner, so the order of the members matters: they
// are destroyed from last to first, which removes the factions before the definitions and the
// owner.
struct Factions
{
    RecordingOwner owner;
    std::map<std::string, std::unique_ptr<Faction_LibraryObject>> definitions;
    std::map<std::string, std::unique_ptr<Faction>> all;

    // The map holds unique_ptrs, so a returned reference stays valid when later calls add more
    // factions. Expressions such as f[a].getRelation(f[b]) depend on that, and so do references
    // kept through a whole test.
    Faction& operator[](const std::string& type)
    {
        auto& faction = all[type];
        // Looking up a new word inserts an empty pointer, which marks the first use. Later calls
        // return the same faction with the standing it has reached.
        if (!faction) {
            // The identifier is the type word with an "s" added, so "pirate" becomes "pirates".
            // The save and character tests use that form.
            definitions[type] = definitionOf(type + "s", type);
            faction = std::make_unique<Faction>(definitions[type].get(), &owner);
        }
        return *faction;
    }
};

TEST(Faction, StartingStandingAndThresholds)
{
    Factions f;
    EXPECT_EQ(f["pirate"].getScore(), 0);
    EXPECT_EQ(f["alien"].getScore(), 0);
    EXPECT_EQ(f["military"].getScore(), 50);
    EXPECT_EQ(f["pirate"].getPlayerRelation(), FactionRelation::Hostile);
    EXPECT_EQ(f["military"].getPlayerRelation(), FactionRelation::Neutral);

    // The limits themselves are neutral: a standing has to exceed 70 to be friendly and fall below
    // 40 to be hostile.
    const struct
    {
        float standing;
        FactionRelation relation;
    } cases[] = {{70, FactionRelation::Neutral},
                 {71, FactionRelation::Friendly},
                 {40, FactionRelation::Neutral},
                 {39, FactionRelation::Hostile}};
    for (const auto& c : cases)
        EXPECT_EQ(f["military"].relationFromScore(c.standing), c.relation) << c.standing;

    // A paid ransom makes the pirates friendly although their standing is still 0. A truce set
    // afterwards outranks the ransom and brings the relation to neutral.
    f["pirate"].payRansom();
    EXPECT_EQ(f["pirate"].getPlayerRelation(), FactionRelation::Friendly);
    f["pirate"].setTruce(true);
    EXPECT_EQ(f["pirate"].getPlayerRelation(), FactionRelation::Neutral);
}

TEST(Faction, RelationsBetweenFactionTypes)
{
    Factions f;
    // Each row asks the first faction about the second. Towards the player the other side's
    // standing can decide: the military starts at 50 and is neutral, the pirates start at 0 and
    // are hostile. The enemy_to_player type is hostile to the player but neutral to the miners,
    // and player against no_faction is neutral.
    const struct
    {
        const char* a;
        const char* b;
        FactionRelation relation;
    } cases[] = {
        {"military", "pirate", FactionRelation::Hostile},
        {"military", "civilian", FactionRelation::Neutral},
        {"military", "player", FactionRelation::Neutral}, // standing 50
        {"civilian", "pirate", FactionRelation::Hostile}, // the pirate's rule
        {"player", "alien", FactionRelation::Hostile},
        {"player", "enemy_to_all", FactionRelation::Hostile},
        {"player", "free_for_all", FactionRelation::Hostile},
        {"player", "enemy_to_player", FactionRelation::Hostile},
        {"player", "pirate", FactionRelation::Hostile}, // the pirate's standing 0
        {"player", "no_faction", FactionRelation::Neutral},
        {"pirate", "mining", FactionRelation::Hostile},
        {"enemy_to_player", "mining", FactionRelation::Neutral},
        {"games", "military", FactionRelation::Neutral},
        {"neutral", "player", FactionRelation::Neutral},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f[c.a].getRelation(f[c.b]), c.relation) << c.a << " to " << c.b;

    // A faction is normally friendly to itself, but members of free_for_all are hostile even to
    // their own side.
    EXPECT_TRUE(f["free_for_all"].isHostileTo(f["free_for_all"]));
    EXPECT_TRUE(f["military"].isFriendlyTo(f["military"]));
    // A truce held by the pirates alone is enough to turn the civilians' relation to them from
    // hostile to neutral. It stays in force for the next check, where the military holds one as
    // well.
    f["pirate"].setTruce(true);
    EXPECT_EQ(f["civilian"].getRelation(f["pirate"]), FactionRelation::Neutral);
    f["military"].setTruce(true);
    EXPECT_EQ(f["military"].getRelation(f["pirate"]), FactionRelation::Neutral);
}

TEST(Faction, ScoreStaysInRangeWhileLinkedAndOverrideScoresDoNot)
{
    Factions f;
    Faction& military = f["military"];
    // The standing goes from 50 to 20 and then stops at 0 instead of -10. Upwards it goes to 80
    // and stops at 100 instead of 160.
    military.addScore(-30);
    military.addScore(-30);
    EXPECT_EQ(military.getScore(), 0);
    military.addScore(80);
    military.addScore(80);
    EXPECT_EQ(military.getScore(), 100);

    // Linking starts from the current standing of 100. The linked score is not held to the range,
    // so adding 10 gives 110.
    military.startLinkedScore();
    military.addScore(10);
    EXPECT_EQ(military.getLinkedScore(), 110);
    EXPECT_EQ(military.getScore(), 110); // while linking the linked score is the standing
    // With the argument 1 the attack costs 25 points, 110 to 85, and they are taken from the
    // linked score.
    military.onAttackedByPlayer(1);
    EXPECT_EQ(military.getLinkedScore(), 85);
    // Once the link is cleared the ordinary standing counts again. It is still 100, so neither the
    // 10 points nor the attack reached it.
    military.clearLinkFlags();
    EXPECT_EQ(military.getScore(), 100);

    f["civilian"].startLinkedScore();
    // With the argument 3 the attack changes nothing and the linked score stays at 50.
    f["civilian"].onAttackedByPlayer(3);
    EXPECT_EQ(f["civilian"].getLinkedScore(), 50);

    // An override switches to a separate score that starts at 50, whatever the ordinary standing
    // was. It has no lower limit at 0: 50 - 80 gives -30.
    military.setOverride(true);
    EXPECT_EQ(military.getScore(), 50);
    military.addScore(-80);
    EXPECT_EQ(military.getScore(), -30);
}

TEST(Faction, StandingChangesWhenThePlayerDestroysSomething)
{
    Factions f;
    // Sanctioning cancels a loss, as with military and civilian, where -2 becomes 0, but it does
    // not cancel the civilians' gain of 1 for a pirate. The pirates' gain of 3 for a military
    // victim does drop to 0. Losing one of its own costs a faction 10 when nobody sanctioned it.
    const struct
    {
        const char* own;
        const char* victim;
        bool sanctioned;
        int change;
    } cases[] = {
        {"military", "civilian", false, -2},   {"military", "civilian", true, 0},    {"military", "pirate", false, 1},
        {"civilian", "pirate", true, 1},       {"mining", "pirate", false, 1},       {"corporate", "pirate", false, 1},
        {"bounty_hunter", "pirate", false, 1}, {"pirate", "military", false, 3},     {"pirate", "military", true, 0},
        {"military", "alien", false, 2},       {"corporate", "military", false, -1}, {"games", "military", false, 0},
        {"military", "military", false, -10},
    };
    for (const auto& c : cases) {
        // Each row gets new factions, so a change from an earlier row cannot shift the standing
        // measured here.
        Factions fresh;
        Faction& own = fresh[c.own];
        own.addScore(20); // away from the range's ends
        // Read after the shift: pirates start at 20 and the military at 70, so neither a loss of
        // 10 nor a gain of 3 is cut off by the limits 0 and 100.
        const int before = own.getScore();
        own.applyStandingChange(fresh[c.victim], c.sanctioned);
        EXPECT_EQ(own.getScore() - before, c.change) << c.own << " for " << c.victim;
    }

    // A sanctioned loss of one's own costs 5, or nothing when the standing would fall below 40.
    Faction& civilian = f["civilian"];
    civilian.applyStandingChange(civilian, true);
    EXPECT_EQ(civilian.getScore(), 45);
    civilian.applyStandingChange(civilian, true);
    EXPECT_EQ(civilian.getScore(), 40);
    // The first two losses took the standing from 50 to 45 and from 45 to 40. A third would give
    // 35, so it is skipped completely and not reduced to a smaller amount.
    civilian.applyStandingChange(civilian, true);
    EXPECT_EQ(civilian.getScore(), 40);
}

TEST(Faction, HostileFactionRefusesImprovementEightyTimesInAHundred)
{
    Factions f;
    // The draws are random, so a fixed seed keeps the number of successes the same from run to
    // run.
    seedRandom(5);
    int improved = 0;
    // At about one success in five, the 40 points needed to leave the hostile range take around
    // 200 of the 1000 calls. The remaining calls then succeed each time, which is why the count
    // must end above 40.
    for (int i = 0; i < 1000; ++i)
        improved += f["pirate"].tryImproveStanding() ? 1 : 0;
    // Every success raises the standing; at 40 the pirates stop being hostile and always agree.
    EXPECT_GE(f["pirate"].getScore(), 40);
    EXPECT_GT(improved, 40);
    // The military starts neutral at 50, so it agrees without a draw against it and gains one
    // point.
    EXPECT_TRUE(f["military"].tryImproveStanding());
    EXPECT_EQ(f["military"].getScore(), 51);
}

TEST(Faction, RansomPeriodsAndTheOwnersNotice)
{
    Factions f;
    Faction& pirates = f["pirate"];
    EXPECT_TRUE(pirates.canPayRansom());
    // Paying starts two timers, as the save test shows: 900 for the paid period and 450 until a
    // new ransom is accepted again. The owner is told at once.
    pirates.payRansom();
    EXPECT_EQ(f.owner.paid, std::vector<Faction*>{&pirates});
    EXPECT_TRUE(pirates.isRansomPaid());
    // While a ransom is in force the faction still accepts another payment; the waiting time
    // counts only after the paid period has ended.
    EXPECT_TRUE(pirates.canPayRansom());

    pirates.update(100);
    // Ending the period early succeeds once. The second call finds nothing left to end and returns
    // false, and from here on the waiting time blocks a new payment.
    EXPECT_TRUE(pirates.endPaidRansom());
    EXPECT_FALSE(pirates.endPaidRansom());
    EXPECT_FALSE(pirates.canPayRansom());
    // The waiting timer started at 450 and has already lost 100 during the paid period. Taking off
    // 349 leaves 1, still too early; one more brings it to 0 and payment is possible again.
    pirates.update(349);
    EXPECT_FALSE(pirates.canPayRansom());
    pirates.update(1);
    EXPECT_TRUE(pirates.canPayRansom());

    // The paid period runs out: the flag is cleared on the next update after the timer went below 0.
    pirates.payRansom();
    // 900 - 900.5 leaves -0.5, but the flag is still set after this call because the timer is
    // tested before the time is taken off. The small second update does the clearing.
    pirates.update(900.5f);
    EXPECT_TRUE(pirates.isRansomPaid());
    pirates.update(0.1f);
    EXPECT_FALSE(pirates.isRansomPaid());

    // An overridden faction takes no ransom: the payment leaves the flag unset, a new one is
    // refused, and an object reported as paid for is not remembered.
    Faction& overridden = f["mining"];
    overridden.setOverride(true);
    overridden.payRansom();
    EXPECT_FALSE(overridden.isRansomPaid());
    EXPECT_FALSE(overridden.canPayRansom());
    overridden.addPaidRansomObject(f.owner.token(0));
    EXPECT_FALSE(overridden.hasPaidRansom(f.owner.token(0)));
}

TEST(Faction, MissionRankAndDifficultyProgress)
{
    Factions f;
    Faction& guild = f["military"];
    const int courier = missionTypeFromText("courier");
    // One success moves all three values: the highest difficulty and the rank become 1, and the
    // mission level becomes 2.
    guild.onMissionSuccess(courier, 1);
    EXPECT_EQ(guild.getMaxMissionDifficulty(), 1);
    EXPECT_EQ(guild.getMissionRank(), 1);
    EXPECT_EQ(guild.getMissionLevel(), 2);
    EXPECT_EQ(guild.getMaxMissionLevel(true), 5);
    EXPECT_EQ(getMissionMinRank(99), 10);
    EXPECT_EQ(getMissionDifficultyCap(missionTypeFromText("race_track_00")), 2);

    Faction& traders = f["civilian"];
    traders.addScore(10);
    EXPECT_EQ(traders.getRewardBonusText(), "2%"); // the single-precision 0.01 x 100 lies just above 1
    // The standing rises from 60 to 100 and two successes bring the rank to 2. Both feed into the
    // bonus text, which grows from 2% to 7%.
    traders.addScore(40);
    traders.onMissionSuccess(courier, 1);
    traders.onMissionSuccess(courier, 1);
    EXPECT_EQ(traders.getMissionRank(), 2);
    EXPECT_EQ(traders.getRewardBonusText(), "7%");
}

TEST(Faction, SaveElementRoundTripKeepsWhatAnUnknownDifficultyWouldLose)
{
    Factions f;
    Faction& pirates = f["pirate"];
    pirates.addScore(35);
    pirates.payRansom();
    pirates.addPaidRansomObject(f.owner.token(1));
    // The mission was of difficulty 2, yet the highest difficulty saved below is 1, the same as
    // after a success at difficulty 1.
    pirates.onMissionSuccess(missionTypeFromText("courier"), 2);
    std::ostringstream out;
    pirates.writePlayerStanding(out);
    const std::string text = out.str();
    // The text is compared to the last character, so the order of elements, the indentation of
    // five spaces and the line ends are part of what is fixed. The map object is saved by its
    // name, obtained from the owner, and the difficulty by its word and not its number.
    EXPECT_EQ(text, "<faction>\n"
                    "     <factionID attr1=\"pirates\"/>\n"
                    "     <playerFactionScore attr1=\"35\"/>\n"
                    "     <playerFactionPaidRansomTimer attr1=\"900\"/>\n"
                    "     <paidRansomObject attr1=\"Ore Barge\"/>\n"
                    "     <acceptRansomOverrideTimer attr1=\"450\"/>\n"
                    "     <playerMissionRank attr1=\"1\"/>\n"
                    "     <playerMissionMaxDifficulty attr1=\"" +
                        difficultyToText(1) +
                        "\"/>\n"
                        "</faction>\n");

    // A second set of factions ensures that the values checked below come from the text. It has
    // its own owner with its own slots, so "Ore Barge" must resolve to a token of g and not of f.
    Factions g;
    Faction& loaded = g["pirate"];
    XmlDocument document;
    document.parse(text);
    loaded.readPlayerStanding(document.find("faction"));
    EXPECT_EQ(loaded.getScore(), 35);
    // The saved text has no element for the paid flag, so loading has to set it from what the text
    // does contain.
    EXPECT_TRUE(loaded.isRansomPaid());
    EXPECT_FLOAT_EQ(loaded.getPaidRansomTimer(), 900);
    EXPECT_TRUE(loaded.hasPaidRansom(g.owner.token(1)));
    EXPECT_FALSE(loaded.hasPaidRansom(g.owner.token(0)));
    EXPECT_EQ(loaded.getMissionRank(), 1);
    EXPECT_EQ(loaded.getMaxMissionDifficulty(), 1);

    XmlDocument damaged;
    // Each of the three values is bad in its own way: the standing is above the range, the
    // difficulty word is unknown and the object name is not known to the owner.
    damaged.parse("<faction><playerFactionScore attr1=\"250\"/>"
                  "<playerMissionMaxDifficulty attr1=\"nightmare\"/><paidRansomObject attr1=\"Gone\"/></faction>");
    // This loads into the faction that was already filled, so kept values can be seen. The
    // standing of 250 is cut to 100, the difficulty stays 1 instead of falling to a default, and
    // "Ore Barge" is still among the paid objects.
    loaded.readPlayerStanding(damaged.find("faction"));
    EXPECT_EQ(loaded.getScore(), 100);
    EXPECT_EQ(loaded.getMaxMissionDifficulty(), 1);
    EXPECT_TRUE(loaded.hasPaidRansom(g.owner.token(1)));
}

TEST(Faction, TypeNamesAndDefinitionTexts)
{
    // The type name is a display text and need not resemble the type word: "player" shows as
    // "Alliance" and "free_for_all" as "Hostile". Types without a text give "N/A".
    Factions f;
    EXPECT_EQ(f["player"].factionTypeName(), "Alliance");
    EXPECT_EQ(f["bounty_hunter"].factionTypeName(), "Bounty Hunter");
    EXPECT_EQ(f["free_for_all"].factionTypeName(), "Hostile");
    EXPECT_EQ(f["neutral"].factionTypeName(), "N/A");
    EXPECT_EQ(f["no_faction"].factionTypeName(), "N/A");
    EXPECT_EQ(f["pirate"].getFactionID(), "pirates");
    EXPECT_TRUE(f["pirate"].isPirate());
    // A faction may exist without a definition. Its name and type then come from fallbacks, so
    // asking for them must not go through the null pointer.
    Faction bare(nullptr, 3, 7);
    EXPECT_EQ(bare.getName(), "Unknown");
    EXPECT_EQ(bare.getType(), FactionType::Neutral);
}

} // namespace

TEST(Faction, RandomCharacterIsOneOfItsOwnForTheKind)
{
    // The library is created while the base folder is an empty one, so no definition files can add
    // characters to the three records below. The folder is declared first and therefore outlives
    // the object that makes it the base.
    TempFolder empty;
    ScopedBaseFolder base(empty.path());
    DataLibrary library;
    // Two characters belong to the pirates and differ in their object kind. The third belongs to
    // another faction and must not turn up in a draw for the pirates.
    for (const char* record : {R"(<characterID attr1="captain"/><factionID attr1="pirates"/>)"
                               R"(<physicalObjectType attr1="ship"/>)",
                               R"(<characterID attr1="warden"/><factionID attr1="pirates"/>)"
                               R"(<physicalObjectType attr1="station"/>)",
                               R"(<characterID attr1="stranger"/><factionID attr1="traders"/>)"})
        library.characters.push_back(makeRecord<Character_LibraryObject>(record));
    Factions factions;
    const Faction& pirates = factions["pirate"];
    // Draws fifty times and returns the set of distinct names. A set with a single name shows that
    // none of the draws gave another character. Seeding inside the function makes each call
    // independent of the ones before it.
    const auto drawn = [&](const Faction& faction, ObjectType kind) {
        std::set<std::string> names;
        seedRandom(5);
        for (int i = 0; i < 50; ++i) {
            const Character_LibraryObject* character = faction.getRandomCharacter(library, static_cast<int>(kind));
            // A draw without a match returns null, which is recorded under a marker so that it
            // shows up in the set.
            names.insert(character ? character->objectID : "<none>");
        }
        return names;
    };
    EXPECT_EQ(drawn(pirates, ObjectType::Ship), std::set<std::string>{"captain"});
    EXPECT_EQ(drawn(pirates, ObjectType::Station), std::set<std::string>{"warden"});
    // No pirate character has the gate kind, so the result is null and not one of the faction's
    // other characters.
    EXPECT_EQ(drawn(pirates, ObjectType::Gate), std::set<std::string>{"<none>"});
}
