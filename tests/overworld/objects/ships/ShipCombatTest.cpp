// A map ship in map fights: how far it is seen, hostility through ransoms and the wanted roll, the strengths
// its turrets and hardpoints give against ships (over the shipped turrets and weapons), a landed attack both
// ways, the patrol test of the player's ship, and the pirates' ransom request.
#include "overworld/MapShipFixture.h"

#include "overworld/MapQueries.h"

#include "data/Ship_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/Random.h"
#include "support/ScopedBaseFolder.h"

#include <memory>
#include <vector>

namespace {

// Adds a military faction to the map fixture, for the wanted roll and for the side that pays no
// ransom.
class ShipCombatTest : public MapShipFixture
{
protected:
    ShipCombatTest()
    {
        military = map->factions().add(
            std::make_unique<Faction>(nullptr, static_cast<int>(FactionType::Military), hashString("navy")));
    }

    // The number of hostile answers of the asker about the other ship in that many questions.
    int hostileAnswers(const ShipOverworldObject& asker, const ShipOverworldObject& other, int questions)
    {
        // The question is asked again each time because a wanted ship is judged by a new random
        // roll. The count therefore measures a chance, and it must be 0 where no roll is allowed
        // to succeed.
        int hostile = 0;
        for (int question = 0; question < questions; ++question)
            hostile += asker.isHostileTo(other) ? 1 : 0;
        return hostile;
    }

    // Owned by the map's factions and only borrowed here.
    Faction* military = nullptr;
};

TEST_F(ShipCombatTest, DiscoveryRangeGrowsInCombatWhileMovingAndWithTheDistressSignal)
{
    ShipOverworldObject* ship = addShip("watched", Ogre::Vector3::ZERO);
    ShipOverworldObject* attacker = addShip("attacker", Ogre::Vector3(5, 0, 0), "pirates");
    EXPECT_FLOAT_EQ(ship->getDiscoveryRange(), 100.0f);
    // The conditions add up and each check builds on the one before: 100 at rest, 400 more in
    // combat, 100 more while moving and 1000 more with the distress signal, which makes 1600. The
    // attack must therefore stay pending to the end.
    ship->addPendingAttack(attacker);
    EXPECT_FLOAT_EQ(ship->getDiscoveryRange(), 500.0f);
    ship->orderGoToPosition(Ogre::Vector3(500, 0, 0), true);
    // The order alone does not set the ship moving; the map has to step before isMoving can be
    // true.
    stepMap(0.1f, 2);
    ASSERT_TRUE(ship->isMoving());
    EXPECT_FLOAT_EQ(ship->getDiscoveryRange(), 600.0f);
    ship->setDistressSignal(true);
    EXPECT_FLOAT_EQ(ship->getDiscoveryRange(), 1600.0f);
}

TEST_F(ShipCombatTest, MilitaryTurnsOnAWantedShipByAFreshRollAndNeverAfterAPaidRansom)
{
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3::ZERO);
    ShipOverworldObject* patrol = addShip("patrol", Ogre::Vector3(5, 0, 0));
    patrol->setFaction(military);
    EXPECT_EQ(hostileAnswers(*patrol, *player, 100), 0); // not wanted
    for (int crime = 0; crime < 3; ++crime)
        player->account().recordKill(military, false);
    ASSERT_EQ(player->getWantedLevel(), 3);
    // Both fighters (class 2): (3 + 2 - 2) x 5 = 15 in 100.
    seedRandom(7);
    // 15 in 100 of 4000 questions gives about 600 hostile answers. The standard deviation is about
    // 23, so the limits of 500 and 700 lie more than four of them away, yet would still catch a
    // chance that is off by a class step of 5.
    const int hostile = hostileAnswers(*patrol, *player, 4000);
    EXPECT_GT(hostile, 500);
    EXPECT_LT(hostile, 700);
    // The paid ransom comes before the roll. With the roll still in force, 200 questions would
    // bring about 30 hostile answers.
    military->addPaidRansomObject(player);
    EXPECT_EQ(hostileAnswers(*patrol, *player, 200), 0);
}

TEST_F(ShipCombatTest, AShipWhoseFactionPaidARansomIsNotHostileEitherWay)
{
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3::ZERO, "pirates");
    ShipOverworldObject* trader = addShip("trader", Ogre::Vector3(5, 0, 0));
    // Remembered and compared at the end, so the test shows that removing the ransom restores the
    // earlier answer, whatever that was.
    const bool before = pirate->isHostileTo(*trader);
    // The record sits with the pirates' faction and names the trader, yet it also settles the
    // question when the trader is the one asking.
    faction("pirates")->addPaidRansomObject(trader);
    EXPECT_FALSE(pirate->isHostileTo(*trader));
    EXPECT_FALSE(trader->isHostileTo(*pirate));
    faction("pirates")->removePaidRansomObject(trader);
    EXPECT_EQ(pirate->isHostileTo(*trader), before);
}

TEST_F(ShipCombatTest, PatrolTargetsByTheTargetsClassAndSideAndThePatrolsFactionAndClass)
{
    struct Case
    {
        const char* what;
        const char* targetFaction;
        const char* patrolFaction;
        int targetClass;
        int patrolClass;
        bool target;
    };
    // On the player's side a bounty hunter may be one class below its target but not two: 2
    // against 3 passes, 2 against 4 does not. A bigger pirate leaves a class 2 ship alone but
    // takes one of class 4. Class 10 transports are targets even for a hunter eight classes below,
    // and even when they belong to the games. The last row repeats the classes of the third with a
    // civilian target and gives the opposite answer, so the size rule for pirates covers the
    // player's side only.
    const Case cases[] = {
        {"player's side, bounty hunter one class below", "player", "hunters", 3, 2, true},
        {"player's side, bounty hunter two classes below", "player", "hunters", 4, 2, false},
        {"player's side, pirate bigger than a small ship", "player", "pirates", 2, 3, false},
        {"player's side, pirate bigger than a class-4 ship", "player", "pirates", 4, 5, true},
        {"player's side, pirate smaller than the ship", "player", "pirates", 3, 2, true},
        {"player's side, civilian patrol", "player", "civ", 9, 2, true},
        {"player's side transport, bounty hunter far below", "player", "hunters", 10, 2, true},
        {"games' ship", "league", "civ", 2, 2, false},
        {"games' transport", "league", "civ", 10, 2, true},
        {"civilian ship smaller than a pirate", "civ", "pirates", 2, 3, true},
    };
    // The table needs a bounty hunter and a games faction; they are added under the hashes by
    // which the loop looks them up.
    map->factions().add(
        std::make_unique<Faction>(nullptr, static_cast<int>(FactionType::BountyHunter), hashString("hunters")));
    map->factions().add(std::make_unique<Faction>(nullptr, static_cast<int>(FactionType::Games), hashString("league")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto targetDefinition = makeRecord<Ship_LibraryObject>("");
        targetDefinition->shipClass = c.targetClass;
        auto patrolDefinition = makeRecord<Ship_LibraryObject>("");
        patrolDefinition->shipClass = c.patrolClass;
        ShipOverworldObject* target = addShip("target", Ogre::Vector3::ZERO, "civ", targetDefinition.get());
        ShipOverworldObject* patrol = addShip("patrol", Ogre::Vector3::ZERO, "civ", patrolDefinition.get());
        // Both ships are made as civilians and then given the faction of the case, found by the
        // hash of its name.
        target->setFaction(map->factions().findExactFaction(hashString(c.targetFaction)));
        patrol->setFaction(map->factions().findExactFaction(hashString(c.patrolFaction)));
        EXPECT_EQ(MapQueries::isValidPatrolTarget(*patrol, *target), c.target);
        // The ships refer to definitions that live only for this pass of the loop, so they must go
        // before it ends. They leave the map's list first, so that it keeps no pointer to a
        // deleted ship.
        map->registry().removeFromShipList(target);
        map->registry().removeFromShipList(patrol);
        delete target;
        delete patrol;
    }
}

TEST_F(ShipCombatTest, RansomThresholdFollowsThePiratesClassAndTheVictimsDamage)
{
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3::ZERO, "pirates", transport);
    ShipOverworldObject* freighter = addShip("freighter", Ogre::Vector3(5, 0, 0), "civ", transport);
    EXPECT_EQ(pirate->ransomThresholdFor(*freighter), 25);
    freighter->setHealth(10.0f);
    // The damage adds 45 to the threshold: 25 + 45 = 70 for the same two ships.
    EXPECT_EQ(pirate->ransomThresholdFor(*freighter), 70);
    // A combat pirate: (class 2 - class 10) x 20 + 45 = -115, so every roll pays.
    ShipOverworldObject* raider = addShip("raider", Ogre::Vector3::ZERO, "pirates");
    // The freighter is still damaged here, which is where the 45 in the sum comes from: -8 x 20 =
    // -160, and -160 + 45 = -115.
    EXPECT_EQ(raider->ransomThresholdFor(*freighter), -115);
}

TEST_F(ShipCombatTest, OnlyAFreeShipOfAPayingSideCanPayARansom)
{
    ShipOverworldObject* freighter = addShip("freighter", Ogre::Vector3::ZERO, "civ", transport);
    Faction* pirates = faction("pirates");
    EXPECT_TRUE(freighter->canPayRansomTo(pirates));
    EXPECT_FALSE(freighter->canPayRansomTo(faction("civ"))); // its own faction
    // One obstacle is set at a time and removed before the next, so each refusal has a single
    // cause.
    freighter->setHiredByPlayer(true);
    EXPECT_FALSE(freighter->canPayRansomTo(pirates));
    freighter->setHiredByPlayer(false);
    ShipOverworldObject* escort = addShip("escort", Ogre::Vector3(2, 0, 0));
    escort->orderEscort(*freighter);
    EXPECT_FALSE(freighter->canPayRansomTo(pirates)); // it is escorted
    // The escort is ended and the map stepped, so that it is not still the reason for the refusal
    // once the ransom is recorded.
    escort->endCurrentCommand();
    stepMap(0.1f, 1);
    pirates->addPaidRansomObject(freighter);
    EXPECT_FALSE(freighter->canPayRansomTo(pirates)); // already paid
    ShipOverworldObject* navy = addShip("navy ship", Ogre::Vector3::ZERO);
    navy->setFaction(military);
    EXPECT_FALSE(navy->canPayRansomTo(pirates));
}

TEST_F(ShipCombatTest, APaidRansomCoversTheVictimAndEndsTheHostility)
{
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3::ZERO, "pirates", transport);
    ShipOverworldObject* freighter = addShip("freighter", Ogre::Vector3(5, 0, 0), "civ", transport);
    seedRandom(3);
    // A request depends on a roll and may be refused, so it is repeated until one is paid. The
    // limit of 50 ends the loop if none succeeds.
    for (int request = 0; request < 50 && !faction("pirates")->hasPaidRansom(freighter); ++request)
        pirate->requestRansomFrom(*freighter);
    EXPECT_TRUE(faction("pirates")->hasPaidRansom(freighter));
    EXPECT_FALSE(pirate->isHostileTo(*freighter));
}

// The turrets' damage rates look their weapons up in the library they are given, so this fixture reads its own
// library of the shipped definitions.
class ShipStrengthTest : public ::testing::Test
{
protected:
    // The lambda keeps the base folder switched to the shipped content only while the library
    // loads; the folder object ends with it. The map is built afterwards, from the finished
    // library.
    ShipStrengthTest()
        : library([] {
              ScopedBaseFolder folder(KESTRAVA_SOURCE_DIR "/content");
              return std::make_unique<DataLibrary>();
          }()),
          map(std::make_unique<Overworld>(*library, ogre.sceneManager()))
    {}
    // The ships go before the definitions they refer to.
    ~ShipStrengthTest() override { map.reset(); }

    // The reference stays good when more definitions are added, because the list holds owning
    // pointers and the records themselves do not move. Tests keep several of them at once.
    Ship_LibraryObject& blank()
    {
        definitions.push_back(makeRecord<Ship_LibraryObject>(""));
        return *definitions.back();
    }

    // A shipped turret that does damage and is not anti-capital.
    const Turret_LibraryObject* plainTurret() const
    {
        // Takes the first turret that fits and returns null when there is none, so callers assert
        // on the result. Leaving out anti-capital turrets keeps their doubled damage from
        // disturbing the expected figures.
        for (const auto& turret : library->turrets)
            if (!turret->isAntiCapital(*library) && turret->mountDamageRate(*library) > 0.0f)
                return turret.get();
        return nullptr;
    }
    // A target size class the turret hits in full: its preferred class, or any when it prefers none.
    static int fullTargetSize(const Turret_LibraryObject& turret)
    {
        return turret.targetPriorityList.empty() ? 2 : turret.targetPriorityList.front();
    }

    // Builds the ship directly and hands it to the map's list. The ship goes on referring to the
    // definition it was given, so later changes to that definition reach it.
    ShipOverworldObject* ship(const std::string& name, Ship_LibraryObject& definition)
    {
        MapObjectParams params{
            *map, name, name, nullptr, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, MapObjectKind::Ship};
        map->lists().ships.push_back(new ShipOverworldObject(params, definition));
        return map->lists().ships.back();
    }

    // The order of these members matters: the map is built from the scene manager and the library,
    // so both must stand before it.
    HeadlessOgre ogre;
    std::unique_ptr<DataLibrary> library;
    std::unique_ptr<Overworld> map;
    // Declared last and so destroyed first, which is why the destructor clears the map by hand:
    // the ships in it still refer to these records.
    std::vector<std::unique_ptr<Ship_LibraryObject>> definitions;
};

TEST_F(ShipStrengthTest, APointDefenceTurretAttacksAtAQuarterAndDefendsInFull)
{
    const Turret_LibraryObject* turret = plainTurret();
    ASSERT_NE(turret, nullptr);
    const float rate = turret->mountDamageRate(*library);
    Ship_LibraryObject& armed = blank();
    TurretMount mount;
    mount.turretID = turret->objectIDHash;
    mount.turretRole = 0;
    armed.turretMounts.push_back(mount);
    Ship_LibraryObject& bare = blank();
    // Gives the target a size the turret hits in full, so that the role is the only thing that
    // lowers the strength.
    bare.sizeShipClass = fullTargetSize(*turret);
    ShipOverworldObject* gunboat = ship("gunboat", armed);
    ShipOverworldObject* target = ship("target", bare);
    EXPECT_FLOAT_EQ(gunboat->getAttackStrength(target), 0.25f * rate);
    EXPECT_FLOAT_EQ(gunboat->getDefenceStrength(target), rate);
    // A defence turret attacks at half; an offence turret attacks in full and does not defend.
    armed.turretMounts[0].turretRole = 1;
    EXPECT_FLOAT_EQ(gunboat->getAttackStrength(target), 0.5f * rate);
    armed.turretMounts[0].turretRole = 3;
    EXPECT_FLOAT_EQ(gunboat->getAttackStrength(target), rate);
    EXPECT_FLOAT_EQ(gunboat->getDefenceStrength(target), 0.0f);
    // Against anything but a ship there is no strength.
    EXPECT_FLOAT_EQ(gunboat->getAttackStrength(nullptr), 0.0f);
}

TEST_F(ShipStrengthTest, ALandedAttackCostsTheTargetTheAttackAndTheAttackerTheDefence)
{
    const Turret_LibraryObject* turret = plainTurret();
    ASSERT_NE(turret, nullptr);
    const float rate = turret->mountDamageRate(*library);
    Ship_LibraryObject& armed = blank();
    armed.health = 1000;
    armed.sizeShipClass = fullTargetSize(*turret);
    TurretMount mount;
    mount.turretID = turret->objectIDHash;
    mount.turretRole = 0;
    armed.turretMounts.push_back(mount);
    // Both ships share one definition and so have the same turret and size. The difference in
    // their losses then comes only from one attacking at a quarter and the other defending in
    // full.
    ShipOverworldObject* attacker = ship("attacker", armed);
    ShipOverworldObject* target = ship("target", armed);
    // The health is set high so that neither ship should run out and cut a loss short. With a rate
    // of 40 the target would lose 0.5 x 10 = 5 and the attacker 0.5 x 40 = 20.
    attacker->setHealth(1000.0f);
    target->setHealth(1000.0f);
    target->takeHitFrom(attacker);
    // A map hit takes half its amount.
    EXPECT_FLOAT_EQ(target->getHealth(), 1000.0f - 0.5f * 0.25f * rate);
    EXPECT_FLOAT_EQ(attacker->getHealth(), 1000.0f - 0.5f * rate);
}

TEST_F(ShipStrengthTest, TurretsLoseATenthPerClassBelowTheirPreferenceAndAntiCapitalFireDoubles)
{
    const Turret_LibraryObject* turret = plainTurret();
    ASSERT_NE(turret, nullptr);
    // A copy, so the preference can be changed without touching the library's turret.
    Turret_LibraryObject preferring = *turret;
    preferring.targetPriorityList = {6};
    const float rate = turret->mountDamageRate(*library);
    // Class 2 is four below the preferred 6, so four tenths are lost and 0.6 remains. Classes
    // above the preference lose nothing.
    EXPECT_FLOAT_EQ(ShipOverworldObject::getTurretDamageAgainst(*library, preferring, 2), rate * 0.6f);
    EXPECT_FLOAT_EQ(ShipOverworldObject::getTurretDamageAgainst(*library, preferring, 6), rate);
    EXPECT_FLOAT_EQ(ShipOverworldObject::getTurretDamageAgainst(*library, preferring, 9), rate);
    preferring.targetPriorityList = {19};
    // 17 classes below would give 1 - 1.7 = -0.7, so the result has to be held at 0.
    EXPECT_FLOAT_EQ(ShipOverworldObject::getTurretDamageAgainst(*library, preferring, 2), 0.0f); // never negative
}

TEST_F(ShipStrengthTest, AnAntiCapitalTurretDoublesOnlyAgainstShipsAboveTheCapitalClass)
{
    const Turret_LibraryObject* shipped = nullptr;
    for (const auto& turret : library->turrets)
        if (turret->isAntiCapital(*library) && turret->mountDamageRate(*library) > 0.0f)
            shipped = turret.get();
    ASSERT_NE(shipped, nullptr);
    Turret_LibraryObject heavy = *shipped;
    // Without a preference no tenths are taken off, so the doubling is all that can change the
    // rate. It starts between class 3 and class 4.
    heavy.targetPriorityList.clear();
    const float rate = heavy.mountDamageRate(*library);
    EXPECT_FLOAT_EQ(ShipOverworldObject::getTurretDamageAgainst(*library, heavy, 3), rate);
    EXPECT_FLOAT_EQ(ShipOverworldObject::getTurretDamageAgainst(*library, heavy, 4), 2.0f * rate);
}

TEST_F(ShipStrengthTest, HardpointsLoseATenthPerSizeClassTheAttackerIsLarger)
{
    const Ship_LibraryObject* armedShip = nullptr;
    for (const auto& definition : library->ships)
        if (!definition->weaponMounts.empty())
            armedShip = definition.get();
    ASSERT_NE(armedShip, nullptr);
    Ship_LibraryObject& large = blank();
    // Both attackers carry the same weapons and differ only in size, so their ratio shows the size
    // loss alone: class 5 against class 2 is three classes, or 0.7 of the full strength.
    large.weaponMounts = armedShip->weaponMounts;
    large.sizeShipClass = 5;
    Ship_LibraryObject& level = blank();
    level.weaponMounts = armedShip->weaponMounts;
    level.sizeShipClass = 2;
    Ship_LibraryObject& small = blank();
    small.sizeShipClass = 2;
    ShipOverworldObject* attacker = ship("large", large);
    ShipOverworldObject* equal = ship("level", level);
    ShipOverworldObject* target = ship("small", small);
    // The ship of the target's own size gives the full strength, so the test need not work it out
    // from the weapons. It must be above 0, or the comparison below would prove nothing.
    const float full = equal->getHardpointAttackAgainst(*target);
    ASSERT_GT(full, 0.0f);
    EXPECT_NEAR(attacker->getHardpointAttackAgainst(*target), 0.7f * full, 1e-3f * full);
}

} // namespace
