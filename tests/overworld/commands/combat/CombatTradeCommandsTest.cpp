// The map's combat, patrol and passenger commands: attacks and their reach, patrols and their points, the
// military patrol's escort of ships in distress, the shuttle's fare, and each command's element read back.
#include "overworld/MapShipFixture.h"

#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "overworld/MapObjectLists.h"
#include "overworld/commands/GuardObjectOverworldCommand.h"
#include "overworld/commands/MilitaryPatrolToBaseOverworldCommand.h"
#include "overworld/commands/OverworldCommandReader.h"
#include "overworld/commands/PatrolOverworldCommand.h"
#include "overworld/commands/ShuttleShipOverworldCommand.h"
#include "overworld/commands/combat/AttackShipOverworldCommand.h"
#include "overworld/commands/combat/ClearAsteroidFieldOverworldCommand.h"
#include "overworld/commands/combat/PiratePatrolMapObjectOverworldCommand.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"

#include <sstream>

namespace {

// Checks overworld commands in two ways. Some tests build a command themselves and call update
// with a time step, where true means the command has ended; others give a ship an order, step the
// map and ask which command and target the ship then has. Haven, a base of radius 100 at the
// origin, serves as target, guarded object and patrol landmark, and ships sit on the z axis so
// that distances can be read from their coordinates. Tests whose commands draw random values seed
// the generator before building them.
class CombatTradeCommandsTest : public MapShipFixture
{
protected:
    // Haven goes into the map's own list of bases, where patrols find it as a landmark and where
    // elements naming "Haven" find it when read back.
    CombatTradeCommandsTest()
    {
        haven = addLandmark(map->lists().bases, MapObjectKind::Base, "Haven", Ogre::Vector3::ZERO, 100.0f);
    }

    // The command's element written and read back onto the ship.
    std::unique_ptr<OverworldCommand> roundTrip(const OverworldCommand& command, ShipOverworldObject& ship)
    {
        // The element's text stays in a member so that a failed assertion can still print it after
        // this call. Each call overwrites both the text and the parsed document, so check the text
        // before the next round trip.
        std::ostringstream out;
        command.writeXml(out, true);
        text = out.str();
        document.parse(text);
        // The result is null when the reader refuses the element, so callers assert on it before
        // they use it. The ship passed in is the one the command is read for, which need not be
        // the one that wrote it.
        return readOverworldCommand(*map, ship, document.find("currentOverworldCommand"));
    }

    // A field of radius 100 around (0, 0, 3000) that holds no ship yet.
    AsteroidFieldOverworldObject* addField()
    {
        MapObjectRecord record;
        record.name = record.displayName = "Rock Field";
        record.position = Ogre::Vector3(0.0f, 0.0f, 3000.0f);
        return map->factories().createAsteroidField(record, FieldSettings::asteroidDefaults());
    }

    BaseOverworldObject* haven = nullptr;
    XmlDocument document;
    std::string text;
};

// The commands here are built by the test and the map is never stepped, so their clocks advance
// just by the steps passed to update.
TEST_F(CombatTradeCommandsTest, AnAttackTestsItsReachOnlyAfterFiveSecondsThenEverySecond)
{
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3(0.0f, 0.0f, 5000.0f), "pirates");
    ShipOverworldObject* victim = addShip("victim", Ogre::Vector3(0.0f, 0.0f, 0.0f));
    // The reach is 3.5 times the victim's discovery range, not the attacker's. It can be asked for
    // only once the victim exists, which is why the pirate is moved to its real distance
    // afterwards.
    const float reach = victim->getDiscoveryRange() * 3.5f;
    pirate->setPosition(Ogre::Vector3(0.0f, 0.0f, reach + 500.0f));
    AttackShipOverworldCommand attack(*map, *pirate, victim);
    // Four steps of one second leave the clock at 4, short of the first test, although the pirate
    // is already 500 out of reach. The next step of 1.5 brings it to 5.5 and the attack ends.
    for (int step = 0; step < 4; ++step)
        EXPECT_FALSE(attack.update(1.0f)) << "second " << step + 1;
    EXPECT_TRUE(attack.update(1.5f)) << "out of reach once five seconds have passed";

    // The first test, at exactly five seconds, finds the pirate 100 within reach and the attack
    // goes on. After the pirate is moved out, 0.5 second is too early for another test, while 0.5
    // + 0.6 = 1.1 passes the one-second mark and ends it.
    pirate->setPosition(Ogre::Vector3(0.0f, 0.0f, reach - 100.0f));
    AttackShipOverworldCommand near(*map, *pirate, victim);
    EXPECT_FALSE(near.update(5.0f));
    pirate->setPosition(Ogre::Vector3(0.0f, 0.0f, reach + 500.0f));
    EXPECT_FALSE(near.update(0.5f)) << "the next test comes a second after the last";
    EXPECT_TRUE(near.update(0.6f));
}

// The ships start 0.5 apart, so three frames of 0.1 second are enough to arrive. That is also well
// below the five seconds before the first reach test, which therefore plays no part here.
TEST_F(CombatTradeCommandsTest, AnAttackerReachingAShipRegistersOnceAndGoesOn)
{
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3(0.0f, 0.0f, 0.5f), "pirates");
    ShipOverworldObject* victim = addShip("victim", Ogre::Vector3::ZERO);
    pirate->orderAttackShip(*victim);
    stepMap(0.1f, 3);
    EXPECT_EQ(pirate->getCommandKind(), OverworldCommandType::PirateAttackShip) << "an attack does not end on arrival";
    EXPECT_TRUE(victim->hasPendingAttack(pirate));
}

// The kind of command follows from the target: a pirate's attack on a ship becomes
// PirateAttackShip, while its attack on a base becomes AttackObject. The second order takes the
// place of the first.
TEST_F(CombatTradeCommandsTest, AnAttackOnAnyOtherObjectRegistersWithItOnArrival)
{
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3(0.0f, 0.0f, 0.5f), "pirates");
    ShipOverworldObject* victim = addShip("victim", Ogre::Vector3(0.0f, 0.0f, 1.0f));
    pirate->orderAttack(*victim);
    EXPECT_EQ(pirate->getCommandKind(), OverworldCommandType::PirateAttackShip) << "a ship is attacked as a ship";
    pirate->orderAttack(*haven);
    EXPECT_EQ(pirate->getCommandKind(), OverworldCommandType::AttackObject);
    stepMap(0.1f, 3);
    EXPECT_EQ(pirate->getCommandKind(), OverworldCommandType::AttackObject) << "an attack does not end on arrival";
    EXPECT_TRUE(haven->hasPendingAttack(pirate));
}

TEST_F(CombatTradeCommandsTest, AGuardStaysWithItsObjectAndAttacksItsNearestAttackerOnceThere)
{
    ShipOverworldObject* guard = addShip("guard", Ogre::Vector3(0.0f, 0.0f, 200.0f));
    ShipOverworldObject* near = addShip("near raider", Ogre::Vector3(0.0f, 0.0f, 120.0f), "pirates");
    ShipOverworldObject* far = addShip("far raider", Ogre::Vector3(0.0f, 0.0f, -300.0f), "pirates");
    // The far raider is registered first, so a guard that simply took the first pending attack
    // would fail this test. The near one is closer both to Haven (120 against 300) and to the
    // guard's later place at 79 (41 against 379).
    haven->addPendingAttack(far);
    haven->addPendingAttack(near);
    guard->orderGuardObject(*haven);
    ASSERT_EQ(guard->getCommandKind(), OverworldCommandType::GuardObject);
    stepMap(0.1f, 1);
    EXPECT_EQ(guard->getCommandKind(), OverworldCommandType::GuardObject) << "200 from a radius of 100: on its way";

    // Arrived within 0.8 of the radius: the first defence comes at once.
    guard->setPosition(Ogre::Vector3(0.0f, 0.0f, 79.0f));
    // 0.8 x 100 = 80, so at 79 the guard has just arrived.
    stepMap(0.1f, 1);
    EXPECT_EQ(guard->getCommandKind(), OverworldCommandType::AttackShip);
    EXPECT_EQ(guard->getCurrentTarget(), near);
    // The attack runs in front while the guard order is kept as the stored command, so defending
    // the base does not lose the order.
    ASSERT_NE(guard->commands().stored(), nullptr);
    EXPECT_EQ(guard->commands().stored()->getType(), OverworldCommandType::GuardObject);

    // Haven stays on the map here; the notice of its removal alone is enough to make the command
    // let go of it. From then on update reports the end and there are no waypoints, whereas the
    // removal of an unrelated ship changes nothing.
    GuardObjectOverworldCommand alone(*map, *guard, haven);
    EXPECT_TRUE(alone.isPrimary());
    EXPECT_FALSE(alone.onObjectRemoved(*near));
    EXPECT_TRUE(alone.onObjectRemoved(*haven)) << "the guard cannot go on without its object";
    EXPECT_TRUE(alone.update(0.1f));
    EXPECT_TRUE(alone.getWaypoints().empty());
}

// Both raiders lie 400 from the field's centre, so the nearest must be measured from the clearer:
// from 2950 it is 350 to the near one and 450 to the far one. Both are also outside the field's
// radius of 100, so they count as its ships because addFieldShip registered them, not because of
// where they are.
TEST_F(CombatTradeCommandsTest, AFieldClearerFliesInThenAttacksTheFieldsNearestShipEverySecondUntilNoneIsLeft)
{
    AsteroidFieldOverworldObject* field = addField();
    ShipOverworldObject* far = addShip("far raider", Ogre::Vector3(0.0f, 0.0f, 3400.0f), "pirates");
    ShipOverworldObject* near = addShip("near raider", Ogre::Vector3(0.0f, 0.0f, 2600.0f), "pirates");
    field->addFieldShip(far);
    field->addFieldShip(near);
    ShipOverworldObject* clearer = addShip("clearer", Ogre::Vector3(0.0f, 0.0f, 2000.0f));
    ClearAsteroidFieldOverworldCommand clear(*map, *clearer, field);
    EXPECT_TRUE(clear.isPrimary());
    EXPECT_EQ(clear.getWaypoints(), std::vector<Ogre::Vector3>{field->getPosition()});
    EXPECT_FALSE(clear.update(1.0f));
    EXPECT_EQ(clearer->getCommandKind(), OverworldCommandType::None) << "1000 from a radius of " << field->getRadius();

    // Inside the field's radius the first search comes a second later.
    clearer->setPosition(Ogre::Vector3(0.0f, 0.0f, 2950.0f));
    // The full second spent outside the field does not count towards the search; otherwise this
    // half second would already bring the attack. The wait starts inside the radius and is over
    // after 0.5 + 0.5.
    EXPECT_FALSE(clear.update(0.5f));
    EXPECT_EQ(clearer->getCommandKind(), OverworldCommandType::None);
    EXPECT_FALSE(clear.update(0.5f));
    EXPECT_EQ(clearer->getCommandKind(), OverworldCommandType::AttackShip);
    EXPECT_EQ(clearer->getCurrentTarget(), near);

    // The clearing command itself keeps running after it has ordered an attack, so the test can go
    // on updating it. Its next search comes a second after the last, finds the field empty and
    // ends the command.
    field->removeFieldShip(near);
    field->removeFieldShip(far);
    EXPECT_FALSE(clear.update(0.5f));
    EXPECT_TRUE(clear.update(0.5f)) << "no ship left in the field";

    ClearAsteroidFieldOverworldCommand gone(*map, *clearer, field);
    EXPECT_FALSE(gone.onObjectRemoved(*near));
    EXPECT_TRUE(gone.onObjectRemoved(*field)) << "the clearer cannot go on without its field";
    EXPECT_TRUE(gone.update(0.1f));
}

TEST_F(CombatTradeCommandsTest, APatrolWithCountFiveVisitsSixPointsAndSearchesInItsFirstFrame)
{
    ShipOverworldObject* patrol = addShip("patrol", Ogre::Vector3(0.0f, 0.0f, 300.0f), "civ");
    ShipOverworldObject* raider = addShip("raider", Ogre::Vector3(0.0f, 0.0f, 320.0f), "pirates");
    seedRandom(3);
    PatrolOverworldCommand first(*map, *patrol);
    EXPECT_FALSE(first.update(0.01f));
    ASSERT_EQ(patrol->getCommandKind(), OverworldCommandType::AttackShip) << "the first frame searches";
    EXPECT_EQ(patrol->getCurrentTarget(), raider);
    // The raider must be gone before the second patrol starts, or that patrol would turn to attack
    // it and the count of arrivals would break off. A frame of zero length lets the map handle the
    // removal without time passing.
    raider->markRemoved();
    stepMap(0.0f, 1);

    patrol->giveOrder(std::make_unique<PatrolOverworldCommand>(*map, *patrol), false);
    // The cast holds because the order just given is a patrol. The ship owns the command, so this
    // pointer may be used only while the ship's current command is still that patrol.
    const auto* run = static_cast<const PatrolOverworldCommand*>(patrol->commands().current());
    const int count = run->getPatrolCount();
    EXPECT_GE(count, 5);
    EXPECT_LE(count, 9);
    // Each arrival takes one off the count; the arrival that takes it below zero ends the patrol.
    int arrivals = 0;
    int left = count;
    // The limit of 20000 frames, 10000 seconds of map time, makes a patrol that never ends fail
    // the test instead of hanging it.
    for (int frame = 0; frame < 20000 && patrol->getCommandKind() == OverworldCommandType::Patrol; ++frame) {
        stepMap(0.5f, 1);
        // The last arrival ends the command, so its count can no longer be read through run and
        // that arrival is added by hand. With a count of 5, five arrivals bring it to 0 and the
        // sixth to -1, which gives count + 1 = 6.
        if (patrol->getCommandKind() != OverworldCommandType::Patrol) {
            ++arrivals;
            break;
        }
        arrivals += left - run->getPatrolCount();
        left = run->getPatrolCount();
    }
    EXPECT_NE(patrol->getCommandKind(), OverworldCommandType::Patrol) << "the patrol ends";
    EXPECT_EQ(arrivals, count + 1);
}

// With the ship at z = 1000 and the base at 0, the factor 0.05 gives -50 and 0.1 gives -100, both
// on the far side of the base. Twenty seeds try the range with different draws.
TEST_F(CombatTradeCommandsTest, APatrolPointLiesALittleBeyondAPatrolledBaseOrTowardsTheOrigin)
{
    ShipOverworldObject* patrol = addShip("patrol", Ogre::Vector3(0.0f, 0.0f, 1000.0f), "civ");
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        PatrolOverworldCommand command(*map, *patrol);
        const Ogre::Vector3 point = command.getLeg().getTargetPosition();
        // B + (B - S) x (0.05 .. 0.1) with B at the origin and S at z = 1000.
        EXPECT_LE(point.z, -50.0f);
        EXPECT_GE(point.z, -100.0f);
    }
    // Haven is the map's one base, so once it belongs to the pirates the civ patrol has none left
    // to visit. The point then lies on the ship's own side of the origin, at +100 instead of
    // beyond it.
    haven->setFaction(faction("pirates"));
    PatrolOverworldCommand homeward(*map, *patrol);
    EXPECT_EQ(homeward.getLeg().getTargetPosition(), Ogre::Vector3(0.0f, 0.0f, 100.0f));
}

// The ship in distress is the farthest of the three, 20 away against 10 for the calm one and 5 for
// the raider, so distance alone cannot explain the choice.
TEST_F(CombatTradeCommandsTest, AMilitaryPatrolEscortsItsOwnFactionInDistressBeforeAttacking)
{
    ShipOverworldObject* patrol = addShip("patrol", Ogre::Vector3(0.0f, 0.0f, 300.0f), "civ");
    ShipOverworldObject* calm = addShip("calm", Ogre::Vector3(0.0f, 0.0f, 310.0f), "civ");
    ShipOverworldObject* calling = addShip("calling", Ogre::Vector3(0.0f, 0.0f, 320.0f), "civ");
    addShip("raider", Ogre::Vector3(0.0f, 0.0f, 305.0f), "pirates");
    // This command is used just to ask for a candidate while nobody is in distress, and it is not
    // given to the ship. The order below creates the one that runs, and its two frames of 0.55
    // second pass the first second, after which it searches.
    MilitaryPatrolToBaseOverworldCommand run(*map, *patrol, haven);
    EXPECT_FALSE(run.lookForFriendlyToEscort()) << "a ship without its distress signal is no candidate";
    calling->setDistressSignal(true);
    patrol->orderMilitaryPatrolToBase(*haven);
    stepMap(0.55f, 2);
    EXPECT_EQ(patrol->getCommandKind(), OverworldCommandType::EscortShip) << "escorting comes before the raider";
    EXPECT_EQ(patrol->getCurrentTarget(), calling);
    EXPECT_NE(patrol->getCurrentTarget(), calm);
}

// Unlike the plain patrol, which searches in its first frame, this run waits a second: nothing
// happens at 0.5, and 0.5 + 0.6 = 1.1 brings the search.
TEST_F(CombatTradeCommandsTest, AMilitaryPatrolWithoutShipsInDistressAttacksWhatItSees)
{
    ShipOverworldObject* patrol = addShip("patrol", Ogre::Vector3(0.0f, 0.0f, 300.0f), "civ");
    ShipOverworldObject* raider = addShip("raider", Ogre::Vector3(0.0f, 0.0f, 305.0f), "pirates");
    patrol->orderMilitaryPatrolToBase(*haven);
    stepMap(0.5f, 1);
    EXPECT_EQ(patrol->getCommandKind(), OverworldCommandType::MilitaryPatrolToBase) << "no search in the first second";
    stepMap(0.6f, 1);
    EXPECT_EQ(patrol->getCommandKind(), OverworldCommandType::AttackShip);
    EXPECT_EQ(patrol->getCurrentTarget(), raider);
    ASSERT_NE(patrol->commands().stored(), nullptr);
    EXPECT_EQ(patrol->commands().stored()->getType(), OverworldCommandType::MilitaryPatrolToBase)
        << "the run waits for the attack to end";
}

TEST_F(CombatTradeCommandsTest, AShuttleIsPaidCapacityTimes180PlusItsBonusRaisedByItsTradingLevel)
{
    transport->passangerCapacity = 10;
    PlayerOverworldObject* player = addPlayer(Ogre::Vector3(0.0f, 0.0f, 9000.0f));
    ShipOverworldObject* shuttle = addShip("shuttle", Ogre::Vector3(0.0f, 0.0f, 500.0f), "player", transport);
    shuttle->hold().addProfit(30001); // trading level 1
    shuttle->hold().addProfit(30000); // trading level 2
    ASSERT_EQ(shuttle->hold().getTradingLevel(), 2);
    ShuttleShipOverworldCommand command(*map, *shuttle);
    command.payFare();
    EXPECT_TRUE(command.hasPassengers());
    // The balance is read after the first payFare, so whatever that call did to the account stays
    // out of the difference checked below.
    const int credits = player->account().getCredits();
    std::ostringstream out;
    // The element is written by hand to fix the bonus at 50 and to have the passengers already
    // aboard, so that the fare falls due at once.
    out << "<currentOverworldCommand><commandType attr1=\"shuttle\"/><distanceBonus attr1=\"50\"/>"
        << "<bPassangersPickedUp attr1=\"1\"/></currentOverworldCommand>";
    document.parse(out.str());
    std::unique_ptr<OverworldCommand> loaded =
        readOverworldCommand(*map, *shuttle, document.find("currentOverworldCommand"));
    ASSERT_NE(loaded, nullptr);
    static_cast<ShuttleShipOverworldCommand&>(*loaded).payFare();
    // 10 passengers x 180 = 1800, plus the bonus of 50 makes 1850, and trading level 2 adds the
    // last 10. The shuttle belongs to the player's faction, and the fare goes to the player's
    // account.
    EXPECT_EQ(player->account().getCredits() - credits, 1860);
}

// Another base lies at 5000, so the shuttle would have somewhere to go on to, yet it leaves the
// map within the ten seconds stepped here. It is looked up by name because its pointer must not be
// used once the ship is gone.
TEST_F(CombatTradeCommandsTest, AShuttleOfTheMapEndsAtItsFirstBase)
{
    BaseOverworldObject* far = addLandmark(map->lists().bases, MapObjectKind::Base, "Far", {0, 0, 40}, 100.0f);
    addLandmark(map->lists().bases, MapObjectKind::Base, "Farther", {0, 0, 5000}, 100.0f);
    ShipOverworldObject* shuttle = addShip("shuttle", Ogre::Vector3(0.0f, 0.0f, 1.0f), "civ", transport);
    seedRandom(1);
    shuttle->orderShuttle(far);
    stepMap(0.5f, 20);
    EXPECT_EQ(map->registry().findShipByName("shuttle"), nullptr);
}

// Most elements are written for one ship and read for the other, so a matching target or count has
// to come from the element itself.
TEST_F(CombatTradeCommandsTest, CommandElementsReadBackTheirOwnKeys)
{
    ShipOverworldObject* ship = addShip("ship", Ogre::Vector3(0.0f, 0.0f, 300.0f), "pirates");
    ShipOverworldObject* other = addShip("other", Ogre::Vector3(0.0f, 0.0f, 900.0f));

    ship->orderTransportToBase(*haven);
    ship->commands().current()->setSpeed(7.0f);
    std::unique_ptr<OverworldCommand> run = roundTrip(*ship->commands().current(), *other);
    ASSERT_NE(run, nullptr) << text;
    EXPECT_EQ(run->getType(), OverworldCommandType::TransportGoToBase);
    EXPECT_EQ(run->getTargetObject(), haven);
    EXPECT_FLOAT_EQ(run->getSpeed(), 7.0f);

    seedRandom(4);
    // The count and the first point are drawn at random when the patrol is built. They must
    // therefore be stored in the element, since a newly drawn patrol could get different ones.
    PiratePatrolMapObjectOverworldCommand guard(*map, *ship, haven);
    std::unique_ptr<OverworldCommand> patrol = roundTrip(guard, *other);
    ASSERT_NE(patrol, nullptr) << text;
    const auto& readPatrol = static_cast<PiratePatrolMapObjectOverworldCommand&>(*patrol);
    EXPECT_EQ(readPatrol.getPatrolObject(), haven);
    EXPECT_EQ(readPatrol.getPatrolCount(), guard.getPatrolCount());
    EXPECT_EQ(readPatrol.getLeg().getTargetPosition(), guard.getLeg().getTargetPosition());
    EXPECT_GE(guard.getPatrolCount(), 15);
    EXPECT_LE(guard.getPatrolCount(), 24);

    AttackShipOverworldCommand attack(*map, *ship, other);
    // This one is read back for the attacker itself, because the other ship is the target.
    std::unique_ptr<OverworldCommand> readAttack = roundTrip(attack, *ship);
    ASSERT_NE(readAttack, nullptr) << text;
    EXPECT_EQ(readAttack->getTargetObject(), other);

    AttackObjectOverworldCommand strike(*map, *ship, haven);
    std::unique_ptr<OverworldCommand> readStrike = roundTrip(strike, *other);
    ASSERT_NE(readStrike, nullptr) << text;
    EXPECT_EQ(readStrike->getType(), OverworldCommandType::AttackObject);
    EXPECT_EQ(readStrike->getTargetObject(), haven);

    GuardObjectOverworldCommand watch(*map, *ship, haven);
    std::unique_ptr<OverworldCommand> readWatch = roundTrip(watch, *other);
    ASSERT_NE(readWatch, nullptr) << text;
    EXPECT_NE(text.find("<guardObject attr1=\"Haven\"/>"), std::string::npos) << text;
    EXPECT_EQ(readWatch->getType(), OverworldCommandType::GuardObject);
    EXPECT_EQ(readWatch->getTargetObject(), haven);
    EXPECT_TRUE(readWatch->isPrimary());

    AsteroidFieldOverworldObject* field = addField();
    ClearAsteroidFieldOverworldCommand clear(*map, *ship, field);
    std::unique_ptr<OverworldCommand> readClear = roundTrip(clear, *other);
    ASSERT_NE(readClear, nullptr) << text;
    EXPECT_NE(text.find("<fieldOverworldObject attr1=\"Rock Field\"/>"), std::string::npos) << text;
    EXPECT_EQ(readClear->getType(), OverworldCommandType::ClearAsteroidField);
    EXPECT_EQ(readClear->getWaypoints(), std::vector<Ogre::Vector3>{field->getPosition()});
    EXPECT_TRUE(readClear->isPrimary());
    // Haven does exist on the map, so the null result comes from its being the wrong kind of
    // object and not from an unknown name.
    document.parse("<currentOverworldCommand><commandType attr1=\"clear_asteroid_field\"/>"
                   "<fieldOverworldObject attr1=\"Haven\"/></currentOverworldCommand>");
    EXPECT_EQ(readOverworldCommand(*map, *other, document.find("currentOverworldCommand")), nullptr)
        << "a base is no field";
}

} // namespace
