/*
 * Checks how the world files, updates, removes and deletes its objects, using doubles that write
 * to a shared log. A scripted object logs its bare label when it is updated and "deleted " plus
 * the label when it is destroyed, so one list of strings shows both the order and the number of
 * events. The tests insert objects through the world or place them straight into its munition
 * pools, run one step such as a frame, a removal or a full clear, and then compare the log with
 * the calls recorded by the game state and overworld doubles. Setup also records events, so tests
 * that compare exact lists clear them just before the step they examine.
 */
#include "ai/FormationList.h"
#include "data/Mine_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "objects/AreaOfEffectObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/DistantSun.h"
#include "objects/DustCloud.h"
#include "objects/EnemySpawner.h"
#include "objects/Gate.h"
#include "objects/OtherPhysicalObject.h"
#include "objects/PhysicalAttachment.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "weapons/Projectile.h"
#include "world/CallSignPool.h"
#include "world/HeadlessScene.h"
#include "world/ScriptedObjects.h"
#include "world/WorldDoubles.h"
#include "world/physics/ForceEffect.h"
#include "world/physics/SpacePhysics.h"

#include <gtest/gtest.h>

#include <OgreEntity.h>

namespace {

const Ogre::Quaternion identity = Ogre::Quaternion::IDENTITY;
const Ogre::Vector3 origin = Ogre::Vector3::ZERO;

// The event log is declared first and so is destroyed last. Objects the world deletes while the
// fixture is torn down still write to it, so it has to outlive the parts.
class WorldFactoryTest : public ::testing::Test
{
protected:
    EventLog log;
    WorldFixtureParts parts;
    // This is a plain reference into the owning pointer. Once a test resets that pointer to run
    // the destructor, the reference dangles, and only the log and the other doubles may be read.
    WorldFactory& world = *parts.world;
    std::unique_ptr<Ship_LibraryObject> fighter = makeRecord<Ship_LibraryObject>("");
    std::unique_ptr<Missile_LibraryObject> missileDefinition = makeRecord<Missile_LibraryObject>("");
    std::unique_ptr<Mine_LibraryObject> mineDefinition = makeRecord<Mine_LibraryObject>("");

    // Class 2 is one of the counted classes, so ships built from this record can take part in the
    // count checks. The tests that read the count of class 2 rely on this value.
    void SetUp() override { fighter->shipClass = 2; }

    // Creates a scripted object, files it in the world and returns the raw pointer for the test to
    // steer. The world owns the object from then on. The pointer must not be followed after a step
    // that deletes the object, though munitions that return to an idle list stay valid.
    template <class Kind, class... Args>
    Scripted<Kind>* add(const std::string& label, Args&&... args)
    {
        auto* object = new Scripted<Kind>(log, label, std::forward<Args>(args)...);
        world.insertObject(object);
        return object;
    }
    // The name doubles as the log label, so a ship called "a" logs "a" and "deleted a". Ships
    // start unrotated at the origin with faction 0, and tests that depend on distance move them
    // afterwards.
    Scripted<Ship>* ship(const std::string& name)
    {
        return add<Ship>(name, &world, name, name, fighter.get(), false, identity, origin, 0u);
    }
    Scripted<Missile>* missile(const std::string& name)
    {
        return add<Missile>(name, &world, name, missileDefinition.get());
    }
    // Compares whole entries, so "deleted a" does not match a longer label that starts the same
    // way, and the bare update entry "a" is counted apart from the deletion.
    size_t count(const std::string& entry) const
    {
        return static_cast<size_t>(std::count(log.begin(), log.end(), entry));
    }
};

// Pins the state of a new world before anything is inserted, and the link back from the overworld.
// That link is set on construction and must be cleared on destruction, or the overworld would keep
// a pointer to a deleted world.
TEST_F(WorldFactoryTest, StartsEmptyWithClearedLinesAndDefaults)
{
    EXPECT_EQ(parts.overworld.world, &world);
    // A cleared line holds a single space, not an empty string, and other tests compare against
    // the same value.
    for (auto line : {WorldFactory::GuiLine, WorldFactory::CombatLine, WorldFactory::EconomyLine})
        EXPECT_EQ(world.getMessages().get(line).text, " ");
    EXPECT_FLOAT_EQ(world.getLeaveSpaceChecks().getCountdown(), 5.0f);
    EXPECT_FLOAT_EQ(world.getDifficulty().getFactor(), 0.99f);
    EXPECT_EQ(world.getFleet().getDefaultShipCap(2), 25);
    EXPECT_EQ(world.getFleet().getDefaultShipCap(14), 1);
    EXPECT_EQ(world.getFleet().getDefaultShipCap(7), 1);
    EXPECT_EQ(world.getCallSigns()->available(), 196u);
    EXPECT_TRUE(world.getShips().empty());

    // Runs the destructor inside the test. The reference to the world is dangling after this line,
    // so the last check reads only the overworld double.
    parts.world.reset();
    EXPECT_EQ(parts.overworld.world, nullptr);
}

// A full clear deletes the listed objects and the pooled missiles exactly once each, but leaves
// the out-of-sector base and the force effect in place. What stays must not point at anything that
// was deleted.
TEST_F(WorldFactoryTest, ClearAllDeletesEveryListedObjectAndKeepsTheRecords)
{
    for (const char* name : {"s1", "s2"})
        ship(name);
    add<Sun>("sun", &world, "sun", "sun", nullptr, origin);
    add<Planet>("planet", &world, "planet", "planet", nullptr, identity, origin, 0u);
    add<Gate>("gate", &world, "gate", "gate", 0u, origin, identity, nullptr);
    add<Asteroid>("rock", &world, "rock", "rock", identity, origin, nullptr);
    add<Debris>("bit", &world, "bit", identity, origin, nullptr, 0u);
    missile("m1");
    // This missile goes straight into an idle list and is not among the flying ones. A clear that
    // walked only the active munitions would leak it, and "deleted idle" would be missing from the
    // log.
    world.getMunitionPools().missilePoolFor(0).idle.push_back(
        new Scripted<Missile>(log, "idle", &world, "idle", missileDefinition.get()));
    world.insertObject(new Scripted<DistantSun>(log, "far sun", &world, nullptr, origin, identity));
    world.insertObject(new Scripted<DustCloud>(log, "dust", nullptr, nullptr, "dust"));
    auto* base = new OutOfSectorBase(&world, nullptr);
    world.insertObject(base);
    // The effect pulls on the first ship, which the clear deletes. The effect itself survives, so
    // its target has to become null.
    world.addForceEffect(world.getShips()[0], nullptr, origin, 1, GravitySimple);

    world.clearAll();

    for (const char* gone : {"s1", "s2", "sun", "planet", "gate", "rock", "bit", "m1", "idle", "far sun", "dust"})
        EXPECT_EQ(count(std::string("deleted ") + gone), 1u) << gone;
    EXPECT_TRUE(world.getShips().empty());
    EXPECT_TRUE(world.getMunitionPools().missiles().empty());
    EXPECT_TRUE(world.getDistantSuns().empty());
    EXPECT_EQ(world.getOutOfSectorBases().size(), 1u);
    ASSERT_EQ(world.getForceEffects().size(), 1u);
    EXPECT_EQ(world.getForceEffects()[0]->getTarget(), nullptr);
    // Clearing a sector is not a loss of its objects: they are deleted without a removal notice to
    // the game state.
    EXPECT_TRUE(parts.gameState.removed.empty());
    // The second clear meets a world that holds only the base and the effect without a target. It
    // must cope with the lists already being empty.
    world.clearAll();
}

// Starting travel through one gate keeps the records filed for that gate, drops the others, and
// asks the game state for the linked map. Both gates get one traveller, so exactly one record must
// remain.
TEST_F(WorldFactoryTest, GateTravelKeepsOnlyItsGatesRecordsAndAsksForTheLinkedMap)
{
    Gate* through = add<Gate>("through", &world, "through", "through", 0u, origin, identity, nullptr);
    Gate* other = add<Gate>("other", &world, "other", "other", 0u, origin, identity, nullptr);
    through->setLinkedMapName("farSector");
    through->setLinkedGateName("arrival");
    for (Gate* gate : {through, other}) {
        GateTravelRecord record;
        record.gate = gate;
        record.name = gate->getName() + " traveller";
        // This ship is not inserted in the world; its record is the only holder. A dropped record
        // therefore has to delete its ship, while the kept one must carry it through the change of
        // map.
        record.ship = new Scripted<Ship>(log, record.name, &world, record.name, record.name, fighter.get(), false,
                                         identity, origin, 0u);
        world.getGateTravel().getRecords().add(std::move(record));
    }
    parts.gameState.calls.clear();

    world.getGateTravel().startGateTravel(through);
    ASSERT_EQ(world.getGateTravel().getRecords().all().size(), 1u);
    EXPECT_EQ(world.getGateTravel().getRecords().all()[0].name, "through traveller");
    EXPECT_EQ(count("deleted other traveller"), 1u) << "a discarded record takes its ship with it";
    EXPECT_EQ(count("deleted through traveller"), 0u);
    EXPECT_EQ(world.getGateTravel().getTravelGate(), through);
    // The request carries the map name first and then the name of the gate to arrive at, as set on
    // the gate above.
    EXPECT_EQ(parts.gameState.calls, std::vector<std::string>{"gateTravel farSector arrival"});

    // The travel gate is remembered beyond the start of the travel, so removing that gate has to
    // reset the pointer as well.
    world.removeGate(through);
    EXPECT_EQ(world.getGateTravel().getTravelGate(), nullptr) << "no pointer to a removed gate is kept";
}

// Preloaded entities are attached to the scene so that drawing a frame touches them, and they are
// released only after three frames have been drawn.
TEST_F(WorldFactoryTest, PreloadedResourcesLiveUntilThreeFramesAreDrawn)
{
    // Registers a mesh under this name first, so that the first request below can find one.
    headless::boxMesh("preload_box.mesh", Ogre::Vector3(1, 1, 1));
    world.getPreloads().preloadEntity("preload_box.mesh");
    world.getPreloads().preloadEntity("");
    world.getPreloads().preloadEntity("missing.mesh");
    // Of the three requests only the one for the registered box yields an entity. The others are
    // skipped without an error and without leaving a null entry in the list.
    ASSERT_EQ(world.getPreloads().getEntities().size(), 1u);
    EXPECT_TRUE(world.getPreloads().getEntities()[0]->isAttached());
    parts.gameState.calls.clear();

    // The flush draws its three frames itself through the game state and then empties both lists,
    // so it needs no call to update.
    world.getPreloads().flushPreloadedEffects();
    EXPECT_EQ(parts.gameState.calls, (std::vector<std::string>{"frame", "frame", "frame"}));
    EXPECT_TRUE(world.getPreloads().getEntities().empty());
    EXPECT_TRUE(world.getPreloads().getParticleSystems().empty());
}

// Fixes the deletion order for a full clear and for the destructor. Both are compared as complete
// lists, so an extra, missing or repeated deletion fails as well as a wrong order.
TEST_F(WorldFactoryTest, ClearAllAndTheDestructorDeleteInTheirFixedOrder)
{
    // Filed in an order unlike the deletion order, so that only the rule can give the expected log.
    add<Sun>("sun", &world, "sun", "sun", nullptr, origin);
    // Two planets show the order within one list: the later one is deleted first, so "planet 2"
    // comes before "planet 1" in the expected log.
    add<Planet>("planet 1", &world, "planet 1", "planet 1", nullptr, identity, origin, 0u);
    add<Planet>("planet 2", &world, "planet 2", "planet 2", nullptr, identity, origin, 0u);
    add<Debris>("debris", &world, "debris", identity, origin, nullptr, 0u);
    add<Asteroid>("asteroid", &world, "asteroid", "asteroid", identity, origin, nullptr);
    add<CargoPod>("pod", &world, "pod", "pod", identity, origin, nullptr, 0u);
    add<Gate>("gate", &world, "gate", "gate", 0u, origin, identity, nullptr);
    add<Station>("station", &world, "station", "station", nullptr, nullptr, true, identity, origin, 0u);
    Ship* leaving = ship("departing");
    // Moves the ship to the departing list before the second ship is added. In the expected log
    // the ordinary ship goes first and the departing one after it, although they were created the
    // other way round.
    world.startDeparture(leaving);
    ship("ship");
    add<PhysicalAttachment>("attachment", &world, "attachment", "attachment", nullptr, identity, origin, nullptr, 0u);
    add<OtherPhysicalObject>("other", &world, "other", "other", identity, origin, nullptr, 0u);
    // The key of the flying missile selects the pool it was filed in, so the idle missile below
    // lands in that same pool. This lets the log show that idle missiles are deleted before active
    // ones.
    const std::uint32_t missileKey = missile("missile")->getObjectIdHash();
    world.getMunitionPools()
        .missilePoolFor(missileKey)
        .idle.push_back(new Scripted<Missile>(log, "idle missile", &world, "idle missile", missileDefinition.get()));
    world.getMunitionPools().minePoolFor(0).active.push_back(
        new Scripted<Mine>(log, "mine", &world, "mine", mineDefinition.get()));
    world.getMunitionPools().projectilePoolFor(0).active.push_back(
        new Scripted<Projectile>(log, "projectile", &world, "projectile", nullptr));
    world.getMunitionPools().projectilePoolFor(0).idle.push_back(
        new Scripted<Projectile>(log, "idle projectile", &world, "idle projectile", nullptr));
    world.insertObject(new Scripted<DistantSun>(log, "distant sun", &world, nullptr, origin, identity));
    world.insertObject(new Scripted<DustCloud>(log, "dust", nullptr, nullptr, "dust"));
    // Drops whatever was logged while the scene was set up, so the comparison covers the clear
    // alone.
    log.clear();

    world.clearAll();
    // The munition pools go early, with idle entries before active ones. Attachments come before
    // the ships and stations they can hang from, and the suns come last.
    const EventLog cleared = {"deleted dust",         "deleted idle projectile", "deleted projectile",
                              "deleted idle missile", "deleted missile",         "deleted mine",
                              "deleted other",        "deleted attachment",      "deleted ship",
                              "deleted departing",    "deleted station",         "deleted gate",
                              "deleted pod",          "deleted asteroid",        "deleted debris",
                              "deleted planet 2",     "deleted planet 1",        "deleted sun",
                              "deleted distant sun"};
    EXPECT_EQ(log, cleared);

    // The destructor: dust before the out-of-sector bases, those before the listed objects, the kept
    // travellers last.
    world.insertObject(new Scripted<DustCloud>(log, "late dust", nullptr, nullptr, "late dust"));
    ship("late ship");
    // The traveller is held by the travel records and by no list of the world. It must still be
    // deleted exactly once, after the ship that is listed.
    GateTravelRecord record;
    record.name = "traveller";
    record.ship = new Scripted<Ship>(log, "traveller", &world, "traveller", "traveller", fighter.get(), false, identity,
                                     origin, 0u);
    world.getGateTravel().getRecords().add(std::move(record));
    log.clear();
    // Only the log may be used from here on, because the world is gone.
    parts.world.reset();
    EXPECT_EQ(log, (EventLog{"deleted late dust", "deleted late ship", "deleted traveller"}));
}

// One frame updates the different kinds of object in a fixed sequence. Each kind has one object
// here, so the log is simply the order of the lists. Attachments are updated last, after the ships
// and stations that can carry them.
TEST_F(WorldFactoryTest, AFrameUpdatesTheListsInTheirFixedOrder)
{
    world.insertObject(new Scripted<EnemySpawner>(log, "spawner", &world, nullptr, origin, nullptr));
    add<Sun>("sun", &world, "sun", "sun", nullptr, origin);
    world.insertObject(new Scripted<DistantSun>(log, "distant sun", &world, nullptr, origin, identity));
    add<Planet>("planet", &world, "planet", "planet", nullptr, identity, origin, 0u);
    add<AsteroidBase>("asteroid base", &world, "ab", "ab", nullptr, identity, origin, true, 0u);
    world.insertObject(new Scripted<OutOfSectorBase>(log, "out-of-sector base", &world, nullptr));
    add<Station>("station", &world, "st", "st", nullptr, nullptr, true, identity, origin, 0u);
    add<Gate>("gate", &world, "gate", "gate", 0u, origin, identity, nullptr);
    ship("ship");
    world.insertObject(new Scripted<DustCloud>(log, "dust", nullptr, nullptr, "dust"));
    missile("missile");
    add<Mine>("mine", &world, "mine", mineDefinition.get());
    world.insertObject(new Scripted<AreaOfEffectObject>(log, "field", &world, nullptr, origin, origin));
    add<OtherPhysicalObject>("other", &world, "o", "o", identity, origin, nullptr, 0u);
    add<CargoPod>("pod", &world, "pod", "pod", identity, origin, nullptr, 0u);
    add<Asteroid>("asteroid", &world, "a", "a", identity, origin, nullptr);
    add<Debris>("debris", &world, "d", identity, origin, nullptr, 0u);
    add<PhysicalAttachment>("attachment", &world, "att", "att", nullptr, identity, origin, nullptr, 0u);

    // A single frame of 0.1 seconds advances the formations once, brings the sector time from 0 to
    // 0.1 and takes the countdown from 5.0 to 4.9.
    world.update(0.1f);

    EXPECT_EQ(log, (EventLog{"spawner", "sun", "distant sun", "planet", "asteroid base", "out-of-sector base",
                             "station", "gate", "ship", "dust", "missile", "mine", "field", "other", "pod", "asteroid",
                             "debris", "attachment"}));
    EXPECT_EQ(world.getFormations()->getUpdateCount(), 1);
    EXPECT_FLOAT_EQ(world.getSectorTime(), 0.1f);
    EXPECT_FLOAT_EQ(world.getLeaveSpaceChecks().getCountdown(), 4.9f);
}

// In a paused frame the formations are still updated and the frame time is still stored, while
// objects, messages, sector time and the leave-space countdown stand still.
TEST_F(WorldFactoryTest, APausedFrameRunsOnlyTheFormations)
{
    ship("ship");
    // The message has one second left. Had the paused half second been counted, 0.5 would remain
    // instead of 1.
    world.getMessages().set(WorldFactory::CombatLine, "hit", 1);
    parts.gameState.paused = true;

    world.update(0.5f);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.getFormations()->getUpdateCount(), 1);
    EXPECT_FLOAT_EQ(world.getSectorTime(), 0);
    EXPECT_FLOAT_EQ(world.getFrameTime(), 0.5f);
    EXPECT_FLOAT_EQ(world.getMessages().get(WorldFactory::CombatLine).secondsLeft, 1);
    EXPECT_FLOAT_EQ(world.getLeaveSpaceChecks().getCountdown(), 5);
}

// Walks a table of class numbers with the default cap and whether the class has a counter. Cap and
// counter are independent: class 13 has a cap of 2 but is not counted, and numbers outside the
// table of caps, such as -1, get a cap of 1.
TEST_F(WorldFactoryTest, OnlyTheNineCountedClassesCountAndNoCountGoesBelowZero)
{
    const struct
    {
        int shipClass;
        bool counted;
        int defaultCap;
    } classes[] = {{2, true, 25}, {4, true, 15}, {5, true, 4},  {6, true, 6},   {8, true, 10},  {9, true, 10},
                   {10, true, 5}, {11, true, 1}, {12, true, 5}, {13, false, 2}, {14, false, 1}, {0, false, 1},
                   {1, false, 1}, {3, false, 1}, {7, false, 1}, {15, false, 1}, {16, false, 1}, {-1, false, 1}};
    for (const auto& c : classes) {
        EXPECT_EQ(world.getFleet().getDefaultShipCap(c.shipClass), c.defaultCap) << c.shipClass;
        // Starts at zero, where a decrement must change nothing. If the count dropped to -1, the
        // two increments and one decrement below would end at 0 instead of 1.
        world.getFleet().decrementShipCountOfClass(c.shipClass);
        EXPECT_EQ(world.getFleet().getShipCountOfClass(c.shipClass), 0) << c.shipClass;
        world.getFleet().incrementShipCountOfClass(c.shipClass);
        world.getFleet().incrementShipCountOfClass(c.shipClass);
        world.getFleet().decrementShipCountOfClass(c.shipClass);
        // For a counted class the steps run 0, 1, 2, 1. For the others the calls are accepted and
        // the count remains 0.
        EXPECT_EQ(world.getFleet().getShipCountOfClass(c.shipClass), c.counted ? 1 : 0) << c.shipClass;
    }
    world.getFleet().clearShipCounts();
    for (const auto& c : classes)
        EXPECT_EQ(world.getFleet().getShipCountOfClass(c.shipClass), 0) << c.shipClass;
}

// Two neighbours end in the same frame. Removing the first shifts the second into its place, so a
// loop that steps on regardless would skip it, and one that starts over would update the third
// ship twice.
TEST_F(WorldFactoryTest, NeighboursFinishingTogetherAreBothRemovedAndTheNextIsUpdatedOnce)
{
    auto* a = ship("a");
    auto* b = ship("b");
    auto* c = ship("c");
    a->finishNow = b->finishNow = true;
    // Only this ship counts against the cap. The count is raised to 2 below, and the two removals
    // must bring it down to 1, not 0.
    a->setCountsAgainstUnitCap(true);
    world.getFleet().incrementShipCountOfClass(2);
    world.getFleet().incrementShipCountOfClass(2);

    world.update(0.1f);

    EXPECT_EQ(world.getShips(), (std::vector<Ship*>{c}));
    EXPECT_EQ(c->updates, 1);
    EXPECT_EQ(count("deleted a") + count("deleted b"), 2u);
    EXPECT_EQ(world.getFleet().getShipCountOfClass(2), 1);
    // Both losses are reported to the game state, in list order.
    EXPECT_EQ(parts.gameState.calls, (std::vector<std::string>{"removed a", "removed b"}));
}

// A message is cleared one frame after its time reaches zero. Two seconds fall by 0.5 a frame to
// 1.5, 1.0, 0.5 and 0; the text still stands after the fourth frame, and the fifth replaces it
// with a space.
TEST_F(WorldFactoryTest, MessageLinesCountDownThenClear)
{
    world.getMessages().set(WorldFactory::GuiLine, "Docking", 2);
    for (int frame = 0; frame < 4; ++frame)
        world.update(0.5f);
    EXPECT_EQ(world.getMessages().get(WorldFactory::GuiLine).text, "Docking");
    EXPECT_FLOAT_EQ(world.getMessages().get(WorldFactory::GuiLine).secondsLeft, 0);
    world.update(0.5f);
    EXPECT_EQ(world.getMessages().get(WorldFactory::GuiLine).text, " ");
}

// A departing ship turns into a travel record once it is more than 1000 units from its gate.
// Exactly 1000 is still inside, so only the ship at 1000.5 leaves.
TEST_F(WorldFactoryTest, DepartingShipsFlyOutAndLeaveBeyondAThousandUnits)
{
    auto* gate = add<Gate>("gate", &world, "gate", "gate", 0u, origin, identity, nullptr);
    auto* near = ship("near");
    auto* far = ship("far");
    near->setPosition(Ogre::Vector3(0, 0, 1000));
    far->setPosition(Ogre::Vector3(0, 0, 1000.5f));
    for (Ship* s : {near, far}) {
        // The call returns true when the gate refuses the ship, so false means it was accepted and
        // attached. The flag is needed because these ships stand behind the gate, where they would
        // otherwise be refused.
        ASSERT_FALSE(s->prepareGateEntry(gate, true));
        world.startDeparture(s);
    }

    world.update(0.5f);

    EXPECT_EQ(world.getDepartingShips(), (std::vector<Ship*>{near}));
    // The remaining ship flies at 1300 units a second, so half a second takes it from 1000 to
    // 1650. It is still listed as departing although it is now past the limit, which shows that
    // the distance is tested before the move.
    EXPECT_FLOAT_EQ(near->getPosition().z, 1000 + 0.5f * 1300);
    ASSERT_EQ(world.getGateTravel().getRecords().all().size(), 1u);
    EXPECT_EQ(world.getGateTravel().getRecords().all()[0].ship, far);
    // The record remembers the gate the ship used, since starting a gate travel picks the
    // travellers by that gate.
    EXPECT_EQ(world.getGateTravel().getRecords().all()[0].gate, gate);

    // The travellers forget a gate that is removed after they left.
    world.removeGate(gate);
    EXPECT_EQ(world.getGateTravel().getRecords().all()[0].gate, nullptr);
    EXPECT_EQ(far->getAttachedTo(), nullptr);
}

// Covers the reasons for a gate to turn a ship away; a true result means refused. The flag lifts
// only the rule about ships behind the gate, not the ones about dying or carried ships.
TEST_F(WorldFactoryTest, GatesRefuseDyingShipsShipsBehindThemAndCarriedShips)
{
    auto* gate = add<Gate>("gate", &world, "gate", "gate", 0u, origin, identity, nullptr);
    auto* behind = ship("behind");
    // With the gate unrotated at the origin, positive z lies behind it and negative z in front.
    // The same ship is refused without the flag and accepted with it, and acceptance attaches it
    // to the gate.
    behind->setPosition(Ogre::Vector3(0, 0, 50));
    EXPECT_TRUE(behind->prepareGateEntry(gate, false));
    EXPECT_FALSE(behind->prepareGateEntry(gate, true));
    EXPECT_EQ(behind->getAttachedTo(), gate);

    auto* front = ship("front");
    front->setPosition(Ogre::Vector3(0, 0, -50));
    // A ship that enters gives up its target, here the gate itself.
    front->setTargetDirect(gate);
    EXPECT_FALSE(front->prepareGateEntry(gate, false));
    EXPECT_EQ(front->getTarget(), nullptr);

    auto* dying = ship("dying");
    dying->startDying();
    EXPECT_TRUE(dying->prepareGateEntry(gate, true));

    auto* carried = ship("carried");
    // A ship with a parent cannot pass on its own. It is refused, starts dying and stays
    // unattached, so callers must expect this check to change the ship.
    carried->setParentObject(front);
    EXPECT_TRUE(carried->prepareGateEntry(gate, true));
    EXPECT_TRUE(carried->isDying());
    EXPECT_FALSE(carried->isAttached());
}

// When the gate goes, a ship still flying out has nothing left to measure its distance from. It
// leaves in the next frame even though it stands at the origin, and it is kept as a traveller
// instead of being lost.
TEST_F(WorldFactoryTest, RemovingTheGateOfADepartingShipIsSafe)
{
    auto* gate = add<Gate>("gate", &world, "gate", "gate", 0u, origin, identity, nullptr);
    auto* leaving = ship("leaving");
    ASSERT_FALSE(leaving->prepareGateEntry(gate, true));
    world.startDeparture(leaving);

    world.removeGate(gate);
    EXPECT_EQ(leaving->getAttachedTo(), nullptr);
    world.update(0.1f);

    EXPECT_TRUE(world.getDepartingShips().empty());
    ASSERT_EQ(world.getGateTravel().getRecords().all().size(), 1u);
    EXPECT_EQ(world.getGateTravel().getRecords().all()[0].ship, leaving);
}

// A finished projectile or missile is moved from the active to the idle list and reused, not
// deleted. It joins at the end, behind those that have waited longer.
TEST_F(WorldFactoryTest, FinishedMunitionsGoBackToTheEndOfTheirIdleLists)
{
    ProjectilePool& shots = world.getMunitionPools().projectilePoolFor(5);
    auto* shot = new Scripted<Projectile>(log, "shot", &world, "shot", nullptr);
    auto* waiting = new Scripted<Projectile>(log, "waiting", &world, "waiting", nullptr);
    shots.idle.push_back(waiting);
    // Both projectiles are put into the pool by hand, one idle and one flying, so the order after
    // the frame shows at which end the finished one was added.
    shots.active.push_back(shot);
    shot->finishNow = true;
    auto* target = ship("target");
    auto* spent = missile("spent");
    // The same ship is passed as parent and as target. The end of the missile must leave that ship
    // alone, which the check on the target confirms.
    spent->launch(target, target, origin, identity, nullptr, origin);
    spent->finishNow = true;

    world.update(0.1f);

    const ProjectilePool& pool = world.getMunitionPools().projectiles()[0];
    EXPECT_TRUE(pool.active.empty());
    EXPECT_EQ(pool.idle, (std::vector<Projectile*>{waiting, shot}));
    EXPECT_FALSE(target->isRemoved());
    const auto& missiles = world.getMunitionPools().missiles()[0];
    EXPECT_TRUE(missiles.active.empty());
    EXPECT_EQ(missiles.idle, (std::vector<Missile*>{spent}));
    EXPECT_TRUE(spent->isRemoved());
    EXPECT_EQ(count("deleted spent"), 0u);
    // Only the missile is reported to the game state; the finished projectile returns to its pool
    // without a notice.
    EXPECT_EQ(parts.gameState.calls, (std::vector<std::string>{"removed spent"}));

    // Launched again, the pooled missile starts clean.
    spent->launch(target, nullptr, origin, identity, nullptr, origin);
    EXPECT_FALSE(spent->isRemoved());
    EXPECT_FALSE(spent->isFinished());
}

// A pooled mine still carries the flags from its last use, and placing it again must reset them.
// The mine lives on the stack and is not handed to the world, so nothing else can change it
// between the calls.
TEST_F(WorldFactoryTest, ReusedMinesStartUnarmedAndUnmarked)
{
    Mine mine(&world, "mine", mineDefinition.get());
    // These three calls set the marks that the checks at the end expect to be gone.
    mine.onDestroyed();
    mine.markRemoved();
    mine.setArmed(true);
    mine.place(nullptr, origin, identity, origin, 5);
    EXPECT_FALSE(mine.isRemoved());
    EXPECT_FALSE(mine.isFinished());
    EXPECT_FALSE(mine.isDying());
    EXPECT_FALSE(mine.isArmed());
}

// Builds a scene in which one ship is referred to as target, parent, owner, queued ship, anchor,
// prop and attached part, then removes it. A new kind of holder has to be cleared in the removal
// too, or it would keep a dangling pointer.
TEST_F(WorldFactoryTest, ARemovedObjectIsForgottenByEveryHolder)
{
    auto* victim = ship("victim");
    auto* hunter = ship("hunter");
    hunter->setTargetDirect(victim);
    auto* pod = add<CargoPod>("pod", &world, "pod", "pod", identity, origin, nullptr, 0u);
    pod->setTarget(victim);
    auto* chaser = missile("chaser");
    chaser->launch(victim, victim, origin, identity, nullptr, origin);
    auto* mine = add<Mine>("mine", &world, "mine", mineDefinition.get());
    mine->place(victim, origin, identity, origin, 10);
    // This projectile goes straight into a pool, with the victim as both owner and target, so the
    // removal has to search the active projectiles for both.
    auto* shot = new Projectile(&world, "shot", nullptr);
    shot->launch(victim, origin, identity, identity, origin, origin, victim);
    world.getMunitionPools().projectilePoolFor(1).active.push_back(shot);
    auto* field = new AreaOfEffectObject(&world, nullptr, origin, origin);
    field->setOwner(victim);
    world.insertObject(field);
    auto* spawnerGate = add<Gate>("gate", &world, "gate", "gate", 0u, origin, identity, nullptr);
    auto* spawner = new EnemySpawner(&world, nullptr, origin, nullptr);
    spawner->bindGate(spawnerGate);
    world.insertObject(spawner);
    // The queue of the gate holds ships that exist but have yet to come out, so the removed ship
    // must also leave that queue.
    spawnerGate->queueExistingShips(victim, {});
    auto* attachment = add<PhysicalAttachment>("att", &world, "att", "att", victim, identity, origin, nullptr, 0u);
    // The hunter is the object being pulled and the victim is the anchor. The effect stays after
    // the removal with a null anchor.
    ForceEffect* pull = world.addForceEffect(hunter, victim, origin, 1, GravitySimple);
    world.addEncounterProp(victim);
    // Holders of the object as a part of themselves.
    auto* station = add<Station>("station", &world, "station", "station", nullptr, nullptr, true, identity, origin, 0u);
    auto* base = add<AsteroidBase>("base", &world, "base", "base", nullptr, identity, origin, true, 0u);
    auto* wreck = add<Debris>("wreck", &world, "wreck", identity, origin, nullptr, 0u);
    const std::vector<PhysicalObject*> partHolders = {station, base, wreck, pod, hunter, spawnerGate, attachment};
    for (PhysicalObject* holder : partHolders)
        holder->addAttachedObject(victim);

    // From here on the victim serves only as an address to compare with, and its members must not
    // be used.
    world.removeObject(victim, true, false);

    EXPECT_EQ(hunter->getTarget(), nullptr);
    EXPECT_EQ(pod->getTarget(), nullptr);
    EXPECT_EQ(chaser->getTarget(), nullptr);
    EXPECT_EQ(chaser->getParent(), nullptr);
    EXPECT_EQ(mine->getOwner(), nullptr);
    EXPECT_EQ(shot->getOwner(), nullptr);
    EXPECT_EQ(shot->getTarget(), nullptr);
    EXPECT_EQ(field->getOwner(), nullptr);
    EXPECT_TRUE(spawnerGate->getQueuedShips().empty());
    EXPECT_FALSE(attachment->isAttached());
    EXPECT_EQ(pull->getAnchor(), nullptr);
    EXPECT_TRUE(world.getEncounterProps().empty());
    EXPECT_EQ(world.getShips(), (std::vector<Ship*>{hunter}));
    for (PhysicalObject* holder : partHolders)
        EXPECT_FALSE(holder->isAttachedObject(victim)) << holder->getName();

    // Gates are held in the same way: the spawner has to drop its bound gate when that gate is
    // removed.
    world.removeGate(spawnerGate);
    EXPECT_EQ(spawner->getBoundGate(), nullptr);
}

// Follows what one removal sets off: ransom settlement, reputation, message, and the notices to
// the game state and the overworld. It runs a ship marked as having paid, the same in the
// simulator, and a ship of a faction that has paid.
TEST_F(WorldFactoryTest, TheRemovalChainSettlesRansomsAndTellsEveryParty)
{
    auto* denyer = ship("denyer");
    denyer->setPaidRansom(true);
    auto* playerShip = ship("player ship");
    playerShip->setPlayerOwned(true);
    // The attacker decides who answers for the loss. It has to be a ship owned by the player for
    // the reputation to change.
    denyer->recordAttacker(playerShip, 1);
    world.removeObject(denyer, false, true);

    EXPECT_EQ(parts.gameState.pirateReputation, 3);
    EXPECT_EQ(world.getMessages().get(WorldFactory::EconomyLine).text,
              "Killed ransom denyer - pirate reputation increased...");
    EXPECT_FLOAT_EQ(world.getMessages().get(WorldFactory::EconomyLine).secondsLeft, 10);
    // The third argument of the removal is passed on as the quiet mark. The notice is still sent.
    EXPECT_EQ(parts.gameState.calls, (std::vector<std::string>{"removed denyer quiet"}));
    EXPECT_EQ(parts.overworld.bounties, (std::vector<std::string>{"denyer"}));
    EXPECT_EQ(parts.overworld.updates, (std::vector<std::string>{"denyer"}));

    // In the simulator the reputation stays at 3 and no message appears, but the bounty is still
    // handed over, which gives the second entry.
    parts.overworld.simulator = true;
    world.getMessages().clear();
    auto* again = ship("again");
    again->setPaidRansom(true);
    again->recordAttacker(playerShip, 1000);
    world.removeObject(again, false, false);
    EXPECT_EQ(parts.gameState.pirateReputation, 3);
    EXPECT_EQ(world.getMessages().get(WorldFactory::EconomyLine).text, " ");
    EXPECT_EQ(parts.overworld.bounties.size(), 2u);

    parts.overworld.simulator = false;
    Faction* pirates = parts.overworld.pirates();
    // Here the ransom is settled for the faction, and the ship is also registered with the player
    // as a paid object. Losing it lowers the reputation from 3 to -2 and cancels the paid state of
    // the faction.
    pirates->payRansom();
    auto* payer = add<Ship>("payer", &world, "payer", "payer", fighter.get(), false, identity, origin,
                            parts.overworld.pirateHash);
    parts.overworld.getPlayerFaction()->addPaidRansomObject(parts.overworld.mapObjectFor(payer));
    payer->recordAttacker(playerShip, 1);
    world.removeObject(payer, false, false);
    EXPECT_EQ(parts.gameState.pirateReputation, -2);
    EXPECT_EQ(world.getMessages().get(WorldFactory::EconomyLine).text, "Ransom payment nullified...");
    EXPECT_FALSE(pirates->isRansomPaid());
}

// Removes one object of several kinds directly, without waiting for a frame. Missile and mine go
// to their idle lists marked as removed, while the attachment is deleted.
TEST_F(WorldFactoryTest, RemoveObjectLeavesNoListPoolOrCountBehind)
{
    auto* counted = ship("counted");
    // The ship counts against the cap, yet the count stays at 1, because the second argument says
    // it is taken away rather than lost. A ship that finishes in a frame does lower the count.
    counted->setCountsAgainstUnitCap(true);
    world.getFleet().incrementShipCountOfClass(2);
    auto* flying = missile("flying");
    auto* laid = add<Mine>("laid", &world, "laid", mineDefinition.get());
    auto* hanging =
        add<PhysicalAttachment>("hanging", &world, "hanging", "hanging", nullptr, identity, origin, nullptr, 0u);

    world.removeObject(counted, true, false);
    world.removeObject(flying, true, false);
    world.removeObject(laid, true, false);
    world.removeObject(hanging, true, false);

    EXPECT_EQ(world.getFleet().getShipCountOfClass(2), 1) << "a ship taken away keeps its place in the counts";
    EXPECT_TRUE(world.getShips().empty());
    EXPECT_TRUE(world.getMunitionPools().missiles()[0].active.empty());
    EXPECT_EQ(world.getMunitionPools().missiles()[0].idle, (std::vector<Missile*>{flying}));
    EXPECT_TRUE(flying->isRemoved());
    EXPECT_TRUE(world.getMunitionPools().mines()[0].active.empty());
    EXPECT_EQ(world.getMunitionPools().mines()[0].idle, (std::vector<Mine*>{laid}));
    EXPECT_TRUE(laid->isRemoved());
    EXPECT_EQ(count("deleted laid"), 0u);
    EXPECT_TRUE(world.getAttachments().empty());
    EXPECT_EQ(count("deleted hanging"), 1u);

    // Removed once, never again: the next frame neither updates nor notifies them.
    parts.gameState.calls.clear();
    world.update(0.1f);
    EXPECT_TRUE(parts.gameState.calls.empty());
    EXPECT_EQ(count("flying"), 0u);
    EXPECT_EQ(count("laid"), 0u);
}

// Attachments whose parent is the ship are removed before the ship, so none is left with a pointer
// to it. An attachment without a parent stays listed.
TEST_F(WorldFactoryTest, RemoveShipTakesItsAttachmentsFirst)
{
    auto* carrier = ship("carrier");
    carrier->setCountsAgainstUnitCap(true);
    world.getFleet().incrementShipCountOfClass(2);
    add<PhysicalAttachment>("pod", &world, "pod", "pod", carrier, identity, origin, nullptr, 0u);
    add<PhysicalAttachment>("loose", &world, "loose", "loose", nullptr, identity, origin, nullptr, 0u);

    world.removeShip(carrier);

    // This path reports a different notice from an ordinary removal, with the attachment before
    // its carrier.
    EXPECT_EQ(parts.gameState.calls, (std::vector<std::string>{"removedFromList pod", "removedFromList carrier"}));
    EXPECT_EQ(world.getAttachments().size(), 1u);
    EXPECT_TRUE(world.getShips().empty());
    EXPECT_EQ(world.getFleet().getShipCountOfClass(2), 1) << "the map takes the ship back; it is still the player's";
}

// The bulk removals select by a mark on the object, and the removal by pointer acts only on
// something the world lists.
TEST_F(WorldFactoryTest, PointerRemovalsAndBulkRemovalsTouchOnlyTheirOwnObjects)
{
    auto* bonus = add<Asteroid>("bonus", &world, "bonus", "bonus", identity, origin, nullptr);
    bonus->setOreBonus(true);
    auto* holder = add<Asteroid>("holder", &world, "holder", "holder", identity, origin, nullptr);
    holder->setOreBonus(true);
    // Both asteroids have the bonus mark, but this one holds another as an attached part. It is
    // spared, so the holder and the plain one make up the two that remain.
    holder->addAttachedObject(bonus);
    add<Asteroid>("plain", &world, "plain", "plain", identity, origin, nullptr);
    auto* made = add<Debris>("made", &world, "made", identity, origin, nullptr, 0u);
    made->markWorldCreated();
    add<Debris>("placed", &world, "placed", identity, origin, nullptr, 0u);

    world.removeBonusAsteroids();
    world.removeWorldDebris();

    EXPECT_EQ(world.getAsteroids().size(), 2u);
    EXPECT_EQ(count("deleted bonus"), 1u);
    EXPECT_EQ(world.getDebris().size(), 1u);
    EXPECT_EQ(count("deleted made"), 1u);

    // This station is on the stack and was not inserted. The world must look it up and leave it
    // untouched, since deleting it would be invalid.
    Station stray(&world, "stray", "stray", nullptr, nullptr, true, identity, origin, 0u);
    world.removeStation(&stray);
    EXPECT_FALSE(stray.isRemoved());
}

// An out-of-sector base is matched by the name of the asteroid base it was built for, here
// "Haven", and not by its log label. Those without a match in the given list are deleted.
TEST_F(WorldFactoryTest, UnlistedOutOfSectorBasesAreDropped)
{
    AsteroidBase haven(&world, "Haven", "Haven", nullptr, identity, origin, true, 0u);
    AsteroidBase rock(&world, "Rock", "Rock", nullptr, identity, origin, true, 0u);
    auto* kept = new Scripted<OutOfSectorBase>(log, "kept", &world, &haven);
    world.insertObject(kept);
    world.insertObject(new Scripted<OutOfSectorBase>(log, "dropped", &world, &rock));

    world.dropUnlistedOutOfSectorBases({"Haven"});

    EXPECT_EQ(world.getOutOfSectorBases(), (std::vector<OutOfSectorBase*>{kept}));
    EXPECT_EQ(count("deleted dropped"), 1u);
}

// The quiet way only marks the attachment as finished, so it ends without dying. The other way
// also starts it dying. No frame runs between the calls, so the attachment is still there for the
// second one.
TEST_F(WorldFactoryTest, DestroyingAttachmentsQuietlyOrNot)
{
    auto* parent = ship("parent");
    auto* quiet = add<PhysicalAttachment>("quiet", &world, "quiet", "quiet", parent, identity, origin, nullptr, 0u);
    world.destroyAttachmentsOf(parent, true);
    EXPECT_TRUE(quiet->isFinished());
    EXPECT_FALSE(quiet->isDying());
    world.destroyAttachmentsOf(parent, false);
    EXPECT_TRUE(quiet->isDying());
}

} // namespace
