// The texts of the object details screen: the statistics of a ship definition, the facts of a ship with and
// without fleet and escorts, and the common and field lines.
#include "overworld/MapShipFixture.h"

#include "objects/Dock.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"
#include "overworld/objects/fields/DebrisFieldOverworldObject.h"
#include "overworld/objects/fields/FieldSettings.h"
#include "overworld/screens/ObjectDetailsText.h"

namespace {

// The comparisons use whole strings, so the trailing spaces and the " \n" lines are part of the
// expected text. Numbers print in their shortest form: 2.5 keeps its fraction while 100 has none.
const std::string plainStats = " \n--------\n"
                               "Health Points: 100\n"
                               "Shield Generator: 0\n"
                               "Armor Rating: 2.5\n"
                               "Cruise Speed: 20\n"
                               "Time Till Cruise: 3 seconds \n"
                               "Yaw Max: 10 degrees \n"
                               "Pitch Max: 10 degrees \n"
                               "Roll Max: 10 degrees \n";
const std::string upgradeSlots = " \n"
                                 "Primary Upgrade Slots: 1\n"
                                 "Secondary Upgrade Slots: 2\n"
                                 "Active Upgrade Slots: 1\n";

class ObjectDetailsTextTest : public MapShipFixture
{
protected:
    // This armor value is what plainStats prints as "Armor Rating: 2.5", so the two must change
    // together.
    ObjectDetailsTextTest() { fighter->armor = 2.5f; }

    // Sets nothing but the kind, which the record stores as an int; the other fields keep their
    // defaults.
    static DockRecord dock(DockType type)
    {
        DockRecord record;
        record.dockType = static_cast<int>(type);
        return record;
    }
    std::string facts(const MapOverworldObject& object) const
    {
        return ObjectDetailsText::facts(object, map->lists().ships);
    }
    // The facts after the common lines (name, type, faction block and the blank line).
    std::string kindFacts(const MapOverworldObject& object) const
    {
        // Cuts at the first blank line: "Type: X\n\n \nShip Class" becomes " \nShip Class". The +
        // 2 steps over both newlines, so the text must contain a blank line.
        const std::string text = facts(object);
        return text.substr(text.find("\n\n") + 2);
    }
};

TEST_F(ObjectDetailsTextTest, TheStatisticsListTheAfterburnerAndOnlyTheDockKindsPresent)
{
    struct Case
    {
        const char* name;
        bool afterburner;
        std::vector<DockType> docks;
        bool slots;
        std::string tail;
    };
    // Docks are counted by kind, so Pod, Ore, Pod gives a pod capacity of 2 and a roid capacity of
    // 1, and a kind without docks gets no line. The last case lists its docks in the reverse of
    // the printed order, which shows that the order of the output is fixed.
    const Case cases[] = {
        {"nothing fitted", false, {}, false, "Afterburner: Not Available \n"},
        {"pods and ore",
         false,
         {DockType::Pod, DockType::Ore, DockType::Pod},
         true,
         "Afterburner: Not Available \nCargo Pod Capacity: 2\nRoid Carry Capacity: 1\n" + upgradeSlots},
        {"every kind, listed pod, ship, debris, ore",
         true,
         {DockType::Ore, DockType::Debris, DockType::Ship, DockType::Pod},
         false,
         "Afterburner: Installed \n  Capacity: 1 seconds \n  Recharge: 5 seconds \n  Rating: 4.5\n"
         "Cargo Pod Capacity: 1\nAttached Ship Capacity: 1\nDebris Carry Capacity: 1\nRoid Carry Capacity: 1\n"},
    };
    for (const Case& c : cases) {
        fighter->hasAfterburner = c.afterburner;
        // The cases share one fighter. Without the clear, the docks of the second case would add
        // to the third, which would then report 3 pods instead of 1.
        fighter->docks.clear();
        for (DockType type : c.docks)
            fighter->docks.push_back(dock(type));
        EXPECT_EQ(ObjectDetailsText::shipStatsText(*fighter, c.slots), plainStats + c.tail) << c.name;
    }
}

TEST_F(ObjectDetailsTextTest, APlainShipShowsOnlyItsClassAndSizeBeforeTheStatistics)
{
    ShipOverworldObject* ship = addShip("lone", Ogre::Vector3::ZERO);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix and
    // leaves the type name open.
    EXPECT_EQ(facts(*ship).rfind("Name: lone\nType: ", 0), 0u);
    EXPECT_EQ(kindFacts(*ship), " \nShip Class: FIGHTER\nClass Size: MEDIUM\n \n" + plainStats +
                                    "Afterburner: Not Available \n" + upgradeSlots);
}

TEST_F(ObjectDetailsTextTest, AShipWithAFleetAndEscortsCountsThem)
{
    ShipOverworldObject* leader = addShip("leader", Ogre::Vector3::ZERO);
    ShipOverworldObject* member = addShip("member", Ogre::Vector3::ZERO);
    // Takes the member off the list before the other ships are added, so it counts in the fleet
    // but is not among the ships searched for followers.
    map->lists().ships.pop_back();
    leader->addToFleet(member);
    addShip("escort", Ogre::Vector3(5, 0, 5))->orderEscort(*leader);
    addShip("wing", Ogre::Vector3(5, 0, 5))->orderFormation(*leader);
    addShip("follower", Ogre::Vector3(5, 0, 5))->orderFollow(*leader);
    // Three ships have orders that refer to the leader but two are counted, so one of these orders
    // does not make a ship an escort. The same 2 must appear in the "Escorts" line below.
    EXPECT_EQ(ObjectDetailsText::countFollowersOf(*leader, map->lists().ships), 2);
    const std::string text = kindFacts(*leader);
    // The fleet size is 1 because the leader does not count itself.
    EXPECT_NE(text.find("Class Size: MEDIUM\nFleet Size: 1\nEscorts: 2\n \n"), std::string::npos) << text;
}

TEST_F(ObjectDetailsTextTest, AnAsteroidFieldAddsItsYieldAndADebrisFieldNothing)
{
    FieldSettings settings;
    MapObjectParams field{*map,
                          "rocks",
                          "Rocks",
                          nullptr,
                          fighter,
                          Ogre::Vector3::ZERO,
                          Ogre::Quaternion::IDENTITY,
                          MapObjectKind::AsteroidField};
    AsteroidFieldOverworldObject rocks(field, settings);
    field.kind = MapObjectKind::DebrisField;
    // The title stays "Rocks" while the name changes, and both texts below begin with "Name:
    // Rocks", so that line does not come from this name.
    field.name = "junk";
    DebrisFieldOverworldObject junk(field, settings);
    // The yield of 1 comes from default settings. The debris text ends with the blank line that
    // closes the common part.
    EXPECT_EQ(facts(rocks), "Name: Rocks\nType: " + rocks.getKindName() + "\n\n \nAverage Yield: 1\n");
    EXPECT_EQ(facts(junk), "Name: Rocks\nType: " + junk.getKindName() + "\n\n");
}

TEST_F(ObjectDetailsTextTest, AnObjectWithAFactionGetsTheFactionBlock)
{
    ShipOverworldObject* ship = addShip("trader", Ogre::Vector3::ZERO, "pirates");
    const std::string text = facts(*ship);
    EXPECT_NE(text.find(" \nFaction: " + faction("pirates")->getName() + "\nFaction Type: "), std::string::npos);
    EXPECT_NE(text.find("Hostile? [colour="), std::string::npos);
}

} // namespace
