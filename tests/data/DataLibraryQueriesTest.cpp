/*
 * Checks what a DataLibrary works out from its records: firepower totals, random picks with their
 * fallbacks, and the upgrades offered for a ship. Ships, turrets, weapons and ammunition refer to
 * one another by identifier, so a linked set of files is written first and loaded in one go. The
 * firepower fixture writes in its constructor and loads in SetUp, while the other tests build the
 * library in their own bodies. Random queries are judged by the set of names seen over many draws,
 * which shows both what can come up and what does not.
 */
#include "DataTreeFixture.h"

#include "data/Character_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/Hash.h"
#include "framework/Random.h"

#include <set>

namespace {

std::string shipRecord(const std::string& id, const std::string& extra)
{
    return R"(<objectType attr1="ship"/><objectID attr1=")" + id + R"("/>)" + extra;
}

// The barrel count is expressed as one weaponPosition per barrel, so 2 barrels give positions at x
// = 0 and x = 1. The delay is written even when it is zero.
std::string weaponMount(const std::string& kind, const std::string& weapon, int barrels, float delay = 0)
{
    std::string mount = "<weapon><weaponType attr1=\"" + kind + "\"/><hardpointID attr1=\"" + weapon + "\"/>";
    for (int i = 0; i < barrels; ++i)
        mount += "<weaponPosition x=\"" + std::to_string(i) + "\" y=\"0\" z=\"0\"/>";
    return mount + "<barrelDelay attr1=\"" + std::to_string(delay) + "\"/></weapon>";
}

// Every name the random filter can give over many draws.
template <class Query>
std::set<std::string> namesDrawn(Query query)
{
    std::set<std::string> names;
    // Seeding on each call makes the draws the same from run to run and independent of the queries
    // made before.
    seedRandom(3);
    for (int i = 0; i < 200; ++i) {
        auto* record = query();
        // Null gets a name of its own, so a query that comes back empty even once shows up in the
        // set.
        names.insert(record ? record->objectID : "<none>");
    }
    return names;
}

} // namespace

// SetUp runs after the constructor, so the whole tree is on disk before the library reads it.
// Anything a test needs in its firepower totals has to be written in the constructor.
class DataLibraryFirepower : public DataTreeFixture
{
protected:
    DataLibraryFirepower()
    {
        // reFireRate 0.5, capacity 10, reload 5, projectile damage 4.
        definition("Data/Weapons/gun.xml", R"(<weaponType attr1="projectile"/><weaponID attr1="gun"/>)"
                                           R"(<reFireRate attr1="0.5"/><capacity attr1="10"/><reloadTime attr1="5"/>)"
                                           R"(<ammunitionID attr1="bullet"/>)");
        definition("Data/Weapons/Ammo/bullet.xml",
                   R"(<objectType attr1="projectile"/><projectileID attr1="bullet"/><damage attr1="4"/>)");
        // A weapon worth exactly 2: (0 * 1 + 12) / 60 * (10 * 1).
        definition("Data/Weapons/small.xml", R"(<weaponType attr1="projectile"/><weaponID attr1="small"/>)"
                                             R"(<reFireRate attr1="0"/><capacity attr1="1"/><reloadTime attr1="12"/>)"
                                             R"(<ammunitionID attr1="slug"/>)");
        definition("Data/Weapons/Ammo/slug.xml",
                   R"(<objectType attr1="projectile"/><projectileID attr1="slug"/><damage attr1="10"/>)");
        // Its ammunition identifier has no definition, so there is no damage value to count.
        definition("Data/Weapons/dry.xml", R"(<weaponType attr1="projectile"/><weaponID attr1="dry"/>)"
                                           R"(<ammunitionID attr1="nothing"/>)");
        // Mounts the weapon worth 2, so the turret's own factor can be read straight from its
        // total.
        definition("Data/Weapons/Turrets/tur.xml", R"(<weaponType attr1="turret"/><weaponID attr1="tur"/>)"
                                                   R"(<turretWeapon attr1="projectile"/><hardpointID attr1="small"/>)");
        definition("Data/Ships/one.xml", shipRecord("one", weaponMount("projectile", "gun", 1)));
        definition("Data/Ships/two.xml", shipRecord("two", weaponMount("projectile", "gun", 2, 0.1f)));
        definition("Data/Ships/turreted.xml", shipRecord("turreted", "<turret><turretID attr1=\"tur\"/></turret>"));
        definition("Data/Ships/empty.xml", shipRecord("empty", ""));
        // Each mount here fails in its own way: no such weapon, a weapon without ammunition, no
        // such turret. gun is defined only as a projectile weapon, so naming it as a hangar or
        // tractor beam adds nothing.
        definition("Data/Ships/nothing.xml",
                   shipRecord("nothing", weaponMount("projectile", "missing", 1) + weaponMount("projectile", "dry", 1) +
                                             weaponMount("hangar", "gun", 1) + weaponMount("tractor_beam", "gun", 1) +
                                             weaponMount("collision", "missing", 1) +
                                             "<turret><turretID attr1=\"missing\"/></turret>"));
    }

    // The total is already stored on the ship once the library is built. The result of getShip is
    // used unchecked, so the identifier must be one defined above.
    float firepowerOf(const char* id) { return library->getShip(hashString(id))->firepower; }

    void SetUp() override { library = std::make_unique<DataLibrary>(); }
    std::unique_ptr<DataLibrary> library;
};

TEST_F(DataLibraryFirepower, ShipTotals)
{
    // (0.5 * 10 + 5) / 60 * (4 * 10) = 10 / 60 * 40.
    EXPECT_FLOAT_EQ(firepowerOf("one"), 400.0f / 60.0f);
    // Two barrels empty the 10 rounds in 5 volleys. With 0.5 + 2 * 0.1 for each volley and 5 for
    // the reload this gives 8.5, and 8.5 * 40 = 340. A second barrel therefore lowers this total.
    EXPECT_FLOAT_EQ(firepowerOf("two"), 340.0f / 60.0f);
    // The turret counts for 3 where its weapon alone counts for 2, a factor of 1.5.
    EXPECT_FLOAT_EQ(firepowerOf("turreted"), 3.0f);
    EXPECT_FLOAT_EQ(firepowerOf("empty"), 0.0f);
    EXPECT_FLOAT_EQ(firepowerOf("nothing"), 0.0f);
    EXPECT_FLOAT_EQ(library->weaponDamageRate(hashString("small"), WeaponType::Projectile, 1, 0), 2.0f);
    EXPECT_FLOAT_EQ(library->turretFirepower(hashString("tur")), 3.0f);
    EXPECT_FALSE(library->isWeaponAntiCapital(hashString("missing"), WeaponType::Projectile));
}

using DataLibraryQueries = DataTreeFixture;

TEST_F(DataLibraryQueries, RandomFiltersAndTheirFallbacks)
{
    definition("Data/Debris/plain.xml", R"(<objectType attr1="debris"/><objectID attr1="plain"/>)"
                                        R"(<debrisSizeAsShipClass attr1="frigate"/>)");
    definition("Data/Debris/armed.xml",
               R"(<objectType attr1="debris"/><objectID attr1="armed"/>)"
               R"(<debrisSizeAsShipClass attr1="destroyer"/><turret><turretID attr1="t"/></turret>)");
    const std::string fleet = R"(<faction attr1="fleet"/><shipClass attr1="transport"/>)";
    definition("Data/Ships/t2.xml", shipRecord("t2", fleet + R"(<shipClassSize attr1="medium"/><dock/><dock/>)"));
    // Differs from t2 only in having four docks instead of two, which is what the dock query below
    // tells apart.
    definition("Data/Ships/t4.xml",
               shipRecord("t4", fleet + R"(<shipClassSize attr1="medium"/><dock/><dock/><dock/><dock/>)"));
    // Names no physicalObjectType, which makes it the fallback for types that have no character of
    // their own.
    definition("Data/Characters/any.xml", R"(<characterID attr1="any"/><factionID attr1="fleet"/>)");
    definition("Data/Characters/pilot.xml", R"(<characterID attr1="pilot"/><factionID attr1="fleet"/>)"
                                            R"(<physicalObjectType attr1="station"/>)");
    DataLibrary library;

    // No frigate-class debris carries a turret: the query falls back to any frigate-class debris.
    EXPECT_EQ(namesDrawn([&] { return library.randomDebrisForClass(8, false, true); }), std::set<std::string>{"plain"});
    // The range takes in the smaller frigate debris too, but plain has no turret. A match exists,
    // so no fallback is used.
    EXPECT_EQ(namesDrawn([&] { return library.randomDebrisUpToClass(12, false, true); }),
              std::set<std::string>{"armed"});
    // With the second argument true neither debris qualifies, and here the query gives null
    // instead of falling back.
    EXPECT_EQ(namesDrawn([&] { return library.randomDebrisForClass(8, true, false); }),
              std::set<std::string>{"<none>"});
    // Only medium transports: the heavy pick takes them anyway.
    EXPECT_EQ(namesDrawn([&] { return library.heavyTransportOfFaction(hashString("fleet")); }),
              (std::set<std::string>{"t2", "t4"}));
    // Asking with 3 gives the ship with two docks and not the one with four, so the number does
    // not act as a minimum.
    EXPECT_EQ(namesDrawn([&] { return library.randomTransportWithDocks(3, hashString("fleet")); }),
              std::set<std::string>{"t2"});
    // A character made for the requested type is preferred: any is never drawn while pilot
    // matches.
    EXPECT_EQ(namesDrawn([&] { return library.randomCharacter(hashString("fleet"), 2); }),
              std::set<std::string>{"pilot"});
    EXPECT_EQ(namesDrawn([&] { return library.randomCharacter(hashString("fleet"), 5); }),
              std::set<std::string>{"any"});
    // The fallback stays within the faction, so one without characters gives null.
    EXPECT_EQ(namesDrawn([&] { return library.randomCharacter(hashString("other"), 5); }),
              std::set<std::string>{"<none>"});
    EXPECT_EQ(library.getPhysicalDefinition(hashString("t2"), ObjectType::Ship), library.getShip(hashString("t2")));
}

TEST_F(DataLibraryQueries, UpgradesForAShipListAlwaysAvailableOnesFirst)
{
    definition("Data/Ships/Upgrades/a.xml", R"(<objectID attr1="own"/><upgradeCategory attr1="engineering"/>)");
    definition("Data/Ships/Upgrades/b.xml", R"(<objectID attr1="always"/><upgradeCategory attr1="engineering"/>)"
                                            R"(<bAlwaysAvailableUpgrade attr1="1"/>)");
    definition("Data/Ships/Upgrades/c.xml", R"(<objectID attr1="gun"/><upgradeCategory attr1="weapon"/>)");
    // The ship lists an upgrade with no definition, one of another category, and one that is
    // always available anyway.
    definition("Data/Ships/s.xml",
               shipRecord("s", "<upgrades><upgradeID attr1=\"own\"/><upgradeID attr1=\"gone\"/>"
                               "<upgradeID attr1=\"gun\"/><upgradeID attr1=\"always\"/></upgrades>"));
    DataLibrary library;
    std::vector<std::string> names;
    for (const ShipUpgrade_LibraryObject* upgrade : library.upgradesForShip(*library.getShip(hashString("s")), 1))
        names.push_back(upgrade->objectID);
    // The flagged upgrade comes first, then the ship's own list in its order. always appears twice
    // because it is reached both ways and duplicates are not removed. gone is skipped for want of
    // a definition, and gun because its category is not the one asked for.
    EXPECT_EQ(names, (std::vector<std::string>{"always", "own", "always"}));
}
