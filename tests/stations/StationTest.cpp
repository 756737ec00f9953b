/*
 * Checks the life of a plain station: its build-up, the moment it is commissioned, its damage and
 * repair, its ties to a base, its sector loading and its saved form. Most tests make stations that
 * the fixture owns and step them with their own update, apart from the world; those made by the
 * factories belong to the world. The default definition has round numbers (100 triangles, 1000
 * health, 10 seconds), so expected values can be worked out by hand. Commissioning is the turning
 * point in many tests: turrets, docks, zones, the base's count and the announcements appear then
 * and not before. Stations refer to their base and definition, so the order in which these are
 * destroyed matters and is tested as well.
 */
#include "stations/Station.h"
#include "data/Station_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "objects/CargoPod.h"
#include "objects/PhysicalAttachment.h"
#include "objects/PodDock.h"
#include "objects/RepairCollisionObject.h"
#include "objects/TransferCollisionObject.h"
#include "platform/ParticleSystem.h"
#include "ships/Ship.h"
#include "stations/Base.h"
#include "stations/StationConstruction.h"
#include "stations/StationWorld.h"
#include "support/XmlRecord.h"
#include "weapons/Turret.h"

#include <OgreEntity.h>
#include <OgreManualObject.h>
#include <OgreMaterialManager.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A flat strip of that many triangles, made once per name, so that the build-up phases can be counted.
void stripMesh(const std::string& name, int triangles)
{
    // The mesh manager is shared by the whole program and keeps the mesh from an earlier test.
    // Making a second one under the same name would fail.
    if (Ogre::MeshManager::getSingleton().resourceExists(name))
        return;
    Ogre::ManualObject strip("strip builder");
    strip.begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    // Each triangle after the first needs one more vertex, so n triangles take n + 2: 102 vertices
    // for 100 triangles.
    for (int i = 0; i <= triangles + 1; ++i) {
        // The height switches between 0 and 1, so three neighbouring points are not on one line
        // and no triangle is flat.
        strip.position(static_cast<float>(i), static_cast<float>(i % 2), 0);
        strip.normal(Ogre::Vector3::UNIT_Z);
        strip.textureCoord(0, 0);
    }
    // Neighbouring triangles share two vertices through the index list. The number of triangles in
    // the mesh thus comes from its indices and not from its vertex count.
    for (int t = 0; t < triangles; ++t)
        strip.triangle(t, t + 1, t + 2);
    strip.end();
    // The mesh is a copy in the mesh manager, so the builder may go at the end of this function.
    strip.convertToMesh(name);
}

// Triangles shown by a build-up object (0 when it shows none).
int shownTriangles(const Ogre::ManualObject& object)
{
    if (object.getSections().empty())
        return 0;
    // Dividing by three works because the build-up object writes three vertices of its own for
    // each triangle: 45 vertices mean 15 triangles. It would be wrong for the strip above, whose
    // vertices are shared.
    return static_cast<int>(object.getSections().front()->getRenderOperation()->vertexData->vertexCount / 3);
}

std::string saved(const Station& station)
{
    std::ostringstream stream;
    station.save(stream);
    return stream.str();
}

// A station with a 100-triangle mesh, health 1000, 10 s build time and crew 20, with three shipped turrets
// (two of which the turret factory knows), in a world of shipped definitions.
class StationTest : public stationtest::StationWorld
{
protected:
    StationTest()
    {
        stripMesh("strip100.mesh", 100);
        stripMesh("strip6.mesh", 6);
    }
    // The stations go in the body, while the base, the definitions and the world are still there
    // for them to sign off from.
    ~StationTest() override { stations.clear(); }

    // Keys are read from their first element, so the varied ones are parameters rather than appended.
    static std::unique_ptr<Station_LibraryObject> definitionWith(const std::string& extra,
                                                                 const std::string& mesh = "strip100.mesh",
                                                                 const std::string& buildTime = "10")
    {
        // The unknown turret stands in the middle on purpose of the checks: it shows that a mount
        // which cannot be made is skipped without stopping the ones after it. Additions come last,
        // so a further turret gets mount number 3.
        return makeRecord<Station_LibraryObject>(
            R"(<objectID attr1="testStation"/><stationClass attr1="defense_station"/>)"
            "<meshName attr1=\"" +
            mesh + "\"/><buildTime attr1=\"" + buildTime + "\"/>" +
            R"(<health attr1="1000"/><crew attr1="20"/>)"
            R"(<turret><turretID attr1="lanceTurret01"/></turret>)"
            R"(<turret><turretID attr1="unknownTurret"/></turret>)"
            R"(<turret><turretID attr1="pulseTurret01"/></turret>)" +
            extra);
    }

    // A definition kept until the fixture goes, after the test's stations, which tell their base about it.
    Station_LibraryObject* keptDefinition(const std::string& extra, const std::string& mesh = "strip100.mesh",
                                          const std::string& buildTime = "10")
    {
        // The list holds pointers, so an address given out earlier stays valid when the list
        // grows.
        keptDefinitions.push_back(definitionWith(extra, mesh, buildTime));
        return keptDefinitions.back().get();
    }

    // Without an owner the station has no base, and without a definition it gets the fixture's
    // own. It is not inserted in the world here, so tests must call its update themselves. The
    // returned pointer ends when its entry leaves the list.
    Station* makeStation(const std::string& name, bool built, Base* owner = nullptr,
                         Station_LibraryObject* of = nullptr, const std::string& faction = "player")
    {
        stations.push_back(std::make_unique<Station>(world.get(), name, name + " shown", owner,
                                                     of ? of : definition.get(), built, Ogre::Quaternion::IDENTITY,
                                                     Ogre::Vector3(10, 0, 0), hashString(faction)));
        return stations.back().get();
    }

    // A ship in the world that carries the base's name, as the base's own object would.
    Ship* addShip(const std::string& name)
    {
        auto* ship = new Ship(world.get(), name, name, library().getShip(hashString("warden01")), false,
                              Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
        world->insertObject(ship);
        return ship;
    }

    // Steps this one station and leaves the world standing still. The margin absorbs the rounding
    // of the summed steps, so 0.5 seconds are five steps and not six.
    static void run(Station& station, float seconds, float dt = 0.1f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            station.update(dt);
    }

    std::unique_ptr<Station_LibraryObject> definition = definitionWith("");
    std::vector<std::unique_ptr<Station_LibraryObject>> keptDefinitions;
    // The name is the link between the base and its object in the world: tests that need that
    // object add a ship called "Home".
    Base base{"Home"};
    // Declared last, so the stations would be the first members to go in any case.
    std::vector<std::unique_ptr<Station>> stations;
};

TEST_F(StationTest, BuildUpShowsFifteenPercentPhasesAndStopsShortOfTheWholeMesh)
{
    // The shipped build-up look of the factions, made here where the art is not loaded.
    const std::string buildLook = "Tactical/NeutralBuild";
    // An empty material under the right name is enough, since the test compares the name only.
    if (!Ogre::MaterialManager::getSingleton().resourceExists(buildLook))
        Ogre::MaterialManager::getSingleton().create(buildLook,
                                                     Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Station* station = makeStation("alpha", false, &base);
    const StationConstruction* construction = station->getConstruction();
    ASSERT_NE(construction, nullptr);
    EXPECT_EQ(construction->getTrisTotal(), 100);
    // A phase is 15 percent of the mesh: 15 of 100 triangles.
    EXPECT_EQ(construction->getTrisPerPhase(), 15);
    // The finished model stays hidden while the build-up object stands for it, and the two change
    // places at the end.
    EXPECT_FALSE(station->getEntity()->isVisible());
    Ogre::SceneManager* scene = shipScene();
    // The object is named "manual" followed by the station's name and exists in both scenes. Both
    // pointers become invalid when the station is built and the objects are destroyed.
    const Ogre::ManualObject* buildUp = scene->getManualObject("manualalpha");

    station->update(0.1f);
    EXPECT_EQ(shownTriangles(*buildUp), 0) << "nothing on the first frame";
    station->update(0.1f);
    EXPECT_EQ(shownTriangles(*buildUp), 15) << "the first phase on the second frame";
    const Ogre::ManualObject* tacticalCopy = tactical->getManualObject("manualalpha");
    EXPECT_EQ(shownTriangles(*tacticalCopy), 15) << "the tactical copy grows alike";
    EXPECT_EQ(tacticalCopy->getSections().front()->getMaterialName(), buildLook)
        << "the tactical copy wears the faction's build-up look";

    std::vector<int> phases{15};
    // Notes each new triangle count once, starting from the 15 already seen. The limit of 200
    // frames ends the loop if the station is never built.
    for (int frame = 2; !station->isBuilt() && frame < 200; ++frame) {
        station->update(0.1f);
        // Leaves before the count is read: the update that completes the station also removes the
        // object behind buildUp.
        if (station->isBuilt())
            break;
        if (shownTriangles(*buildUp) != phases.back())
            phases.push_back(shownTriangles(*buildUp));
    }
    // A seventh phase would need 105 triangles and the mesh has 100, so the last one shown is 90
    // and the whole appears only as the finished model.
    EXPECT_EQ(phases, (std::vector<int>{15, 30, 45, 60, 75, 90}));
    EXPECT_TRUE(station->isBuilt());
    EXPECT_EQ(station->getConstruction(), nullptr);
    EXPECT_FALSE(scene->hasManualObject("manualalpha"));
    EXPECT_FALSE(tactical->hasManualObject("manualalpha"));
    EXPECT_TRUE(station->getEntity()->isVisible());
}

TEST_F(StationTest, BuildTimeRunsOutOnTimeAndCommissionsOnce)
{
    Station* station = makeStation("alpha", false, &base);
    EXPECT_TRUE(station->getTurrets().empty());
    // A station under construction belongs to the base but is not counted yet. The count goes up
    // when it is commissioned.
    EXPECT_EQ(base.countStationsOf(definition.get()), 0);
    run(*station, 9.9f);
    EXPECT_FALSE(station->isBuilt());
    // Takes the time from 9.9 to 10.1 seconds, across the end of the build.
    run(*station, 0.2f);
    ASSERT_TRUE(station->isBuilt());
    EXPECT_EQ(station->getTurrets().size(), 2u);
    EXPECT_EQ(base.countStationsOf(definition.get()), 1);
    // Five more seconds would show a second commissioning as four turrets or a count of two.
    run(*station, 5);
    EXPECT_EQ(station->getTurrets().size(), 2u);
    EXPECT_EQ(base.countStationsOf(definition.get()), 1);
    EXPECT_EQ(gameState.platformBuiltCues, 1) << "a station of the player's side is announced once";

    Station* foreign = makeStation("pirate", false, nullptr, nullptr, "pirates");
    run(*foreign, 10.5f);
    ASSERT_TRUE(foreign->isBuilt());
    EXPECT_EQ(gameState.platformBuiltCues, 1) << "others are not";
}

TEST_F(StationTest, BuildUpHealthGrowsFromHalfASecondAndNeverPassesTheMaximum)
{
    Station* station = makeStation("alpha", false, &base);
    EXPECT_FLOAT_EQ(station->getHealth(), 50) << "1000 health over 10 s: half a second's share";
    // Starting at 50 and gaining 100 a second, the station has 550 after five seconds.
    run(*station, 5);
    EXPECT_NEAR(station->getHealth(), 550, 1);
    float highest = 0;
    // The highest value is followed at each step, since 50 at the start and 100 a second would
    // come to 1050 after ten seconds if nothing held it at the maximum.
    while (!station->isBuilt()) {
        station->update(0.1f);
        highest = std::max(highest, station->getHealth());
    }
    EXPECT_FLOAT_EQ(highest, 1000);
    EXPECT_FLOAT_EQ(station->getHealth(), station->getMaxHealth());
}

TEST_F(StationTest, HitDuringBuildUpSlowsItToThreeQuartersUntilTheCountdownDrains)
{
    Station* steady = makeStation("steady", false, &base);
    Station* hit = makeStation("hit", false, &base);
    // The hit takes the starting health from 50 to 40 and sets the countdown to 20. The other
    // station is left alone for comparison.
    hit->takeDamage(10, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr, WeaponType::None);
    EXPECT_FLOAT_EQ(hit->getAutoRepairTimer(), 20);
    run(*steady, 2);
    run(*hit, 2);
    // The undamaged station gains the full 100 a second, 200 in two seconds. The other gains 75 a
    // second, 150 in the same time.
    EXPECT_NEAR(steady->getHealth() - 50, 200, 0.5f);
    EXPECT_NEAR(hit->getHealth() - 40, 150, 0.5f) << "0.75 of 100 per second";
    // Two seconds take off four, which leaves 16. At that rate the slower building lasts ten
    // seconds, not twenty.
    EXPECT_NEAR(hit->getAutoRepairTimer(), 16, 0.01f) << "drained at twice the frame time";
}

TEST_F(StationTest, DegenerateBuildUps)
{
    Station_LibraryObject* tiny = keptDefinition("", "strip6.mesh");
    Station* small = makeStation("small", false, &base, tiny);
    // 15 percent of six triangles is 0.9, cut to 0. Seven would give 1.05 and so one triangle a
    // phase.
    EXPECT_EQ(small->getConstruction()->getTrisPerPhase(), 0);
    const Ogre::ManualObject* buildUp = shipScene()->getManualObject("manualsmall");
    run(*small, 5);
    EXPECT_EQ(shownTriangles(*buildUp), 0) << "fewer than seven triangles never show";

    // Zero seconds must not lead to a division by the build time. The health is full from the
    // start, but it is the first update that finishes the station.
    Station_LibraryObject* instant = keptDefinition("", "strip100.mesh", "0");
    Station* quick = makeStation("quick", false, &base, instant);
    EXPECT_FLOAT_EQ(quick->getHealth(), 1000) << "no build time: whole at once";
    quick->update(0.1f);
    EXPECT_TRUE(quick->isBuilt());
    EXPECT_FLOAT_EQ(quick->getHealth(), 1000);
}

// The ships a kept station's turrets aimed at stay behind in the old sector, so the turrets let go of them.
TEST_F(StationTest, AStationKeptForAMapChangeLetsGoOfItsTurretsTargets)
{
    // Made by the factory and not by makeStation(), because the map change deals with stations
    // that the world holds.
    Station* guard = world->getFactories().createStation(nullptr, "guard", "guard", true,
                                                         hashString("defenseStation01"), Ogre::Quaternion::IDENTITY,
                                                         Ogre::Vector3(0, 0, 300), hashString("pirates"));
    ASSERT_NE(guard, nullptr);
    ASSERT_FALSE(guard->getTurrets().empty());
    Ship* raider = addShip("raider");
    // The order goes to the turrets directly. The assertion after it makes sure there is a target
    // to lose.
    guard->setTurretsTarget(raider, true);
    ASSERT_EQ(guard->getTurrets()[0]->getTarget(), raider);
    world->preserveForMapChange(false, true);
    for (const Turret* turret : guard->getTurrets())
        EXPECT_EQ(turret->getTarget(), nullptr) << turret->getName();
    world->restoreCarriedObjects();
}

TEST_F(StationTest, BuiltStationIsCommissionedAtCreation)
{
    // Has the base's name, which is how the station comes to find it as its base object below.
    Ship* home = addShip("Home");
    Station* station = makeStation("beta", true, &base);
    ASSERT_EQ(station->getTurrets().size(), 2u);
    // A turret is named after its station, a "t" and the number of its mount in the definition.
    // The skipped mount keeps its number, so the second turret is "betat2" and not "betat1".
    EXPECT_EQ(station->getTurrets()[0]->getName(), "betat0");
    EXPECT_EQ(station->getTurrets()[1]->getName(), "betat2") << "the mount the factory cannot make is skipped";
    EXPECT_EQ(station->getConstruction(), nullptr);
    EXPECT_FALSE(shipScene()->hasManualObject("manualbeta"));
    EXPECT_EQ(base.countStationsOf(definition.get()), 1);
    EXPECT_EQ(station->getBaseObject(), home);
    EXPECT_EQ(world->getMessages().get(WorldFactory::EconomyLine).text,
              "[colour='FF00FF00']Home[colour='FFFFFFFF'] has built a station!");
    EXPECT_EQ(station->getCrew(), 20);
    EXPECT_GT(station->maxTurretRange(), 0);
}

TEST_F(StationTest, LosingTheBaseObject)
{
    Ship* home = addShip("Home");
    Station* built = makeStation("built", true, &base);
    Station* unbuilt = makeStation("unbuilt", false, &base);
    // Called by hand, as if the base's object had just gone. Both stations get the same news and
    // answer it differently according to whether they are built.
    built->forgetObject(home);
    unbuilt->forgetObject(home);

    EXPECT_EQ(built->getBase(), nullptr);
    EXPECT_FALSE(built->isFinished()) << "a built station keeps operating";
    // The station also leaves the count, so a station that operates without a base no longer
    // weighs on it.
    EXPECT_EQ(base.countStationsOf(definition.get()), 0);
    EXPECT_TRUE(unbuilt->isFinished());
    // The update returns true for a station that is finished, which tells its holder to remove it.
    EXPECT_TRUE(unbuilt->update(0.1f));
    EXPECT_EQ(unbuilt->getBase(), nullptr) << "the base dies with its object";
    EXPECT_EQ(world->getMessages().get(WorldFactory::CombatLine).text,
              "[colour='FF00FF00']unbuilt shown[colour='FFFFFFFF'] has been destroyed!");
}

TEST_F(StationTest, AnUnfinishedStationLeavingItsBaseTakesNoBuiltStationWithIt)
{
    makeStation("built", true, &base);
    makeStation("unbuilt", false, &base);
    ASSERT_EQ(base.countStationsOf(definition.get()), 1);
    // Destroys the one made last, the unbuilt station. It was not in the count, so taking it off
    // would wrongly remove the built station of the same definition.
    stations.pop_back();
    EXPECT_EQ(base.countStationsOf(definition.get()), 1);
    stations.pop_back();
    EXPECT_EQ(base.countStationsOf(definition.get()), 0);
}

TEST_F(StationTest, AutoRepairNeedsABasePaidUpkeepAndTwentyQuietSeconds)
{
    Station_LibraryObject* repairing = keptDefinition(R"(<bAutoRepair attr1="1"/><autoRepairTime attr1="10"/>)");
    Station* paid = makeStation("paid", true, &base, repairing);
    Station* unpaid = makeStation("unpaid", true, &base, repairing);
    Station* baseless = makeStation("baseless", true, nullptr, repairing);
    // Each station fails or meets one condition: the first has both a base and paid upkeep, the
    // second lacks the upkeep, the third the base.
    unpaid->setDisabledDueToUpkeep(true);
    // The hit of 250 counts double and leaves 500 of 1000 health. It also starts the countdown
    // that repair has to wait for.
    for (Station* station : {paid, unpaid, baseless})
        station->takeDamage(250, true, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr,
                            WeaponType::None);
    EXPECT_FLOAT_EQ(paid->getHealth(), 500) << "the anti-capital flag doubles the hit";

    for (Station* station : {paid, unpaid, baseless})
        run(*station, 19.9f);
    EXPECT_FLOAT_EQ(paid->getHealth(), 500) << "no repair while the countdown runs";
    // Takes the time to 21 seconds, one past the countdown. A tenth of 1000 health spread over 10
    // seconds is 10 a second, hence about 510.
    for (Station* station : {paid, unpaid, baseless})
        run(*station, 1.1f);
    EXPECT_NEAR(paid->getHealth(), 510, 1) << "a tenth of max health over the repair time, per second";
    EXPECT_FLOAT_EQ(unpaid->getHealth(), 500);
    EXPECT_FLOAT_EQ(baseless->getHealth(), 500);
    // The missing 490 would take 49 seconds, so a run of 100 also shows that the repair stops at
    // the maximum.
    run(*paid, 100);
    EXPECT_FLOAT_EQ(paid->getHealth(), 1000);
}

TEST_F(StationTest, AbandonedStationLeavesItsBaseForThePlayersFactionAndStops)
{
    // Starts on another side, so the change to the player's faction can be seen.
    Station* station = makeStation("gamma", true, &base, nullptr, "pirates");
    station->abandon();
    EXPECT_EQ(station->getBase(), nullptr);
    EXPECT_EQ(base.countStationsOf(definition.get()), 0);
    EXPECT_EQ(station->getFaction(), overworld.getPlayerFaction());
    // Comparing the whole list shows that the change was reported once and for this station alone.
    EXPECT_EQ(gameState.changedSides, std::vector<PhysicalObject*>{station}) << "the modes hear of the change";
    EXPECT_EQ(station->getCrew(), 0);
    EXPECT_FALSE(station->isActive());
}

// Save and load.

XmlNode* parseStation(XmlDocument& document, const std::string& text)
{
    document.parse(text, "test save");
    // The node belongs to the caller's document, which has to stay alive until the load is done.
    return document.document().first_node("station");
}

TEST_F(StationTest, BuiltStationElementRoundTrips)
{
    Station* station = makeStation("delta", true, &base);
    // Three values are moved away from their defaults before saving, so a copy that ignored the
    // text would be found out.
    station->setDisabledDueToUpkeep(true);
    station->setActive(false);
    station->takeDamage(100, false, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr,
                        WeaponType::None);
    const std::string text = saved(*station);
    EXPECT_NE(text.find("<bDisabledDueToUpKeep attr1=\"1\"/>"), std::string::npos) << text;
    EXPECT_EQ(text.find("<crew"), std::string::npos) << "full crew is not written";
    EXPECT_EQ(text.find("<target"), std::string::npos);

    Station* copy = makeStation("delta2", true, &base);
    XmlDocument document;
    copy->load(parseStation(document, text));
    // Saving the copy again checks all written values at once, including those the lines below do
    // not name.
    EXPECT_EQ(stationtest::withoutNames(saved(*copy)), stationtest::withoutNames(text)) << "the same but for the names";
    EXPECT_FLOAT_EQ(copy->getHealth(), 900);
    EXPECT_TRUE(copy->isDisabledDueToUpkeep());
    EXPECT_FALSE(copy->isActive());
}

TEST_F(StationTest, ATransferZoneIsAimedAtAndApproachedFromItsSide)
{
    // A 4 x 2 x 6 station turned half round at (10, 0, 0), its zone 60 behind it, approached from the zone's far
    // side: two of its largest edges (6) along the zone's direction (0, 0, 1).
    stationtest::boxMesh("box.mesh");
    // The ore dock stands between two pod docks, so the count further down shows that it is left
    // out.
    Station_LibraryObject* zoned =
        keptDefinition(R"(<transferArea><transferPosition x="0" y="0" z="60"/>)"
                       R"(<transferSize x="40" y="40" z="40"/><transferOrientation x="0" y="0" z="1"/>)"
                       R"(</transferArea><dock><dockType attr1="pod_dock"/></dock>)"
                       R"(<dock><dockType attr1="ore_dock"/></dock><dock><dockType attr1="pod_dock"/></dock>)",
                       "box.mesh");
    stations.push_back(std::make_unique<Station>(world.get(), "zoned", "Zoned", &base, zoned, true,
                                                 Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y),
                                                 Ogre::Vector3(10, 0, 0), hashString("player")));
    Station& station = *stations.back();
    ASSERT_NE(station.getTransferVolume(), nullptr);
    EXPECT_TRUE(station.getTransferVolume()->getBodyOrientation().equals(station.getOrientation(), Ogre::Degree(0.1f)))
        << "the zone turns with its station";
    // The half turn takes the zone from 60 in front to 60 behind: (0, 0, 60) becomes (0, 0, -60),
    // and the station's place adds 10 to x.
    EXPECT_TRUE(station.getAimPoint().positionEquals(Ogre::Vector3(10, 0, -60), 1e-3f));
    // The engine pads bounding boxes by a few hundredths.
    EXPECT_TRUE(station.getApproachPoint().positionEquals(Ogre::Vector3(10, 0, -72), 0.5f))
        << station.getApproachPoint();
    EXPECT_EQ(station.getPodDocks().size(), 2u) << "only the pod docks of the definition";

    Station* plain = makeStation("plain", true, &base);
    EXPECT_EQ(plain->getTransferVolume(), nullptr);
    // Without a zone both points fall back to the station's own position, so callers need not ask
    // first whether there is one.
    EXPECT_EQ(plain->getAimPoint(), plain->getPosition());
    EXPECT_EQ(plain->getApproachPoint(), plain->getPosition());
    EXPECT_TRUE(plain->getPodDocks().empty());

    // Unbuilt, a station has no zone yet.
    stations.push_back(std::make_unique<Station>(world.get(), "later", "Later", &base, zoned, false,
                                                 Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO,
                                                 hashString("player")));
    // The same definition gives neither zone nor docks while the station is unbuilt, so users of
    // getTransferVolume() must expect null.
    EXPECT_EQ(stations.back()->getTransferVolume(), nullptr);
    EXPECT_TRUE(stations.back()->getPodDocks().empty());
}

TEST_F(StationTest, AMissileTurretOfAStationFiresAtAHostileShipInRange)
{
    Station_LibraryObject* launcher =
        keptDefinition(R"(<turret><turretID attr1="missileTurret01"/></turret>)", "strip100.mesh");
    // Only the missile mount of this definition is kept: the strip definition's three come first.
    Station* station = makeStation("silo", true, nullptr, launcher, "pirates");
    // Three turrets from four mounts: the missile turret is the fourth mount, number 3, and the
    // last in the list because the unknown one is skipped.
    ASSERT_EQ(station->getTurrets().size(), 3u);
    Turret* missiles = station->getTurrets().back();
    EXPECT_EQ(missiles->getName(), "silot3");
    EXPECT_EQ(missiles->getWeaponType(), WeaponType::Missile);
    ASSERT_GT(missiles->getRange(), 0);

    // Placed at half the range in front of the station, whatever range the data gives the turret.
    auto* ship =
        new Ship(world.get(), "mark", "Mark", library().getShip(hashString("warden01")), false,
                 Ogre::Quaternion::IDENTITY, Ogre::Vector3(10, 0, -missiles->getRange() * 0.5f), hashString("player"));
    world->insertObject(ship);
    // Adds up the missiles in flight over the pools, so it does not matter which pool the turret
    // draws from.
    const auto activeMissiles = [this] {
        size_t active = 0;
        for (const auto& pool : world->getMunitionPools().missiles())
            active += pool.active.size();
        return active;
    };
    // The station is not in the world's care, so each round updates both: the station to aim and
    // fire, the world to move everything else. It gives up after three seconds.
    for (int i = 0; i < 30 && activeMissiles() == 0; ++i) {
        station->update(0.1f);
        world->update(0.1f);
    }
    EXPECT_GT(activeMissiles(), 0u) << "the missile turret shot at the hostile ship";
    EXPECT_EQ(missiles->getTarget(), ship);
}

TEST_F(StationTest, DamageOverTimeWearsABuiltStationDown)
{
    Station* station = makeStation("burning", true, &base);
    // The damage runs at 100 a second for two seconds. After three seconds the health is therefore
    // near 800, where damage without an end would have taken it to about 700.
    station->addDamageOverTime(hashString("burn"), 100, 100, 2, 2);
    run(*station, 1);
    EXPECT_NEAR(station->getHealth(), 900, 15) << "100 a second";
    run(*station, 2);
    EXPECT_NEAR(station->getHealth(), 800, 15) << "and only for its 2 s";
}

TEST_F(StationTest, UnbuiltStationElementKeepsItsBuildUp)
{
    Station* station = makeStation("epsilon", false, &base);
    // Stops at four of ten seconds, so the saved timer is 6 and differs from that of a new
    // station.
    run(*station, 4);
    const std::string text = saved(*station);
    EXPECT_NE(text.find("stationBuildTimer"), std::string::npos) << text;

    Station* copy = makeStation("epsilon2", false, &base);
    XmlDocument document;
    copy->load(parseStation(document, text));
    EXPECT_NEAR(copy->getConstruction()->getBuildTimer(), 6, 0.01f);
    // The copy has to go on in the same phase and with the same time to the next one, or the
    // build-up would jump after loading.
    EXPECT_EQ(copy->getConstruction()->getTrisThisPhase(), station->getConstruction()->getTrisThisPhase());
    EXPECT_FLOAT_EQ(copy->getConstruction()->getNextPhaseTimer(), station->getConstruction()->getNextPhaseTimer());
    EXPECT_FLOAT_EQ(copy->getHealth(), station->getHealth());
    EXPECT_NE(saved(*copy).find("<parent attr1=\"Home\"/>"), std::string::npos);
    // The six seconds left are enough to finish, so the copy goes on from the loaded timer and
    // does not start again.
    run(*copy, 6.1f);
    EXPECT_TRUE(copy->isBuilt());
}

TEST_F(StationTest, LoadedValuesStayInRangeAndMissingKeysKeepDefaults)
{
    struct Case
    {
        const char* element;
        int crew;
        float health;
        float buildTimer;
    };
    // The values 20, 50 and 10 are those of a new station and stand wherever the element lacks the
    // key. A crew of 12.7 is cut to 12, -4 becomes 0 and 400 is held at the definition's 20;
    // health of 5000 is held at 1000. An unknown key is passed over.
    const Case cases[] = {
        {"<station><crew attr1=\"12.7\"/></station>", 12, 50, 10},
        {"<station><crew attr1=\"-4\"/></station>", 0, 50, 10},
        {"<station><crew attr1=\"400\"/></station>", 20, 50, 10},
        {"<station><health attr1=\"5000\"/></station>", 20, 1000, 10},
        {"<station><stationBuildTimer attr1=\"3\"/><mystery attr1=\"1\"/></station>", 20, 50, 3},
        {"<station/>", 20, 50, 10},
    };
    for (const Case& c : cases) {
        Station* station = makeStation("zeta", false, &base);
        XmlDocument document;
        station->load(parseStation(document, c.element));
        EXPECT_EQ(station->getCrew(), c.crew) << c.element;
        EXPECT_FLOAT_EQ(station->getHealth(), c.health) << c.element;
        EXPECT_FLOAT_EQ(station->getConstruction()->getBuildTimer(), c.buildTimer) << c.element;
        EXPECT_EQ(station->getConstruction()->getTrisThisPhase(), 15) << c.element;
        // The station goes before the next case, because its build-up object is registered under
        // its name and the next station is called "zeta" too.
        stations.pop_back();
    }
}

} // namespace

TEST_F(StationTest, CommissioningAnnouncesTheStationAndMountsItsRepairFieldAndAttachments)
{
    Station_LibraryObject* parts =
        keptDefinition(R"(<repairArea><repairPosition x="0" y="0" z="80"/><repairSize x="60" y="60" z="60"/>)"
                       R"(<repairParticleSystem attr1="repairField"/></repairArea>)"
                       R"(<attachment><attachmentID attr1="dishAttachment01"/>)"
                       R"(<attachmentOrientation attr1="bottom"/><attachmentPosition x="0" y="-9" z="4"/>)"
                       R"(</attachment>)");
    Station* station = makeStation("gamma", false, &base, parts);
    // Events, attachments and the repair zone are checked before and after the build, which shows
    // that they come with the commissioning and not with the creation.
    EXPECT_TRUE(missionEvents.events.empty()) << "a build-up is not yet a built station";
    EXPECT_TRUE(world->getAttachments().empty());
    EXPECT_EQ(station->getRepairVolume(), nullptr);

    run(*station, 10.2f);
    ASSERT_TRUE(station->isBuilt());
    ASSERT_EQ(missionEvents.events.size(), 1u);
    const GameEvent& built = missionEvents.events[0];
    EXPECT_EQ(built.kind, ObjectiveType::Build);
    EXPECT_EQ(built.value, 2) << "the station kind";
    EXPECT_EQ(built.definitionHash, hashString("testStation"));
    EXPECT_EQ(built.factionHash, hashString("player"));
    // Comparing with a list of one shows that the station was entered once and nothing else with
    // it.
    EXPECT_EQ(gameState.tacticalObjects, std::vector<PhysicalObject*>{station});

    ASSERT_NE(station->getRepairVolume(), nullptr);
    ASSERT_NE(station->getRepairVolume()->getEffect(), nullptr);
    EXPECT_EQ(station->getRepairVolume()->getEffect()->getTemplateName(), "repairField");

    ASSERT_EQ(world->getAttachments().size(), 1u);
    const PhysicalAttachment* dish = world->getAttachments().front();
    EXPECT_EQ(dish->getParent(), station);
    // The word "bottom" in the definition has become the direction of the mount.
    EXPECT_EQ(dish->getMountDirection(), Direction::Bottom);

    run(*station, 1);
    EXPECT_EQ(missionEvents.events.size(), 1u) << "announced once";
}

TEST_F(StationTest, ASectorStationTakesItsPodFromTheLastLoadingPass)
{
    // The pod is read after the station, so only the pass that runs once every object exists can dock it.
    XmlDocument document;
    document.parse(R"(<station_Object><objectID attr1="transferPlatform01"/><name attr1="depot"/>)"
                   R"(<faction attr1="player"/><crew attr1="7"/>)"
                   R"(<podDock><carriedPodName attr1="pod1"/></podDock></station_Object>)"
                   R"(<cargoPod_Object><objectID attr1="energyPod"/><name attr1="pod1"/>)"
                   R"(<position x="0" y="0" z="500"/></cargoPod_Object>)"
                   R"(<cargoPod_Object><objectID attr1="energyPod"/><name attr1="pod2"/>)"
                   R"(<position x="0" y="0" z="900"/></cargoPod_Object>)",
                   "sector");
    // This pass makes the objects in the order of the text. The depot exists before its pod, so
    // its dock is still empty afterwards.
    ASSERT_TRUE(world->getLoader().loadSector(document.document()));
    ASSERT_EQ(world->getStations().size(), 1u);
    Station* depot = world->getStations().front();
    ASSERT_EQ(depot->getPodDocks().size(), 1u);
    EXPECT_EQ(depot->getPodDocks().front()->getPod(), nullptr);

    world->getLoader().finishSectorLoad();
    ASSERT_NE(depot->getPodDocks().front()->getPod(), nullptr);
    EXPECT_EQ(depot->getPodDocks().front()->getPod()->getName(), "pod1");
    EXPECT_EQ(depot->getCrew(), 7);
    // The node points into the sector's document, which may go after loading, so the station must
    // have let go of it.
    EXPECT_EQ(depot->getXmlNode(), nullptr);

    // A station whose kept element still holds pod docks takes them in the last pass and forgets the element.
    Station* spare = world->getFactories().createStation(nullptr, "spare", "spare", true,
                                                         hashString("transferPlatform01"), Ogre::Quaternion::IDENTITY,
                                                         Ogre::Vector3(0, 0, -900), hashString("player"));
    XmlDocument kept;
    kept.parse(R"(<station><podDock><carriedPodName attr1="pod2"/></podDock></station>)", "kept");
    // Sets by hand what the loader leaves on a station, then runs the last pass for this station
    // alone. It takes the second pod because the first is already docked at the depot.
    spare->setXmlNode(kept.document().first_node("station"));
    spare->finishLoading();
    ASSERT_NE(spare->getPodDocks().front()->getPod(), nullptr);
    EXPECT_EQ(spare->getPodDocks().front()->getPod()->getName(), "pod2");
    EXPECT_EQ(spare->getXmlNode(), nullptr);
}

TEST_F(StationTest, ASectorStationSavedDuringItsBuildUpLoadsUnderConstruction)
{
    XmlDocument document;
    document.parse(R"(<station_Object><objectID attr1="transferPlatform01"/><name attr1="site"/>)"
                   R"(<faction attr1="player"/><bBuiltFlag attr1="0"/><stationBuildTimer attr1="30"/>)"
                   R"(</station_Object><station_Object><objectID attr1="transferPlatform01"/><name attr1="placed"/>)"
                   R"(<faction attr1="player"/><position x="0" y="0" z="-900"/></station_Object>)",
                   "sector");
    ASSERT_TRUE(world->getLoader().loadSector(document.document()));
    world->getLoader().finishSectorLoad();
    ASSERT_EQ(world->getStations().size(), 2u);
    // The stations stand in the order of the document: the one under construction first, the one
    // without the key second.
    const Station* site = world->getStations()[0];
    EXPECT_FALSE(site->isBuilt());
    ASSERT_NE(site->getConstruction(), nullptr);
    // No update has run since loading, so the timer still has exactly the saved value.
    EXPECT_FLOAT_EQ(site->getConstruction()->getBuildTimer(), 30);
    EXPECT_TRUE(world->getStations()[1]->isBuilt()) << "a map's station without the key stands built";
}

TEST_F(StationTest, AStationPlacedForConstructionIsReportedBuiltOnlyWhenFinished)
{
    stationtest::boxMesh(library().getStation(hashString("commsPlatform01"))->meshName);
    Station* placed =
        world->getFactories().createStation(&base, "relay", "relay", false, hashString("commsPlatform01"),
                                            Ogre::Quaternion::IDENTITY, Ogre::Vector3(900, 0, 0), hashString("player"));
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(missionEvents.events.empty());
    // Takes larger steps of half a second, as only the end of the build matters here and not its
    // phases.
    run(*placed, 90.5f, 0.5f);
    ASSERT_TRUE(placed->isBuilt());
    EXPECT_EQ(missionEvents.events.size(), 1u);

    // Made built, the second station is announced during its creation, which brings the total to
    // two without an update.
    world->getFactories().createStation(&base, "relay2", "relay2", true, hashString("commsPlatform01"),
                                        Ogre::Quaternion::IDENTITY, Ogre::Vector3(-900, 0, 0), hashString("player"));
    EXPECT_EQ(missionEvents.events.size(), 2u) << "one event for a station made built";
}

TEST_F(StationTest, AnUntouchedBuiltStationWritesItsIdentityCommonValuesAndTransformOnly)
{
    Station* station = makeStation("plain", true, &base);
    const std::string text = saved(*station);
    std::vector<std::string> keys;
    // Finds the elements directly below the station: a line break, exactly five spaces and an
    // opening bracket. Elements that are indented deeper have a sixth space in that place and do
    // not match.
    for (size_t at = text.find("\n     <"); at != std::string::npos; at = text.find("\n     <", at + 1)) {
        // The searched text is seven characters long, so the key starts seven after the place
        // where it was found.
        const size_t start = at + 7;
        if (text[start] != ' ')
            keys.push_back(text.substr(start, text.find_first_of(" />", start) - start));
    }
    // The list pins the order as well as the names. Health, crew and the like are absent because
    // they still have their defaults; a new key written without need would show up here.
    EXPECT_EQ(keys, (std::vector<std::string>{"stationID", "name", "displayName", "faction", "parent", "bBuiltFlag",
                                              "position", "orientation", "linearVelocity", "angularVelocity"}))
        << text;
}

TEST_F(StationTest, ARingTurnsWhileItsStationOperatesAndStopsWhenSwitchedOffThroughAnyHolder)
{
    const Station_LibraryObject* comms = library().getStation(hashString("commsPlatform01"));
    stationtest::boxMesh(comms->meshName);
    // The ring has a mesh of its own, which must exist as well before the station is made.
    stationtest::boxMesh(comms->physicalRotatingElements.front().meshName);
    Station* relay =
        world->getFactories().createStation(&base, "relay", "relay", true, comms->objectIDHash,
                                            Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
    ASSERT_EQ(relay->getRotatingParts().getParts().size(), 1u);
    const Ogre::SceneNode* ring = relay->getRotatingParts().getParts().front().node;

    run(*relay, 1);
    // 10 degrees a second about the vertical.
    EXPECT_TRUE(
        ring->getOrientation().equals(Ogre::Quaternion(Ogre::Degree(10), Ogre::Vector3::UNIT_Y), Ogre::Degree(0.5f)))
        << ring->getOrientation();

    // Switched off through a pointer to the base class, so the station's own handling must run for
    // callers that know it only as an object.
    PhysicalObject* holder = relay;
    holder->setActive(false);
    EXPECT_FALSE(relay->isActive());
    const Ogre::Quaternion stopped = ring->getOrientation();
    run(*relay, 1);
    // Compared exactly and not within a tolerance: a station that is switched off must not turn
    // its ring at all.
    EXPECT_EQ(ring->getOrientation(), stopped);
}

namespace {

// A base that goes first (a world torn down in another order, a base object deleted) leaves its stations
// without a base instead of pointing at freed memory; a station that goes first leaves the base's count.
TEST_F(StationTest, ABaseThatGoesFirstLetsGoOfItsStations)
{
    auto early = std::make_unique<Base>("Early");
    Station* built = makeStation("built", true, early.get());
    Station* building = makeStation("building", false, early.get());
    Station* moved = makeStation("moved", true, early.get());
    // Moved away before the first base goes, so that base must leave this station's pointer alone.
    moved->setBase(&base);
    EXPECT_EQ(early->countStationsOf(definition.get()), 2);
    // The base goes while its stations live. It has to clear their pointers itself, since they
    // have no other way to learn of it.
    early.reset();
    EXPECT_EQ(built->getBase(), nullptr);
    EXPECT_EQ(building->getBase(), nullptr);
    EXPECT_EQ(moved->getBase(), &base);
    // Updating both shows that neither the operating station nor the one under construction still
    // reaches for the base that is gone.
    run(*built, 1);
    run(*building, 1);
    // Destroyed here within the test, since leaving a base that no longer exists must work as
    // well.
    stations.clear();
}

} // namespace
