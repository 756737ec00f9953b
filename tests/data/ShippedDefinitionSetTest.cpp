// The shipped definition set (content/Data, read in place) against the library and the run folder:
// every file loads as its kind, every kind and sub-kind is present once per identifier, every
// identifier the game asks for by name exists, every reference between definitions resolves, and
// every mesh, material, particle template and sound file a definition names is present in the run
// folder.

#include "data/AreaOfEffect_LibraryObject.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/Beam_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/Character_LibraryObject.h"
#include "data/Cockpit_LibraryObject.h"
#include "data/CollisionWeapon_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Debris_LibraryObject.h"
#include "data/Dialog_LibraryObject.h"
#include "data/Door_LibraryObject.h"
#include "data/DustCloud_LibraryObject.h"
#include "data/Effect_LibraryObject.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "data/Explosion_LibraryObject.h"
#include "data/Faction_LibraryObject.h"
#include "data/Gate_LibraryObject.h"
#include "data/GuideTopicList_LibraryObject.h"
#include "data/GuideTopic_LibraryObject.h"
#include "data/Hangar_LibraryObject.h"
#include "data/Hud_LibraryObject.h"
#include "data/InstantActionScenario_LibraryObject.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "data/MineWeapon_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/MissileWeapon_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/Mission_LibraryObject.h"
#include "data/Music_LibraryObject.h"
#include "data/Other_LibraryObject.h"
#include "data/PhysicalAttachment_LibraryObject.h"
#include "data/Planet_LibraryObject.h"
#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/Projectile_LibraryObject.h"
#include "data/ReleaseAttachedShipWeapon_LibraryObject.h"
#include "data/Research_LibraryObject.h"
#include "data/RibbonTrail_LibraryObject.h"
#include "data/Shield_LibraryObject.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Sound_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "data/TractorBeamWeapon_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/FileHelpers.h"
#include "framework/Hash.h"
#include "objects/Dock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

// The first macro must expand to a string literal, because it is joined to "/content" by literal
// concatenation. Definitions are read from the source tree, while the assets they name are looked
// for in the separate run folder.
const std::string sourceContent = KESTRAVA_SOURCE_DIR "/content";
const std::string runFolder = KESTRAVA_RUN_DIR;

// Loads the library once and shares it between the tests of the suite, so a test must only read
// it: a change would be seen by the tests that run after it.
class ShippedDefinitionSet : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The old folder has to be saved before it is replaced, and the new one set before the
        // library is built, because the library reads its files relative to the base folder.
        previousBase = baseFolder();
        setBaseFolder(sourceContent);
        library = new DataLibrary();
    }
    static void TearDownTestSuite()
    {
        // The base folder is shared by the whole process, so it is put back for tests of other
        // suites that run afterwards.
        delete library;
        setBaseFolder(previousBase);
    }

    static DataLibrary* library;
    static std::string previousBase;
};

DataLibrary* ShippedDefinitionSet::library = nullptr;
std::string ShippedDefinitionSet::previousBase;

// The definition folders the library reads, with the number of records the shipped files must give.
std::size_t xmlFilesIn(const std::string& folder)
{
    // Looks at the folder's own files and not at subfolders, so Data/Ships does not count
    // Data/Ships/Fighters. A folder that does not exist counts as 0, the extension must be exactly
    // .xml, and each matching entry adds the 1 that a true condition converts to.
    std::size_t count = 0;
    if (fs::is_directory(sourceContent + "/" + folder))
        for (const auto& entry : fs::directory_iterator(sourceContent + "/" + folder))
            count += entry.is_regular_file() && entry.path().extension() == ".xml";
    return count;
}

// Names defined in the run folder's scripts: "material X" and "particle_system X".
std::set<std::string> scriptNames(const std::string& extension, const std::string& keyword)
{
    std::set<std::string> names;
    // The keyword goes into the pattern as it is, so it must not contain characters with a special
    // meaning in regular expressions. Leading space is allowed and the name runs up to the next
    // white space: "material Hull/Dark : Base" gives "Hull/Dark". A line that begins with anything
    // else, such as comment signs, does not match.
    const std::regex declaration("^\\s*" + keyword + "\\s+(\\S+)");
    // Searches subfolders too. The iterator throws if the Media folder does not exist, so the
    // calling test fails instead of working with an empty set.
    for (const auto& entry : fs::recursive_directory_iterator(runFolder + "/Media")) {
        if (!entry.is_regular_file() || entry.path().extension() != extension)
            continue;
        std::ifstream file(entry.path());
        std::string text;
        std::smatch match;
        while (std::getline(file, text))
            if (std::regex_search(text, match, declaration))
                names.insert(match[1]);
    }
    return names;
}

// A weapon mount's weapon, looked up in the list of its kind.
bool weaponExists(const DataLibrary& l, WeaponType kind, std::uint32_t hash)
{
    // The same identifier field can name a weapon in any of these lists, and the kind says which
    // one to search. A kind without a case gives false, so a new weapon kind shows up as a failed
    // mount until it gets its own case here.
    switch (kind) {
    case WeaponType::Projectile:
        return l.getProjectileWeapon(hash) != nullptr;
    case WeaponType::Instant:
        return l.getInstantWeapon(hash) != nullptr;
    case WeaponType::Missile:
        return l.getMissileWeapon(hash) != nullptr;
    case WeaponType::Mine:
        return l.getMineWeapon(hash) != nullptr;
    case WeaponType::Beam:
        return l.getBeam(hash) != nullptr;
    case WeaponType::Hangar:
        return l.getHangar(hash) != nullptr;
    case WeaponType::Collision:
        return l.getCollisionWeapon(hash) != nullptr;
    case WeaponType::ReleaseAttachedShip:
        return l.getReleaseAttachedShipWeapon(hash) != nullptr;
    case WeaponType::TractorBeam:
        return l.getTractorBeamWeapon(hash) != nullptr;
    default:
        return false;
    }
}

// Whether a list holds a record of exactly that identifier; the library's lookups may fall back to another.
template <class Record>
bool holds(const DefinitionList<Record>& list, std::uint32_t hash)
{
    return std::any_of(list.begin(), list.end(), [hash](const auto& record) { return record->objectIDHash == hash; });
}

// Gathers the distinct values that field returns for the records, so a test can ask which
// sub-kinds occur without caring how many records share one. An empty list gives an empty set.
template <class Record, class Field>
std::set<int> valuesOf(const DefinitionList<Record>& list, Field field)
{
    std::set<int> values;
    for (const auto& record : list)
        values.insert(field(*record));
    return values;
}

// insert returns false in second when the hash is already in the set, which marks a repeated
// record. Hashes are compared, so two different identifiers with the same hash are reported as
// well. The set starts empty for each list, so two kinds may share an identifier.
template <class Record>
void expectEachIdentifierOnce(const DefinitionList<Record>& list, const char* kind)
{
    std::set<std::uint32_t> seen;
    for (const auto& record : list)
        EXPECT_TRUE(seen.insert(record->objectIDHash).second) << kind << " " << record->objectID << " is defined twice";
}

// The name is taken relative to the Generated folder. An empty name would test the folder itself
// and answer true if it exists, so expectFile skips empty names before it calls this.
bool generatedFileExists(const std::string& name)
{
    return fs::exists(runFolder + "/Media/Generated/" + name);
}

} // namespace

TEST_F(ShippedDefinitionSet, EveryShippedFileLoadsAsItsKind)
{
    const DataLibrary& l = *library;
    struct Folder
    {
        const char* path;
        std::size_t records;
    };
    // One faction in the library has no file of its own, hence the minus one; were the list empty,
    // the unsigned subtraction would wrap round and the comparison fail. Data/Effects holds two
    // kinds side by side, so their records are added up, while its Particles subfolder has a row
    // of its own.
    const Folder folders[] = {
        {"Data/Factions", l.factions.size() - 1},
        {"Data/Effects/Particles", l.effects.size()},
        {"Data/Effects", l.ribbonTrails.size() + l.dustClouds.size()},
        {"Data/Explosions", l.explosions.size()},
        {"Data/Shields", l.shields.size()},
        {"Data/Cockpits", l.cockpits.size()},
        {"Data/Doors", l.doors.size()},
        {"Data/Ships/Upgrades", l.shipUpgrades.size()},
        {"Data/Research", l.research.size()},
        {"Data/MainGame/Missions", l.missions.size()},
        {"Data/Enemy", l.enemySpawners.size()},
        {"Data/Music", l.music.size()},
        {"Data/Hud", l.huds.size()},
        {"Data/InstantAction/Scenarios", l.instantActionScenarios.size()},
        {"Data/Characters", l.characters.size()},
        {"Data/Dialog", l.dialogs.size()},
        {"Data/Guide/TopicList", l.guideTopicLists.size()},
        {"Data/Guide/Topic", l.guideTopics.size()},
        {"Data/Suns", l.suns.size()},
        {"Data/Planets", l.planets.size()},
        {"Data/Bases", l.asteroidBases.size()},
        {"Data/Stations", l.stations.size()},
        {"Data/Asteroids", l.asteroids.size()},
        {"Data/Debris", l.debris.size()},
        {"Data/AreaOfEffect", l.areaOfEffects.size()},
        {"Data/Weapons/Turrets", l.turrets.size()},
        {"Data/Weapons/Ammo", l.projectiles.size()},
        {"Data/Weapons/Missiles", l.missiles.size()},
        {"Data/Weapons/Mines", l.mines.size()},
        {"Data/Weapons/Hangars", l.hangars.size()},
    };
    // Equality checks both directions: a file that gives no record makes the library's number too
    // small, and a record without a file, or one loaded twice, makes it too large.
    for (const Folder& folder : folders)
        EXPECT_EQ(folder.records, xmlFilesIn(folder.path)) << folder.path;
    // Ships lie in class folders and also directly in Data/Ships, which the empty entry stands
    // for. Data/Ships/Upgrades is left out here because its files are upgrades and are counted in
    // the table above.
    std::size_t shipFiles = 0;
    for (const char* classFolder : {"", "/Drones", "/Fighters", "/GunShips", "/Corvettes", "/Frigates", "/Destroyers",
                                    "/Cruisers", "/Carriers", "/Dread"})
        shipFiles += xmlFilesIn(std::string("Data/Ships") + classFolder);
    EXPECT_EQ(l.ships.size(), shipFiles);
    // The files of these four kinds share one folder, so the folder's count can be compared with
    // the sum of the lists alone.
    EXPECT_EQ(l.gates.size() + l.others.size() + l.cargoPods.size() + l.physicalAttachments.size(),
              xmlFilesIn("Data/Other"));
    // Eight weapon kinds are spread over two folders, so both sides are sums. Turrets, ammunition,
    // missiles, mines and hangars have subfolders and rows of their own above.
    EXPECT_EQ(l.projectileWeapons.size() + l.instantWeapons.size() + l.missileWeapons.size() + l.mineWeapons.size() +
                  l.beams.size() + l.collisionWeapons.size() + l.releaseAttachedShipWeapons.size() +
                  l.tractorBeamWeapons.size(),
              xmlFilesIn("Data/Weapons") + xmlFilesIn("Data/Weapons/Launchers"));
    EXPECT_EQ(l.sounds.size(),
              xmlFilesIn("Data/Sounds") + xmlFilesIn("Data/Sounds/UI") + xmlFilesIn("Data/Sounds/Interior"));
}

TEST_F(ShippedDefinitionSet, EveryInSpaceAndWeaponIdentifierIsDefinedOnce)
{
    const DataLibrary& l = *library;
    // Records are found by the hash of their identifier, so with two records under one hash a
    // lookup could not tell them apart. Each kind is checked by itself because the kinds have
    // separate lists and lookups.
    expectEachIdentifierOnce(l.suns, "sun");
    expectEachIdentifierOnce(l.planets, "planet");
    expectEachIdentifierOnce(l.asteroidBases, "asteroid base");
    expectEachIdentifierOnce(l.stations, "station");
    expectEachIdentifierOnce(l.ships, "ship");
    expectEachIdentifierOnce(l.gates, "gate");
    expectEachIdentifierOnce(l.others, "other");
    expectEachIdentifierOnce(l.cargoPods, "cargo pod");
    expectEachIdentifierOnce(l.asteroids, "asteroid");
    expectEachIdentifierOnce(l.debris, "debris");
    expectEachIdentifierOnce(l.physicalAttachments, "attachment");
    expectEachIdentifierOnce(l.areaOfEffects, "area of effect");
    expectEachIdentifierOnce(l.projectileWeapons, "projectile weapon");
    expectEachIdentifierOnce(l.instantWeapons, "instant weapon");
    expectEachIdentifierOnce(l.missileWeapons, "missile weapon");
    expectEachIdentifierOnce(l.mineWeapons, "mine weapon");
    expectEachIdentifierOnce(l.beams, "beam");
    expectEachIdentifierOnce(l.collisionWeapons, "collision weapon");
    expectEachIdentifierOnce(l.releaseAttachedShipWeapons, "release weapon");
    expectEachIdentifierOnce(l.tractorBeamWeapons, "tractor beam");
    expectEachIdentifierOnce(l.turrets, "turret");
    expectEachIdentifierOnce(l.projectiles, "projectile");
    expectEachIdentifierOnce(l.missiles, "missile");
    expectEachIdentifierOnce(l.mines, "mine");
    expectEachIdentifierOnce(l.hangars, "hangar");
}

// A palette, a build list or a scenario can offer every kind and class, so the shipped set holds one of each.
TEST_F(ShippedDefinitionSet, EveryKindAndSubKindIsPresent)
{
    const DataLibrary& l = *library;
    // The classes must cover 0 to 18 without a gap; the loop's upper bound has to grow with a new
    // class for that class to be checked. Values outside the range are not looked at, unlike in
    // the sun, mine and cargo checks below, where the whole set must be equal.
    const std::set<int> shipClasses = valuesOf(l.ships, [](const Ship_LibraryObject& s) { return s.shipClass; });
    for (int shipClass = 0; shipClass <= 18; ++shipClass)
        EXPECT_EQ(shipClasses.count(shipClass), 1u) << "no ship of class " << shipClass;
    const std::set<int> stationClasses =
        valuesOf(l.stations, [](const Station_LibraryObject& s) { return s.stationClass; });
    for (int stationClass = 0; stationClass <= 10; ++stationClass)
        EXPECT_EQ(stationClasses.count(stationClass), 1u) << "no station of class " << stationClass;
    EXPECT_EQ(valuesOf(l.suns, [](const Sun_LibraryObject& s) { return s.sunType; }), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(valuesOf(l.mines, [](const Mine_LibraryObject& m) { return m.mineType; }), (std::set<int>{0, 1}));
    EXPECT_EQ(valuesOf(l.cargoPods, [](const CargoPod_LibraryObject& p) { return p.cargoBay.cargoBayType; }),
              (std::set<int>{0, 1, 2, 3}))
        << "a pod per cargo type for lookups by type";
    // These kinds need at least one record each. Ships, stations, suns, mines and cargo pods are
    // not listed, since the checks above already fail when one of those lists is empty.
    const std::pair<const char*, std::size_t> kinds[] = {
        {"planet", l.planets.size()},
        {"asteroid base", l.asteroidBases.size()},
        {"gate", l.gates.size()},
        {"other", l.others.size()},
        {"attachment", l.physicalAttachments.size()},
        {"asteroid", l.asteroids.size()},
        {"debris", l.debris.size()},
        {"projectile weapon", l.projectileWeapons.size()},
        {"instant weapon", l.instantWeapons.size()},
        {"missile weapon", l.missileWeapons.size()},
        {"mine weapon", l.mineWeapons.size()},
        {"beam", l.beams.size()},
        {"collision weapon", l.collisionWeapons.size()},
        {"release weapon", l.releaseAttachedShipWeapons.size()},
        {"tractor beam", l.tractorBeamWeapons.size()},
        {"turret", l.turrets.size()},
        {"projectile", l.projectiles.size()},
        {"missile", l.missiles.size()},
        {"hangar", l.hangars.size()},
    };
    for (const auto& [kind, count] : kinds)
        EXPECT_GT(count, 0u) << "no definition of kind " << kind;
}

// An upgrade's share of the ship's cost multiplies the ship's credit cost directly, so it is a fraction: the
// Equipment Rack (400 credits and a 0.05 share) costs 450 on a ship of 1000, not 5400.
TEST_F(ShippedDefinitionSet, EveryUpgradesShareOfTheShipsCostIsAFraction)
{
    for (const auto& upgrade : library->shipUpgrades) {
        EXPECT_GE(upgrade->addCostAsPercentOfShip, 0.0f) << upgrade->objectID;
        // Strictly below 1: at a share of 1 the upgrade would add the ship's full price once more.
        EXPECT_LT(upgrade->addCostAsPercentOfShip, 1.0f) << upgrade->objectID;
    }
    // Pins one known upgrade as well, because the range alone would also accept a wrong fraction
    // such as 0.5.
    const ShipUpgrade_LibraryObject* rack = library->getShipUpgrade(hashString("cargoRack00"));
    ASSERT_NE(rack, nullptr);
    EXPECT_FLOAT_EQ(rack->addCostAsPercentOfShip, 0.05f);
}

// What a player pays for changes the ship: each shipped upgrade carries at least one key the fitting applies (a
// ship's weapons come from its own definition, so a mount named by an upgrade alone fits no gun).
TEST_F(ShippedDefinitionSet, EveryUpgradeChangesTheShipItIsFittedTo)
{
    for (const auto& upgrade : library->shipUpgrades) {
        // Zero means no change for the numbers, including the multipliers, and noActiveAbility
        // plays that part for the ability. One value that differs is enough. A key that the
        // fitting starts to apply must be added to this expression, or an upgrade that uses
        // nothing else would fail.
        const bool changes = upgrade->armorChange != 0.0f || upgrade->speedChangePercent != 0.0f ||
                             upgrade->shieldHealthChange != 0 || upgrade->afterBurnerCapacityMultiplier != 0.0f ||
                             upgrade->maneuveringMultiplier != 0.0f || upgrade->timeTillCruiseMultiplier != 0.0f ||
                             upgrade->primaryUpgradeSlotChange != 0 || upgrade->secondaryUpgradeSlotChange != 0 ||
                             upgrade->activeUpgradeSlotChange != 0 ||
                             upgrade->shipActiveUpgradeType != ShipUpgrade_LibraryObject::noActiveAbility;
        EXPECT_TRUE(changes) << upgrade->objectID;
    }
}

// An upgrade's speed change multiplies the ship's top speed (1.1 for ten per cent faster; 0 for none), so a
// shipped upgrade that reads like a percentage would make its ship ten times faster.
TEST_F(ShippedDefinitionSet, EveryUpgradesSpeedChangeIsAFactor)
{
    for (const auto& upgrade : library->shipUpgrades) {
        // Zero stands for no change and lies outside the range tested below, so it has to be
        // skipped first.
        if (upgrade->speedChangePercent == 0.0f)
            continue;
        // The bounds separate factors from percentages: 1.1 passes, while 10 meant as ten per
        // cent, or 0.1 meant as a share, fails.
        EXPECT_GT(upgrade->speedChangePercent, 0.5f) << upgrade->objectID;
        EXPECT_LT(upgrade->speedChangePercent, 2.0f) << upgrade->objectID;
    }
    const ShipUpgrade_LibraryObject* tuning = library->getShipUpgrade(hashString("fSpeed00"));
    ASSERT_NE(tuning, nullptr);
    EXPECT_FLOAT_EQ(tuning->speedChangePercent, 1.1f);
}
// Visitors are sent to a base's docking arms, and its docking arrows stand there: the arms must lie in its docking
// area, or a ship that follows them meets bare rock.
TEST_F(ShippedDefinitionSet, EveryAsteroidBasesDockingArmsLieInItsDockingArea)
{
    for (const auto& base : library->asteroidBases) {
        // The arms are measured from the centre of the docking area and compared with half its
        // size on each axis, the edge included. With a size of 40 along x, an offset from -20 to
        // 20 passes; one axis outside is enough to fail.
        const Ogre::Vector3 offset = base->shipyard.dockingArms - base->dockPosition;
        const Ogre::Vector3 half = base->dockSize / 2.0f;
        EXPECT_TRUE(std::abs(offset.x) <= half.x && std::abs(offset.y) <= half.y && std::abs(offset.z) <= half.z)
            << base->objectID << ": arms at " << base->shipyard.dockingArms << ", area at " << base->dockPosition;
    }
}

// Only a mission that is not repeatable is remembered as done, and a mission is offered only once the one it
// requires is done: a repeatable required mission would hold back every mission after it for good.
TEST_F(ShippedDefinitionSet, EveryMissionAnotherRequiresIsRememberedAsDone)
{
    for (const auto& mission : library->missions) {
        // Zero means that the mission requires no other.
        if (mission->requiredMissionID == 0)
            continue;
        const Mission_LibraryObject* required = library->getMission(mission->requiredMissionID);
        // An assertion and not an expectation, because the next line dereferences the result; the
        // test ends at the first required mission that cannot be found.
        ASSERT_NE(required, nullptr) << mission->objectID;
        EXPECT_FALSE(required->bRepeatable) << required->objectID << ", required by " << mission->objectID;
    }
}
// A mining order runs until the miner's pod docks are full of ore; a miner without pod docks would count as
// full at once and never mine.
TEST_F(ShippedDefinitionSet, EveryMiningShipHasPodDocksForItsOre)
{
    int miners = 0;
    for (const auto& ship : library->ships) {
        // shipClass and dockType are stored as plain integers, so the enumerators are converted to
        // their codes before comparing.
        if (ship->shipClass != shipClassCode(ShipClass::Mining))
            continue;
        ++miners;
        const auto isPodDock = [](const DockRecord& dock) { return dock.dockType == static_cast<int>(DockType::Pod); };
        EXPECT_TRUE(std::any_of(ship->docks.begin(), ship->docks.end(), isPodDock)) << ship->objectID;
    }
    // Guards against an empty pass: without a single mining ship the loop would check nothing and
    // the test would still succeed.
    EXPECT_GT(miners, 0);
}

// Identifiers the game looks up by a fixed name: each must be found by its own hash, never by a
// fallback.
TEST_F(ShippedDefinitionSet, EveryFixedIdentifierExists)
{
    const DataLibrary& l = *library;
    using Lookup = std::function<bool(std::uint32_t)>;
    // Turns a lookup into a function from hash to bool. The getters return pointers to different
    // record types, so this common type is what lets them stand in one table. The lookup is copied
    // into the wrapper, but it refers to l, which must stay alive until the loop below has run.
    auto byHash = [](auto get) { return Lookup([get](std::uint32_t h) { return get(h) != nullptr; }); };
    const Lookup sound = byHash([&](std::uint32_t h) { return l.getSound(h); });
    // Each row pairs a lookup with the identifiers that must be found through it. An identifier
    // that the game starts to ask for by name belongs in the row of its kind.
    const std::pair<Lookup, std::vector<const char*>> fixed[] = {
        {sound,
         {"dock00",
          "gDriveEnter00",
          "gDriveDuring00",
          "gDriveExit00",
          "gateActive00",
          "ab-00",
          "ab-01",
          "engLat-00",
          "smallHit00",
          "shipCSd00",
          "armMoving00",
          "largeShipHover00",
          "shipSwitchMove00",
          "hangarAmbient00",
          "interiorFootstep00",
          "baseCaptured00",
          "bounty00",
          "camMove00",
          "commsDying00",
          "commsOff00",
          "commsOn00",
          "confirm00",
          "confirm01",
          "confirm02",
          "deSelectCommon00",
          "deny00",
          "deny01",
          "gameSave00",
          "goToPoint00",
          "listBoxItemSelect00",
          "missionAccepted00",
          "missionCompleted00",
          "missionFailed00",
          "newGame00",
          "platformBuilt00",
          "playerShipDestroyed00",
          "raceGatePassSound00",
          "repairSound00",
          "researchComplete00",
          "scrollSound00",
          "selectCommon00",
          "shipBuilt00",
          "shipSwitch00",
          "tacticalAmbient00",
          "tacticalMenuEnter00",
          "tacticalReturn00",
          "textSound00",
          "textSound01",
          "textSound02",
          "timeResume00",
          "timeSlow00",
          "timeSlowed00",
          "upgradeCompleted00",
          "winOff00",
          "winOn00"}},
        {byHash([&](std::uint32_t h) { return l.getExplosion(h); }),
         {"explode01", "tacExp1_25", "tacHit08_35", "dPExpire", "overWeap1_10"}},
        {byHash([&](std::uint32_t h) { return l.getEffect(h); }), {"damage00"}},
        {byHash([&](std::uint32_t h) { return l.getDustCloud(h); }), {"fullCDC01"}},
        {byHash([&](std::uint32_t h) {
             // getCockpit can answer an unknown hash with another cockpit, so a result that is not
             // null proves nothing by itself. The hash is compared and a substitute turned into
             // null, which byHash reads as not found.
             auto* cockpit = l.getCockpit(h);
             return cockpit && cockpit->objectIDHash == h ? cockpit : nullptr;
         }),
         {"cockpit001"}},
        {byHash([&](std::uint32_t h) {
             // The same guard as for cockpits: a substitute faction must not pass for the one
             // asked for.
             auto* faction = l.getFaction(h);
             return faction && faction->objectIDHash == h ? faction : nullptr;
         }),
         {"player", "tsf", "rockGuys", "smugglerFaction"}},
        {byHash([&](std::uint32_t h) { return l.getMusic(h); }),
         {"pressure", "oneLeftStanding", "earlyDays", "kv1-combat01", "kv1-combat03", "kv1-combat09", "kv1-hopefull00",
          "raceForYourLife", "kv1-combat05-seg2"}},
        {byHash([&](std::uint32_t h) { return l.getHud(h); }), {"defaultHUD", "cbaHUD"}},
        {byHash([&](std::uint32_t h) { return l.getDoor(h); }), {"largeDoor00", "hugeDoor00", "regularDoor00"}},
        {byHash([&](std::uint32_t h) { return l.getShipUpgrade(h); }),
         {"fSpeed00", "hornetlDT00", "fShield00", "fArmor00"}},
        {byHash([&](std::uint32_t h) { return l.getAreaOfEffect(h); }), {"frigateSD00"}},
        {byHash([&](std::uint32_t h) { return l.getCargoPod(h); }), {"energyPod", "foodPod", "orePod", "crewPod"}},
        {byHash([&](std::uint32_t h) { return l.getShip(h); }), {"hornet", "scav"}},
        {byHash([&](std::uint32_t h) { return l.getGuideTopicList(h); }),
         {"general", "shipMode", "tacticalMode", "instantAction", "tipsAndTricks"}},
    };
    for (const auto& [lookup, names] : fixed)
        for (const char* name : names)
            EXPECT_TRUE(lookup(hashString(name))) << name;

    // Scenarios are checked against a set of the hashes in the list itself, so no lookup and no
    // fallback is involved.
    std::set<std::uint32_t> scenarios;
    for (const auto& entry : l.instantActionScenarios)
        scenarios.insert(entry->objectIDHash);
    for (const char* name :
         {"flightBasics00", "cameraBasics00", "combatBasics00", "flightAdvanced00", "activeUpgrades00",
          "testScenario-00", "pathToRuin-01", "pathToRuin-02", "mineField-01", "cruisersNoRun-01"})
        EXPECT_EQ(scenarios.count(hashString(name)), 1u) << name;

    // Types 0 to 13 must each belong to at least one faction; the faction without a file counts
    // too, since the whole list is walked.
    std::set<int> factionTypes;
    for (const auto& faction : l.factions)
        factionTypes.insert(faction->factionType);
    for (int type = 0; type <= 13; ++type)
        EXPECT_EQ(factionTypes.count(type), 1u) << "faction type " << type;
}

// A reference between definitions that names nothing would make the game fall back or show nothing.
TEST_F(ShippedDefinitionSet, EveryReferenceBetweenDefinitionsResolves)
{
    const DataLibrary& l = *library;
    // Takes a pointer to void so that records of different kinds can be passed to one helper. An
    // identifier of 0 means that none is named, so where a reference is optional it is tested for
    // 0 before the lookup.
    auto expectFound = [](const void* found, const std::string& what) { EXPECT_NE(found, nullptr) << what; };
    for (const auto& e : l.explosions)
        if (e->explosionSoundID != 0)
            expectFound(l.getSound(e->explosionSoundID), e->objectID + " explosion sound");
    for (const auto& f : l.factions)
        for (std::uint32_t track : f->factionBaseMusic)
            expectFound(l.getMusic(track), f->objectID + " base music");
    for (const auto& d : l.doors)
        if (d->doorSoundID != 0)
            expectFound(l.getSound(d->doorSoundID), d->objectID + " door sound");
    for (const auto& u : l.shipUpgrades) {
        if (u->activeSoundID != 0)
            expectFound(l.getSound(u->activeSoundID), u->objectID + " ability sound");
        if (u->shieldObjectID != 0)
            expectFound(l.getShield(u->shieldObjectID), u->objectID + " ability shield");
    }
    for (const auto& r : l.research) {
        // Type 0 leads to a ship and the other types to a station. The two lookups return
        // unrelated pointer types, so one is cast to a pointer to void to give the conditional
        // expression a common type.
        if (r->researchedObjectID != 0)
            expectFound(r->researchType == 0 ? static_cast<const void*>(l.getShip(r->researchedObjectID))
                                             : l.getStation(r->researchedObjectID),
                        r->objectID + " researched object");
    }
    for (const auto& s : l.enemySpawners) {
        // getFaction can fall back to another faction, so the returned record's own hash is
        // compared instead of testing for null. The result is dereferenced at once, which relies
        // on the lookup giving a record for an unknown hash too.
        EXPECT_EQ(l.getFaction(s->factionID)->objectIDHash, s->factionID) << s->objectID;
        if (s->gateID != 0)
            expectFound(l.getGate(s->gateID), s->objectID + " gate");
    }
    for (const auto& c : l.characters)
        EXPECT_EQ(l.getFaction(c->factionID)->objectIDHash, c->factionID) << c->objectID;
    // A generic dialog need not belong to a faction, so its faction identifier is not checked.
    for (const auto& d : l.dialogs)
        if (!d->bGeneric) {
            EXPECT_EQ(l.getFaction(d->factionID)->objectIDHash, d->factionID) << d->objectID;
        }
    for (const auto& list : l.guideTopicLists)
        for (std::uint32_t topic : list->topicIDs)
            expectFound(l.getGuideTopic(topic), list->objectID + " topic");
    for (const auto& m : l.missions)
        if (m->requiredMissionID != 0)
            expectFound(l.getMission(m->requiredMissionID), m->objectID + " required mission");

    for (const auto& ship : l.ships) {
        const std::string name = ship->objectID;
        if (ship->faction != 0) {
            EXPECT_EQ(l.getFaction(ship->faction)->objectIDHash, ship->faction) << name << " faction";
        }
        // Explosions, tactical hit and dock sound are looked up without a test for 0, so a ship
        // that names none passes only if the lookup still finds a record. The faction above and
        // the engine and drive sounds below may be left at 0.
        expectFound(l.getExplosion(ship->explosionID), name + " explosion");
        expectFound(l.getExplosion(ship->tacticalExplosionID), name + " tactical explosion");
        expectFound(l.getExplosion(ship->tacticalHitID), name + " tactical hit");
        expectFound(l.getSound(ship->dockSound), name + " dock sound");
        for (const auto& point : ship->damagePoints)
            expectFound(l.getEffect(point.damageEffectID), name + " damage effect");
        for (const auto& shield : ship->shieldMounts)
            expectFound(l.getShield(shield.shieldID), name + " shield");
        for (const auto& mount : ship->turretMounts)
            expectFound(l.getTurret(mount.turretID), name + " turret");
        for (std::uint32_t upgrade : ship->upgradeIDs)
            expectFound(l.getShipUpgrade(upgrade), name + " upgrade");
        for (std::uint32_t sound : {ship->engineSoundID, ship->gravityDriveEnterSoundID,
                                    ship->gravityDriveDuringSoundID, ship->gravityDriveExitSoundID})
            if (sound != 0)
                expectFound(l.getSound(sound), name + " engine or drive sound");
        // The mount stores just a hash in hardpointID; weaponType decides which list it belongs
        // to, so a right hash under the wrong kind fails.
        for (const auto& mount : ship->weaponMounts)
            EXPECT_TRUE(weaponExists(l, mount.weaponType, mount.hardpointID)) << name << " weapon mount";
    }
    for (const auto& station : l.stations) {
        if (station->faction != 0) {
            EXPECT_EQ(l.getFaction(station->faction)->objectIDHash, station->faction) << station->objectID;
        }
        expectFound(l.getExplosion(station->explosionID), station->objectID + " explosion");
    }
}

// The in-space and weapon kinds name other definitions by identifier; each must exist under exactly that
// identifier, not only be found through a lookup's fallback.
TEST_F(ShippedDefinitionSet, EveryInSpaceAndWeaponReferenceNamesADefinition)
{
    const DataLibrary& l = *library;
    // Receives the finished answer instead of a pointer, because holds returns a bool. The text
    // names the definition that makes the reference and the kind of record it lacks.
    auto expectIn = [](bool found, const std::string& where, const char* what) {
        EXPECT_TRUE(found) << where << " names a missing " << what;
    };
    auto expectTurrets = [&](const std::vector<TurretMount>& mounts, const std::string& where) {
        for (const TurretMount& mount : mounts)
            expectIn(holds(l.turrets, mount.turretID), where, "turret");
    };
    for (const auto& ship : l.ships) {
        expectTurrets(ship->turretMounts, ship->objectID);
        for (std::uint32_t hangar : ship->hangarIDs)
            expectIn(holds(l.hangars, hangar), ship->objectID, "hangar");
        for (const AttachmentRecord& attachment : ship->attachments)
            expectIn(holds(l.physicalAttachments, attachment.attachmentID), ship->objectID, "attachment");
        // A dock may list several identifiers and each must be a cargo pod; a dock with an empty
        // list passes.
        for (const DockRecord& dock : ship->docks)
            for (std::uint32_t accepted : dock.objectIDs)
                expectIn(holds(l.cargoPods, accepted), ship->objectID, "cargo pod");
    }
    for (const auto& station : l.stations) {
        expectTurrets(station->turretMounts, station->objectID);
        // A station must name all four pods, since none of them is tested for 0. Its hangar and
        // radiation field are optional and are checked when set.
        for (std::uint32_t pod : {station->energyPodID, station->foodPodID, station->orePodID, station->crewPodID})
            expectIn(holds(l.cargoPods, pod), station->objectID, "cargo pod");
        if (station->hangarID)
            expectIn(holds(l.hangars, station->hangarID), station->objectID, "hangar");
        for (const MineRecord& mine : station->mines)
            expectIn(holds(l.mines, mine.mineID), station->objectID, "mine");
        if (station->radiationFieldID)
            expectIn(holds(l.areaOfEffects, station->radiationFieldID), station->objectID, "area of effect");
        for (std::uint32_t ship : station->shipyard.shipBuildList)
            expectIn(holds(l.ships, ship), station->objectID, "ship");
    }
    for (const auto& base : l.asteroidBases) {
        // The lists are walked by address, which avoids copying them. Ships and stations need
        // separate loops because their identifiers are searched for in different lists.
        for (const auto* list : {&base->shipyard.shipBuildList, &base->iaShipBuildList, &base->iaShipHeavyList})
            for (std::uint32_t ship : *list)
                expectIn(holds(l.ships, ship), base->objectID, "ship");
        for (const auto* list : {&base->iaStationBuildList, &base->iaStationHeavyList})
            for (std::uint32_t station : *list)
                expectIn(holds(l.stations, station), base->objectID, "station");
        if (base->hangarID)
            expectIn(holds(l.hangars, base->hangarID), base->objectID, "hangar");
    }
    for (const auto& asteroid : l.asteroids) {
        // Babies and death spawns are asteroids themselves, so both are looked up in the list
        // being walked.
        for (const BabyAsteroidRecord& baby : asteroid->babies)
            expectIn(holds(l.asteroids, baby.asteroidID), asteroid->objectID, "asteroid");
        for (std::uint32_t spawn : asteroid->deathSpawnIDs)
            expectIn(holds(l.asteroids, spawn), asteroid->objectID, "asteroid");
    }
    for (const auto& wreck : l.debris)
        expectTurrets(wreck->turretMounts, wreck->objectID);
    // The three weapon kinds share the field name ammunitionHash, but it points to a different
    // list for each: projectiles, missiles or mines.
    for (const auto& weapon : l.projectileWeapons)
        expectIn(holds(l.projectiles, weapon->ammunitionHash), weapon->objectID, "projectile");
    for (const auto& weapon : l.missileWeapons)
        expectIn(holds(l.missiles, weapon->ammunitionHash), weapon->objectID, "missile");
    for (const auto& weapon : l.mineWeapons)
        expectIn(holds(l.mines, weapon->ammunitionHash), weapon->objectID, "mine");
    // This goes through the library's lookups by kind, as the ship mounts do, and not through
    // holds.
    for (const auto& turret : l.turrets)
        expectIn(weaponExists(l, turret->turretWeapon, turret->hardpointID), turret->objectID, "weapon");
    // The identifier matters when there are canisters; with a count of 0 it may name nothing.
    for (const auto& projectile : l.projectiles)
        if (projectile->canisterCount > 0)
            expectIn(holds(l.projectiles, projectile->canisterProjectileID), projectile->objectID, "projectile");
    // mirvType picks the list to search: mines for Mine, and missiles for any other type, so a
    // further kind of munition would need a branch of its own.
    for (const auto& missile : l.missiles)
        if (missile->mirv.mirvCount > 0)
            expectIn(missile->mirv.mirvType == ObjectType::Mine ? holds(l.mines, missile->mirv.mirvObjectID)
                                                                : holds(l.missiles, missile->mirv.mirvObjectID),
                     missile->objectID, "MIRV munition");
    for (const auto& hangar : l.hangars) {
        // A hangar without fighters or without ore drones need not name a ship for them; both are
        // searched for among the ships.
        if (hangar->maxFighters > 0)
            expectIn(holds(l.ships, hangar->fighterShipID), hangar->objectID, "fighter");
        if (hangar->maxOreDrones > 0)
            expectIn(holds(l.ships, hangar->oreDroneShipID), hangar->objectID, "ore drone");
    }
}

TEST_F(ShippedDefinitionSet, EveryAssetANamedDefinitionUsesIsInTheRunFolder)
{
    const DataLibrary& l = *library;
    // The scripts are read once for all the checks below, because each call walks the whole Media
    // folder and reads the matching files line by line.
    const std::set<std::string> materials = scriptNames(".material", "material");
    const std::set<std::string> particles = scriptNames(".particle", "particle_system");
    auto expectMaterial = [&](const std::string& name, const std::string& what) {
        // An empty name means that no material is used, and BASEWHITE is accepted without a script
        // that declares it. Other names must match a declared material exactly, including case.
        if (!name.empty() && name != "BASEWHITE") {
            EXPECT_EQ(materials.count(name), 1u) << what << ": material " << name;
        }
    };
    auto expectParticle = [&](const std::string& name, const std::string& what) {
        if (!name.empty()) {
            EXPECT_EQ(particles.count(name), 1u) << what << ": particle template " << name;
        }
    };
    // Meshes, sounds and music are all expected in the one Generated folder, so the same check
    // serves them.
    auto expectFile = [&](const std::string& name, const std::string& what) {
        if (!name.empty()) {
            EXPECT_TRUE(generatedFileExists(name)) << what << ": file " << name;
        }
    };

    for (const auto& s : l.sounds)
        for (const std::string& file : s->soundFiles)
            expectFile(file, s->objectID);
    for (const auto& m : l.music)
        expectFile(m->musicFile, m->objectID);
    for (const auto& e : l.effects)
        expectParticle(e->systemName, e->objectID);
    for (const auto& e : l.explosions)
        expectParticle(e->particleSystemName, e->objectID);
    for (const auto& u : l.shipUpgrades)
        expectParticle(u->particleSystemName, u->objectID);
    for (const auto& t : l.ribbonTrails)
        expectMaterial(t->materialName, t->objectID);
    for (const auto& d : l.dustClouds)
        expectMaterial(d->materialName, d->objectID);
    for (const auto& s : l.shields) {
        expectFile(s->collisionMeshName, s->objectID);
        expectMaterial(s->materialName, s->objectID);
    }
    for (const auto& c : l.cockpits)
        expectFile(c->meshName, c->objectID);
    for (const auto& d : l.doors) {
        expectFile(d->meshName, d->objectID);
        expectMaterial(d->materialName, d->objectID);
    }
    for (const auto& f : l.factions)
        for (const std::string& material : {f->tacticalMaterial, f->selectedTacticalMaterial, f->buildTacticalMaterial,
                                            f->bareBonesMaterialName, f->factionSkyBoxMaterialName})
            expectMaterial(material, f->objectID);
    for (const auto& h : l.huds) {
        // Pointers let the five elements be walked without copying them. Each has a materialName
        // and an onMaterialName; one that is left empty is skipped by expectMaterial.
        for (const HudElement2D* e :
             {&h->crossHair, &h->turretCrossHair, &h->mouseManeuver, &h->aimLead, &h->orientationBar}) {
            expectMaterial(e->materialName, h->objectID);
            expectMaterial(e->onMaterialName, h->objectID);
        }
        expectMaterial(h->navArrow.materialName, h->objectID);
        expectFile(h->navArrow.meshName, h->objectID);
        for (const std::string& material :
             {h->targetBox.friendlyMaterialName, h->targetBox.enemyMaterialName,
              h->targetBox.enemyTargetingPlayerMaterialName, h->targetBox.neutralMaterialName})
            expectMaterial(material, h->objectID);
    }
    for (const auto& ship : l.ships) {
        expectFile(ship->meshName, ship->objectID);
        expectMaterial(ship->materialName, ship->objectID);
    }
    for (const auto& station : l.stations) {
        expectFile(station->meshName, station->objectID);
        expectMaterial(station->materialName, station->objectID);
    }
}

// Templates that the map and tactical symbols and the ship camera's dust name in their code rather than in a
// definition.
TEST_F(ShippedDefinitionSet, EveryParticleTemplateTheSymbolsNameIsInTheRunFolder)
{
    const std::set<std::string> particles = scriptNames(".particle", "particle_system");
    // The walk over the definitions does not look into code, so these names are listed by hand;
    // one that changes there has to change here too.
    for (const char* name : {"kvp_over_detection_player_ping", "kvp_distress_signal_ping", "kvp_tac_fire",
                             "kvp_tac_gate_in", "kvp_tac_gate_out", "kvp_tac_gravity_drive", "kvp_tac_rad_pings_25_10",
                             "kvp_gate_in", "kvp_gate_out", "kvp_gate_ship_pop", "kvp_dustSystem"})
        EXPECT_EQ(particles.count(name), 1u) << name;
}
