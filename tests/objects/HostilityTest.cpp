// Faction relations between in-space objects: the relation rules above the factions' own, the question
// turned round for the player's side, the hostile list and the player's pardon, and the character who speaks
// for an object.

#include "objects/ObjectFixture.h"

#include "data/Character_LibraryObject.h"

namespace {

class HostilityTest : public ObjectFixture
{
protected:
    HostilityTest()
    {
        // Two more factions: a free-for-all one and a second player-side faction (a wingman's).
        overworld.factions.push_back(std::make_unique<Faction>(nullptr, 12, hashString("brawlers")));
        overworld.factions.push_back(std::make_unique<Faction>(nullptr, 0, hashString("allies")));
        overworld.factions.push_back(std::make_unique<Faction>(nullptr, 10, hashString("raiders")));
    }
    Faction* faction(const std::string& id) { return overworld.findFaction(hashString(id)); }
};

TEST_F(HostilityTest, RelationsBetweenObjects)
{
    const struct
    {
        const char* a;
        const char* b;
        bool hostile;
        bool friendly;
    } cases[] = {
        {"neutral", "neutral", false, true},   // one faction: friends
        {"brawlers", "brawlers", true, false}, // free for all: hostile even to its own
        {"pirates", "neutral", true, false},   // pirates are hostile to all but the player's standing
        {"pirates", "player", true, false},    // a new pirate faction's standing with the player is 0
        {"player", "pirates", true, false},    // turned round: the pirates' view of the player
        {"player", "raiders", true, false},    // enemies of the player, turned round
        {"player", "neutral", false, false},   // standing 50 is neutral
        {"player", "allies", false, false},    // two player-side factions end the turning round
        {"allies", "player", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " to " + c.b);
        auto a = make("a", c.a);
        auto b = make("b", c.b);
        EXPECT_EQ(a->isHostileTo(b.get()), c.hostile);
        EXPECT_EQ(a->isFriendlyTo(b.get()), c.friendly);
    }
}

TEST_F(HostilityTest, ObjectRulesAboveTheFactions)
{
    auto trader = make("trader", "neutral");
    auto player = make("player ship", "player");
    auto pirate = make("raider", "pirates");

    // Hostile to the player's side by itself, whatever the factions think.
    EXPECT_FALSE(player->isHostileTo(trader.get()));
    trader->setHostileToPlayer(true);
    EXPECT_TRUE(trader->isHostileTo(player.get()));
    EXPECT_TRUE(player->isHostileTo(trader.get()));
    EXPECT_EQ(trader->getRelationTo(player.get()), FactionRelation::Hostile);
    EXPECT_TRUE(trader->isHostileToFaction(faction("player")));

    // A second faction counts as a friend.
    pirate->setSecondFaction(faction("neutral"));
    EXPECT_EQ(pirate->getRelationTo(trader.get()), FactionRelation::Friendly);
    EXPECT_FALSE(pirate->isHostileTo(trader.get()));
    EXPECT_EQ(pirate->getRelationToFaction(faction("neutral")), FactionRelation::Friendly);
}

TEST_F(HostilityTest, HostileListAndThePlayersPardon)
{
    auto station = make("station", "neutral");
    auto player = make("player ship", "player");
    auto pirate = make("raider", "pirates");

    station->dropPlayerHostility(); // not hostile yet: nothing happens
    station->addHostile(pirate.get());
    station->addHostile(player.get());
    station->addHostile(player.get());
    EXPECT_EQ(station->getHostileList(), (std::vector<PhysicalObject*>{pirate.get(), player.get()}));
    EXPECT_TRUE(station->isHostileToPlayer());

    station->dropPlayerHostility();
    EXPECT_FALSE(station->isHostileToPlayer());
    EXPECT_EQ(station->getHostileList(), std::vector<PhysicalObject*>{pirate.get()});

    // A list entry on the player's side stays while the object is not hostile to the player.
    station->addHostile(player.get());
    station->setHostileToPlayer(false);
    station->dropPlayerHostility();
    EXPECT_EQ(station->getHostileList().size(), 2u);

    station->onObjectRemoved(pirate.get());
    EXPECT_EQ(station->getHostileList(), std::vector<PhysicalObject*>{player.get()});
}

TEST_F(HostilityTest, CaptureAndFactionChanges)
{
    auto station = make("station", "neutral");
    auto player = make("player ship", "player");
    station->addHostile(player.get());
    station->setPaidRansom(true);
    station->onCapturedBy(faction("pirates"));
    EXPECT_TRUE(station->isHostileToPlayer());
    station->onCapturedBy(faction("player"));
    EXPECT_FALSE(station->isHostileToPlayer());
    EXPECT_FALSE(station->hasPaidRansom());

    station->setFaction(nullptr);
    EXPECT_EQ(station->getFaction(), faction("player"));
    station->setPlayerOwned(false);
    station->setFaction(faction("pirates"));
    EXPECT_EQ(station->getFactionType(), FactionType::Pirate);
    station->setPlayerOwned(true);
    EXPECT_EQ(station->getFaction(), faction("player"));
}

TEST_F(HostilityTest, ColouredNameAndComms)
{
    auto pirate = make("Raider", "pirates");
    auto trader = make("Trader", "neutral");
    EXPECT_EQ(pirate->getColouredName(), "[colour='FF00FF00'][colour='FFFF0000']Raider[colour='FFFFFFFF']");
    EXPECT_EQ(trader->getColouredName(), "[colour='FF00FF00']Trader[colour='FFFFFFFF']");

    // Other kinds never talk; the flag decides for stations, bases and ships.
    EXPECT_TRUE(trader->isCommsOverridden());
}

TEST_F(HostilityTest, FactionLookIsTheFactionsCharacterForTheKindElseTheDefinitionFactionsAndIsKept)
{
    const auto ship = [this](const std::string& faction, const std::string& definitionFaction) {
        definition.faction = definitionFaction.empty() ? 0 : hashString(definitionFaction);
        auto object = std::make_unique<PhysicalObject>(world.get(), "ship", "ship", ObjectType::Ship, &definition,
                                                       Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
        object->setFactionById(hashString(faction));
        return object;
    };
    // The shipped pirate boss speaks for pirate ships; the neutral faction has no character.
    const Character_LibraryObject* boss = library().getCharacter(hashString("pirateBoss"));
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(ship("pirates", "")->getFactionLook(), boss);
    EXPECT_EQ(ship("neutral", "pirates")->getFactionLook(), boss) << "the definition's faction stands in";
    EXPECT_EQ(ship("neutral", "")->getFactionLook(), nullptr);

    auto captured = ship("pirates", "");
    captured->getFactionLook();
    // A plain object of the ship kind is no Ship: the world's side-change steps would take it for one.
    captured->setFactionPointer(faction("neutral"));
    EXPECT_EQ(captured->getFactionLook(), boss) << "drawn once and kept";
}

} // namespace
