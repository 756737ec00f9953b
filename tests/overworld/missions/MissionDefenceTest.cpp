// The fights of the defence and platform-strike missions: hostile waves from the nearest pirate field once the
// player nears the target (from the far side at a defended platform, at the front of a base on alert, guarding
// a pirate platform only once it is hurt), corvette waves, the friendly ships that join the player near the
// target (at a field they clear it of its ships), and a defended base's own fighters while the player fights at it.
#include "overworld/PirateFieldFixture.h"

#include "overworld/commands/OverworldCommand.h"
#include "overworld/missions/MissionDefence.h"

namespace {

// Adds a platform and a civilian fighter definition to the pirate-field map. A test gets a started
// mission from running(), moves the player or damages the target, advances with step(), and then
// inspects the ships linked to the mission or the pirates on the map.
class MissionDefenceTest : public PirateFieldFixture
{
protected:
    MissionDefenceTest()
    {
        guardian = addShipDefinition("guardian", shipClassCode(ShipClass::Fighter));
        guardian->faction = hashString("civ");
        MapObjectParams values = placeParams("Ore Platform", MapObjectKind::Platform);
        values.position = Ogre::Vector3(500, 0, 500);
        values.definition = fighter;
        target = new PlatformOverworldObject(values, false);
        // The distances in the tests follow from this radius: three radii are 300, one and a half
        // are 150, and 1.25 are 125.
        target->setRadius(100.0f);
        map->lists().platforms.push_back(target);
    }

    // A running mission of the type at the platform or base, with only the counts given.
    Mission_LibraryObject* running(MissionType type, int ships, int corvettes, int friends)
    {
        // Types other than DefendBase start out as a platform defence, whatever type was asked
        // for.
        Mission_LibraryObject* mission = type == MissionType::DefendBase
                                             ? generated().createDefendBaseMission(home, 1)
                                             : generated().createDefendPlatformMission(home, target, 1);
        acceptAndStart(mission);
        // The type, place and counts are overwritten after the start, so a test decides exactly
        // which ships are still to come.
        mission->missionType = missionTypeCode(type);
        mission->missionLocation = type == MissionType::DefendBase ? home->getName() : target->getName();
        mission->hostileShipNumber = ships;
        mission->hostileCorvetteNumber = corvettes;
        mission->friendlyNumber = friends;
        // A timer at zero lets the very next step send a ship.
        mission->checkTimer = 0.0f;
        return mission;
    }

    void step(float seconds) { lifeCycle().stepMissions(seconds); }

    // The cast is unchecked, so this is for missions whose linked objects are all ships, as they
    // are in these tests.
    std::vector<ShipOverworldObject*> shipsOf(const Mission_LibraryObject* mission)
    {
        std::vector<ShipOverworldObject*> found;
        for (MapOverworldObject* object : generated().getMissionLinkedObjects(mission))
            found.push_back(static_cast<ShipOverworldObject*>(object));
        return found;
    }

    // Bribable (hostiles only), linked to the mission and carrying it in an order of that kind on the object.
    void expectMissionShip(const ShipOverworldObject& ship, const Mission_LibraryObject* mission,
                           OverworldCommandType kind, const MapOverworldObject* on)
    {
        EXPECT_EQ(ship.getCommandKind(), kind);
        EXPECT_EQ(ship.getCurrentTarget(), on);
        // A failed ASSERT leaves this helper but not the calling test. It is here to keep the next
        // line from dereferencing a missing order.
        ASSERT_NE(ship.commands().current(), nullptr);
        EXPECT_EQ(ship.commands().current()->getMission(), mission);
        EXPECT_EQ(generated().findMissionLinkedTo(&ship), mission);
    }

    // Checks a square, not a circle: x and z may each differ by up to span, while the height has
    // to match.
    static void expectWithin(const Ogre::Vector3& point, const Ogre::Vector3& centre, float span)
    {
        EXPECT_LE(std::abs(point.x - centre.x), span) << point;
        EXPECT_FLOAT_EQ(point.y, centre.y);
        EXPECT_LE(std::abs(point.z - centre.z), span) << point;
    }

    Ship_LibraryObject* guardian = nullptr;
    PlatformOverworldObject* target = nullptr;
};

TEST_F(MissionDefenceTest, AWaveShipIsPickedByDifficultyAsAnAmbusherButForGunshipsAtTwo)
{
    // The first two rows enclose the gunship threshold at difficulty 2: a draw of 86 gives a
    // gunship, 85 still a fighter. The weight goes 0, 1, 2 for difficulties 0, 2 and 3 and stays
    // at 2 beyond, even for 7, where a draw of 99 gives a fighter.
    const struct
    {
        int difficulty;
        int draw;
        ShipClass shipClass;
        int weight;
    } cases[] = {
        {2, 86, ShipClass::Gunship, 1},  {2, 85, ShipClass::Fighter, 1}, {0, 99, ShipClass::Fighter, 0},
        {3, 91, ShipClass::Corvette, 2}, {4, 61, ShipClass::Gunship, 2}, {7, 99, ShipClass::Fighter, 2},
    };
    for (const auto& c : cases) {
        const MissionWaves::ShipPick pick = MissionDefence::wavePick(c.difficulty, c.draw);
        EXPECT_EQ(pick.shipClass, c.shipClass) << c.difficulty << " " << c.draw;
        EXPECT_EQ(pick.weightClass, c.weight) << c.difficulty << " " << c.draw;
    }
}

// The player stands 301 and then 299 from the platform at z 500, on either side of the limit of
// 300. The first step must use up no ship, as one of the two is still owed after the second step.
TEST_F(MissionDefenceTest, APlatformsAttackersComeFromTheFarSideOnceThePlayerIsNearAndAttackIt)
{
    Mission_LibraryObject* mission = running(MissionType::DefendPlatform, 2, 0, 0);
    player->setPosition(Ogre::Vector3(500, 0, 199));
    step(1.0f);
    EXPECT_TRUE(pirates().empty()) << "301 away is beyond three radii";

    player->setPosition(Ogre::Vector3(500, 0, 201));
    step(1.0f);
    ASSERT_EQ(pirates().size(), 1u);
    EXPECT_EQ(mission->hostileShipNumber, 1);
    EXPECT_FLOAT_EQ(mission->checkTimer, MissionDefence::shipPeriod);
    ShipOverworldObject* attacker = pirates().front();
    // The player's place mirrored through the platform: 299 short of it at z 201 becomes 299
    // beyond it at z 799.
    expectWithin(attacker->getPosition(), Ogre::Vector3(500, 0, 799), 14.0f);
    EXPECT_TRUE(attacker->getCanBeBribedOverride());
    expectMissionShip(*attacker, mission, OverworldCommandType::AttackObject, target);

    step(0.25f);
    step(0.25f);
    EXPECT_EQ(pirates().size(), 2u);
    EXPECT_EQ(mission->hostileShipNumber, 0);
}

// One wave ship and one corvette arrive together, the wave ship first in the list and the corvette
// last. The attacker gets a run to a point in front of the base instead of an attack order, so it
// has a waypoint and no target.
TEST_F(MissionDefenceTest, ABasesAttackersPutItOnAlertAndRunAtItsFrontInItsDefendersClasses)
{
    auto* defender = new ShipOverworldObject(params("Home Guard", home->getPosition(), "civ"),
                                             *library.getShip(hashString("brute")));
    // Makes sure the set-up is right: the class check on the attacker below proves nothing unless
    // the defender is a gunship.
    ASSERT_EQ(defender->getShipClass(), shipClassCode(ShipClass::Gunship));
    home->addDefenseShip(defender);
    Mission_LibraryObject* mission = running(MissionType::DefendBase, 1, 1, 0);
    step(1.0f);
    ASSERT_EQ(pirates().size(), 2u) << "the corvette wave comes in the same step";
    EXPECT_TRUE(home->timers().isDefenceAlert());
    ShipOverworldObject* attacker = pirates().front();
    EXPECT_EQ(attacker->getShipClass(), shipClassCode(ShipClass::Gunship)) << "the class of defence ship 0";
    // Not fought in space: 1.25 radii ahead of the base, up to 5 to either side.
    expectWithin(attacker->getPosition(), Ogre::Vector3(0, 0, -62.5f), 5.0f);
    expectMissionShip(*attacker, mission, OverworldCommandType::GoToPosition, nullptr);
    EXPECT_EQ(attacker->commands().current()->getWaypoints(), std::vector<Ogre::Vector3>{Ogre::Vector3(0, 0, -10)});
    EXPECT_EQ(mission->hostileCorvetteNumber, 0);
    EXPECT_EQ(pirates().back()->getShipClass(), shipClassCode(ShipClass::Corvette));
}

TEST_F(MissionDefenceTest, APiratePlatformsDefendersComeOnlyOnceItHasLostATenthAndGuardIt)
{
    Mission_LibraryObject* mission = running(MissionType::DestroyDefensePlatformSpawned, 1, 0, 0);
    // 200 from the platform, well within three radii, so its health alone holds the defenders
    // back. At 0.91 none come and the count stays at 1; at 0.9 the first one does.
    player->setPosition(Ogre::Vector3(500, 0, 300));
    target->setHealthFraction(0.91f);
    step(1.0f);
    EXPECT_TRUE(pirates().empty());
    EXPECT_EQ(mission->hostileShipNumber, 1);

    target->setHealthFraction(0.9f);
    step(1.0f);
    ASSERT_EQ(pirates().size(), 1u);
    // 1.25 radii ahead of the platform, which stands turned on the map.
    expectWithin(pirates().front()->getPosition(),
                 target->getPosition() + target->getOrientation() * Ogre::Vector3(0, 0, -125), 5.0f);
    expectMissionShip(*pirates().front(), mission, OverworldCommandType::GuardObject, target);
}

// The player stops 151 and then 149 from the platform, either side of 150. No hostile ships are
// owed, so any ship linked to the mission is a friendly one. It appears beside the player, not at
// the target.
TEST_F(MissionDefenceTest, ReinforcementsJoinThePlayerNearTheTargetAndGuardOrAttackIt)
{
    const struct
    {
        MissionType type;
        OverworldCommandType order;
    } cases[] = {{MissionType::DefendPlatform, OverworldCommandType::GuardObject},
                 {MissionType::DestroyDefensePlatformSpawned, OverworldCommandType::AttackObject}};
    for (const auto& c : cases) {
        SCOPED_TRACE(missionTypeCode(c.type));
        Mission_LibraryObject* mission = running(c.type, 0, 0, 1);
        // Within 1.5 radii (150), the nearer of that and 4 arrival distances.
        player->setPosition(Ogre::Vector3(500, 0, 349));
        step(1.0f);
        EXPECT_TRUE(shipsOf(mission).empty());
        player->setPosition(Ogre::Vector3(500, 0, 351));
        step(1.0f);
        ASSERT_EQ(shipsOf(mission).size(), 1u);
        ShipOverworldObject* friendly = shipsOf(mission).front();
        EXPECT_EQ(friendly->getFaction(), faction("civ"));
        EXPECT_EQ(friendly->getShipClass(), shipClassCode(ShipClass::Fighter));
        expectWithin(friendly->getPosition(), player->getPosition(), 14.0f);
        expectMissionShip(*friendly, mission, c.order, target);
        EXPECT_EQ(mission->friendlyNumber, 0);
        // Ends this mission so that it is not still running when the next case starts its own.
        lifeCycle().cancelMission(mission);
    }
}

TEST_F(MissionDefenceTest, AFieldsReinforcementsComeOnceThePlayerIsThereAndClearItOfItsShips)
{
    Mission_LibraryObject* mission = running(MissionType::DefendPlatform, 0, 0, 2);
    // running() names the platform as the place for this type, so the mission is turned into a
    // field mission by hand, type and location together.
    mission->missionType = missionTypeCode(MissionType::ClearAsteroidField);
    mission->missionLocation = nest->getName();
    // Within 4 arrival distances of the field (a quarter of its radius of 100 each), nearer than 1.5 radii.
    player->setPosition(nest->getPosition() + Ogre::Vector3(0, 0, -101));
    step(1.0f);
    EXPECT_TRUE(shipsOf(mission).empty());

    player->setPosition(nest->getPosition() + Ogre::Vector3(0, 0, -99));
    step(1.0f);
    ASSERT_EQ(shipsOf(mission).size(), 1u);
    EXPECT_EQ(mission->friendlyNumber, 1);
    EXPECT_FLOAT_EQ(mission->checkTimer, MissionDefence::shipPeriod);
    ShipOverworldObject* friendly = shipsOf(mission).front();
    EXPECT_EQ(friendly->getFaction(), faction("civ")) << "a ship of the listing base";
    expectWithin(friendly->getPosition(), player->getPosition(), 14.0f);
    // The order has no target object; it carries the field's position as its single waypoint.
    expectMissionShip(*friendly, mission, OverworldCommandType::ClearAsteroidField, nullptr);
    EXPECT_EQ(friendly->commands().current()->getWaypoints(), std::vector<Ogre::Vector3>{nest->getPosition()});

    step(0.25f);
    EXPECT_EQ(shipsOf(mission).size(), 2u) << "the next one a quarter second later";
    EXPECT_EQ(mission->friendlyNumber, 0);
}

// The first step sends nobody although two fighters are owed and the timer is at zero; the link to
// the base's encounter is what releases them. They follow at their own interval, defenderPeriod,
// and arrive beside the player with orders to guard the base.
TEST_F(MissionDefenceTest, ADefendedBaseSendsItsOwnFightersOnlyWhileThePlayerFightsThere)
{
    Mission_LibraryObject* mission = running(MissionType::DefendBase, 0, 0, 2);
    step(1.0f);
    EXPECT_TRUE(shipsOf(mission).empty());
    player->setEncounterLink(home);
    step(1.0f);
    ASSERT_EQ(shipsOf(mission).size(), 1u);
    EXPECT_EQ(mission->friendlyNumber, 1);
    EXPECT_FLOAT_EQ(mission->checkTimer, MissionDefence::defenderPeriod);
    ShipOverworldObject* defender = shipsOf(mission).front();
    expectWithin(defender->getPosition(), player->getPosition(), 14.0f);
    expectMissionShip(*defender, mission, OverworldCommandType::GuardObject, home);
}

} // namespace
