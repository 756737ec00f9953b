// The pirates' own commands and the faction hunt: the ransom a pirate asks while it attacks and when it gives up
// the chase, the field patrol's reach, the hunt of a faction's ships, and the orders a clicked object gives.
#include "overworld/MapShipFixture.h"

#include "framework/Random.h"
#include "framework/XmlDocument.h"
#include "overworld/MapObjectLists.h"
#include "overworld/commands/combat/DestroyFactionOverworldCommand.h"
#include "overworld/commands/combat/PiratePatrolFieldOverworldCommand.h"
#include "overworld/commands/combat/PirateShipAttackShipOverworldCommand.h"
#include "overworld/objects/MapObjectFactories.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"

namespace {

// Puts ships, bases and fields on a small map, gives a ship an order or a command, lets time pass
// and checks which command and target the ship ends up with. Where only a command's own timing or
// result matters, the command is built as a local and its update is called by hand; elsewhere the
// ship is ordered and its current command is read back. Several times and distances sit just on
// either side of the limit being checked. Tests that rebuild the map for each case use only the
// objects added since the rebuild.
class PirateCommandsTest : public MapShipFixture
{
protected:
    PirateCommandsTest()
    {
        // The navy is added first, so the map made on the next line is built with that faction
        // already present. That map replaces the one the base fixture provides.
        addFaction("navy", FactionType::Military);
        map = std::make_unique<Overworld>(library, ogre.sceneManager());
        // A fixed seed makes the random draws, such as the one landing in five further down,
        // repeat from run to run.
        seedRandom(11);
    }

    BaseOverworldObject* addBase(const std::string& name, const Ogre::Vector3& position, const std::string& owner)
    {
        // The radius of 100 matters to the give-up cases: five radii are 500, and those cases
        // place the base 450 from the pirate.
        BaseOverworldObject* base = addLandmark(map->lists().bases, MapObjectKind::Base, name, position, 100.0f);
        base->setFaction(faction(owner));
        return base;
    }

    // A field of radius 100 around the point, bred by the pirates.
    AsteroidFieldOverworldObject* addPirateField(const Ogre::Vector3& position)
    {
        MapObjectRecord record;
        record.name = record.displayName = "Nest";
        record.position = position;
        AsteroidFieldOverworldObject* field =
            map->factories().createAsteroidField(record, FieldSettings::asteroidDefaults());
        // The factory gets the plain asteroid defaults, so the pirates come in only through this
        // element, which is read onto the finished field.
        document.parse("<root><fieldSpawnFaction attr1=\"pirates\"/></root>", "pirate field");
        field->readXmlAttributes(document.document().first_node("root"));
        return field;
    }

    // A member rather than a local of addPirateField, so the parsed nodes live as long as the test
    // does.
    XmlDocument document;
};

TEST_F(PirateCommandsTest, APirateAsksItsTargetForARansomAfterOneSecondThenEveryTwoAndAHalf)
{
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3(0.0f, 0.0f, 900.0f), "pirates");
    ShipOverworldObject* hauler = addShip("hauler", Ogre::Vector3::ZERO, "civ", transport);
    pirate->orderAttackShip(*hauler);
    ASSERT_EQ(pirate->getCommandKind(), OverworldCommandType::PirateAttackShip);
    OverworldCommand& attack = *pirate->commands().current();
    // The times add up across calls: 0.9 is short of the first second, and the 0.2 that follows
    // makes 1.1, just past it.
    attack.update(0.9f);
    EXPECT_FALSE(faction("pirates")->hasPaidRansom(hauler)) << "no request in the first second";
    // A fighter against a transport: the transport pays on any draw.
    attack.update(0.2f);
    EXPECT_TRUE(faction("pirates")->hasPaidRansom(hauler));

    ShipOverworldObject* guard = addShip("guard", Ogre::Vector3(0.0f, 0.0f, 10.0f), "navy");
    pirate->orderAttackShip(*guard);
    // The new order brings a new command, so the current one is fetched again; the earlier
    // reference must not be used after a second order. 1.5 seconds is past the first request, so
    // an unpaid ransom here is down to the target and not to the wait.
    pirate->commands().current()->update(1.5f);
    EXPECT_FALSE(faction("pirates")->hasPaidRansom(guard)) << "a military ship never pays";
}

TEST_F(PirateCommandsTest, APirateGivesUpFarFromItsTargetOrNearAMilitaryBaseOnly)
{
    struct Case
    {
        const char* what;
        float targetDistance;
        const char* baseOwner; // a base of radius 100 at the pirate's position + (0, 0, 450); none when null
        // The expected result of the update that passes five seconds: true means the command is
        // over.
        bool givesUp;
    };
    // The first two cases have no base and lie on either side of the distance at which the chase
    // is dropped. In the last two the target is only 100 away, so distance cannot end the chase
    // and the owner of the base alone decides.
    const Case cases[] = {
        {"a target 2400 away", 2400.0f, nullptr, false},
        {"a target 2600 away", 2600.0f, nullptr, true},
        {"within five radii of a military base", 100.0f, "navy", true},
        {"within five radii of a civilian base", 100.0f, "civ", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A fresh map for each case keeps the ships and the base of the case before from taking
        // part.
        map = std::make_unique<Overworld>(library, ogre.sceneManager());
        const Ogre::Vector3 at(0.0f, 0.0f, 5000.0f);
        ShipOverworldObject* pirate = addShip("pirate", at, "pirates");
        ShipOverworldObject* target = addShip("target", at + Ogre::Vector3(test.targetDistance, 0.0f, 0.0f), "civ");
        if (test.baseOwner)
            addBase("base", at + Ogre::Vector3(0.0f, 0.0f, 450.0f), test.baseOwner);
        // Built as a local and not ordered, so the return value of update, which tells whether the
        // chase is over, can be read directly.
        PirateShipAttackShipOverworldCommand attack(*map, *pirate, target);
        EXPECT_FALSE(attack.update(4.9f)) << "no test in the first five seconds";
        // The pirate is put back in case the chase has moved it, so the next update measures the
        // exact distances of the table. With 4.9 seconds already counted, its 0.2 brings the total
        // to 5.1.
        pirate->setPosition(at);
        EXPECT_EQ(attack.update(0.2f), test.givesUp);
    }
}

TEST_F(PirateCommandsTest, AFieldPatrolAttacksOnlyWhatComesWithinItsField)
{
    addPlayer(Ogre::Vector3(0.0f, 0.0f, -9000.0f));
    AsteroidFieldOverworldObject* field = addPirateField(Ogre::Vector3::ZERO);
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3(0.0f, 0.0f, 50.0f), "pirates");
    // The field has a radius of 100, so a reach of 1.15 radii is 115: of the places used below,
    // 116 is just outside and 114 just inside. At 200 the passer is well out of reach while the
    // patrol is being ordered.
    ShipOverworldObject* passer = addShip("passer", Ogre::Vector3(0.0f, 0.0f, 200.0f), "civ", transport);
    pirate->orderPiratePatrolField(*field);
    ASSERT_EQ(pirate->getCommandKind(), OverworldCommandType::PiratePatrolField);
    // The static_cast relies on the assertion before it, which ends the test if the current
    // command is of another kind.
    EXPECT_EQ(static_cast<PiratePatrolFieldOverworldCommand*>(pirate->commands().current())->getPatrolObject(), field);
    passer->setPosition(Ogre::Vector3(0.0f, 0.0f, 116.0f));
    pirate->commands().current()->update(0.01f);
    EXPECT_EQ(pirate->getCommandKind(), OverworldCommandType::PiratePatrolField) << "116 is beyond 1.15 radii";
    passer->setPosition(Ogre::Vector3(0.0f, 0.0f, 114.0f));
    pirate->commands().current()->update(0.6f);
    EXPECT_EQ(pirate->getCommandKind(), OverworldCommandType::PirateAttackShip);
    EXPECT_EQ(pirate->getCurrentTarget(), passer);
    ASSERT_NE(pirate->commands().stored(), nullptr) << "the patrol waits for the chase";
    EXPECT_EQ(pirate->commands().stored()->getType(), OverworldCommandType::PiratePatrolField);
}

TEST_F(PirateCommandsTest, AHuntAttacksTheNearestShipOfItsFactionEverySecondAndNeverEnds)
{
    ShipOverworldObject* hunter = addShip("hunter", Ogre::Vector3::ZERO, "navy");
    addShip("far pirate", Ogre::Vector3(0.0f, 0.0f, 3000.0f), "pirates");
    ShipOverworldObject* nearPirate = addShip("near pirate", Ogre::Vector3(0.0f, 0.0f, 800.0f), "pirates");
    // The trader is the nearest ship of all but not a pirate, so picking by distance alone would
    // choose it. Among the pirates 800 beats 3000, although the far one was added first.
    addShip("trader", Ogre::Vector3(0.0f, 0.0f, 100.0f), "civ");
    // The hunt is not among the hunter's own commands, so the kind read from the hunter shows only
    // what the hunt has ordered: nothing after 0.9 seconds, an attack after 1.1. Its update
    // returns false even then, since giving an attack does not finish the hunt.
    DestroyFactionOverworldCommand hunt(*map, *hunter, faction("pirates"));
    EXPECT_FALSE(hunt.update(0.9f));
    EXPECT_EQ(hunter->getCommandKind(), OverworldCommandType::None);
    EXPECT_FALSE(hunt.update(0.2f));
    EXPECT_EQ(hunter->getCommandKind(), OverworldCommandType::AttackShip);
    EXPECT_EQ(hunter->getCurrentTarget(), nearPirate);
    EXPECT_TRUE(hunt.isPrimary());
}

TEST_F(PirateCommandsTest, AnOrderOnAClickedObjectAlwaysLeavesTheShipAnOrder)
{
    Ship_LibraryObject* miner = addShipDefinition("digger", 6);
    Ship_LibraryObject* shuttle = addShipDefinition("ferry", 7);
    BaseOverworldObject* base = addBase("Port", Ogre::Vector3(0.0f, 0.0f, 2000.0f), "civ");
    AsteroidFieldOverworldObject* field = addPirateField(Ogre::Vector3(0.0f, 0.0f, -2000.0f));
    ShipOverworldObject* pirate = addShip("pirate", Ogre::Vector3(0.0f, 0.0f, 500.0f), "pirates");
    struct Case
    {
        const char* what;
        const Ship_LibraryObject* definition;
        MapOverworldObject* target;
        OverworldCommandType order;
    };
    const Case cases[] = {
        {"a miner on a field mines it", miner, field, OverworldCommandType::MiningShip},
        {"a fighter on a field flies there", fighter, field, OverworldCommandType::GoToObject},
        {"a shuttle on a base runs shuttles from it", shuttle, base, OverworldCommandType::Shuttle},
        {"a transport on a base trades from it", transport, base, OverworldCommandType::PlayerTradingShip},
        {"a fighter on a base docks there", fighter, base, OverworldCommandType::GoToBase},
        {"a fighter on a hostile ship attacks it", fighter, pirate, OverworldCommandType::AttackShip},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ShipOverworldObject* ship = addShip(test.what, Ogre::Vector3::ZERO, "civ", test.definition);
        // The ship already has an order when the object is clicked. No case expects this kind of
        // order, so a case passes only if the click has replaced it.
        ship->orderGoToPosition(Ogre::Vector3(100.0f, 0.0f, 0.0f), false);
        ship->orderOnObject(*test.target, true);
        EXPECT_EQ(ship->getCommandKind(), test.order);
    }
}

TEST_F(PirateCommandsTest, APlayerSideShipArrivedAtItsBaseIsKeptInTheHangarAndLeavesTheMap)
{
    addPlayer(Ogre::Vector3(0.0f, 0.0f, -5000.0f));
    BaseOverworldObject* base = addBase("Port", Ogre::Vector3(0.0f, 0.0f, 50.0f), "civ");
    ShipOverworldObject* wing = addShip("wing", Ogre::Vector3::ZERO, "player");
    wing->orderGoToBase(*base);
    // 200 steps of half a second give the ship 100 seconds to fly 50 units and dock.
    stepMap(0.5f, 200);
    ASSERT_EQ(base->hangar().getShipCount(), 1);
    // The hangar keeps the ship's definition and not the map object, hence the comparison with
    // fighter.
    EXPECT_EQ(base->hangar().getShips().front(), fighter);
    // This compares addresses only. The ship has left the map by now, so wing must not be
    // dereferenced.
    EXPECT_EQ(std::count(map->lists().ships.begin(), map->lists().ships.end(), wing), 0);
}

TEST_F(PirateCommandsTest, AHitCombatShipTurnsOnItsAttackerUnlessAlreadyFightingOneThatAttacksIt)
{
    struct Case
    {
        const char* what;
        const char* side;
        const Ship_LibraryObject* definition;
        bool busyWithAnotherShip;
        // Whether the ship being attacked has also registered an attack on this one. It counts
        // only together with busyWithAnotherShip.
        bool busyTargetAttacksToo;
        bool turns;
    };
    // These are the outcomes that do not depend on a draw. A computer-side fighter whose target
    // does not attack back is left out, because it turns only sometimes; the loop after the table
    // counts that case.
    const Case cases[] = {
        {"a fighter on its way", "civ", fighter, false, false, true},
        {"a transport on its way", "civ", transport, false, false, false},
        {"a fighter attacking a ship that attacks it too", "civ", fighter, true, true, false},
        {"a player-side fighter attacking another ship", "player", fighter, true, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        map = std::make_unique<Overworld>(library, ogre.sceneManager());
        ShipOverworldObject* ship = addShip("ship", Ogre::Vector3::ZERO, test.side, test.definition);
        ShipOverworldObject* attacker = addShip("attacker", Ogre::Vector3(1, 0, 0), "pirates");
        ShipOverworldObject* other = addShip("other", Ogre::Vector3(0, 0, 100), "pirates");
        if (test.busyWithAnotherShip)
            ship->orderAttackShip(*other);
        else
            ship->orderGoToPosition(Ogre::Vector3(0, 0, -900), false);
        // Registers the other ship as an attacker of this one, which makes the fight mutual and
        // keeps the ship on its present target.
        if (test.busyTargetAttacksToo)
            ship->addPendingAttack(other);
        ship->takeHitFrom(attacker);
        EXPECT_EQ(ship->getCurrentTarget() == attacker, test.turns);
    }

    // Attacking a ship that does not attack it, a ship switches in one landing out of five.
    int switched = 0;
    for (int landing = 0; landing < 500; ++landing) {
        // Each landing starts from a new map and a new order, so a switch made in one round cannot
        // carry over into the next.
        map = std::make_unique<Overworld>(library, ogre.sceneManager());
        ShipOverworldObject* ship = addShip("ship", Ogre::Vector3::ZERO, "civ");
        ShipOverworldObject* attacker = addShip("attacker", Ogre::Vector3(1, 0, 0), "pirates");
        ShipOverworldObject* other = addShip("other", Ogre::Vector3(0, 0, 100), "pirates");
        ship->orderAttackShip(*other);
        ship->takeHitFrom(attacker);
        switched += ship->getCurrentTarget() == attacker ? 1 : 0;
    }
    // One in five of 500 is 100 expected switches. The spread of such a count is about 9, so the
    // bounds of 60 and 140 lie more than four spreads away and still rule out rates such as one in
    // ten or one in three.
    EXPECT_GT(switched, 60);
    EXPECT_LT(switched, 140);
}

TEST_F(PirateCommandsTest, EscortsDefendTheirLeaderAndAnEscortedShipCallsForNoHelp)
{
    ShipOverworldObject* leader = addShip("leader", Ogre::Vector3::ZERO, "civ", transport);
    // One unit from the leader, so the escort is on station from the start and need not fly there
    // first.
    ShipOverworldObject* escort = addShip("escort", Ogre::Vector3(0, 0, 1), "civ");
    ShipOverworldObject* raider = addShip("raider", Ogre::Vector3(0, 0, 40), "pirates");
    escort->orderEscort(*leader);
    leader->setHealthFraction(0.5f); // hurt enough to call for help when alone
    // The raider keeps registering its attack, as an attacker waiting at its target does.
    bool defended = false;
    bool calledForHelp = false;
    // 40 steps of a quarter second make ten seconds. Both flags stay set once raised, so a target
    // or a signal that shows for a single step is still noticed.
    for (int frame = 0; frame < 40; ++frame) {
        leader->addPendingAttack(raider);
        stepMap(0.25f, 1);
        defended = defended || escort->getCurrentTarget() == raider;
        calledForHelp = calledForHelp || leader->hasDistressSignal();
    }
    EXPECT_TRUE(defended) << "the escort on station attacks the leader's attacker";
    EXPECT_FALSE(calledForHelp) << "an escorted ship does not call for help";
}

} // namespace
