// Asteroid and debris fields: breeding on the timer, the surplus ships, clearing, occupancy, the space layout
// and the field's element.

#include "overworld/MapShipFixture.h"

#include "data/Asteroid_LibraryObject.h"
#include "data/MissionType.h"
#include "data/Mission_LibraryObject.h"
#include "framework/Random.h"
#include "overworld/commands/combat/PiratePatrolFieldOverworldCommand.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"

#include <sstream>

namespace {

// Gives the field tests a map, four pirate ship definitions and a way to build a field from a few
// XML values. Tests then drive one field through step(), where nothing else on the map moves, or
// the whole map through stepMap(), and read the result from the field's ship list and the map's
// ship count.
class FieldBreedingTest : public MapShipFixture
{
protected:
    FieldBreedingTest()
    {
        // A fixed seed repeats the same run of random draws, so tests that count random outcomes
        // against bounds give the same result each time.
        seedRandom(7);
        // The order matters: tests take pirateShips[0] as the fighter and pirateShips[3] as the
        // frigate. The first entry spells out std::pair so that the type of the list can be
        // deduced; the bare braces after it convert to that type.
        for (auto [id, shipClass] : {std::pair{"raider", 2}, {"brute", 3}, {"lancer", 4}, {"warden", 8}})
            pirateShips.push_back(addPirateShip(id, shipClass));
    }

    // An asteroid field built from its element's values, as the map reader builds it.
    template <class Field = AsteroidFieldOverworldObject>
    Field* addField(const std::string& name, const Ogre::Vector3& position, const std::string& values)
    {
        // The fixture keeps the parsed document for the rest of the test, so its nodes outlive
        // this call. Each one sits behind a unique_ptr, so growth of the vector does not move it.
        documents.push_back(std::make_unique<XmlDocument>());
        // The values may be several sibling elements or nothing at all, and XML wants a single
        // root, hence the wrapping element.
        documents.back()->parse("<root>" + values + "</root>", "field under test");
        MapObjectRecord record;
        record.name = name;
        record.displayName = name;
        record.position = position;
        Field* field = create<Field>(record);
        // Reading comes after creation, so the values replace the defaults passed to the factory.
        // With bForceSpawnField among them the field already holds its ships when this returns;
        // several tests count them right away.
        field->readXmlAttributes(documents.back()->document().first_node("root"));
        return field;
    }

    template <class Field>
    Field* create(const MapObjectRecord& record)
    {
        // The choice has to be made at compile time: both branches return different pointer types,
        // and a plain if would not compile for either field. A type other than the debris field
        // takes the asteroid branch.
        if constexpr (std::is_same_v<Field, DebrisFieldOverworldObject>)
            return map->factories().createDebrisField(record, FieldSettings::debrisDefaults());
        else
            return map->factories().createAsteroidField(record, FieldSettings::asteroidDefaults());
    }

    // Updates this field alone, frames times, with the same length given as both time arguments.
    // Ships it has made do not fly meanwhile. Long spans are passed as many one-second frames, so
    // a timer can run out and restart several times within one call.
    static void step(FieldOverworldObject& field, float seconds, int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame)
            field.update(seconds, seconds, Ogre::Matrix4::IDENTITY);
    }

    // Counts each ship on the map, held by a field or not, and the player's ship too if the test
    // added one.
    std::size_t shipCount() const { return map->lists().ships.size(); }

    Ship_LibraryObject* addPirateShip(const std::string& id, int shipClass)
    {
        Ship_LibraryObject* definition = addShipDefinitionOf(id, shipClass);
        definition->faction = hashString("pirates");
        return definition;
    }

    // The library owns the new record; the returned pointer is for looking at and changing it. The
    // id and its hash are set together and must agree. Faction is left for the caller, as
    // addPirateShip does.
    Ship_LibraryObject* addShipDefinitionOf(const std::string& id, int shipClass)
    {
        library.ships.push_back(makeRecord<Ship_LibraryObject>(""));
        Ship_LibraryObject* definition = library.ships.back().get();
        definition->objectID = id;
        definition->objectIDHash = hashString(id);
        definition->name = id;
        definition->shipClass = shipClass;
        definition->cruiseSpeed = mapSpeed;
        definition->health = 100;
        return definition;
    }

    // The cast is unchecked, so callers first assert that the ship's command kind is
    // PiratePatrolField. With another kind of command the behaviour would be undefined.
    static const MapOverworldObject* patrolled(const OverworldCommand& patrol)
    {
        return static_cast<const PiratePatrolFieldOverworldCommand&>(patrol).getPatrolObject();
    }

    // Pointers into the library's records, in the order the constructor added them; not owned
    // here.
    std::vector<Ship_LibraryObject*> pirateShips;
    std::vector<std::unique_ptr<XmlDocument>> documents;
};

// The least a field needs in these tests to breed pirates. Tests append further elements to it,
// which is why addField supplies the root.
const char* const pirateField = "<fieldSpawnFaction attr1=\"pirates\"/>";

TEST_F(FieldBreedingTest, BreedsAFighterEvery15SecondsUntilItsCapWithThePlayerFarAway)
{
    // Far enough away not to hold up breeding; a later test puts the player at 999 units and gets
    // no ships.
    addPlayer({5000.0f, 0.0f, 0.0f});
    AsteroidFieldOverworldObject* field = addField("roids", Ogre::Vector3::ZERO, pirateField);

    // (seconds since the start, fighters held): the first ship after 25 s, then one every 15 s up to 6.
    const std::vector<std::pair<int, std::size_t>> expected = {{24, 0}, {25, 1}, {39, 1}, {40, 2},
                                                               {55, 3}, {70, 4}, {85, 5}, {100, 6}};
    int elapsed = 0;
    for (const auto& [at, fighters] : expected) {
        // Steps by the difference to the previous entry, in one-second frames: 24 frames to the
        // first check, 1 to the second, 14 to the third. The pairs 24/25 and 39/40 pin the second
        // in which a ship appears.
        step(*field, 1.0f, at - elapsed);
        elapsed = at;
        EXPECT_EQ(field->getFieldShips().size(), fighters) << "after " << at << " s";
    }
    EXPECT_FALSE(field->isCleared());
    EXPECT_EQ(field->countFieldShipsByClass().of(ShipClass::Fighter), 6);
    for (const ShipOverworldObject* ship : field->getFieldShips()) {
        EXPECT_EQ(ship->getFaction(), faction("pirates"));
        // New ships appear at most 150 units from the field's centre; the field is stepped alone,
        // so they have not moved since.
        EXPECT_LE(ship->getPosition().distance(Ogre::Vector3::ZERO), 100.0f * 1.5f);
    }
}

TEST_F(FieldBreedingTest, BredShipsPatrolTheirFieldSoTheFieldFillsAndBecomesInfested)
{
    addPlayer({5000.0f, 0.0f, 0.0f});
    AsteroidFieldOverworldObject* field = addField("roids", Ogre::Vector3::ZERO, pirateField);
    // Checked after each second and remembered, because a field that was cleared and then filled
    // again would look the same at the end as one that never lost its ships.
    bool everCleared = false;
    // Ten map minutes of the whole map: the field breeds and its ships fly their own orders meanwhile.
    for (int second = 0; second < 600; ++second) {
        stepMap(0.5f, 2);
        everCleared = everCleared || field->isCleared();
    }
    EXPECT_FALSE(everCleared) << "the field's ships never all flew off";
    ASSERT_EQ(field->getFieldShips().size(), 6u);
    EXPECT_TRUE(field->isInfested());
    for (const ShipOverworldObject* ship : field->getFieldShips()) {
        SCOPED_TRACE(ship->getName());
        // Must stop the test on failure, as the next line casts the command on the strength of
        // this kind.
        ASSERT_EQ(ship->getCommandKind(), OverworldCommandType::PiratePatrolField);
        EXPECT_EQ(patrolled(*ship->commands().current()), field);
        // The same 2000 units beyond which a field drops a ship as a stray, tested further down
        // with a ship at 2001.
        EXPECT_LE(ship->getPosition().distance(field->getPosition()), 2000.0f);
    }
}

TEST_F(FieldBreedingTest, AFullFieldTriesEvery30SecondsAndHoldsItsSurplusBackWhenAsked)
{
    addPlayer({5000.0f, 0.0f, 0.0f});
    AsteroidFieldOverworldObject* keeper =
        addField("keeper", Ogre::Vector3::ZERO,
                 std::string(pirateField) + "<bForceSpawnField attr1=\"1\"/>" + "<bNoShipLeaveField attr1=\"1\"/>");
    // The force-spawn flag filled the field while its element was read, before any step.
    ASSERT_EQ(keeper->getFieldShips().size(), 6u);
    step(*keeper, 1.0f, 600);
    EXPECT_EQ(shipCount(), 7u) << "six field ships and the player";
    // The first attempt comes at 25 s and the next ones 30 s apart, so the twentieth falls at 25 +
    // 19 * 30 = 595 s. Five seconds of the new 30 have run by 600 s, which leaves 25.
    EXPECT_FLOAT_EQ(keeper->getSpawnShipTimer(), 30.0f - 5.0f) << "reset to 30 s on every attempt";
}

TEST_F(FieldBreedingTest, AFullFieldMakesSurplusShipsThatLeaveIt)
{
    addPlayer({5000.0f, 0.0f, 0.0f});
    AsteroidFieldOverworldObject* field =
        addField("roids", Ogre::Vector3::ZERO, std::string(pirateField) + "<bForceSpawnField attr1=\"1\"/>");
    ASSERT_EQ(field->getFieldShips().size(), 6u);
    // 1200 seconds hold 40 attempts: the first at 25 s, the last at 25 + 39 * 30 = 1195 s.
    step(*field, 1.0f, 30 * 40);
    EXPECT_GT(shipCount(), 7u) << "about half of 40 attempts make a ship";
    // An upper bound and not an exact count, since ships sent away may come out of the field's own
    // list.
    EXPECT_LE(field->countFieldShipsByClass().of(ShipClass::Fighter), 6);
}

TEST_F(FieldBreedingTest, ThePlayerNearbyStopsBreedingAndEachAttemptResetsTheTimer)
{
    addPlayer({999.0f, 0.0f, 0.0f});
    AsteroidFieldOverworldObject* field = addField("roids", Ogre::Vector3::ZERO, pirateField);
    step(*field, 1.0f, 25);
    // At 25 s the attempt fell due and made no ship, yet the timer stands at the full 15 s again.
    // Without that reset a ship would appear the moment the player left.
    EXPECT_FLOAT_EQ(field->getSpawnShipTimer(), 15.0f);
    // Thirteen more attempts fall into these 200 seconds, from 40 s to 220 s, and none may make a
    // ship.
    step(*field, 1.0f, 200);
    EXPECT_TRUE(field->getFieldShips().empty());
    EXPECT_EQ(shipCount(), 1u);
}

TEST_F(FieldBreedingTest, AFieldWithoutSpawnFactionAndADebrisFieldBreedNothing)
{
    AsteroidFieldOverworldObject* quiet = addField("quiet", Ogre::Vector3::ZERO, "");
    auto* debris = addField<DebrisFieldOverworldObject>("wrecks", {3000.0f, 0.0f, 0.0f}, pirateField);
    step(*quiet, 1.0f, 300);
    step(*debris, 1.0f, 300);
    // Asks directly as well, so that the result does not rest on the timer alone: a debris field
    // stays empty even when told to fill.
    debris->forceFill();
    EXPECT_EQ(shipCount(), 0u);
    EXPECT_EQ(quiet->getFaction(), nullptr);
    EXPECT_EQ(debris->getFaction(), faction("pirates")) << "the spawn faction is still the field's";
}

TEST_F(FieldBreedingTest, ForceFillReachesEveryCapInClassOrder)
{
    // The caps add up to 2 + 1 + 1 + 1 = 5. Filling them takes a pirate definition in each of the
    // four classes, which the fixture's constructor provides.
    AsteroidFieldOverworldObject* field = addField(
        "fort", Ogre::Vector3::ZERO,
        std::string(pirateField) + "<maxFighters attr1=\"2\"/><maxGunShips attr1=\"1\"/><maxCorvettes attr1=\"1\"/>"
                                   "<maxFrigates attr1=\"1\"/><bForceSpawnField attr1=\"1\"/>");
    const FieldShipCounts counts = field->countFieldShipsByClass();
    EXPECT_EQ(counts.of(ShipClass::Fighter), 2);
    EXPECT_EQ(counts.of(ShipClass::Gunship), 1);
    EXPECT_EQ(counts.of(ShipClass::Corvette), 1);
    EXPECT_EQ(counts.of(ShipClass::Frigate), 1);
    EXPECT_TRUE(field->isFieldFull());
    // There is no player in this test, so the map's count is the field's five ships and shows that
    // nothing was made beyond the caps.
    EXPECT_EQ(shipCount(), 5u);
}

TEST_F(FieldBreedingTest, AFullFieldPicksAFighterUnlessTheClassDrawIsZero)
{
    AsteroidFieldOverworldObject* field =
        addField("roids", Ogre::Vector3::ZERO, std::string(pirateField) + "<bForceSpawnField attr1=\"1\"/>");
    int fighters = 0;
    int frigates = 0;
    for (int pick = 0; pick < 2000; ++pick) {
        const ShipClass picked = field->pickSpawnClass();
        fighters += picked == ShipClass::Fighter ? 1 : 0;
        frigates += picked == ShipClass::Frigate ? 1 : 0;
    }
    // The two counts together account for all 2000 picks, so a full field never chose another
    // class here.
    EXPECT_EQ(fighters + frigates, 2000);
    // One in a hundred gives about 20 frigates in 2000 picks, with a spread of roughly 4 or 5. The
    // bounds of 5 and 60 leave wide room and still catch a draw that is never, or far too often,
    // zero.
    EXPECT_GT(frigates, 5);
    EXPECT_LT(frigates, 60) << "one draw in a hundred";
}

TEST_F(FieldBreedingTest, SurplusFighterGoesPastAFieldWithoutRoomToTheNextNearest)
{
    AsteroidFieldOverworldObject* home =
        addField("home", Ogre::Vector3::ZERO, std::string(pirateField) + "<bForceSpawnField attr1=\"1\"/>");
    // The nearest field has a fighter cap of zero and must be passed over. The two behind it keep
    // the default caps and have no spawn faction, which does not stop them from taking a ship.
    AsteroidFieldOverworldObject* nearFull = addField("near", {500.0f, 0.0f, 0.0f}, "<maxFighters attr1=\"0\"/>");
    AsteroidFieldOverworldObject* middle = addField("middle", {2000.0f, 0.0f, 0.0f}, "");
    AsteroidFieldOverworldObject* far = addField("far", {4000.0f, 0.0f, 0.0f}, "");
    ShipOverworldObject* fighter = addShip("fighter", Ogre::Vector3::ZERO, "pirates", pirateShips[0]);

    EXPECT_TRUE(home->sendToOtherField(*fighter));
    ASSERT_EQ(fighter->getCommandKind(), OverworldCommandType::PiratePatrolField);
    EXPECT_EQ(patrolled(*fighter->commands().current()), middle);
    EXPECT_TRUE(fighter->commands().current()->getOverrideResumeStoredCommandCheck());
    EXPECT_FALSE(nearFull->hasFieldShip(fighter));
    // Sending the ship gives it the patrol order and also enters it in the target's list, so the
    // place counts as taken before the ship arrives.
    EXPECT_TRUE(middle->hasFieldShip(fighter));
    EXPECT_FALSE(far->hasFieldShip(fighter));
    EXPECT_FALSE(home->hasFieldShip(fighter));
}

TEST_F(FieldBreedingTest, NoFieldWithRoomSendsTheSurplusOnPatrol)
{
    AsteroidFieldOverworldObject* home =
        addField("home", Ogre::Vector3::ZERO, std::string(pirateField) + "<bForceSpawnField attr1=\"1\"/>");
    addField("near", {500.0f, 0.0f, 0.0f}, "<maxFighters attr1=\"0\"/>");
    ShipOverworldObject* frigate = addShip("frigate", Ogre::Vector3::ZERO, "pirates", pirateShips[3]);
    // The other field has no room for a frigate either, as the default caps allow fighters alone.
    // The home field is not offered as its own target, so the call reports failure and leaves the
    // ship to sendOnPatrol.
    EXPECT_FALSE(home->sendToOtherField(*frigate));
    // A frigate asks for five or six escorts; a field of fighters can give only those asked for as fighters
    // (while fewer than five are still wanted, and not turned into gunships): two to four.
    home->sendOnPatrol(*frigate);
    EXPECT_EQ(frigate->getCommandKind(), OverworldCommandType::PiratePatrol);
    int escorts = 0;
    for (const ShipOverworldObject* ship : map->lists().ships) {
        if (ship->getCommandKind() != OverworldCommandType::EscortShip)
            continue;
        ++escorts;
        EXPECT_EQ(ship->getOrderTarget(), frigate);
        // A ship given away as an escort leaves the field's list, or the field would go on
        // counting it against its cap.
        EXPECT_FALSE(home->hasFieldShip(ship));
    }
    EXPECT_GE(escorts, 2);
    EXPECT_LE(escorts, 4);
    // Escorts are taken from the six held ships and not made anew: with three escorts, three ships
    // remain in the field.
    EXPECT_EQ(home->getFieldShips().size() + static_cast<std::size_t>(escorts), 6u);
}

TEST_F(FieldBreedingTest, TheLastShipLeavingClearsTheFieldButAStrayDoesNot)
{
    // The player's clearing contract on this field ends with the field cleared; one on another field runs on.
    Mission_LibraryObject here;
    Mission_LibraryObject elsewhere;
    for (Mission_LibraryObject* mission : {&here, &elsewhere})
        setMissionType(*mission, MissionType::ClearAsteroidField);
    // The mission is tied to the field by this name, so it has to equal the name passed to
    // addField below.
    here.missionLocation = "roids";
    elsewhere.missionLocation = "other roids";
    PlayerOverworldObject* player = addPlayer({5000.0f, 0.0f, 0.0f});
    player->missions().addMission(&here);
    player->missions().addMission(&elsewhere);
    AsteroidFieldOverworldObject* field =
        addField("roids", Ogre::Vector3::ZERO,
                 std::string(pirateField) + "<maxFighters attr1=\"2\"/><bForceSpawnField attr1=\"1\"/>");
    // A copy of the list, because the field's own list shrinks as ships are unregistered or stray,
    // while the test still needs both pointers.
    std::vector<ShipOverworldObject*> ships = field->getFieldShips();
    ASSERT_EQ(ships.size(), 2u);

    // Unregistering a ship also takes it out of the field that holds it. One of two is left, so
    // the field is not cleared yet.
    map->registry().unregisterObject(*ships[0]);
    EXPECT_FALSE(field->isCleared());
    // One unit beyond the 2000 at which a held ship counts as a stray; the update that follows
    // drops it.
    ships[1]->setPosition({2001.0f, 0.0f, 0.0f});
    step(*field, 2.5f);
    EXPECT_TRUE(field->getFieldShips().empty()) << "the stray left the list";
    EXPECT_FALSE(field->isCleared()) << "a stray does not clear the field";

    // Puts the stray back so that the list has a last ship to lose. It stays at 2001 units, but
    // without another update the field does not drop it again.
    field->addFieldShip(ships[1]);
    field->removeFieldShip(ships[0]);
    EXPECT_FALSE(field->isCleared()) << "an object not held changes nothing";
    EXPECT_TRUE(player->missions().isRunning(&here));
    map->registry().unregisterObject(*ships[1]);
    EXPECT_TRUE(field->isCleared());
    // Clearing sets a much longer wait than the usual 15 or 30 seconds before the next attempt.
    EXPECT_FLOAT_EQ(field->getSpawnShipTimer(), 180.0f);
    EXPECT_FALSE(player->missions().isRunning(&here)) << "the contract on the cleared field ended";
    EXPECT_TRUE(player->missions().isRunning(&elsewhere));
}

TEST_F(FieldBreedingTest, OccupancyDecidesInfestationAndScouting)
{
    AsteroidFieldOverworldObject* field =
        addField("roids", Ogre::Vector3::ZERO, std::string(pirateField) + "<bForceSpawnField attr1=\"1\"/>");
    // One row per number of ships held, with the answers expected at that number.
    struct Case
    {
        std::size_t held;
        bool infested;
        bool scouting;
    };
    // Of 6 allowed: 5 is 0.83, 4 is 0.67, 3 is 0.5, 2 is 0.33.
    for (const Case& c : {Case{6, true, true}, Case{5, true, true}, Case{4, false, true}, Case{3, false, true},
                          Case{2, false, false}}) {
        // Ships can only be taken away here, so the cases must run from the most ships to the
        // fewest. The last case stops at two, so the field is never emptied and clearing plays no
        // part.
        while (field->getFieldShips().size() > c.held)
            field->removeFieldShip(field->getFieldShips().back());
        EXPECT_EQ(field->isInfested(), c.infested) << c.held << " ships";
        EXPECT_EQ(field->isActiveSpawner(), c.infested) << c.held << " ships";
        EXPECT_EQ(field->needsScouting(), c.scouting) << c.held << " ships";
    }
}

TEST_F(FieldBreedingTest, AScoutedFieldNeedsNoScoutingFor300Seconds)
{
    addPlayer({5000.0f, 0.0f, 0.0f});
    // The field is full and keeps its ships, so it would need scouting at any moment; the scouting
    // mark alone decides the answers below.
    AsteroidFieldOverworldObject* field =
        addField("roids", Ogre::Vector3::ZERO,
                 std::string(pirateField) + "<bForceSpawnField attr1=\"1\"/><bNoShipLeaveField attr1=\"1\"/>");
    field->markScouted();
    EXPECT_FALSE(field->needsScouting());
    step(*field, 1.0f, 299);
    EXPECT_FALSE(field->needsScouting());
    // Brings the total to 301 s, just past the 300, so the test does not depend on what happens at
    // exactly 300.
    step(*field, 1.0f, 2);
    EXPECT_TRUE(field->needsScouting());
}

TEST_F(FieldBreedingTest, CapsAddingUpToZeroNeverInfestOrNeedScouting)
{
    AsteroidFieldOverworldObject* field =
        addField("empty", Ogre::Vector3::ZERO, std::string(pirateField) + "<maxFighters attr1=\"0\"/>");
    // One ship against caps that add up to zero: the occupancy share would be a division by zero,
    // and both questions must still answer no.
    field->addFieldShip(addShip("lost", Ogre::Vector3::ZERO, "pirates", pirateShips[0]));
    EXPECT_FALSE(field->isInfested());
    EXPECT_FALSE(field->needsScouting());
    EXPECT_TRUE(field->isFieldFull());
    EXPECT_FALSE(field->isClassFull(ShipClass::Transport)) << "classes outside the four have no cap";
}

// Adds four asteroid definitions of different sizes to the library. In the layouts below, size 6
// is the huge rock and size 5 the extra-large one, while sizes 0 and 3 make up the field's own
// rocks.
class FieldLayoutTest : public FieldBreedingTest
{
protected:
    FieldLayoutTest()
    {
        for (auto [id, size] : {std::pair{"pebble", 0}, {"boulder", 3}, {"mountain", 5}, {"moon", 6}}) {
            library.asteroids.push_back(makeRecord<Asteroid_LibraryObject>(""));
            Asteroid_LibraryObject* asteroid = library.asteroids.back().get();
            asteroid->objectID = id;
            asteroid->objectIDHash = hashString(id);
            asteroid->asteroidSize = size;
            asteroid->bCanAddViaBattleEditorSlider = true;
        }
    }

    // Counts the placed objects whose definition has this id; an id that was not placed gives 0.
    static int countOf(const FieldSpaceLayout& layout, const std::string& id)
    {
        int count = 0;
        for (const FieldSpaceObject& object : layout.getObjects())
            count += object.definition->objectID == id ? 1 : 0;
        return count;
    }
};

TEST_F(FieldLayoutTest, PlansHugeAndExtraLargeRocksByShareThenTheFieldsOwn)
{
    struct Case
    {
        int count;
        int huge;
        int extraLarge;
    };
    // 50 rocks: 0.5 huge cuts to none, 2.5 extra-large to 2; 600: 6 and 30.
    for (const Case& c : {Case{50, 0, 2}, Case{600, 6, 30}}) {
        MapObjectRecord record;
        // Both cases create their field on the same map, so the count goes into the name to keep
        // the two apart.
        record.name = "roids" + std::to_string(c.count);
        FieldSettings settings = FieldSettings::asteroidDefaults();
        settings.worldfactoryCount = c.count;
        AsteroidFieldOverworldObject* field = map->factories().createAsteroidField(record, settings);
        field->populateSpaceContents();
        const FieldSpaceLayout& layout = field->getSpaceContents();
        EXPECT_EQ(countOf(layout, "moon"), c.huge);
        EXPECT_EQ(countOf(layout, "mountain"), c.extraLarge);
        // The big rocks come on top of the field's own count and do not replace any: 50 gives 50 +
        // 0 + 2 = 52 objects, 600 gives 600 + 6 + 30 = 636.
        EXPECT_EQ(countOf(layout, "pebble") + countOf(layout, "boulder"), c.count);
        for (const FieldSpaceObject& object : layout.getObjects()) {
            EXPECT_LT(std::abs(object.position.x), 10000.0f);
            // The layout is flat: height reaches a quarter of the sideways range, about 2500 units
            // up or down.
            EXPECT_LE(std::abs(object.position.y), 9999.0f * 0.25f);
            EXPECT_LT(std::abs(object.position.z), 10000.0f);
            EXPECT_NEAR(object.orientation.Norm(), 1.0f, 1e-5f) << "a true rotation";
        }
    }
}

TEST_F(FieldLayoutTest, TheLayoutIsPlannedOnce)
{
    MapObjectRecord record;
    record.name = "roids";
    AsteroidFieldOverworldObject* field =
        map->factories().createAsteroidField(record, FieldSettings::asteroidDefaults());
    field->populateSpaceContents();
    const std::size_t planned = field->getSpaceContents().getObjects().size();
    // Kept as a value and not a reference, so that a second planning could not change it along
    // with the layout. New random draws would almost surely move the first rock.
    const Ogre::Vector3 first = field->getSpaceContents().getObjects().front().position;
    field->populateSpaceContents();
    EXPECT_EQ(field->getSpaceContents().getObjects().size(), planned);
    EXPECT_EQ(field->getSpaceContents().getObjects().front().position, first);
    EXPECT_NE(field->getDefinition(), nullptr);
}

TEST(FieldSpaceLayout, NoDefinitionsPlaceNothing)
{
    FieldSpaceLayout layout;
    // With no definitions to choose from, a request for objects must end quietly and not pick from
    // an empty list.
    layout.place({}, 10, 100);
    EXPECT_TRUE(layout.empty());
}

TEST_F(FieldBreedingTest, TheElementKeepsTheFieldsShipsCapsAndFactions)
{
    addPlayer({5000.0f, 0.0f, 0.0f});
    AsteroidFieldOverworldObject* field =
        addField("roids", {10.0f, 0.0f, 20.0f},
                 std::string(pirateField) +
                     "<shipOverrideFaction attr1=\"civ\"/><maxFighters attr1=\"3\"/><maxFrigates attr1=\"1\"/>"
                     "<bNoShipLeaveField attr1=\"1\"/><fieldYield attr1=\"2.5\"/>");
    ShipOverworldObject* held = addShip("held", {10.0f, 0.0f, 20.0f}, "pirates", pirateShips[0]);
    field->addFieldShip(held);
    // Three seconds off the starting 25 leave 22, a value that a freshly made field would not
    // show, so the timer check below proves it was read.
    step(*field, 1.0f, 3);

    std::ostringstream out;
    // The field is written before the ship it refers to, so the reader meets the reference first.
    // That is why the ships are linked in resolveReferencesAfterLoad, once everything has been
    // read.
    field->writeXml(out);
    held->writeXml(out);
    // A second map over the same library and scene, so definitions and factions are found again
    // while the map objects come from the XML alone.
    Overworld second(library, ogre.sceneManager());
    XmlDocument document;
    document.parse("<map>" + out.str() + "</map>", "written map");
    second.loader().readXml(document.document().first_node("map"));
    second.loader().resolveReferencesAfterLoad();

    ASSERT_EQ(second.lists().asteroidFields.size(), 1u);
    const AsteroidFieldOverworldObject* read = second.lists().asteroidFields.front();
    EXPECT_EQ(read->getSpawnFaction()->getFactionID(), "pirates");
    EXPECT_EQ(read->getShipOverrideFaction()->getFactionID(), "civ");
    EXPECT_EQ(read->getShipCaps().of(ShipClass::Fighter), 3);
    EXPECT_EQ(read->getShipCaps().of(ShipClass::Frigate), 1);
    EXPECT_FLOAT_EQ(read->getSpawnShipTimer(), 22.0f);
    EXPECT_FLOAT_EQ(read->getFieldYield(), 2.5f);
    EXPECT_FALSE(read->isCleared()) << "read without the key";
    ASSERT_EQ(read->getFieldShips().size(), 1u);
    EXPECT_EQ(read->getFieldShips().front()->getName(), "held");
    std::ostringstream again;
    read->writeXml(again);
    // Writing the read field once more shows that the flag survived both reading and writing.
    EXPECT_NE(again.str().find("<bNoShipLeaveField attr1=\"1\"/>"), std::string::npos);
}

} // namespace
