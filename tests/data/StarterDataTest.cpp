// Every shipped definition file of the in-space, weapon and munition kinds parses into the record of
// its folder's kind, and every reference between those definitions names a definition that exists.
// Independent of the library: the folder rules are restated here in their simplest form.

#include "data/AreaOfEffect_LibraryObject.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/Beam_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/CollisionWeapon_LibraryObject.h"
#include "data/Debris_LibraryObject.h"
#include "data/Gate_LibraryObject.h"
#include "data/Hangar_LibraryObject.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "data/MineWeapon_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/MissileWeapon_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/Other_LibraryObject.h"
#include "data/PhysicalAttachment_LibraryObject.h"
#include "data/Planet_LibraryObject.h"
#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/Projectile_LibraryObject.h"
#include "data/ReleaseAttachedShipWeapon_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "data/TractorBeamWeapon_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "framework/FileHelpers.h"
#include "framework/NameTables.h"
#include "framework/XmlDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// Reads the definition folders once into a catalog of identifiers and records, then lets three
// tests query it. loadCatalog pairs each folder with a rule that checks a selector text, where the
// folder has one, and builds the record; keep and note register its identifier hash under a kind
// name. The tests reach the result through catalog(), so they share one read-only instance and may
// run in any order. References are resolved only after loading, because a definition may name
// another from a folder read later.
const std::string dataFolder = std::string(KESTRAVA_SOURCE_DIR) + "/content/Data/";

using Hashes = std::set<std::uint32_t>;

// The identifiers of every record of every kind, and the records that hold references.
struct Catalog
{
    // The keys are this test's own words, not always the selector texts: "asteroid_base" files go
    // under "base", "cargo_pod" under "pod". Weapons get one key per type code, so a hash is
    // unique only within its kind and the same hash may occur under two kinds.
    std::map<std::string, Hashes> ids; // by kind name
    // These lists hold the kinds whose fields a later check reads; other kinds leave just their
    // hash in ids. The unique_ptr elements keep each record at a fixed address while its vector
    // grows, so the reference keep returns is not invalidated by later insertions.
    std::vector<std::unique_ptr<Ship_LibraryObject>> ships;
    std::vector<std::unique_ptr<Station_LibraryObject>> stations;
    std::vector<std::unique_ptr<AsteroidBase_LibraryObject>> bases;
    std::vector<std::unique_ptr<Asteroid_LibraryObject>> asteroids;
    std::vector<std::unique_ptr<Debris_LibraryObject>> debris;
    std::vector<std::unique_ptr<CargoPod_LibraryObject>> pods;
    std::vector<std::unique_ptr<Sun_LibraryObject>> suns;
    std::vector<std::unique_ptr<ProjectileWeapon_LibraryObject>> projectileWeapons;
    std::vector<std::unique_ptr<MissileWeapon_LibraryObject>> missileWeapons;
    std::vector<std::unique_ptr<MineWeapon_LibraryObject>> mineWeapons;
    std::vector<std::unique_ptr<Turret_LibraryObject>> turrets;
    std::vector<std::unique_ptr<Projectile_LibraryObject>> projectiles;
    std::vector<std::unique_ptr<Missile_LibraryObject>> missiles;
    std::vector<std::unique_ptr<Mine_LibraryObject>> mines;
    std::vector<std::unique_ptr<Hangar_LibraryObject>> hangars;
    // Gets one code per accepted weapon file, repeats included; the presence test turns it into a
    // set.
    std::vector<int> weaponKinds;
    std::set<int> otherKinds;

    // Looks up with find because the catalog is const and a query must not create an empty kind.
    // An unknown kind gives false, just like an unknown hash, and a zero hash gets no special
    // treatment, so callers skip optional references themselves.
    bool has(const std::string& kind, std::uint32_t hash) const
    {
        auto found = ids.find(kind);
        return found != ids.end() && found->second.count(hash) > 0;
    }
};

// The top-level text of the folder's selector key; empty when the file has none.
std::string selector(XmlDocument& document, const char* key)
{
    return readXmlString(document.find(key));
}

// Builds the record from the document and stores it before checking its identifier, so a duplicate
// is reported but its own references are still checked later. The check is an EXPECT because the
// ASSERT macros cannot be used in a function that returns a value.
template <class Record>
Record& keep(Catalog& catalog, std::vector<std::unique_ptr<Record>>& list, const std::string& kind, XmlNode* document,
             const std::string& file)
{
    list.push_back(std::make_unique<Record>(document));
    Record& record = *list.back();
    // Indexing creates the kind's set on first use, and insert yields false in second when the
    // hash is already there. The failure therefore names the later of the two files.
    EXPECT_TRUE(catalog.ids[kind].insert(record.objectIDHash).second) << file << ": identifier used twice";
    return record;
}

// Does the same parse and duplicate check as keep, but drops the record on return, for kinds whose
// fields no later check reads. Record appears in no parameter, so callers must name it explicitly.
template <class Record>
void note(Catalog& catalog, const std::string& kind, XmlNode* document, const std::string& file)
{
    Record record(document);
    EXPECT_TRUE(catalog.ids[kind].insert(record.objectIDHash).second) << file << ": identifier used twice";
}

// Parses every ".xml" file of one folder and hands it to the folder's rule; a file the rule does not
// accept fails the test.
void readFolder(const std::string& folder, const std::function<bool(XmlDocument&, const std::string&)>& rule)
{
    for (const std::string& name : listFolderFiles(dataFolder + folder, ".xml")) {
        XmlDocument document;
        // A failed ASSERT returns from readFolder only: the folder's remaining files are skipped,
        // while loadCatalog carries on with the next folder. A rejection by the rule below is an
        // EXPECT, so there the loop continues.
        ASSERT_NO_THROW(document.load(dataFolder + folder, name)) << folder << "/" << name;
        EXPECT_TRUE(rule(document, folder + "/" + name)) << folder << "/" << name << " is of no kind its folder loads";
    }
}

// Fills the catalog folder by folder. The order of the folders does not matter, since nothing is
// resolved here. The rules capture the local catalog by reference, which holds because readFolder
// runs them before it returns.
Catalog loadCatalog()
{
    Catalog c;
    // Makes a rule for a folder whose files must all carry one objectType. The returned lambda
    // copies type and body because both are parameters of this call and would be gone by the time
    // readFolder uses the rule.
    auto physical = [&](const char* type, auto body) {
        return [&c, type, body](XmlDocument& doc, const std::string& file) {
            // selector returns a std::string, so this compares text, not pointers. Returning
            // before body runs keeps a misplaced file out of the catalog.
            if (selector(doc, "objectType") != type)
                return false;
            body(&doc.document(), file);
            return true;
        };
    };
    readFolder("Suns", physical("sun", [&](XmlNode* d, const std::string& f) { keep(c, c.suns, "sun", d, f); }));
    readFolder("Planets", physical("planet", [&](XmlNode* d, const std::string& f) {
                   note<Planet_LibraryObject>(c, "planet", d, f);
               }));
    readFolder("Bases",
               physical("asteroid_base", [&](XmlNode* d, const std::string& f) { keep(c, c.bases, "base", d, f); }));
    readFolder("Stations",
               physical("station", [&](XmlNode* d, const std::string& f) { keep(c, c.stations, "station", d, f); }));
    // The empty entry reads "Ships" itself and the others its subfolders, for example
    // "Ships/Drones". All share the "ship" set, so an identifier used in two of these folders is
    // caught as a duplicate.
    for (const char* sub : {"", "/Drones", "/Fighters", "/GunShips", "/Corvettes", "/Frigates", "/Destroyers",
                            "/Cruisers", "/Carriers", "/Dread"})
        readFolder(std::string("Ships") + sub,
                   physical("ship", [&](XmlNode* d, const std::string& f) { keep(c, c.ships, "ship", d, f); }));
    readFolder("Asteroids",
               physical("asteroid", [&](XmlNode* d, const std::string& f) { keep(c, c.asteroids, "asteroid", d, f); }));
    readFolder("Debris",
               physical("debris", [&](XmlNode* d, const std::string& f) { keep(c, c.debris, "debris", d, f); }));
    // This folder mixes four kinds, so the selector picks the record type instead of being
    // compared with one expected text. Only pods are kept, because their cargo types are checked
    // later.
    readFolder("Other", [&](XmlDocument& doc, const std::string& f) {
        const std::string type = selector(doc, "objectType");
        XmlNode* d = &doc.document();
        if (type == "gate")
            note<Gate_LibraryObject>(c, "gate", d, f);
        else if (type == "other")
            note<Other_LibraryObject>(c, "other", d, f);
        else if (type == "cargo_pod")
            keep(c, c.pods, "pod", d, f);
        else if (type == "physical_attachment")
            note<PhysicalAttachment_LibraryObject>(c, "attachment", d, f);
        else
            return false;
        // Reached only for the four accepted texts, so the set holds no code from a rejected file.
        c.otherKinds.insert(objectTypeFromText(type));
        return true;
    });
    // No selector is read here: every file in the folder is parsed as this one kind.
    readFolder("AreaOfEffect", [&](XmlDocument& doc, const std::string& f) {
        note<AreaOfEffect_LibraryObject>(c, "areaOfEffect", &doc.document(), f);
        return true;
    });
    // Shared rule for the two weapon folders. The selector text is turned into a type code, which
    // picks both the record type and the "weapon" key; launchersOnly narrows the accepted codes to
    // missile and mine weapons.
    auto weapon = [&](XmlDocument& doc, const std::string& f, bool launchersOnly) {
        const std::string type = selector(doc, "weaponType");
        XmlNode* d = &doc.document();
        const int code = weaponTypeNames.codeOf(type);
        const bool launcher = code == MissileWeaponType || code == MineWeaponType;
        // The order matters: holds confirms the code before textOf is asked for its name.
        // Comparing that name with the original text rejects a selector that codeOf maps to a code
        // with a different spelling, so only exact names pass.
        if (type.empty() || !weaponTypeNames.holds(code) || weaponTypeNames.textOf(code) != type ||
            (launchersOnly && !launcher))
            return false;
        // The digit in each key must equal the code of its case, because weaponKind rebuilds the
        // key from the code stored in a mount or turret.
        switch (code) {
        case ProjectileWeaponType:
            keep(c, c.projectileWeapons, "weapon0", d, f);
            break;
        case InstantWeaponType:
            note<InstantWeapon_LibraryObject>(c, "weapon1", d, f);
            break;
        case MissileWeaponType:
            keep(c, c.missileWeapons, "weapon2", d, f);
            break;
        case MineWeaponType:
            keep(c, c.mineWeapons, "weapon3", d, f);
            break;
        case BeamWeaponType:
            note<Beam_LibraryObject>(c, "weapon4", d, f);
            break;
        case CollisionWeaponType:
            note<CollisionWeapon_LibraryObject>(c, "weapon7", d, f);
            break;
        case ReleaseAttachedShipWeaponType:
            note<ReleaseAttachedShipWeapon_LibraryObject>(c, "weapon8", d, f);
            break;
        case TractorBeamWeaponType:
            note<TractorBeamWeapon_LibraryObject>(c, "weapon9", d, f);
            break;
        // A type the name table holds but that has no case here is refused, which readFolder
        // reports as a failure for that file.
        default:
            return false;
        }
        // Comes after the switch so that only codes whose record was built are counted.
        c.weaponKinds.push_back(code);
        return true;
    };
    readFolder("Weapons", [&](XmlDocument& doc, const std::string& f) { return weapon(doc, f, false); });
    readFolder("Weapons/Launchers", [&](XmlDocument& doc, const std::string& f) { return weapon(doc, f, true); });
    readFolder("Weapons/Turrets", [&](XmlDocument& doc, const std::string& f) {
        if (selector(doc, "weaponType") != "turret")
            return false;
        keep(c, c.turrets, "turret", &doc.document(), f);
        return true;
    });
    readFolder("Weapons/Ammo", [&](XmlDocument& doc, const std::string& f) {
        if (selector(doc, "objectType") != "projectile")
            return false;
        keep(c, c.projectiles, "projectile", &doc.document(), f);
        return true;
    });
    readFolder("Weapons/Missiles",
               physical("missile", [&](XmlNode* d, const std::string& f) { keep(c, c.missiles, "missile", d, f); }));
    readFolder("Weapons/Mines",
               physical("mine", [&](XmlNode* d, const std::string& f) { keep(c, c.mines, "mine", d, f); }));
    // Hangars are told apart by weaponType, so the physical helper, which reads objectType, does
    // not fit.
    readFolder("Weapons/Hangars", [&](XmlDocument& doc, const std::string& f) {
        if (selector(doc, "weaponType") != "hangar")
            return false;
        keep(c, c.hangars, "hangar", &doc.document(), f);
        return true;
    });
    return c;
}

// Loads on the first call and returns the same catalog afterwards. Parse and duplicate failures
// are thus reported once, under whichever test asks first, and a test run on its own still gets a
// full catalog. If loading throws, the static stays uninitialised and the next call tries again.
const Catalog& catalog()
{
    static const Catalog loaded = loadCatalog();
    return loaded;
}

// Builds the key the weapon rule files under: code 2 gives "weapon2". A code that no file was
// filed under gives a key that has answers with false, so the reference shows up as missing.
std::string weaponKind(int code)
{
    return "weapon" + std::to_string(code);
}

// Collects the codes found in the records into sets, so repeats do not matter, and compares them
// with what must be present.
TEST(StarterData, EveryKindAndSubKindIsPresent)
{
    const Catalog& c = catalog();
    std::set<int> shipClasses, stationClasses, sunTypes, mineTypes,
        weaponKinds(c.weaponKinds.begin(), c.weaponKinds.end());
    for (const auto& ship : c.ships)
        shipClasses.insert(ship->shipClass);
    for (const auto& station : c.stations)
        stationClasses.insert(station->stationClass);
    for (const auto& sun : c.suns)
        sunTypes.insert(sun->sunType);
    for (const auto& mine : c.mines)
        mineTypes.insert(mine->mineType);
    // Walks the codes from 0 to size - 1, so each class in the name table needs at least one ship;
    // adding a class to the table makes this fail until a ship of that class is supplied.
    for (int shipClass = 0; shipClass < shipClassNames.size(); ++shipClass)
        EXPECT_TRUE(shipClasses.count(shipClass)) << "no ship of class " << shipClassNames.textOf(shipClass);
    for (int stationClass = 0; stationClass < stationClassNames.size(); ++stationClass)
        EXPECT_TRUE(stationClasses.count(stationClass))
            << "no station of class " << stationClassNames.textOf(stationClass);
    // Unlike the class loops, these comparisons are exact: a missing code fails, and so does an
    // extra one.
    EXPECT_EQ(sunTypes, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(mineTypes, (std::set<int>{0, 1}));
    EXPECT_EQ(weaponKinds, (std::set<int>{0, 1, 2, 3, 4, 7, 8, 9}));
    EXPECT_EQ(c.otherKinds, (std::set<int>{3, 6, 7, 14}));
    // Covers kinds that have no sub-kind to compare. count is tested first because at throws for a
    // key that was never created.
    for (const char* kind : {"base", "planet", "asteroid", "debris", "turret", "projectile", "missile", "hangar"})
        EXPECT_TRUE(c.ids.count(kind) && !c.ids.at(kind).empty()) << "no definition of kind " << kind;
}

// Checks definitions by fixed name: each name is hashed and looked up among the hashes the records
// supplied.
TEST(StarterData, IdentifiersTheGameLooksUpExist)
{
    const Catalog& c = catalog();
    for (const char* pod : {"energyPod", "foodPod", "orePod", "crewPod"})
        EXPECT_TRUE(c.has("pod", hashString(pod))) << pod;
    EXPECT_TRUE(c.has("areaOfEffect", hashString("frigateSD00")));
    EXPECT_TRUE(c.has("ship", hashString("hornet")));
    EXPECT_TRUE(c.has("ship", hashString("scav")));
    std::set<int> podTypes;
    for (const auto& pod : c.pods)
        podTypes.insert(pod->cargoBay.cargoBayType);
    // Several pods may share a cargo type, but each of the four types needs one and no other type
    // may occur.
    EXPECT_EQ(podTypes, (std::set<int>{0, 1, 2, 3})) << "a pod per cargo type for lookups by type";
}

// Follows each reference into the kind its field implies. All checks are EXPECTs, so one run lists
// every broken reference. References guarded by a nonzero hash or a positive count are optional;
// the unguarded ones must resolve even when zero.
TEST(StarterData, ReferencesResolve)
{
    const Catalog& c = catalog();
    auto expectIn = [&](const std::string& kind, std::uint32_t hash, const std::string& where) {
        EXPECT_TRUE(c.has(kind, hash)) << where << " names a missing " << kind;
    };
    auto checkTurrets = [&](const std::vector<TurretMount>& mounts, const std::string& where) {
        for (const TurretMount& mount : mounts)
            expectIn("turret", mount.turretID, where);
    };
    for (const auto& ship : c.ships) {
        // The mount's own type code chooses the set, so a hardpoint that exists under another
        // weapon type still counts as missing: with type 0, only "weapon0" is searched.
        for (const WeaponMount& mount : ship->weaponMounts)
            expectIn(weaponKind(mount.weaponType), mount.hardpointID, ship->objectID);
        checkTurrets(ship->turretMounts, ship->objectID);
        for (std::uint32_t hangar : ship->hangarIDs)
            expectIn("hangar", hangar, ship->objectID);
        for (const AttachmentRecord& attachment : ship->attachments)
            expectIn("attachment", attachment.attachmentID, ship->objectID);
        // Whatever a dock lists as accepted is looked up among the pods only.
        for (const DockRecord& dock : ship->docks)
            for (std::uint32_t accepted : dock.objectIDs)
                expectIn("pod", accepted, ship->objectID);
    }
    for (const auto& station : c.stations) {
        checkTurrets(station->turretMounts, station->objectID);
        // All four pods are required of each station, whereas the hangar and radiation field below
        // are skipped when their hash is zero.
        for (std::uint32_t pod : {station->energyPodID, station->foodPodID, station->orePodID, station->crewPodID})
            expectIn("pod", pod, station->objectID);
        if (station->hangarID)
            expectIn("hangar", station->hangarID, station->objectID);
        for (const MineRecord& mine : station->mines)
            expectIn("mine", mine.mineID, station->objectID);
        if (station->radiationFieldID)
            expectIn("areaOfEffect", station->radiationFieldID, station->objectID);
        for (std::uint32_t ship : station->shipyard.shipBuildList)
            expectIn("ship", ship, station->objectID);
    }
    for (const auto& base : c.bases) {
        // Looping over pointers to the lists avoids copying the vectors. Ship and station lists
        // need separate loops because they resolve against different kinds.
        for (const auto* list : {&base->shipyard.shipBuildList, &base->iaShipBuildList, &base->iaShipHeavyList})
            for (std::uint32_t ship : *list)
                expectIn("ship", ship, base->objectID);
        for (const auto* list : {&base->iaStationBuildList, &base->iaStationHeavyList})
            for (std::uint32_t station : *list)
                expectIn("station", station, base->objectID);
        if (base->hangarID)
            expectIn("hangar", base->hangarID, base->objectID);
    }
    // Babies and death spawns must both be asteroids themselves; another kind with the same hash
    // does not satisfy them.
    for (const auto& asteroid : c.asteroids) {
        for (const BabyAsteroidRecord& baby : asteroid->babies)
            expectIn("asteroid", baby.asteroidID, asteroid->objectID);
        for (std::uint32_t spawn : asteroid->deathSpawnIDs)
            expectIn("asteroid", spawn, asteroid->objectID);
    }
    for (const auto& wreck : c.debris)
        checkTurrets(wreck->turretMounts, wreck->objectID);
    // The ammunition kind follows from the weapon list: projectile weapons need a projectile,
    // missile weapons a missile and mine weapons a mine. None may go without.
    for (const auto& weapon : c.projectileWeapons)
        expectIn("projectile", weapon->ammunitionHash, weapon->objectID);
    for (const auto& weapon : c.missileWeapons)
        expectIn("missile", weapon->ammunitionHash, weapon->objectID);
    for (const auto& weapon : c.mineWeapons)
        expectIn("mine", weapon->ammunitionHash, weapon->objectID);
    // Resolves like a ship's weapon mount, with turretWeapon as the code that picks the set.
    for (const auto& turret : c.turrets)
        expectIn(weaponKind(turret->turretWeapon), turret->hardpointID, turret->objectID);
    // The canister reference is checked only when the count is positive; with a count of 0 the
    // field may hold anything.
    for (const auto& projectile : c.projectiles)
        if (projectile->canisterCount > 0)
            expectIn("projectile", projectile->canisterProjectileID, projectile->objectID);
    // With a positive mirvCount, mirvType 10 is looked up among the mines and any other value
    // among the missiles.
    for (const auto& missile : c.missiles)
        if (missile->mirv.mirvCount > 0)
            expectIn(missile->mirv.mirvType == 10 ? "mine" : "missile", missile->mirv.mirvObjectID, missile->objectID);
    // The two counts are independent: a hangar with maxFighters 0 and maxOreDrones 2 needs only
    // its drone ship to exist.
    for (const auto& hangar : c.hangars) {
        if (hangar->maxFighters > 0)
            expectIn("ship", hangar->fighterShipID, hangar->objectID);
        if (hangar->maxOreDrones > 0)
            expectIn("ship", hangar->oreDroneShipID, hangar->objectID);
    }
}

} // namespace
