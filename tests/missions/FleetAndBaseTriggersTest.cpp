/*
 * Checks the triggers that act on whole fleets and on bases, by running small pieces of trigger
 * XML and reading the result straight from the ships, the bases, the weapon library or the
 * recorded map events. No test steps the world, so what is checked is the state a trigger leaves
 * behind as soon as it has executed. Most triggers are built and run in one go through run();
 * build() is used where a test needs to hold the trigger itself, for instance to execute it twice.
 * The fixture adds a base definition and a ship definition of class Fighter to the ones it
 * inherits.
 */
#include "missions/TriggerFixture.h"

#include "ai/ShipAIManager.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "data/ShipClass.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "support/XmlRecord.h"

namespace {

class FleetAndBaseTriggersTest : public TriggerFixture
{
protected:
    FleetAndBaseTriggersTest()
    {
        defineObject(library.asteroidBases, "haven");
        // Gives the "fighter" definition its class; the inherited "hull" gets none here, so the
        // tests can tell the two apart by class.
        defineObject(library.ships, "fighter")->shipClass = shipClassCode(ShipClass::Fighter);
    }

    // The one name serves as both the object's name and its display text. Bases made by the same
    // test share one position and belong to the pirates.
    AsteroidBase* base(const std::string& name)
    {
        return world.getFactories().createAsteroidBase(name, name, hashString("haven"), Ogre::Quaternion::IDENTITY,
                                                       Ogre::Vector3(0, 0, 5000), true, hashString("pirates"));
    }

    Ship* fighter(const std::string& name, const Ogre::Vector3& position, const std::string& faction)
    {
        return world.getFactories().createShip(name, name, hashString("fighter"), false, Ogre::Quaternion::IDENTITY,
                                               position, hashString(faction));
    }

    // Counts a ship as destroyed once it is killed outright or has begun to die, so a test need
    // not step the world until the ship is gone.
    static bool destroyed(const Ship* ship) { return ship->isDirectlyKilled() || ship->isDying(); }
};

TEST_F(FleetAndBaseTriggersTest, DestroyByClassChecksEveryShipOnceAndCanRemoveSilently)
{
    Ship* pirateFighter = fighter("pf", Ogre::Vector3::ZERO, "pirates");
    Ship* playerFighter = fighter("mine", Ogre::Vector3(100, 0, 0), "player");
    Ship* hull = ship("hull", Ogre::Vector3(200, 0, 0));
    // Without a factionName the trigger takes fighters of both factions. The class is listed
    // twice, so each fighter matches two entries.
    run(triggerXml("destroy_ships_by_class", "<shipClass attr1=\"fighter\"/><shipClass attr1=\"fighter\"/>"));
    EXPECT_TRUE(destroyed(pirateFighter));
    EXPECT_TRUE(destroyed(playerFighter));
    EXPECT_FALSE(destroyed(hull));

    // The ship pointers from the first half are not used past this point; the second half makes
    // its own ships.
    world.clearAll();
    fighter("pf", Ogre::Vector3::ZERO, "pirates");
    Ship* kept = fighter("mine", Ogre::Vector3(100, 0, 0), "player");
    run(triggerXml("destroy_ships_by_class", "<factionName attr1=\"pirates\"/><shipClass attr1=\"fighter\"/>"
                                             "<bSilent attr1=\"1\"/>"));
    // With bSilent the ship is out of the lookup right after the trigger, with no dying state in
    // between. That is why no pointer to "pf" was kept and the check goes by name.
    EXPECT_EQ(world.getQueries().findShipByName("pf"), nullptr);
    EXPECT_FALSE(destroyed(kept));
}

TEST_F(FleetAndBaseTriggersTest, FactionPostureSparesAShipFlownByHand)
{
    Ship* crewed = ship("crewed");
    Ship* flown = ship("flown", Ogre::Vector3(100, 0, 0));
    // Flown by hand takes both settings: player controlled and AI switched off. The next test
    // shows that a player controlled ship whose AI is on still takes orders.
    flown->setPlayerControlled(true);
    flown->setAIActive(false);
    const AIPosture before = flown->getAIPosture();
    run(triggerXml("all_faction_ships_aiposture",
                   "<faction attr1=\"pirates\"/><aiPosture attr1=\"search_and_destroy\"/>"));
    EXPECT_EQ(crewed->getAIPosture(), AIPosture::SearchAndDestroy);
    EXPECT_EQ(flown->getAIPosture(), before);
}

// One trigger meets four kinds of ship: a pirate under its AI, a player controlled pirate with its
// AI on, one with its AI off, and a ship of another faction. The first two get the order and the
// other two do not.
TEST_F(FleetAndBaseTriggersTest, FactionTargetSendsEveryShipOfTheFactionButOneFlownByHand)
{
    Ship* crewed = ship("crewed");
    Ship* steered = ship("steered", Ogre::Vector3(100, 0, 0));
    steered->setPlayerControlled(true);
    Ship* flown = ship("flown", Ogre::Vector3(200, 0, 0));
    flown->setPlayerControlled(true);
    flown->setAIActive(false);
    Ship* other = ship("other", Ogre::Vector3(300, 0, 0), "player");
    Ship* prey = ship("prey", Ogre::Vector3(0, 0, 3000), "player");
    run(triggerXml("all_faction_ships_target", "<faction attr1=\"pirates\"/><target attr1=\"prey\"/>"));
    EXPECT_TRUE(crewed->getAIManager()->isOrderedOn(prey));
    EXPECT_TRUE(steered->getAIManager()->isOrderedOn(prey)) << "the player's ship with its AI on is ordered";
    EXPECT_NE(flown->getTarget(), prey) << "a ship flown by hand keeps the target the player gave it";
    EXPECT_FALSE(other->getAIManager()->isOrderedOn(prey)) << "another faction's ship";

    // A ship made after the first trigger carries no order from it, so an order found on it could
    // come from the second trigger alone. It is a pirate, which would show if an unknown faction
    // were taken to mean every faction.
    Ship* late = ship("late", Ogre::Vector3(400, 0, 0));
    run(triggerXml("all_faction_ships_target", "<faction attr1=\"nobody\"/><target attr1=\"prey\"/>"));
    EXPECT_FALSE(late->getAIManager()->isOrderedOn(prey)) << "an unknown faction stands for none";
}

TEST_F(FleetAndBaseTriggersTest, APriorityListIsNeededBeforeTheNamesAreUsed)
{
    Ship* s = ship("s");
    std::unique_ptr<Trigger> empty = build(triggerXml("set_ship_target_priority_list", "<shipName attr1=\"s\"/>"));
    empty->execute();
    // Read after the trigger without a list has run. The last check compares it with the final
    // list, so it shows that the first trigger had not already set the fighter entry.
    const std::vector<int> own = s->getTargetPriorityList();
    run(triggerXml("set_ship_target_priority_list", "<shipName attr1=\"s\"/><targetPriorityList>"
                                                    "<targetClass attr1=\"fighter\"/></targetPriorityList>"));
    EXPECT_EQ(s->getTargetPriorityList(), std::vector<int>{shipClassCode(ShipClass::Fighter)});
    EXPECT_NE(own, s->getTargetPriorityList());
}

TEST_F(FleetAndBaseTriggersTest, WeaponDamageChangesOnlyForInstantWeaponsAndBeams)
{
    library.instantWeapons.push_back(makeRecord<InstantWeapon_LibraryObject>("<weaponID attr1=\"laser\"/>"));
    // A borrowed pointer to the library's own record. The trigger edits that shared definition, so
    // the new damage can be read here without any ship carrying the weapon.
    InstantWeapon_LibraryObject* laser = library.instantWeapons.back().get();
    const float before = laser->damage.damage;
    // Both runs name the same hardpoint and the same damage and differ in weaponID alone. Under
    // "projectile" the value stays as it was, under "instant" it becomes 99.
    run(triggerXml("alter_weapon_damage", "<weaponID attr1=\"projectile\"/><hardpointID attr1=\"laser\"/>"
                                          "<damage attr1=\"99\"/>"));
    EXPECT_FLOAT_EQ(laser->damage.damage, before);
    run(triggerXml("alter_weapon_damage", "<weaponID attr1=\"instant\"/><hardpointID attr1=\"laser\"/>"
                                          "<damage attr1=\"99\"/>"));
    EXPECT_FLOAT_EQ(laser->damage.damage, 99.0f);
}

TEST_F(FleetAndBaseTriggersTest, BaseCrewIsClampedToItsCapacity)
{
    AsteroidBase* haven = base("haven");
    ASSERT_NE(haven, nullptr);
    // The limit is read from the base rather than written as a number, so the cases hold for any
    // crew capacity: capacity + 50 comes out as capacity, and -5 as 0.
    const int capacity = haven->getBase().getCrewCapacity();
    struct Case
    {
        int crew;
        int expected;
    };
    for (const Case& c : {Case{capacity + 50, capacity}, Case{-5, 0}}) {
        run(triggerXml("set_base_crew", "<baseName attr1=\"haven\"/><crew attr1=\"" + std::to_string(c.crew) + "\"/>"));
        EXPECT_EQ(haven->getBase().getCrew(), c.expected) << c.crew;
    }
}

TEST_F(FleetAndBaseTriggersTest, BaseFlagsAndAttackShips)
{
    AsteroidBase* haven = base("haven");
    run(triggerXml("toggle_base_offensive_ships", "<baseName attr1=\"haven\"/><bToggle attr1=\"1\"/>"));
    run(triggerXml("set_base_ship_attack_timer", "<baseName attr1=\"haven\"/><timer attr1=\"42\"/>"));
    run(triggerXml("force_base_ai_ship_attack", "<baseName attr1=\"haven\"/>"));
    // Takes no count. The trigger raises the planned fighters and capital ships to the maximum
    // that the base's own force plan holds for each.
    run(triggerXml("set_base_max_attack_ships", "<baseName attr1=\"haven\"/>"));
    EXPECT_TRUE(haven->hasOffensiveShips());
    EXPECT_FLOAT_EQ(haven->getShipAttackTimer(), 42.0f);
    EXPECT_TRUE(haven->isShipAttackForced());
    EXPECT_EQ(haven->getForcePlan().fighters, haven->getForcePlan().maxFighters);
    EXPECT_EQ(haven->getForcePlan().capitalShips, haven->getForcePlan().maxCapitalShips);
}

TEST_F(FleetAndBaseTriggersTest, OutOfSectorBasesOtherThanTheExceptionsLeaveTheWorldAndAreDeleted)
{
    world.insertObject(new OutOfSectorBase(&world, base("home")));
    world.insertObject(new OutOfSectorBase(&world, base("far")));
    // Held so that the same trigger can run twice. If the first run used up its exception list,
    // the second would find no exception and remove "home" too.
    std::unique_ptr<Trigger> trigger = build(triggerXml("destroy_out_of_sector_bases", "<exception attr1=\"home\"/>"));
    trigger->execute();
    ASSERT_EQ(world.getOutOfSectorBases().size(), 1u);
    EXPECT_EQ(world.getOutOfSectorBases().front()->getName(), "home");
    trigger->execute();
    EXPECT_EQ(world.getOutOfSectorBases().size(), 1u);
    // With no exception given, the base spared so far goes as well.
    run(triggerXml("destroy_out_of_sector_bases"));
    EXPECT_TRUE(world.getOutOfSectorBases().empty());
}

TEST_F(FleetAndBaseTriggersTest, TheStandingScoreChangeGoesToTheMap)
{
    run(triggerXml("change_hostile_act_faction_score", "<faction attr1=\"pirates\"/>"
                                                       "<factionHostileScoreChange attr1=\"-10\"/>"));
    run(triggerXml("change_hostile_act_faction_score", "<factionHostileScoreChange attr1=\"4\"/>"));
    // The recorded line holds a faction number and then the change. It is 1 for the pirates and 0
    // where the trigger names no faction, so a missing faction does not stop the change from being
    // passed on.
    EXPECT_EQ(overworld.events, (std::vector<std::string>{"linkedScore 1 -10", "linkedScore 0 4"}));
}

} // namespace
