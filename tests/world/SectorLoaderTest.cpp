/*
 * Loads small sector texts, and the sector files that come with the program, into a world on a
 * headless scene, then checks the objects and settings that result. Loading has two passes:
 * loadSector applies settings, makes objects and removes their elements from the document, and
 * finishSectorLoad later links targets by name and reads the remaining pod keys. The fixture fills
 * the library with one definition for each kind it needs, since an element naming an unknown
 * definition is skipped. Skipped elements and corrected numbers are collected in the loader, where
 * the tests read them. The last test covers how a distant sun follows the camera.
 */
#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/DustCloud_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "framework/FileHelpers.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/DistantSun.h"
#include "objects/DustCloud.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "stations/Station.h"
#include "support/TempFolder.h"
#include "weapons/Mine.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"

#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

namespace {

// Appends a record with its identifier and the matching hash, so that an element's objectID can
// find it. The list holds its records through smart pointers, so the returned pointer stays good
// when more records are added, and callers can fill in further fields through it.
template <class Record>
Record* define(DefinitionList<Record>& list, const std::string& id)
{
    list.push_back(makeRecord<Record>(""));
    Record* record = list.back().get();
    record->objectID = id;
    record->objectIDHash = hashString(id);
    record->collisionShape = 0;
    return record;
}

// Builds one object element as the loader expects it: the kind with "_Object" appended, then the
// identifier, the name and any extra children from "more". The arguments go in unescaped, so they
// must not contain quotes or angle brackets, apart from the ready-made elements in "more".
std::string element(const std::string& kind, const std::string& id, const std::string& name,
                    const std::string& more = "")
{
    return "<" + kind + R"(_Object><objectID v=")" + id + R"("/><name v=")" + name + R"("/>)" + more + "</" + kind +
           "_Object>";
}

class SectorLoaderTest : public ::testing::Test
{
protected:
    // Declared before the parts, which keep its address: members are destroyed in reverse order,
    // so the library is still there while the world is taken down.
    DataLibrary library;
    WorldFixtureParts parts{&library};
    WorldFactory& world = *parts.world;
    XmlDocument document;

    void SetUp() override
    {
        define(library.suns, "sol");
        define(library.ships, "wasp")->health = 200;
        define(library.asteroids, "rock")->health = 40;
        auto* pod = define(library.cargoPods, "orePod");
        pod->cargoBay.cargoBayType = 2;
        pod->cargoBay.maxAmount = 10;
        define(library.mines, "mine")->initialLife = 3;
        define(library.stations, "depot");
        library.dustClouds.push_back(makeRecord<DustCloud_LibraryObject>(""));
        // The hash alone is enough for the loader to find this definition; no identifier text is
        // set.
        library.dustClouds.back()->objectIDHash = hashString("dust");
    }

    // Parses into the fixture's document rather than a local one, because the elements must still
    // exist when a test calls finishSectorLoad after this returns.
    void load(const std::string& text)
    {
        document.parse(text, "test.xml");
        world.getLoader().loadSector(document.document(), "test.xml");
    }

    // Counts what the loader left at the top of the document. Object elements are taken out as
    // they are used and settings stay, so the count tells the two apart.
    int topLevelElements()
    {
        int count = 0;
        for (XmlNode* node = document.document().first_node(); node; node = node->next_sibling())
            ++count;
        return count;
    }
};

TEST_F(SectorLoaderTest, SettingsOnlyMakeAnEmptySectorLitByTheFallbackLight)
{
    load(R"(<mainAmbient r="0.5" g="0.25" b="0"/><lightPosition x="1" y="2" z="3"/><bHostileStart v="1"/>)");

    EXPECT_TRUE(world.getShips().empty());
    EXPECT_EQ(headless::scene()->getAmbientLight(), Ogre::ColourValue(0.5f, 0.25f, 0, 1));
    ASSERT_TRUE(world.getFallbackLights().exists());
    EXPECT_EQ(world.getFallbackLights().shipLight()->getParentSceneNode()->getPosition(), Ogre::Vector3(1, 2, 3));
    EXPECT_TRUE(world.getSettings().bHostileStart);
    EXPECT_EQ(world.getSettings().shipModeBackground, "Space/Blue_Space");
    EXPECT_EQ(topLevelElements(), 3);

    // Clearing must also work on a world that is already empty, hence the second call below.
    world.clearAll();
    EXPECT_FALSE(world.getFallbackLights().exists());
    world.clearAll();
}

TEST_F(SectorLoaderTest, DefaultsResetOnEveryLoadAndTheFallbackLightWaitsForSunLight)
{
    parts.overworld.sunLight = false;
    load(R"(<mainAmbient r="0.5" g="0.5" b="0.5"/><bMusic v="1"/>)");
    EXPECT_FALSE(world.getFallbackLights().exists());

    // The second sector sets only the dust system. Ambient light must fall from 0.5 back to the
    // default 0.175 and music back to off; otherwise a sector would inherit whatever the one
    // before it had set.
    XmlDocument second;
    second.parse("<dustSystem v='x'/>");
    world.getLoader().loadSector(second.document());
    EXPECT_EQ(world.getSettings().mainAmbient, Ogre::Vector3(0.175f, 0.175f, 0.175f));
    EXPECT_FALSE(world.getSettings().bMusic);
    EXPECT_EQ(world.getSettings().dustSystem, "x");
}

TEST_F(SectorLoaderTest, TheSectorMusicStartsOnlyWhenTheSectorAsksForIt)
{
    // Picks the recorded calls that begin with "music". Comparing rfind at position 0 with 0 is a
    // prefix test, so a call with the word further in is not counted.
    const auto musicCalls = [this] {
        std::vector<std::string> music;
        for (const std::string& call : parts.gameState.calls)
            if (call.rfind("music", 0) == 0)
                music.push_back(call);
        return music;
    };
    // Both a missing setting and an explicit 0 must stay silent. The empty text also shows that a
    // sector without any element loads.
    for (const char* quiet : {"", R"(<bMusic v="0"/>)"}) {
        load(quiet);
        EXPECT_TRUE(musicCalls().empty()) << quiet;
        world.clearAll();
    }
    load(R"(<bMusic v="1"/>)");
    EXPECT_EQ(musicCalls(), (std::vector<std::string>{"music 1 0 5"}));
    world.clearAll();
}

// Stations wait for the bar at three tenths and ships for five; the loose objects come after six.
TEST_F(SectorLoaderTest, TheLoadingBarMovesOnBetweenTheObjectKinds)
{
    // The text lists asteroid, ship and station, yet the station is expected first in the log. The
    // kind decides when an object is made, and document order counts only within a kind.
    load(element("asteroid", "rock", "rock1") + element("ship", "wasp", "wasp1") +
         element("station", "depot", "depot1"));

    std::vector<std::string> steps;
    for (const std::string& call : parts.gameState.calls)
        if (call.rfind("bar", 0) == 0 || call.rfind("added", 0) == 0)
            steps.push_back(call);
    EXPECT_EQ(steps, (std::vector<std::string>{"bar 3", "added depot1", "bar 4", "bar 5", "added wasp1", "bar 6"}));
    world.clearAll();
}

TEST_F(SectorLoaderTest, ObjectsAreMadeInDocumentOrderAndTheirElementsRemoved)
{
    // A ship stands on either side of the sun, so the order of the two ships is checked across
    // another kind. The dust cloud has an empty name and must get a numbered one, and the sun
    // makes the fallback light unnecessary.
    load(element("ship", "wasp", "first") + element("sun", "sol", "sun") + element("ship", "wasp", "second") +
         element("dustCloud", "dust", "") + R"(<gravity x="0" y="-1" z="0"/>)");

    ASSERT_EQ(world.getShips().size(), 2u);
    EXPECT_EQ(world.getShips()[0]->getName(), "first");
    EXPECT_EQ(world.getShips()[1]->getName(), "second");
    EXPECT_EQ(world.getSuns().size(), 1u);
    ASSERT_EQ(world.getDustClouds().size(), 1u);
    EXPECT_EQ(world.getDustClouds()[0]->getName(), "dust cloud0");
    EXPECT_FALSE(world.getFallbackLights().exists());
    EXPECT_EQ(topLevelElements(), 1); // the gravity setting stays
    EXPECT_TRUE(world.getLoader().getSkipped().empty());
}

TEST_F(SectorLoaderTest, HealthAsPercentBelowOneScalesTheFullHealth)
{
    // With a full health of 200, 0.5 gives 100 and 0 gives 0. From 1.0 upwards the full value is
    // kept, so 1.1 gives 200 and not 220.
    const struct
    {
        const char* percent;
        float health;
    } cases[] = {{"0.5", 100}, {"1.0", 200}, {"1.1", 200}, {"0", 0}};
    std::string text;
    // The percentage doubles as the ship's name, and the ships come out in case order, so index i
    // below belongs to case i.
    for (const auto& c : cases)
        text += element("ship", "wasp", c.percent, std::string(R"(<healthAsPercent v=")") + c.percent + R"("/>)");
    load(text);

    ASSERT_EQ(world.getShips().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(world.getShips()[i]->getHealth(), cases[i].health) << cases[i].percent;
}

// A loaded ship flies itself unless it is the player's; "bAIActive" overrides either way.
TEST_F(SectorLoaderTest, ShipsFlyThemselvesUnlessThePlayersOrTheirElementSaysOtherwise)
{
    const struct
    {
        const char* children;
        bool aiActive;
    } cases[] = {
        {"", true},
        {R"(<bPlayerShip v="1"/>)", false},
        {R"(<bAIActive v="0"/>)", false},
        {R"(<bPlayerShip v="1"/><bAIActive v="1"/>)", true},
    };
    std::string text;
    // The ships share one sector, so a flag that leaked from one element to the next would show up
    // as a wrong value in a later case.
    for (size_t i = 0; i < std::size(cases); ++i)
        text += element("ship", "wasp", "ship" + std::to_string(i), cases[i].children);
    load(text);

    ASSERT_EQ(world.getShips().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(world.getShips()[i]->isAIActive(), cases[i].aiActive) << cases[i].children;
}

TEST_F(SectorLoaderTest, UnknownDefinitionsAreSkippedAndLoggedOnceWithFileAndIdentifier)
{
    // The same unknown identifier appears twice but leaves one entry, which keeps a sector with
    // many such elements from flooding the list. A known ship comes last to show that skipping
    // does not end the load.
    load(element("ship", "ghost", "a") + element("ship", "ghost", "b") + element("asteroid", "nope", "c") +
         element("ship", "wasp", "real"));

    ASSERT_EQ(world.getShips().size(), 1u);
    EXPECT_EQ(world.getShips()[0]->getName(), "real");
    EXPECT_EQ(world.getLoader().getSkipped(),
              (std::vector<std::string>{"test.xml: ship_Object \"ghost\"", "test.xml: asteroid_Object \"nope\""}));
}

// Engine names are made from object names: a name taken already gets a unique one, and keeps showing the
// file's name.
TEST_F(SectorLoaderTest, ARepeatedNameIsMadeUniqueAndStillShown)
{
    // The clash is tested within a kind and across kinds, because ships and asteroids share one
    // set of names. The last ship brings its own displayName, which must win over the name in the
    // file.
    load(element("ship", "wasp", "twin") + element("ship", "wasp", "twin") + element("asteroid", "rock", "twin") +
         element("ship", "wasp", "twin", R"(<displayName v="Shown"/>)"));

    ASSERT_EQ(world.getShips().size(), 3u);
    ASSERT_EQ(world.getAsteroids().size(), 1u);
    std::set<std::string> names{world.getShips()[0]->getName(), world.getShips()[1]->getName(),
                                world.getShips()[2]->getName(), world.getAsteroids()[0]->getName()};
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(world.getShips()[0]->getName(), "twin");
    EXPECT_EQ(world.getShips()[1]->getDisplayName(), "twin");
    EXPECT_EQ(world.getAsteroids()[0]->getDisplayName(), "twin");
    EXPECT_EQ(world.getShips()[2]->getDisplayName(), "Shown");
    // The first holder keeps the plain name, so a lookup by the file's name finds that ship and
    // not one of the renamed ones.
    EXPECT_EQ(world.getQueries().findObjectByName("twin"), world.getShips()[0]);
    // A few frames are run so that a name clash during updates would also surface here.
    for (int frame = 0; frame < 3; ++frame)
        world.update(1.0f / 60);
}

// Numbers the engine cannot take are clamped, each change naming the file and the element.
TEST_F(SectorLoaderTest, NumbersTheEngineCannotTakeAreRefusedOrClampedNamingFileAndElement)
{
    const float far = SectorValueCheck::maxCoordinate;
    // Each case gives the extra children, the position expected afterwards and the correction that
    // must be recorded; a null change means that none may be. Clamping works on each axis and
    // keeps the sign: 1e30 becomes far, -3e38 becomes -far, and the 5 beside them is untouched. A
    // quaternion of four zeros has no length and cannot be normalised, so the identity replaces
    // it. The velocity of 3e38 still fits a float, but its square does not, so a plain length
    // calculation would overflow.
    const struct
    {
        const char* children;
        bool made;
        Ogre::Vector3 position;
        const char* change;
    } cases[] = {
        // The reader takes no "nan" or "inf": such text reads as 0.
        {R"(<position x="nan" y="inf" z="7"/>)", true, {0, 0, 7}, nullptr},
        {R"(<position x="1e30" y="-3e38" z="5"/>)", true, {far, -far, 5}, "position beyond the sector, clamped"},
        {R"(<orientation w="0" x="0" y="0" z="0"/>)", true, Ogre::Vector3::ZERO,
         "orientation is not a rotation, identity used"},
        {R"(<healthAsPercent v="-3"/>)", true, Ogre::Vector3::ZERO, "health below zero, clamped"},
        {R"(<linearVelocity x="3e38" y="3e38" z="0"/>)", true, Ogre::Vector3::ZERO,
         "linearVelocity too large, clamped"},
        {R"(<angularVelocity x="0" y="1e9" z="0"/>)", true, Ogre::Vector3::ZERO, "angularVelocity too large, clamped"},
        {R"(<position x="12" y="0" z="-7"/>)", true, {12, 0, -7}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.children);
        // Every case makes a ship named "probe" and expects it to be the only one, so the ship of
        // the case before has to go first.
        world.clearAll();
        XmlDocument one;
        one.parse(element("ship", "wasp", "probe", c.children), "odd.xml");
        // A new loader for every case starts with an empty list of corrections, which allows the
        // exact comparison below.
        SectorLoader loader(world, &library, nullptr);
        loader.loadSector(one.document(), "odd.xml");
        ASSERT_EQ(world.getShips().size(), c.made ? 1u : 0u);
        if (c.change)
            EXPECT_EQ(loader.getCorrections(),
                      std::vector<std::string>{std::string("odd.xml: ship_Object \"probe\": ") + c.change});
        else
            EXPECT_TRUE(loader.getCorrections().empty());
        if (!c.made)
            continue;
        Ship* ship = world.getShips()[0];
        EXPECT_EQ(ship->getPosition(), c.position);
        EXPECT_TRUE(ship->getOrientation().Norm() > 0.99f);
        EXPECT_TRUE(std::isfinite(ship->getHealth()) && ship->getHealth() >= 0);
        // A vector scaled down to the limit can end up a little above it through rounding, so a
        // thousandth is allowed on top.
        EXPECT_LE(ship->getLinearVelocity().length(), SectorValueCheck::maxLinearSpeed * 1.001f);
        EXPECT_LE(ship->getAngularVelocity().length(), SectorValueCheck::maxAngularSpeed * 1.001f);
        // This loader is not the world's own, which the world tells of removed objects: the load is finished
        // before a step can remove the ship.
        loader.finishSectorLoad();
        world.update(1.0f / 60);
        // The ship may be gone after the step, for example when its health was clamped to 0, so
        // its position is read only if it is still there.
        if (!world.getShips().empty()) {
            EXPECT_TRUE(std::isfinite(world.getShips()[0]->getPosition().length()));
        }
    }
}

TEST_F(SectorLoaderTest, MinesLiveForeverUnlessTheElementLimitsThem)
{
    // The first mine has no life key and so gets no limit, although its definition gives an
    // initialLife of 3. The second turns the limit on with bNoLifeLimit 0.
    load(element("mine", "mine", "forever", R"(<faction v="pirates"/>)") +
         element("mine", "mine", "limited", R"(<bNoLifeLimit v="0"/>)"));

    // Both mines come from one definition and therefore share a single pool.
    ASSERT_EQ(world.getMunitionPools().mines().size(), 1u);
    const auto& active = world.getMunitionPools().mines()[0].active;
    ASSERT_EQ(active.size(), 2u);
    // A mine placed by the sector was laid by nobody, so it has no owner and takes its faction
    // from the element.
    EXPECT_EQ(active[0]->getOwner(), nullptr);
    EXPECT_EQ(active[0]->getFaction(), parts.overworld.pirates());
    // Four steps of one second pass the life of 3 seconds, so the limited mine has run out and one
    // mine is left.
    for (int frame = 0; frame < 4; ++frame)
        world.update(1.0f);
    ASSERT_EQ(world.getMunitionPools().mines()[0].active.size(), 1u);
    EXPECT_EQ(world.getMunitionPools().mines()[0].active[0]->getName(), active[0]->getName());
}

TEST_F(SectorLoaderTest, TheActiveCriticalAndWakeOnDamageFlagsReachEveryKind)
{
    const std::string flags = R"(<bActive v="0"/><bActivateOnDamage v="1"/><bCritical v="1"/>)";
    // The flags are read for five kinds of object, and the last asteroid goes without them to show
    // that critical is not the default.
    load(element("ship", "wasp", "ship", flags) + element("asteroid", "rock", "rock", flags) +
         element("station", "depot", "station", flags) + element("cargoPod", "orePod", "pod", flags) +
         element("sun", "sol", "sun", flags) + element("asteroid", "rock", "plain"));

    const std::vector<PhysicalObject*> flagged = {world.getShips()[0], world.getAsteroids()[0], world.getStations()[0],
                                                  world.getCargoPods()[0], world.getSuns()[0]};
    for (PhysicalObject* object : flagged) {
        SCOPED_TRACE(object->getName());
        EXPECT_FALSE(object->isActive());
        EXPECT_TRUE(object->isCritical());
        // One point of damage is enough to wake an object with bActivateOnDamage. The hit names no
        // source, so waking must not depend on knowing who fired.
        object->takeDamage(1, false, nullptr, object->getPosition(), Ogre::Quaternion::IDENTITY, nullptr,
                           WeaponType::Projectile);
        EXPECT_TRUE(object->isActive()) << "woken by the hit";
    }
    const PhysicalObject* plain = world.getAsteroids()[1];
    EXPECT_FALSE(plain->isCritical());
}

TEST_F(SectorLoaderTest, AStationSavedDuringItsBuildComesBackUnderConstructionAndAMinerAsAMiner)
{
    // The six stations separate the keys that count from those that do not. Only bBuiltFlag 0
    // leaves a station under construction; without the key it is built, and bBuilt is not read at
    // all. Likewise only bMiner 1 makes a mining platform. The two arrays below follow the order
    // of these elements.
    load(element("station", "depot", "placed") + element("station", "depot", "building", R"(<bBuiltFlag v="0"/>)") +
         element("station", "depot", "finished", R"(<bBuiltFlag v="1"/>)") +
         element("station", "depot", "other key", R"(<bBuilt v="0"/>)") +
         element("station", "depot", "ore mill", R"(<bMiner v="1"/>)") +
         element("station", "depot", "no mill", R"(<bMiner v="0"/>)"));

    const auto& stations = world.getStations();
    ASSERT_EQ(stations.size(), 6u);
    const bool built[] = {true, false, true, true, true, true};
    const bool miner[] = {false, false, false, false, true, false};
    for (std::size_t i = 0; i < stations.size(); ++i) {
        SCOPED_TRACE(stations[i]->getName());
        EXPECT_EQ(built[i], stations[i]->isBuilt());
        EXPECT_EQ(miner[i], stations[i]->isMiningPlatform());
    }
}

TEST_F(SectorLoaderTest, DistantSunScaleIsReadAsAnInteger)
{
    // The fraction is cut off, so 2.5 becomes 2. A distant sun also counts as a light source,
    // which is why no fallback light is expected below.
    load(element("distantSun", "sol", "", R"(<worldScale v="2.5"/>)"));
    ASSERT_EQ(world.getDistantSuns().size(), 1u);
    EXPECT_EQ(world.getDistantSuns()[0]->getScale(), 2);
    EXPECT_FALSE(world.getFallbackLights().exists());
}

TEST_F(SectorLoaderTest, TheFinishingPassLinksObjectsByNameAndReadsPodKeys)
{
    // The links run in both directions: the pod "sent" aims at a ship, and the ship "hauler" aims
    // at a pod. Ships are made before the loose objects, so a pod does not exist yet when the ship
    // that names it is made. That is why targets are resolved in the finishing pass. The target
    // "nobody" matches nothing and must end as null.
    load(element("cargoPod", "orePod", "loose", R"(<bFull v="1"/>)") +
         element("cargoPod", "orePod", "sent", R"(<target v="hauler"/><bDestroyIfEmpty v="1"/>)") +
         element("ship", "wasp", "hauler", R"(<target v="loose"/>)") +
         element("ship", "wasp", "idle", R"(<target v="nobody"/>)"));
    const auto& pods = world.getCargoPods();
    ASSERT_EQ(pods.size(), 2u);
    // bFull fills the pod to the maxAmount of 10 in its definition.
    EXPECT_EQ(pods[0]->getCargoAmount(), 10);
    EXPECT_TRUE(pods[0]->isDestroyIfEmpty()); // until the finishing pass reads the element

    world.getLoader().finishSectorLoad();

    EXPECT_EQ(world.getShips()[0]->getTarget(), pods[0]);
    EXPECT_EQ(world.getShips()[1]->getTarget(), nullptr);
    EXPECT_EQ(pods[1]->getTarget(), world.getShips()[0]);
    // This pod has no bDestroyIfEmpty key, so the finishing pass changes the initial true to
    // false.
    EXPECT_FALSE(pods[0]->isDestroyIfEmpty());
    EXPECT_TRUE(pods[1]->isDestroyIfEmpty());
}

TEST_F(SectorLoaderTest, AnObjectRemovedBeforeTheFinishingPassIsNotFinished)
{
    load(element("cargoPod", "orePod", "gone", R"(<bDestroyIfEmpty v="0"/>)"));
    // The loader still remembers the pod for its second pass. Removing the pod through the world
    // lets the world tell its loader, which then drops it.
    world.removeCargoPod(world.getCargoPods()[0]);
    world.getLoader().finishSectorLoad(); // must not touch the deleted pod
    EXPECT_TRUE(world.getCargoPods().empty());
}

TEST(SectorFile, MalformedFilesAreReportedByNameAndPathsStayInTheirFolder)
{
    TempFolder folder;
    // The ship element is not closed, so parsing fails. The second file exists one folder above
    // Maps, so a false result for it means that the path was refused, not that nothing was there.
    folder.write("Maps/broken.xml", "<ship_Object><name v='x'/>");
    folder.write("secret.xml", "<ship_Object/>");
    DataLibrary library;
    WorldFixtureParts parts{&library};
    XmlDocument document;
    try {
        parts.world->loadSectorFile(folder.path("Maps"), "broken", document);
        FAIL() << "no error";
    } catch (const XmlParseError& error) {
        EXPECT_NE(std::string(error.what()).find("broken.xml"), std::string::npos) << error.what();
    }
    // A refused or absent file gives false, while a file that exists but cannot be parsed throws,
    // as above.
    EXPECT_FALSE(parts.world->loadSectorFile(folder.path("Maps"), "../secret", document));
    EXPECT_FALSE(parts.world->loadSectorFile(folder.path("Maps"), "missing", document));
}

TEST(SectorFile, EveryShippedSectorLoadsWithoutASkippedElement)
{
    setBaseFolder(KESTRAVA_SOURCE_DIR "/content");
    DataLibrary library;
    const std::string folder = std::string(KESTRAVA_SOURCE_DIR) + "/content/Data/MainGame";
    int sectors = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".xml")
            continue;
        // A new world for each file keeps objects and skipped entries of one sector out of the
        // next, while the library is shared by them.
        WorldFixtureParts parts{&library};
        XmlDocument document;
        ASSERT_TRUE(parts.world->loadSectorFile(folder, entry.path().stem().string(), document));
        parts.world->getLoader().finishSectorLoad();
        // The first skipped entry is read only when the check fails, and then the list has one.
        EXPECT_TRUE(parts.world->getLoader().getSkipped().empty()) << parts.world->getLoader().getSkipped()[0];
        ++sectors;
    }
    // Without a minimum the test would also pass on a folder with no sectors, where the loop
    // checks nothing.
    EXPECT_GE(sectors, 4);
}

TEST(SectorFile, TheGateSectorBringsGatesASpawnerAndDustClouds)
{
    setBaseFolder(KESTRAVA_SOURCE_DIR "/content");
    DataLibrary library;
    WorldFixtureParts parts{&library};
    XmlDocument document;
    ASSERT_TRUE(parts.world->loadSectorFile(std::string(KESTRAVA_SOURCE_DIR) + "/content/Data/MainGame", "gateSector",
                                            document));
    parts.world->getLoader().finishSectorLoad();
    EXPECT_TRUE(parts.world->getLoader().getSkipped().empty());
    EXPECT_GE(parts.world->getGates().size(), 2u);
    // The spawner count is exact, while more gates or dust clouds can be added to the sector
    // without breaking the test.
    EXPECT_EQ(parts.world->getEnemySpawners().size(), 1u);
    EXPECT_FALSE(parts.world->getDustClouds().empty());
}

} // namespace

namespace {

TEST(DistantSun, FollowsANearCameraAndIgnoresJumps)
{
    const struct
    {
        float distance;
        float followed;
    } cases[] = {{4000, 99}, {6000, 98}, {10000, 0}};
    for (const auto& c : cases) {
        WorldFixtureParts parts;
        DistantSun sun(parts.world.get(), nullptr, Ogre::Vector3(0, 0, -c.distance), Ogre::Quaternion::IDENTITY);
        // This first update lets the sun take in the camera's starting position; the next one sees
        // a sideways move of 100. The sun follows by 99 at a distance of 4000 and by 98 at 6000,
        // and stays where it is at 10000.
        sun.update(0.1f);
        parts.gameState.camera = Ogre::Vector3(100, 0, 0);
        sun.update(0.1f);
        EXPECT_NEAR(sun.getPosition().x, c.followed, 0.01f) << c.distance;
    }
    WorldFixtureParts parts;
    DistantSun sun(parts.world.get(), nullptr, Ogre::Vector3(0, 0, -4000), Ogre::Quaternion::IDENTITY);
    sun.update(0.1f);
    // The limit here is 4800. In the first case above the moved camera is only about 4001 away, so
    // the sun follows it, while this jump is past the limit and must leave the sun in place.
    parts.gameState.camera = Ogre::Vector3(0, 0, 1000); // 5000 away: more than 1.2 times 4000
    sun.update(0.1f);
    EXPECT_EQ(sun.getPosition(), Ogre::Vector3(0, 0, -4000));
    sun.setScale(3);
    // Setting the same scale again must leave 3 and not multiply up to 9.
    sun.setScale(3);
    EXPECT_EQ(sun.getScale(), 3);
}

} // namespace
