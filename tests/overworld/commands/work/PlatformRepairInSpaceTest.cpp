// A repair platform that stands in the encounter: a call for repair from space (by the sector world or the comms
// dialog, through the map's world link) makes repair ships that wait docked at the platform, and the platform lets
// them out one at a time into the encounter, each handed to the in-space repair station's bay while it is idle; a
// ship already under repair there waits at the bay.
#include "overworld/EncounterWorldFixture.h"

#include "support/CombatLinks.h"
#include "support/XmlRecord.h"

#include "ai/AINodeType.h"
#include "ai/ShipAIManager.h"
#include "data/ShipClass.h"
#include "data/StationType.h"
#include "data/Station_LibraryObject.h"
#include "overworld/commands/work/GoToRepairOverworldCommand.h"
#include "overworld/objects/PlatformOverworldObject.h"
#include "ships/Ship.h"
#include "stations/DockedShipLauncher.h"
#include "stations/RepairStation.h"

#include <algorithm>

namespace {

class PlatformRepairInSpaceTest : public EncounterWorldFixture
{
protected:
    PlatformRepairInSpaceTest()
    {
        combat::boxMesh("repairPlatform.mesh", Ogre::Vector3(4, 2, 6));
        mender = addShipDefinition("mender", shipClassCode(ShipClass::Repair));
        mender->sizeShipClass = shipClassCode(ShipClass::Repair);
        mender->faction = hashString("civ");
        mender->meshName = "Prefab_Cube";
        library.stations.push_back(makeRecord<Station_LibraryObject>(
            R"(<objectID attr1="yard"/><stationClass attr1="repair_platform"/><meshName attr1="repairPlatform.mesh"/>)"
            R"(<repairArea><repairPosition x="0" y="0" z="-30"/><repairSize x="20" y="20" z="20"/></repairArea>)"
            R"(<dockingArms x="0" y="0" z="-10"/><dockingArmsEnd x="0" y="0" z="-100"/>)"));
        yardDefinition = library.stations.back().get();
        makeWorld();
    }

    // The map's platform of that name with its repair station in space.
    PlatformOverworldObject* addYardInSpace(const std::string& name)
    {
        MapObjectParams values = params(name, Ogre::Vector3::ZERO, "civ");
        values.kind = MapObjectKind::Platform;
        values.definition = yardDefinition;
        auto* platform = new PlatformOverworldObject(values, false);
        map->lists().platforms.push_back(platform);
        station = new RepairStation(world.get(), name, name, nullptr, yardDefinition, true, Ogre::Quaternion::IDENTITY,
                                    Ogre::Vector3::ZERO, hashString("civ"));
        world->insertObject(station);
        platform->setPhysicalObject(station);
        return platform;
    }

    // A map ship with its in-space ship.
    Ship* addShipInSpace(const std::string& name, const MapOverworldObject& place)
    {
        ShipOverworldObject* ship = addShip(name, Ogre::Vector3(0, 0, 100));
        return map->encounter().placeShipInSpace(*ship, place);
    }

    ShipOverworldObject* mapShip(const std::string& name) const { return map->registry().findShipByName(name); }

    Ship_LibraryObject* mender = nullptr;
    Station_LibraryObject* yardDefinition = nullptr;
    RepairStation* station = nullptr;
};

} // namespace

TEST_F(PlatformRepairInSpaceTest, ACallFromSpaceQueuesRepairShipsThatLeaveOneAtATimeWhileTheBayIsIdle)
{
    PlatformOverworldObject* yard = addYardInSpace("yard");
    ASSERT_EQ(yard->getStationType(), StationType::RepairPlatform);
    Ship* caller = addShipInSpace("caller", *yard);
    Ship* other = addShipInSpace("other", *yard);
    ASSERT_TRUE(caller && other);

    ASSERT_TRUE(map->worldLink().requestRepairInSpace(caller, station));
    ASSERT_TRUE(map->worldLink().requestRepairInSpace(other, station));
    const std::vector<ShipOverworldObject*> queued = yard->getLaunchQueue();
    ASSERT_EQ(queued.size(), 2u) << "a fighter needs one repair ship each";
    for (ShipOverworldObject* repairer : queued) {
        EXPECT_EQ(repairer->getDockedPlatform(), yard) << "it waits docked at the platform";
        EXPECT_EQ(repairer->getShip(), nullptr) << "and is not in space yet";
    }
    EXPECT_EQ(queued[0]->getCurrentTarget(), mapShip("caller"));

    yard->updateInSpace(0.1f, 0.1f);
    ASSERT_EQ(yard->getLaunchQueue(), std::vector<ShipOverworldObject*>{queued[1]});
    ShipOverworldObject& first = *queued[0];
    ASSERT_NE(first.getShip(), nullptr) << "the first comes into the encounter";
    EXPECT_EQ(first.getShip()->getName(), first.getName());
    EXPECT_EQ(first.getDockedPlatform(), nullptr);
    EXPECT_TRUE(map->encounter().list().contains(&first));
    EXPECT_EQ(station->getDockedShipLauncher()->getQueue().front(), first.getShip()) << "handed to the station";

    world->update(0.1f);
    ASSERT_FALSE(station->isRepairBayIdle());
    yard->updateInSpace(0.1f, 0.1f);
    EXPECT_EQ(yard->getLaunchQueue().size(), 1u) << "nobody leaves while the bay pushes a ship out";
    EXPECT_EQ(queued[1]->getShip(), nullptr);

    // Leaving space, the ship still waiting takes to the map rather than waiting at the platform for good.
    map->foldBack().returnFromSpace();
    EXPECT_TRUE(yard->getLaunchQueue().empty());
    EXPECT_FALSE(queued[1]->isDocked());
    EXPECT_EQ(queued[1]->getCommandKind(), OverworldCommandType::Repair);
}

TEST_F(PlatformRepairInSpaceTest, APlatformIsInTheEncounterOnlyWithItsStationAndNeitherOnTheMapNorInTheSimulator)
{
    PlatformOverworldObject* yard = addYardInSpace("yard");
    EXPECT_TRUE(map->frame().isBaseInSpace(yard));
    map->frame().setActive(true);
    EXPECT_FALSE(map->frame().isBaseInSpace(yard));
    ShipOverworldObject* made = yard->spawnRepairShip();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(yard->getLaunchQueue().empty()) << "a repair ship made while the map is shown leaves at once";
    EXPECT_EQ(made->getDockedPlatform(), nullptr);

    map->frame().setActive(false);
    map->frame().setSimulator(true);
    EXPECT_FALSE(map->frame().isBaseInSpace(yard));

    map->frame().setSimulator(false);
    yard->setPhysicalObject(nullptr);
    EXPECT_FALSE(map->frame().isBaseInSpace(yard)) << "a platform without its station is not in the encounter";
    EXPECT_FALSE(map->frame().isBaseInSpace(nullptr));
}

TEST_F(PlatformRepairInSpaceTest, ARepairRequestIsRefusedWithoutAShipAndARepairPlatformOfThoseNames)
{
    PlatformOverworldObject* yard = addYardInSpace("yard");
    Ship* caller = addShipInSpace("caller", *yard);
    // Objects of the wrong kind that carry the names of the map's ship and platform.
    const auto spaceShip = [this](const std::string& name) {
        return world->getFactories().createShip(name, name, fighter->objectIDHash, false, Ogre::Quaternion::IDENTITY,
                                                Ogre::Vector3(0, 0, 300), hashString("civ"), true, true);
    };
    const auto spaceStation = [this](const std::string& name) {
        auto* made = new RepairStation(world.get(), name, name, nullptr, yardDefinition, true,
                                       Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 2000), hashString("civ"));
        world->insertObject(made);
        return made;
    };
    Ship* stranger = spaceShip("stranger");
    Ship* shipNamedYard = spaceShip("yard");
    RepairStation* stationNamedCaller = spaceStation("caller");
    RepairStation* dock = spaceStation("unmapped");
    ASSERT_TRUE(caller && stranger && shipNamedYard);
    const std::size_t shipsBefore = map->lists().ships.size();

    struct Case
    {
        const char* what;
        PhysicalObject* ship;
        PhysicalObject* platform;
    };
    for (const Case& test : {Case{"no ship", nullptr, station}, Case{"no platform", caller, nullptr},
                             Case{"the caller is no ship", stationNamedCaller, station},
                             Case{"a ship is no platform", caller, shipNamedYard},
                             Case{"no map ship of the caller's name", stranger, station},
                             Case{"no map platform of the station's name", caller, dock}})
        EXPECT_FALSE(map->worldLink().requestRepairInSpace(test.ship, test.platform)) << test.what;
    EXPECT_EQ(map->lists().ships.size(), shipsBefore);

    // A platform of the station's name that is not a repair platform sends nobody.
    Station_LibraryObject* transfer = yardDefinition;
    transfer->stationClass = static_cast<int>(StationType::TransferPlatform);
    EXPECT_FALSE(map->worldLink().requestRepairInSpace(caller, station));
    EXPECT_EQ(map->lists().ships.size(), shipsBefore);
    EXPECT_TRUE(yard->getLaunchQueue().empty());
}

// A ship the map already repairs at the platform enters space in the repair bay when the bay fits it; a ship too
// large for the bay is left to the platform's own handling of large ships.
TEST_F(PlatformRepairInSpaceTest, AShipBeingRepairedAtThePlatformIsPutInTheBayWhenItFits)
{
    Ship_LibraryObject* cruiser = addShipDefinition("cruiser", shipClassCode(ShipClass::Cruiser));
    cruiser->meshName = "Prefab_Cube";
    const struct
    {
        const char* name;
        const Ship_LibraryObject* definition;
        bool inBay;
    } cases[] = {{"fighter", fighter, true}, {"cruiser", cruiser, false}};
    PlatformOverworldObject* yard = addYardInSpace("yard");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShipOverworldObject* patient = addShip(c.name, Ogre::Vector3::ZERO, "civ", c.definition);
        patient->setHealthFraction(0.5f);
        patient->orderGoToRepair(*yard);
        auto& order = static_cast<GoToRepairOverworldCommand&>(*patient->commands().current());
        // A second at the platform: the ship stands first in the platform's queue and is being repaired.
        for (int frame = 0; frame < 11; ++frame)
            order.update(0.1f);
        ASSERT_TRUE(order.isBeingRepaired());
        Ship* inSpace = map->encounter().placeShipInSpace(*patient, *yard);
        ASSERT_NE(inSpace, nullptr);
        map->encounter().addShipToEncounter(*patient);

        patient->applyOrdersInSpace();
        EXPECT_NE(inSpace->getAIManager()->findNodeOfType(AINodeType::UseRepairPlatform), nullptr);
        const std::vector<Ship*>& bay = station->getRepairQueue();
        EXPECT_EQ(std::find(bay.begin(), bay.end(), inSpace) != bay.end(), c.inBay);
        EXPECT_EQ(inSpace->getPosition().distance(station->getRepairPoint()) < 0.01f, c.inBay);
        yard->removeFromRepairQueue(*patient);
    }
}
