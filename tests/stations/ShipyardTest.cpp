/*
 * Checks how a Shipyard queues, pays for, builds, saves and rallies ships. An order moves from the
 * queue or the repeat queue into a running job once update finds a free build line, enough in the
 * base and, on the player's side, room under the class cap; a later update returns the finished
 * definition. The price is taken at the start and given back if the job is cancelled or the yard
 * deleted. Yards made in one case share one base and one fleet, so amounts and ship counts carry
 * over between them. The rally cases add a home with a size and real ships, and check the slots
 * and orders given out.
 */
#include "stations/Shipyard.h"
#include "ai/AINodeType.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "objects/PhysicalObject.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "stations/Base.h"
#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"
#include "world/WorldFactory.h"

#include <OgreManualObject.h>
#include <OgreMeshManager.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Ships of three classes with their build times and costs, a base that can pay for a few of them, and a
// station and an asteroid base as homes.
class ShipyardTest : public ::testing::Test
{
protected:
    // The fleet keeps its caps and counts under these numbers, which have to agree with the class
    // texts fighter and corvette in the ship records.
    static constexpr int fighterClass = 2;
    static constexpr int corvetteClass = 4;

    // Members are destroyed in reverse order, so Ogre and the library, declared before the world,
    // outlive the world that uses them.
    HeadlessOgre ogre;
    DataLibrary library;
    std::unique_ptr<WorldFactory> world;
    Base base{"base"};
    Faction player{nullptr, 0, hashString("player")};
    Faction pirates{nullptr, 8, hashString("pirates")};
    // The two homes differ in their object type, which decides how many build lines a yard has:
    // one for a station, two for an asteroid base. Neither needs a world or a definition for the
    // build cases.
    PhysicalObject station{
        nullptr, "yard", "Yard", ObjectType::Station, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY};
    PhysicalObject rock{
        nullptr, "rock", "Rock", ObjectType::AsteroidBase, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY};

    void SetUp() override
    {
        addShip("wasp", "fighter", 2, 100);
        addShip("guard", "corvette", 3, 300);
        addShip("hauler", "transport", 1, 50);
        addShip("instant", "fighter", 0, 10);
        world =
            std::make_unique<WorldFactory>(ogre.sceneManager(), ogre.sceneManager(),
                                           platform::ParticleSystemManager::getSingleton(), nullptr, nullptr, &library);
        base.setCrewCapacity(1000);
        // The later checks on payment and refund count from these 1000 energy and 1000 ore.
        base.addResources(1000, 0, 1000, 100);
        // The player's side, which owns no base here, may have a few fighters and corvettes (a reward's bonus).
        world->getFleet().addShipCapBonus(fighterClass, 5);
        // Transports get no bonus, so on the player's side a hauler can be queued but not started.
        world->getFleet().addShipCapBonus(corvetteClass, 5);
    }

    // Energy and crew are the same for all ships added here, so they differ just in class, build
    // time and ore.
    void addShip(const std::string& id, const std::string& shipClass, float buildTime, int ore)
    {
        library.ships.push_back(makeRecord<Ship_LibraryObject>(
            "<objectID attr1=\"" + id + "\"/><name attr1=\"" + id + " name\"/><shipClass attr1=\"" + shipClass +
            "\"/><buildTime attr1=\"" + std::to_string(buildTime) + "\"/><ore attr1=\"" + std::to_string(ore) +
            "\"/><energy attr1=\"10\"/><crew attr1=\"1\"/>"));
    }
    const Ship_LibraryObject* ship(const std::string& id) { return library.getShip(hashString(id)); }

    // The side defaults to the pirates, for whom the player's caps do not count; pass the player
    // to have caps and ship counts apply. The yard works with the home, the base and the world it
    // is given and refunds into the base when it is deleted, so it has to go before them.
    std::unique_ptr<Shipyard> makeYard(PhysicalObject* home, const Faction* side = nullptr)
    {
        std::vector<std::uint32_t> ids;
        for (const char* id : {"wasp", "guard", "hauler", "instant", "missing"})
            ids.push_back(hashString(id));
        return std::make_unique<Shipyard>(home, &base, world.get(), side ? side : &pirates, 4, ids, "Yard");
    }

    // The ids of the ships finished over that many frames.
    static std::vector<std::string> finished(Shipyard& yard, int frames, float dt = 0.5f)
    {
        std::vector<std::string> ids;
        for (int i = 0; i < frames; ++i)
            if (const Ship_LibraryObject* done = yard.update(dt))
                ids.push_back(done->objectID);
        return ids;
    }
};

TEST_F(ShipyardTest, UnknownIdsAreSkipped)
{
    // Five ids are passed in and one of them has no record in the library, which leaves four.
    EXPECT_EQ(makeYard(&station)->getBuildableShips().size(), 4u);
}

TEST_F(ShipyardTest, StationBuildsOneShipAtATimeAndPaysWhenItStarts)
{
    auto yard = makeYard(&station);
    ASSERT_TRUE(yard->addToQueue(ship("wasp"), false));
    ASSERT_TRUE(yard->addToQueue(ship("guard"), false));
    // This update starts the wasp and takes its 100 ore. The guard's 300 stay in the base until
    // its own job starts.
    yard->update(0.5f);
    ASSERT_EQ(yard->getJobs().size(), 1u);
    EXPECT_EQ(base.getResource(Base::Ore), 900) << "only the first is paid";
    // With the update above these make five of 0.5 s, enough for the wasp's 2 s. The guard does
    // not start in any of them, not even in the one that finishes the wasp.
    EXPECT_EQ(finished(*yard, 4), (std::vector<std::string>{"wasp"}));
    EXPECT_EQ(base.getResource(Base::Ore), 900) << "the second waits for the first to finish";
    yard->update(0.5f);
    EXPECT_EQ(base.getResource(Base::Ore), 600);
    EXPECT_EQ(finished(*yard, 10), (std::vector<std::string>{"guard"}));
    EXPECT_EQ(yard->getBuiltCount(), 2);
    EXPECT_TRUE(yard->isIdle());
}

TEST_F(ShipyardTest, UnaffordableShipBlocksItsLine)
{
    auto yard = makeYard(&station);
    int ore = 1000;
    base.takeResource(Base::Ore, ore);
    yard->addToQueue(ship("guard"), false);
    yard->addToQueue(ship("hauler"), false);
    // 100 ore would pay for the hauler at 50 but not for the guard at 300 ahead of it. A ship that
    // cannot be paid for keeps its place and stops what is behind it, and nothing is taken in
    // part.
    base.addResources(0, 0, 100, 0);
    EXPECT_TRUE(finished(*yard, 20).empty());
    EXPECT_EQ(yard->getQueue().size(), 2u);
    EXPECT_EQ(base.getResource(Base::Ore), 100);
}

TEST_F(ShipyardTest, AsteroidBaseRunsAFighterAndANonFighterLine)
{
    auto yard = makeYard(&rock);
    yard->addToQueue(ship("guard"), false);
    yard->addToQueue(ship("wasp"), false);
    yard->addToQueue(ship("hauler"), false);
    // An update starts at most one job, and the fighter line is served first, so the wasp
    // overtakes the guard queued before it.
    yard->update(0.1f);
    ASSERT_EQ(yard->getJobs().size(), 1u);
    EXPECT_EQ(yard->getJobs()[0].definition, ship("wasp")) << "the fighter starts first, alone";
    yard->update(0.1f);
    ASSERT_EQ(yard->getJobs().size(), 2u);
    EXPECT_EQ(yard->getJobs()[1].definition, ship("guard"));
    yard->update(0.1f);
    EXPECT_EQ(yard->getJobs().size(), 2u) << "at most one job per line";
    EXPECT_EQ(yard->getQueue(), (std::vector<const Ship_LibraryObject*>{ship("hauler")}));

    // The first yard still has its jobs. After 100 + 300 ore for those and 300 for this guard, 300
    // are left, so the hauler at 50 waits for the line and not for ore.
    auto freighters = makeYard(&rock);
    freighters->addToQueue(ship("guard"), false);
    freighters->addToQueue(ship("hauler"), false);
    freighters->update(0.1f);
    freighters->update(0.1f);
    EXPECT_EQ(freighters->getJobs().size(), 1u) << "two non-fighters never run side by side";
}

TEST_F(ShipyardTest, RepeatQueueRotatesThroughItsEntries)
{
    auto yard = makeYard(&station);
    ASSERT_TRUE(yard->addToRepeatQueue(ship("hauler")));
    ASSERT_TRUE(yard->addToRepeatQueue(ship("wasp")));
    EXPECT_FALSE(yard->addToRepeatQueue(ship("wasp"))) << "no duplicates";
    // The hauler coming up again after the wasp shows that the rotation returns to its first
    // entry.
    EXPECT_EQ(finished(*yard, 16), (std::vector<std::string>{"hauler", "wasp", "hauler"}));
    EXPECT_EQ(yard->getRepeatQueue().size(), 2u) << "repeat orders are never used up";
}

// A build time of 0 must not hand out a ship in an update of length 0; the first update in which
// time passes finishes it, even if the order was only just queued.
TEST_F(ShipyardTest, ZeroBuildTimeFinishesInItsFirstUpdateOnlyWithTimePassing)
{
    auto still = makeYard(&station);
    still->addToQueue(ship("instant"), false);
    EXPECT_EQ(still->update(0), nullptr);
    EXPECT_EQ(still->update(0.1f), ship("instant"));

    auto moving = makeYard(&station);
    moving->addToQueue(ship("instant"), false);
    EXPECT_EQ(moving->update(0.1f), ship("instant"));
}

TEST_F(ShipyardTest, RemovingAndCancellingRefundsEachJobOnce)
{
    auto yard = makeYard(&rock, &player);
    yard->addToQueue(ship("wasp"), false);
    yard->addToQueue(ship("guard"), false);
    yard->update(0.1f);
    yard->update(0.1f);
    ASSERT_EQ(yard->getJobs().size(), 2u);
    // A job counts as a ship of its class from its start, so ships still being built already use
    // up room under the cap.
    EXPECT_EQ(world->getFleet().getShipCountOfClass(2), 1);
    EXPECT_EQ(world->getFleet().getShipCountOfClass(4), 1);
    // Adding does not look at the cap: there is no room for a transport, yet the order is taken.
    // The cap is checked when a job is about to start.
    yard->addToQueue(ship("hauler"), false);
    yard->addToRepeatQueue(ship("hauler"));

    yard->removeLast();
    EXPECT_TRUE(yard->getRepeatQueue().empty()) << "the repeat entry goes first";
    EXPECT_EQ(yard->getQueue().size(), 1u);
    // This cancels the running jobs as well: 100 + 300 ore and twice 10 energy come back, and both
    // class counts return to 0. The list of buildable ships is not touched.
    yard->clearQueues();
    EXPECT_TRUE(yard->isIdle());
    EXPECT_EQ(base.getResource(Base::Ore), 1000);
    EXPECT_EQ(base.getResource(Base::Energy), 1000);
    EXPECT_EQ(world->getFleet().getShipCountOfClass(2), 0);
    EXPECT_EQ(world->getFleet().getShipCountOfClass(4), 0);
    EXPECT_EQ(yard->getBuildableShips().size(), 4u);
    // Without a job this must change nothing, or the base would gain ore that was never paid.
    yard->cancelLastJob();
    EXPECT_EQ(base.getResource(Base::Ore), 1000) << "nothing left to refund";
}

TEST_F(ShipyardTest, DeletingAYardRefundsItsRunningJob)
{
    auto yard = makeYard(&station);
    yard->addToQueue(ship("guard"), false);
    yard->update(0.1f);
    ASSERT_EQ(base.getResource(Base::Ore), 700);
    // Deleting the yard gives the guard's 300 ore back, from 700 to 1000, which requires the base
    // to be still alive at that moment.
    yard.reset();
    EXPECT_EQ(base.getResource(Base::Ore), 1000);
}

TEST_F(ShipyardTest, AddingRules)
{
    auto yard = makeYard(&station);
    EXPECT_FALSE(yard->addToQueue(nullptr, false));
    // With true as the second argument a ship that is already queued is refused; with false it may
    // be queued again.
    EXPECT_TRUE(yard->addToQueue(ship("wasp"), true));
    EXPECT_FALSE(yard->addToQueue(ship("wasp"), true));
    EXPECT_TRUE(yard->addToQueue(ship("wasp"), false));

    library.ships.push_back(makeRecord<Ship_LibraryObject>(
        R"(<objectID attr1="big"/><shipClass attr1="destroyer"/><sizeShipClass attr1="destroyer"/>)"));
    library.ships.push_back(makeRecord<Ship_LibraryObject>(
        R"(<objectID attr1="bigOk"/><shipClass attr1="destroyer"/><bEveryShipyardOk attr1="1"/>)"));
    EXPECT_FALSE(yard->addToQueue(ship("big"), false)) << "not buildable";
    // Being on the buildable list is not enough. canBuild also holds the ship against the yard's
    // class, 4 here, and a record with bEveryShipyardOk set passes all the same.
    yard->addBuildableShip(ship("big"), true, false);
    yard->addBuildableShip(ship("bigOk"), true, false);
    EXPECT_FALSE(yard->canBuild(ship("big"))) << "above the yard's class";
    EXPECT_TRUE(yard->canBuild(ship("bigOk")));
    int energy = 0, ore = 0, crew = 0;
    // Two wasps are queued: 2 x 10 energy, 2 x 100 ore and 2 x 1 crew. No update has run, so none
    // of this has been paid yet.
    yard->sumQueueCosts(energy, ore, crew);
    EXPECT_EQ(energy, 20);
    EXPECT_EQ(ore, 200);
    EXPECT_EQ(crew, 2);
}

// Save and load.

std::string saved(const Shipyard& yard)
{
    std::ostringstream stream;
    yard.save(stream);
    return stream.str();
}

// load expects the element around the shipyard and looks for the shipyard inside it, hence the
// station wrapper. The document ends with this function, so the yard must have taken over all it
// needs by the time load returns.
void loadText(Shipyard& yard, const std::string& text)
{
    XmlDocument document;
    document.parse("<station>" + text + "</station>", "test save");
    yard.load(document.document().first_node("station"));
}

TEST_F(ShipyardTest, EmptyYardWritesOnlyItsFrame)
{
    auto yard = makeYard(&station);
    std::string text = saved(*yard);
    // Each key found is cut away with everything up to the end of its line. The keys therefore
    // have to be listed in the order they are written, and whatever follows the last one makes the
    // final check fail.
    for (const char* key : {"<shipyard>", "builtCount", "<rally>", "</rally>", "</shipyard>"}) {
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        text.erase(0, text.find('\n', at) + 1);
    }
    EXPECT_EQ(text, "");
}

TEST_F(ShipyardTest, SavedYardReadsBackTheSame)
{
    auto yard = makeYard(&rock, &player);
    library.ships.push_back(makeRecord<Ship_LibraryObject>(R"(<objectID attr1="special"/>)"));
    // makeYard does not list this ship, so the copy can learn of it from the saved text alone. It
    // has to be buildable again before the repeat queue is read, since repeat entries that cannot
    // be built are dropped.
    yard->addBuildableShip(ship("special"), false, true);
    yard->addToQueue(ship("wasp"), false);
    yard->addToQueue(ship("guard"), false);
    yard->update(0.5f);
    yard->update(0.5f);
    // The guard started in the second update and is at most 1.5 s into its 3 s, so the text holds
    // a job with a partly used timer.
    finished(*yard, 2);
    yard->addToQueue(ship("hauler"), false);
    yard->addToQueue(ship("hauler"), false);
    yard->addToRepeatQueue(ship("special"));
    yard->addToRepeatQueue(ship("wasp"));
    const std::string text = saved(*yard);

    auto copy = makeYard(&rock, &player);
    loadText(*copy, text);
    // Comparing the texts checks jobs, timers, queues and rally state in one go.
    EXPECT_EQ(saved(*copy), text);
    EXPECT_EQ(copy->getRepeatQueue().front(), ship("special")) << "a trigger ship's repeat order survives";
    // Both yards are alive and each has a guard under way, which makes 1 + 1.
    EXPECT_EQ(world->getFleet().getShipCountOfClass(4), 2) << "loaded jobs count against the cap again";
}

TEST_F(ShipyardTest, LoadingKeepsEveryLineToOneJobAndKeepsDefaults)
{
    // The element goes inside the shipyard element. The timers are those expected of the jobs that
    // are kept, in order, so their number is also the number of jobs.
    struct Case
    {
        const char* name;
        PhysicalObject* home;
        std::string element;
        std::vector<float> timers;
        int builtCount;
    };
    // 3.5 is longer than the guard's build time of 3, so the saved value cannot be mistaken for
    // the default. The wasp below has no timer and falls back on its build time of 2.
    const std::string job = "<shipBeingBuilt><shipID attr1=\"guard\"/><manufacturingTimer attr1=\"3.5\"/>"
                            "</shipBeingBuilt>";
    const std::string fighterJob = "<shipBeingBuilt><shipID attr1=\"wasp\"/></shipBeingBuilt>";
    const Case cases[] = {
        {"a saved timer wins over the build time", &station, job, {3.5f}, 7},
        {"a second job on one line is dropped", &station, job + job, {3.5f}, 7},
        {"one job per line of a base", &rock, job + fighterJob + job, {3.5f, 2.0f}, 7},
        {"an unknown ship is skipped", &station, "<shipBeingBuilt><shipID attr1=\"gone\"/></shipBeingBuilt>", {}, 7},
        {"older saves name the job directly",
         &station,
         "<shipID attr1=\"guard\"/><manufacturingTimer attr1=\"1.25\"/>",
         {1.25f},
         7},
        {"the count is never negative", &station, "<builtCount attr1=\"-3\"/>", {}, 0},
    };
    for (const Case& c : cases) {
        // Read anew for each case, because a yard deleted at the end of a round may pay its jobs
        // back into this same base.
        const int ore = base.getResource(Base::Ore);
        auto yard = makeYard(c.home);
        // The first load sets the count to 7. Where the second text has no builtCount, a count
        // that is still 7 shows that a missing element leaves the value alone.
        loadText(*yard, "<shipyard><builtCount attr1=\"7\"/></shipyard>");
        loadText(*yard, "<shipyard>" + c.element + "</shipyard>");
        std::vector<float> timers;
        for (const Shipyard::BuildJob& loaded : yard->getJobs())
            timers.push_back(loaded.manufacturingTimer);
        // Comparing floats for equality works here because 3.5, 2 and 1.25 all have exact binary
        // forms.
        EXPECT_EQ(timers, c.timers) << c.name;
        EXPECT_EQ(yard->getBuiltCount(), c.builtCount) << c.name;
        EXPECT_EQ(base.getResource(Base::Ore), ore) << c.name << ": loaded jobs are not paid again";
        yard.reset();
    }
}

TEST_F(ShipyardTest, LoadedRepeatEntriesMustBeBuildableButQueueEntriesStay)
{
    library.ships.push_back(makeRecord<Ship_LibraryObject>(R"(<objectID attr1="retired"/>)"));
    auto yard = makeYard(&station);
    // The retired ship is in the library but not on the yard's list. The queue keeps it, and keeps
    // the wasp twice, while the repeat queue drops it.
    loadText(*yard, "<shipyard><queue><shipID attr1=\"retired\"/><shipID attr1=\"wasp\"/><shipID attr1=\"wasp\"/>"
                    "</queue><repeatQueue><shipID attr1=\"retired\"/><shipID attr1=\"wasp\"/></repeatQueue>"
                    "</shipyard>");
    EXPECT_EQ(yard->getQueue(), (std::vector<const Ship_LibraryObject*>{ship("retired"), ship("wasp"), ship("wasp")}));
    EXPECT_EQ(yard->getRepeatQueue(), (std::vector<const Ship_LibraryObject*>{ship("wasp")}));
}

// Rally.

// A box 10 units wide along x, 2 high and 2 deep, for the ships and the rally home.
void rallyBoxMesh()
{
    // The box may still be there from an earlier case, and a second mesh under the same name would
    // clash with it.
    if (Ogre::MeshManager::getSingleton().resourceExists("unitCube.mesh"))
        return;
    Ogre::ManualObject box("rally box builder");
    box.begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    // The three lowest bits of i pick the side on x, y and z: corner 5, binary 101, lies at (5,
    // -1, 1).
    for (int i = 0; i < 8; ++i)
        box.position((i & 1) ? 5.0f : -5.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    // Two triangles for each of the six sides, as indexes into the corners above.
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& f : faces)
        box.triangle(f[0], f[1], f[2]);
    box.end();
    box.convertToMesh("unitCube.mesh");
}

// A home 10 units wide at (100, 0, 0), turned so that its x axis points along world -z.
class RallyTest : public ShipyardTest
{
protected:
    void SetUp() override
    {
        // Ogre widens the bounds of a mesh by this factor. With 0 the box measures exactly 10
        // units, which the expected slot positions rest on, so it has to be set before the mesh is
        // built.
        Ogre::MeshManager::getSingleton().setBoundsPaddingFactor(0);
        rallyBoxMesh();
        ShipyardTest::SetUp();
        // Unlike the homes of the build cases, this one is made with the world and a definition,
        // so it has a width from which the slots are spaced.
        hub = std::make_unique<PhysicalObject>(world.get(), "hub", "Hub", ObjectType::Station, hubDefinition.get(),
                                               Ogre::Vector3(100, 0, 0),
                                               Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
        yard = makeYard(hub.get(), &player);
    }
    void TearDown() override
    {
        // The ships' orders point at the home, and the home's body lies in the world's physics: the ships go
        // first, then the home, then the world.
        yard.reset();
        world->clearAll();
        hub.reset();
        world.reset();
    }

    // Puts a finished ship straight into the world and sends it to rally, without queue, payment
    // or build time. Nothing here deletes it; it stays in the world until that is cleared.
    Ship* launch(const std::string& name, const std::string& id = "guard")
    {
        auto* ship = new Ship(world.get(), name, name, library.getShip(hashString(id)), false,
                              Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
        world->insertObject(ship);
        yard->sendToRally(ship);
        return ship;
    }
    // A failed ASSERT leaves this helper and not the case that called it. It stands before the
    // loop so that no slot is read that does not exist.
    void expectSlotsAt(const std::vector<Ogre::Vector3>& expected, const char* why = "") const
    {
        ASSERT_EQ(yard->getRallySlots().size(), expected.size()) << why;
        for (size_t i = 0; i < expected.size(); ++i) {
            const Ogre::Vector3& at = yard->getRallySlots()[i].position;
            EXPECT_TRUE(at.positionEquals(expected[i], 1e-3f)) << why << " slot " << i << ": " << at;
        }
    }
    static int orderOf(const Ship* ship) { return ship->getCurrentOrderType(); }

    std::unique_ptr<Station_LibraryObject> hubDefinition = makeRecord<Station_LibraryObject>("");
    std::unique_ptr<PhysicalObject> hub;
    std::unique_ptr<Shipyard> yard;
};

// Cast once here, because orderOf answers a plain int.
constexpr int rallyOrder = static_cast<int>(AINodeType::Rally);

TEST_F(RallyTest, ShipsLineUpBesideTheHomeAndFightersPatrolIt)
{
    const Ship* first = launch("first");
    launch("second");
    launch("third");
    const Ship* fighter = launch("fighter", "wasp");
    // The home's x axis points along -z. The first slot is 1.25 x 10 = 12.5 units out, and each
    // further one 1.1 x (10 + 10) = 22 more: 34.5, then 56.5. The fighter patrols the home and
    // takes no slot.
    expectSlotsAt({Ogre::Vector3(100, 0, -12.5f), Ogre::Vector3(100, 0, -34.5f), Ogre::Vector3(100, 0, -56.5f)},
                  "1.25 home widths along the home's x, then 1.1 times two ships' widths apart");
    EXPECT_EQ(orderOf(first), rallyOrder);
    EXPECT_EQ(orderOf(fighter), static_cast<int>(AINodeType::PatrolObject));
}

TEST_F(RallyTest, NewRallyPointFansTheRallyingShipsOutAroundIt)
{
    Ship* ships[] = {launch("a"), launch("b"), launch("c")};
    yard->setRallyPoint(Ogre::Vector3(0, 0, 500));
    // A new point moves the slots already given out as well. In order of launch they get the
    // offsets 0, -50 and +50 from z 500, and each ship keeps its slot number.
    expectSlotsAt({Ogre::Vector3(0, 0, 500), Ogre::Vector3(0, 0, 450), Ogre::Vector3(0, 0, 550)});
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(yard->getRallySlots()[i].ship, ships[i]);
    launch("d");
    launch("e");
    // Slots added later get the offsets +50 and -100: the fourth ship shares 550 with the third,
    // and the fifth goes to 400.
    expectSlotsAt({Ogre::Vector3(0, 0, 500), Ogre::Vector3(0, 0, 450), Ogre::Vector3(0, 0, 550),
                   Ogre::Vector3(0, 0, 550), Ogre::Vector3(0, 0, 400)},
                  "the third and fourth new slots share -50");
}

TEST_F(RallyTest, RallyShipAndRemovals)
{
    Ship* leader = launch("leader");
    Ship* gone = launch("gone");
    yard->setRallyPoint(Ogre::Vector3(0, 0, 500));
    // A rally ship takes the place of the rally point, and from then on the target is where that
    // ship is. Ships launched now get an order other than Rally.
    yard->setRallyShip(leader);
    EXPECT_FALSE(yard->hasRallyPoint());
    EXPECT_EQ(yard->getRallySlots().size(), 2u) << "slots stay when a rally ship is set";
    EXPECT_EQ(yard->getRallyTarget(), leader->getPosition());
    EXPECT_NE(orderOf(launch("follower")), rallyOrder);

    // Just the yard is told here; both ships are still in the world. It has to drop each of them
    // from its slot and the leader as rally ship too, while the slots themselves remain.
    yard->onObjectRemoved(gone);
    yard->onObjectRemoved(leader);
    EXPECT_FALSE(yard->hasRallyShip());
    EXPECT_EQ(yard->getRallySlots()[0].ship, nullptr);
    EXPECT_EQ(yard->getRallySlots()[1].ship, nullptr);
    // The first free slot is filled before a new one is added.
    const Ship* next = launch("next");
    EXPECT_EQ(yard->getRallySlots()[0].ship, next) << "the freed slot is used again";
}

TEST_F(RallyTest, HomelessYardLetsShipsPatrolWhereTheyAre)
{
    // Without a home there is nothing to line up beside, so the ship is told to patrol its own
    // position and no slot is made.
    auto homeless = makeYard(nullptr, &player);
    auto* ship = new Ship(world.get(), "lost", "lost", library.getShip(hashString("guard")), false,
                          Ogre::Quaternion::IDENTITY, Ogre::Vector3(7, 0, 0), hashString("player"));
    world->insertObject(ship);
    homeless->sendToRally(ship);
    EXPECT_EQ(orderOf(ship), static_cast<int>(AINodeType::PatrolPosition));
    EXPECT_TRUE(homeless->getRallySlots().empty());
}

TEST_F(RallyTest, RallyStateReadsBackWithMissingShipsAsFreeSlots)
{
    launch("kept");
    Ship* leaving = launch("leaving");
    yard->setRallyPoint(Ogre::Vector3(0, 0, 500));
    // Saved while both ships exist, so the text still refers to one that will be gone when it is
    // loaded.
    const std::string text = saved(*yard);
    EXPECT_NE(text.find("<baseRallyPoint"), std::string::npos) << text;

    auto copy = makeYard(hub.get(), &player);
    // The yard has to let go of the ship before the world removes it, or its slot would go on
    // pointing at it.
    yard->onObjectRemoved(leaving);
    world->removeObject(leaving, true, true);
    loadText(*copy, text);
    EXPECT_TRUE(copy->hasRallyPoint());
    EXPECT_TRUE(copy->getRallyPoint().positionEquals(Ogre::Vector3(0, 0, 500)));
    ASSERT_EQ(copy->getRallySlots().size(), 2u);
    // The loaded slot is tied again to the ship of that name in the world. The slot of the missing
    // ship stays in the list, empty but with its place at 450, so a later ship can take it.
    EXPECT_EQ(copy->getRallySlots()[0].ship, world->getQueries().findShipByName("kept"));
    EXPECT_EQ(copy->getRallySlots()[1].ship, nullptr);
    EXPECT_TRUE(copy->getRallySlots()[1].position.positionEquals(Ogre::Vector3(0, 0, 450), 1e-3f));
}

} // namespace

TEST_F(ShipyardTest, OnThePlayersSideAClassAtItsCapIsPassedOver)
{
    // The five fighters allowed are out: the corvette queued behind the fighter moves up and starts.
    for (int i = 0; i < 5; ++i)
        world->getFleet().incrementShipCountOfClass(fighterClass);
    auto yard = makeYard(&station, &player);
    yard->addToQueue(ship("wasp"), false);
    yard->addToQueue(ship("guard"), false);
    yard->update(0.1f);
    ASSERT_EQ(yard->getJobs().size(), 1u);
    EXPECT_EQ(yard->getJobs()[0].definition, ship("guard"));
    // A class at its cap is stepped over, whereas a ship the base cannot pay for stops the ones
    // behind it.
    EXPECT_EQ(yard->getQueue(), (std::vector<const Ship_LibraryObject*>{ship("wasp")})) << "the fighter waits";
    EXPECT_EQ(world->getFleet().getShipCountOfClass(corvetteClass), 1);

    // A transport has no room at all (no base, no bonus): nothing starts, and nothing is paid.
    EXPECT_EQ(finished(*yard, 10), (std::vector<std::string>{"guard"}));
    // The wasp is still waiting at its cap; it is cleared away so that the hauler is the only
    // order left.
    yard->clearQueue();
    yard->addToQueue(ship("hauler"), false);
    const int ore = base.getResource(Base::Ore);
    EXPECT_TRUE(finished(*yard, 10).empty());
    EXPECT_EQ(base.getResource(Base::Ore), ore);

    // Another faction never looks at the player's caps.
    auto foreign = makeYard(&station);
    foreign->addToQueue(ship("hauler"), false);
    foreign->update(0.1f);
    EXPECT_EQ(foreign->getJobs().size(), 1u);
}
