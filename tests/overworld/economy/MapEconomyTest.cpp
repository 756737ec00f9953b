// The player's money as space moves it: bounties by the victim's faction type and the standings that open
// them, what a bounty changes when it pays nothing, the simulator freeze, the credits line in the world's
// economy line, and repairs settled in fractional credits.
#include "overworld/MapShipFixture.h"

#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "data/ObjectType.h"
#include "objects/PhysicalObject.h"
#include "overworld/economy/MapEconomy.h"
#include "platform/ParticleSystemManager.h"
#include "world/WorldFactory.h"

#include <OgreLog.h>

#include <string>
#include <vector>

namespace {

// The lines written to a log that keeps no file.
class LogLines : public Ogre::LogListener
{
public:
    // Listens for as long as the object lives. The destructor's body runs before the members are
    // destroyed, so the log is still there when the listener is taken off.
    LogLines() { log.addListener(this); }
    ~LogLines() override { log.removeListener(this); }
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        // The text alone is kept, without its level, so a test can compare whole lines.
        lines.push_back(message);
    }

    // The two flags turn off the debugger output and the log file; the listener still receives the
    // messages.
    Ogre::Log log{"economy", false, true};
    std::vector<std::string> lines;
};

// A destroyed (or repaired) in-space object of a faction, outside any world.
class StruckBody : public PhysicalObject
{
public:
    // The one name serves as both of the base class's name arguments. The default "body" is what
    // the bounty's log line is expected to show.
    StruckBody(Ship_LibraryObject* definition, ObjectType type, Faction* faction, const std::string& name = "body")
        : PhysicalObject(nullptr, name, name, type, definition, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY)
    {
        setFactionPointer(faction);
    }
};

// Sets up a player with 1000 credits, a faction record for each victim type the bounty rules tell
// apart, and an economy connected to a world whose economy line the tests read back.
class MapEconomyTest : public MapShipFixture
{
protected:
    MapEconomyTest()
    {
        military = addRecord(FactionType::Military, "navy");
        aliens = addRecord(FactionType::Alien, "greys");
        player = addPlayer(Ogre::Vector3::ZERO);
        // Added as unearned money, so the earned total stays at 0 and shows the bounty alone.
        player->account().addCredits(1000, false);
        economy.setWorld(&world);
        economy.setBountyCue([this] { ++cues; });
        // The bounty sits on the definition, so every body built from this fighter is worth 400
        // unless a test changes it first.
        fighter->creditsOnKill = 400;
    }

    Faction* addRecord(FactionType type, const std::string& id)
    {
        return map->factions().add(std::make_unique<Faction>(nullptr, static_cast<int>(type), hashString(id)));
    }

    // Sets the standing of every record of the type.
    void setStanding(FactionType type, int score)
    {
        // A score can be moved but not set, so the difference is added: a record at 20 that should
        // stand at 50 gets 30.
        for (Faction* record : map->factions().getFactionsOfType(type))
            record->addScore(score - record->getScore());
    }

    int credits() const { return player->account().getCredits(); }
    std::string economyLine() { return world.getMessages().get(MessageLines::EconomyLine).text; }
    float economySeconds() { return world.getMessages().get(MessageLines::EconomyLine).secondsLeft; }

    PlayerOverworldObject* player = nullptr;
    Faction* military = nullptr;
    Faction* aliens = nullptr;
    // The economy holds a pointer to this world. Declared earlier, the world is destroyed after
    // the economy.
    WorldFactory world{ogre.sceneManager(),
                       ogre.sceneManager(),
                       platform::ParticleSystemManager::getSingleton(),
                       nullptr,
                       nullptr,
                       &library};
    // Has to stay above the economy, whose constructor is given the address of this log.
    LogLines logged;
    MapEconomy economy{map->lists(),   map->factions(),          map->frame(),
                       map->queries(), map->generatedMissions(), MapLog(&logged.log)};
    // Counts the calls of the bounty cue, which the constructor connects.
    int cues = 0;
};

// The limits follow from the standing after the kill. A pirate pays from a civilian standing of
// 40: 39 + 1 pays, 38 + 1 does not. Civilian and military victims need a pirate standing above 50:
// 50 + 1 and 48 + 3 pay, 49 + 1 and 47 + 3 do not.
TEST_F(MapEconomyTest, BountyPaysByTheVictimsFactionTypeAndTheStandingsThatOpenIt)
{
    struct Case
    {
        const char* what;
        FactionType victim;
        int civilianStanding;
        int pirateStanding;
        int paid;
    };
    // The kill itself moves the standings before the bounty is weighed: a pirate kill raises the civilians' by
    // 1, a civilian kill the pirates' by 1, a military kill the pirates' by 3.
    const Case cases[] = {
        {"pirate, civilian standing 39 before the kill", FactionType::Pirate, 39, 0, 400},
        {"pirate, civilian standing 38 before the kill", FactionType::Pirate, 38, 0, 0},
        {"civilian, pirate standing 49 before the kill", FactionType::Civilian, 50, 49, 0},
        {"civilian, pirate standing 50 before the kill", FactionType::Civilian, 50, 50, 400},
        {"military, pirate standing 47 before the kill", FactionType::Military, 50, 47, 0},
        {"military, pirate standing 48 before the kill", FactionType::Military, 50, 48, 400},
        {"alien whatever the standings", FactionType::Alien, 0, 0, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each kill moves standings, so both are set again for every case.
        setStanding(FactionType::Civilian, c.civilianStanding);
        setStanding(FactionType::Pirate, c.pirateStanding);
        const int before = credits();
        // Kept because an unpaid bounty must leave the line as the case before it left it, which
        // may be an earlier bounty's text.
        const std::string line = economyLine();
        Faction* victim = map->factions().getFactionsOfType(c.victim).front();
        StruckBody body(fighter, ObjectType::Ship, victim);
        economy.payBounty(&body);
        EXPECT_EQ(credits() - before, c.paid);
        EXPECT_EQ(economyLine(), c.paid > 0 ? "Credits: Bounty: 400" : line);
    }
}

// The standings are left as the fixture made them and already allow a pirate's bounty. The 400
// reaches the balance and the earned total alike, and the log names the body.
TEST_F(MapEconomyTest, PaidBountyCountsAsEarnedPlaysTheCueAndStaysTenSeconds)
{
    StruckBody pirate(fighter, ObjectType::Ship, faction("pirates"));
    economy.payBounty(&pirate);
    EXPECT_EQ(credits(), 1400);
    EXPECT_EQ(player->account().getTotalCreditsMade(), 400);
    EXPECT_EQ(cues, 1);
    EXPECT_FLOAT_EQ(economySeconds(), 10.0f);
    EXPECT_EQ(logged.lines, std::vector<std::string>{"Overworld: bounty 400 for body"});
}

// The kill's effects do not hang on the payment: the military's standing falls and the player
// becomes wanted although the bounty is 0. The text, the cue and the log line belong to the
// payment and stay away.
TEST_F(MapEconomyTest, AZeroBountyChangesStandingsAndRecordsTheKillButPaysAndPostsNothing)
{
    fighter->creditsOnKill = 0;
    StruckBody militaryShip(fighter, ObjectType::Ship, military);
    const int standing = military->getScore();
    economy.payBounty(&militaryShip);
    EXPECT_LT(military->getScore(), standing);
    EXPECT_TRUE(player->account().isWanted()); // a military kill is a crime
    EXPECT_EQ(credits(), 1000);
    // A single space is what the line holds before anything has been posted.
    EXPECT_EQ(economyLine(), " ");
    EXPECT_EQ(cues, 0);
    EXPECT_TRUE(logged.lines.empty());
}

// Alien victims pay at any standing, so with them nothing but the object's type or its owner can
// be what stops the bounty.
TEST_F(MapEconomyTest, AsteroidsMinesDebrisAndThePlayersOwnObjectsChangeNothing)
{
    for (ObjectType type :
         {ObjectType::Asteroid, ObjectType::Mine, ObjectType::Debris, ObjectType::Missile, ObjectType::Other}) {
        StruckBody body(fighter, type, aliens);
        const int standing = aliens->getScore();
        economy.payBounty(&body);
        EXPECT_EQ(aliens->getScore(), standing);
    }
    // Two ways of being the player's: this body belongs to the player's faction, while the next is
    // of an alien faction but flagged as owned by the player.
    StruckBody own(fighter, ObjectType::Ship, faction("player"));
    economy.payBounty(&own);
    StruckBody owned(fighter, ObjectType::Ship, aliens);
    owned.setPlayerOwned(true);
    economy.payBounty(&owned);
    EXPECT_EQ(credits(), 1000);
    EXPECT_FALSE(player->account().isWanted());
}

TEST_F(MapEconomyTest, InTheSimulatorStandingsChangeButNoKillOrCreditIsRecorded)
{
    map->frame().setSimulator(true);
    StruckBody militaryShip(fighter, ObjectType::Ship, military);
    // A pirate standing of 60 would open the military bounty, so the unchanged credits come from
    // the simulator and not from a closed standing.
    setStanding(FactionType::Pirate, 60);
    const int standing = military->getScore();
    economy.payBounty(&militaryShip);
    EXPECT_LT(military->getScore(), standing);
    EXPECT_FALSE(player->account().isWanted());
    EXPECT_EQ(credits(), 1000);
}

// The player's missions that name the destroyed ship: a bounty on it makes the kill a sanctioned one, and a ship
// linked to another generated mission earns three quarters of its bounty on top.
class MapEconomyMissionTest : public MapEconomyTest
{
protected:
    // The fixture owns the mission record, and the player's list is given a plain pointer to it.
    // The location is the text by which a mission can name a map ship.
    Mission_LibraryObject* giveMission(MissionType type, const std::string& location)
    {
        missions.push_back(std::make_unique<Mission_LibraryObject>());
        Mission_LibraryObject* mission = missions.back().get();
        mission->missionType = static_cast<int>(type);
        mission->missionLocation = location;
        player->missions().addMission(mission);
        return mission;
    }
    // Runs before the records are freed and before the base fixture takes down the player, so the
    // player's list is never left pointing at a deleted mission.
    ~MapEconomyMissionTest() override
    {
        for (const auto& mission : missions)
            player->missions().removeMission(mission.get());
    }

    // Held through pointers, so a record keeps its address when the vector grows and the player's
    // list stays valid.
    std::vector<std::unique_ptr<Mission_LibraryObject>> missions;
};

// Kills two ships of the same faction, the first named by a bounty mission and the second not. The
// first leaves the player unwanted and costs less standing; the second is an ordinary crime.
TEST_F(MapEconomyMissionTest, ACivilianBountyTargetIsASanctionedKill)
{
    setStanding(FactionType::Pirate, 60);
    Faction* civilians = faction("civ");
    StruckBody target(fighter, ObjectType::Ship, civilians);
    ShipOverworldObject* mapShip = addShip("wanted trader", Ogre::Vector3::ZERO, "civ");
    // The mission names the map ship, while the economy is handed the body, which is called
    // "body". This link is how the one leads to the other.
    mapShip->setPhysicalObject(&target);
    const int before = civilians->getScore();
    giveMission(MissionType::BountyCivilian, "wanted trader");
    economy.payBounty(&target);
    // The body is a local and the map ship outlives it, so the link is cut before the body goes.
    mapShip->clearPhysicalObject();
    EXPECT_FALSE(player->account().isWanted()) << "the player hunted it on a mission";
    const int sanctionedLoss = before - civilians->getScore();

    StruckBody bystander(fighter, ObjectType::Ship, civilians, "bystander");
    const int beforeBystander = civilians->getScore();
    economy.payBounty(&bystander);
    EXPECT_TRUE(player->account().isWanted());
    EXPECT_GT(beforeBystander - civilians->getScore(), sanctionedLoss) << "its faction minds a sanctioned kill less";
}

// A linked ship pays 400 and a bonus of 400 x 3/4 = 300, together 700. Missions whose aim is the
// kill itself, such as a bounty, a destroy or a transport kill, add nothing to the 400.
TEST_F(MapEconomyMissionTest, AMissionLinkedShipPaysThreeQuartersOfItsBountyOnTop)
{
    struct Case
    {
        const char* what;
        MissionType linkedTo;
        int paid;
        const char* line;
    };
    const Case cases[] = {
        {"an escort's attacker", MissionType::Escort, 700, "Credits: Bounty: 400 Mission Bonus: 300"},
        {"a bounty's own target", MissionType::BountyPirate, 400, "Credits: Bounty: 400"},
        {"a destroy mission's target", MissionType::DestroyDebris, 400, "Credits: Bounty: 400"},
        {"a transport to kill", MissionType::KillMilitaryTransport, 400, "Credits: Bounty: 400"},
        {"a field defence's attacker", MissionType::DefendAsteroidField, 700,
         "Credits: Bounty: 400 Mission Bonus: 300"},
    };
    // Well above the 40 that a pirate's bounty needs, so the cases differ by their mission type
    // alone.
    setStanding(FactionType::Civilian, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StruckBody pirate(fighter, ObjectType::Ship, faction("pirates"));
        ShipOverworldObject* mapShip = addShip(std::string("linked ") + c.what, Ogre::Vector3::ZERO, "pirates");
        mapShip->setPhysicalObject(&pirate);
        // The location "elsewhere" matches no ship, so the mission reaches this one through the
        // link and not by name.
        map->generatedMissions().addMissionLinkedObject(giveMission(c.linkedTo, "elsewhere"), mapShip);
        const int before = credits();
        economy.payBounty(&pirate);
        EXPECT_EQ(credits() - before, c.paid);
        EXPECT_EQ(economyLine(), c.line);
        mapShip->clearPhysicalObject();
    }
}

// The bonus brings its own leading space, which separates it from the bounty. With no bounty in
// front of it, that leaves two spaces after the colon.
TEST(MapEconomyText, BountyAndMissionBonusRunTogetherInOneLine)
{
    EXPECT_EQ(MapEconomy::bountyText(400, 300), "Credits: Bounty: 400 Mission Bonus: 300");
    EXPECT_EQ(MapEconomy::bountyText(400, 0), "Credits: Bounty: 400");
    EXPECT_EQ(MapEconomy::bountyText(0, 300), "Credits:  Mission Bonus: 300");
}

TEST_F(MapEconomyTest, RepairsOfOnePlayerObjectChargeTheWholeCreditOnceTheShareExceedsOne)
{
    StruckBody hired(fighter, ObjectType::Ship, faction("player"));
    // A whole object is not charged for repairs, so the body has to be damaged before the reports
    // count.
    hired.setHealth(50.0f);
    for (int report = 0; report < 2; ++report) {
        economy.chargeCredits(faction("civ"), &hired, 0.4f);
        EXPECT_EQ(credits(), 1000);
    }
    // The shares add up to 0.4, 0.8 and 1.2. The third is the first to exceed 1 and takes one
    // whole credit.
    economy.chargeCredits(faction("civ"), &hired, 0.4f);
    EXPECT_EQ(credits(), 999);
    EXPECT_EQ(economyLine(), "Credits: 999");
    EXPECT_FLOAT_EQ(economySeconds(), 5.0f);
    // The counter started again at 0.
    economy.chargeCredits(faction("civ"), &hired, 0.4f);
    EXPECT_EQ(credits(), 999);
}

// Each share of 5 would be well above 1, so every refusal shows in the balance: an object at full
// health, repairs by the player's own faction, and no object at all.
TEST_F(MapEconomyTest, NobodyChargesForAWholeObjectOrThePlayersOwnFactionsRepairs)
{
    StruckBody whole(fighter, ObjectType::Ship, faction("player"));
    economy.chargeCredits(faction("civ"), &whole, 5.0f);
    StruckBody damaged(fighter, ObjectType::Ship, faction("player"));
    damaged.setHealth(10.0f);
    economy.chargeCredits(faction("player"), &damaged, 5.0f);
    economy.chargeCredits(faction("civ"), nullptr, 5.0f);
    EXPECT_EQ(credits(), 1000);
}

// Pays the whole part of the share, 2 of 2.5. The pirates, hostile to the player, and the player's
// own faction pay nothing for theirs.
TEST_F(MapEconomyTest, RepairingAnotherSidePaysUnlessThatSideIsHostileToThePlayer)
{
    economy.payCredits(faction("civ"), 2.5f);
    EXPECT_EQ(credits(), 1002);
    EXPECT_EQ(economyLine(), "Credits: 1002");
    economy.payCredits(faction("pirates"), 5.0f);
    economy.payCredits(faction("player"), 5.0f);
    EXPECT_EQ(credits(), 1002);
}

TEST_F(MapEconomyTest, CreditOperationsForTheOtherModes)
{
    EXPECT_TRUE(economy.canAfford(1000));
    EXPECT_FALSE(economy.canAfford(1001));
    // Subtracting does not ask whether the player can afford it: 1000 - 1500 leaves a debt of 500.
    economy.subtractPlayerCredits(1500);
    EXPECT_EQ(credits(), -500);
    economy.postWorldMessage("hello", 3.0f);
    EXPECT_EQ(economyLine(), "hello");
    // Without a world the message is dropped, and the line in the former world keeps its text.
    economy.setWorld(nullptr);
    economy.postWorldMessage("gone", 3.0f);
    EXPECT_EQ(economyLine(), "hello");
}

} // namespace
