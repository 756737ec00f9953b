/*
 * Loads definition files into typed lists that own the records, then answers lookups by hash,
 * filtered lists and random picks from them. The constructor makes two passes, first over the base
 * data and then over the Mod folder, where a record takes the place of an earlier one with the
 * same hash. Ship firepower is summed only after both passes, because it follows hashes from
 * mounts to weapons and on to ammunition. Query results are plain pointers to records the library
 * still owns, and a lookup that finds nothing gives null unless it has a fallback.
 */
#include "data/DataLibrary.h"

#include "data/AreaOfEffect_LibraryObject.h"
#include "data/AsteroidBase_LibraryObject.h"
#include "data/Asteroid_LibraryObject.h"
#include "data/Beam_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/Character_LibraryObject.h"
#include "data/Cockpit_LibraryObject.h"
#include "data/CollisionWeapon_LibraryObject.h"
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
#include "data/ShipClass.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Sound_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "data/TractorBeamWeapon_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/FileHelpers.h"
#include "framework/NameTables.h"
#include "framework/Random.h"
#include "framework/XmlDocument.h"

#include <array>

namespace {

// The most recently constructed library, not owned through this pointer. It is null before
// construction and after that library is destroyed.
DataLibrary* theInstance = nullptr;

// Shared by the damage rate formulas below, so changing it rescales the contribution of each
// weapon kind alike and leaves their ranking as it was.
constexpr float firepowerDivisor = 60.0f;

// Linear search in load order, so the first of several records with one hash wins. Later
// duplicates can't be reached by hash but still take part in the list and random queries. The
// pointer stays valid while the list grows, because the list holds records through unique_ptr; it
// dies when a Mod record replaces that entry.
template <class Record>
Record* findByHash(const DefinitionList<Record>& list, std::uint32_t hash)
{
    for (const auto& record : list)
        if (record->objectIDHash == hash)
            return record.get();
    return nullptr;
}

// Removes the first record with that hash; true when there was one.
template <class Record>
bool removeFirst(DefinitionList<Record>& list, std::uint32_t hash)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->objectIDHash == hash) {
            // Erasing invalidates the iterator, so the function has to return at once. Further
            // records with the same hash stay in the list.
            list.erase(it);
            return true;
        }
    }
    return false;
}

// Appends a record; in the Mod pass it first replaces the first record of the same hash.
template <class Record>
void appendReplacing(DefinitionList<Record>& list, std::unique_ptr<Record> record, bool mod)
{
    // The removal reads the hash through record, so it must come before the move below, which
    // leaves record null. The new record goes to the end of the list and does not inherit the
    // position of the one it replaces.
    if (mod)
        removeFirst(list, record->objectIDHash);
    list.push_back(std::move(record));
}

// Gathers pointers to the matching records in load order. This is the common base of the filtered
// lists and, through randomMatch, of the random queries.
template <class Record, class Matches>
std::vector<Record*> collect(const DefinitionList<Record>& list, Matches matches)
{
    std::vector<Record*> found;
    for (const auto& record : list)
        if (matches(*record))
            found.push_back(record.get());
    return found;
}

// Null is the answer for an empty candidate list, and the callers rely on it to try a looser
// query. A record that appears twice among the candidates has two places in the draw.
template <class Record>
Record* pickRandom(const std::vector<Record*>& candidates)
{
    if (candidates.empty())
        return nullptr;
    return candidates[randomIntBelow(static_cast<int>(candidates.size()))];
}

// Filters first and draws afterwards, so one random number is used per query with a match and none
// when nothing matches.
template <class Record, class Matches>
Record* randomMatch(const DefinitionList<Record>& list, Matches matches)
{
    return pickRandom(collect(list, matches));
}

// Reads every ".xml" file of a folder, in name order, and hands each parsed document and its file
// name to visit. A missing folder lists nothing; a malformed file throws XmlParseError naming it.
template <class Visit>
void readFolder(const std::string& folder, Visit visit)
{
    for (const std::string& fileName : listFolderFiles(folder, ".xml")) {
        // Each file gets its own document, which is destroyed at the end of the turn. The node
        // given to visit dies with it, so records have to copy what they need and keep no node
        // pointers.
        XmlDocument document;
        document.load(folder, fileName);
        visit(&document.document(), fileName);
    }
}

// The text of a top-level kind key, or false when the file has none.
bool kindText(const XmlNode* document, const char* key, std::string& text)
{
    // An element that is present but empty still counts as found. When it is absent, text keeps
    // whatever the caller had in it.
    const XmlNode* element = findChild(document, key);
    if (element)
        text = readXmlString(element);
    return element != nullptr;
}

// Compares the raw text exactly, without the name table, so a different spelling or case of the
// kind is not accepted.
bool hasObjectType(const XmlNode* document, const char* kindName)
{
    std::string text;
    return kindText(document, "objectType", text) && text == kindName;
}

// The code of a kind key through its table's lookup, or -1 when the file has none.
int kindCode(const XmlNode* document, const char* key, const TextToCode& fromText)
{
    std::string text;
    return kindText(document, key, text) ? fromText(text) : -1;
}

// A file without the key yields -1 cast to the enum. The callers let that value reach their
// default branch or fail their comparison, which is how such files are ignored.
WeaponType weaponKindOf(const XmlNode* document)
{
    return static_cast<WeaponType>(kindCode(document, "weaponType", weaponTypeFromText));
}

// Seconds of one firing cycle of a hardpoint weapon with n barrels d seconds apart.
float firingCycle(const Hardpoint_LibraryObject& weapon, int barrelCount, float barrelDelay)
{
    const float refire = weapon.reFireRate;
    const float capacity = weapon.capacity;
    // Zero barrels also take this path, which keeps the division by n below away from zero. With
    // capacity 10, refire 0.2 and reload 3, one barrel gives 0.2 * 10 + 3 = 5 seconds. Two barrels
    // 0.05 apart give (10 / 2) * (2 * 0.05 + 0.2) + 3 = 4.5 seconds.
    if (barrelCount < 2)
        return refire * capacity + weapon.reloadTime;
    const float n = static_cast<float>(barrelCount);
    return (capacity / n) * (n * barrelDelay + refire) + weapon.reloadTime;
}

} // namespace

DataLibrary::DataLibrary()
{
    // Published before loading starts, so instance() already answers while the files are being
    // read, though its lists are still incomplete then.
    theInstance = this;
    try {
        loadAll(false);
        // The Mod pass has to come second, because it replaces records that the base pass has put
        // into the lists.
        loadAll(true);
        // Needs the final lists: run earlier, it would count weapons and ammunition that a Mod
        // record replaces afterwards.
        computeShipFirepower();
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the pointer must be cleared
        // here or it would dangle. The exception, such as a parse error from a malformed file,
        // then goes on to the caller.
        theInstance = nullptr;
        throw;
    }
}

DataLibrary::~DataLibrary()
{
    // The check keeps the destruction of an older library from clearing the pointer to a newer
    // one.
    if (theInstance == this)
        theInstance = nullptr;
}

DataLibrary* DataLibrary::instance()
{
    return theInstance;
}

// ---------------------------------------------------------------------------------------------
// Loading

void DataLibrary::addDefaultFaction()
{
    // This record comes from no file. Being first in the list, it is what getFaction falls back to
    // for an unknown hash.
    factions.push_back(std::make_unique<Faction_LibraryObject>());
}

// One complete pass over the data folders. The two passes differ in the path prefix, in the
// replacement of records with equal hashes, and in the default faction and guide texts, which
// belong to the base pass alone.
void DataLibrary::loadAll(bool mod)
{
    // Without a Mod data folder the second pass has nothing to find in any of its folders.
    if (mod && !fileExists("Data", "Mod"))
        return;
    const std::string prefix = mod ? "Mod/" : "";
    // Must run before the faction files are read, so that the default faction takes the front
    // place in the list.
    if (!mod)
        addDefaultFaction();
    readFolder(prefix + "Data/Factions", [&](XmlNode* document, const std::string&) {
        appendReplacing(factions, std::make_unique<Faction_LibraryObject>(document), mod);
    });
    loadInSpaceKinds(prefix, mod);
    loadWeaponKinds(prefix, mod);
    loadOtherKinds(prefix, mod);
}

namespace {

// Adds an in-space record. Unlike appendReplacing, the Mod pass goes through the library here,
// because these records also carry a Mod mark and a lock exemption.
template <class Record>
void appendPhysical(DataLibrary& library, DefinitionList<Record>& list, XmlNode* document, ObjectType objectKind,
                    bool mod)
{
    auto record = std::make_unique<Record>(document);
    // Has to happen before the push below. With the new record already in the list, the search by
    // hash could find and destroy that record itself.
    if (mod)
        library.removePhysicalDefinition(*record, objectKind);
    list.push_back(std::move(record));
}

// An in-space kind's folder: files whose "objectType" is exactly the kind's name.
template <class Record>
void loadPhysicalFolder(DataLibrary& library, const std::string& folder, const char* kindName, ObjectType objectKind,
                        DefinitionList<Record>& list, bool mod)
{
    readFolder(folder, [&](XmlNode* document, const std::string&) {
        // Files of another kind in the same folder are skipped silently, before a record is built
        // from them.
        if (hasObjectType(document, kindName))
            appendPhysical(library, list, document, objectKind, mod);
    });
}

// The weapon counterpart of appendPhysical: the same order of removal and append, but the record
// gets no Mod mark.
template <class Record>
void appendWeapon(DataLibrary& library, DefinitionList<Record>& list, XmlNode* document, WeaponType weaponKind,
                  bool mod)
{
    auto record = std::make_unique<Record>(document);
    if (mod)
        library.removeWeaponDefinition(*record, weaponKind);
    list.push_back(std::move(record));
}

// Every file of a folder into one list, with the plain replacement rule.
template <class Record>
void loadPlainFolder(const std::string& folder, DefinitionList<Record>& list, bool mod)
{
    readFolder(folder, [&](XmlNode* document, const std::string&) {
        // No kind key is checked, so any file that parses becomes a record of this type, whatever
        // it describes.
        appendReplacing(list, std::make_unique<Record>(document), mod);
    });
}

// The array size is fixed at nine. Adding a folder means raising it, and a size larger than the
// number of names would leave null pointers that the path building in loadInSpaceKinds can't take.
constexpr std::array<const char*, 9> shipClassFolders{"Drones",     "Fighters", "GunShips", "Corvettes", "Frigates",
                                                      "Destroyers", "Cruisers", "Carriers", "Dread"};

} // namespace

// Reads the folders of objects that exist in space. Most folders hold one kind, and a file counts
// only when its "objectType" says so; "Data/Other" mixes four kinds and is sorted file by file.
void DataLibrary::loadInSpaceKinds(const std::string& prefix, bool mod)
{
    loadPhysicalFolder(*this, prefix + "Data/Suns", "sun", ObjectType::Sun, suns, mod);
    loadPhysicalFolder(*this, prefix + "Data/Planets", "planet", ObjectType::Planet, planets, mod);
    loadPhysicalFolder(*this, prefix + "Data/Bases", "asteroid_base", ObjectType::AsteroidBase, asteroidBases, mod);
    loadPhysicalFolder(*this, prefix + "Data/Stations", "station", ObjectType::Station, stations, mod);
    loadPhysicalFolder(*this, prefix + "Data/Ships", "ship", ObjectType::Ship, ships, mod);
    // The class folders feed the same list as "Data/Ships". The folder has no say in a ship's
    // class, as only its path is used here.
    for (const char* classFolder : shipClassFolders)
        loadPhysicalFolder(*this, prefix + "Data/Ships/" + classFolder, "ship", ObjectType::Ship, ships, mod);
    loadPhysicalFolder(*this, prefix + "Data/Asteroids", "asteroid", ObjectType::Asteroid, asteroids, mod);
    loadPhysicalFolder(*this, prefix + "Data/Debris", "debris", ObjectType::Debris, debris, mod);
    readFolder(prefix + "Data/Other", [&](XmlNode* document, const std::string&) {
        // The word is turned into a code first, so each file is read once and goes to the one list
        // that fits. A file with no kind or with a kind not listed here is dropped.
        switch (static_cast<ObjectType>(kindCode(document, "objectType", objectTypeFromText))) {
        case ObjectType::Gate:
            appendPhysical(*this, gates, document, ObjectType::Gate, mod);
            break;
        case ObjectType::Other:
            appendPhysical(*this, others, document, ObjectType::Other, mod);
            break;
        case ObjectType::CargoPod:
            appendPhysical(*this, cargoPods, document, ObjectType::CargoPod, mod);
            break;
        case ObjectType::PhysicalAttachment:
            appendPhysical(*this, physicalAttachments, document, ObjectType::PhysicalAttachment, mod);
            break;
        default:
            break;
        }
    });
}

// Sorts weapon files by "weaponType", then reads turrets, ammunition, launchers, missiles, mines,
// areas of effect and hangars from their own folders. Records refer to each other by hash, and the
// firepower sum looks those hashes up only after loading, so a weapon may be read before its
// ammunition.
void DataLibrary::loadWeaponKinds(const std::string& prefix, bool mod)
{
    readFolder(prefix + "Data/Weapons", [&](XmlNode* document, const std::string&) {
        switch (weaponKindOf(document)) {
        case WeaponType::Projectile:
            appendWeapon(*this, projectileWeapons, document, WeaponType::Projectile, mod);
            break;
        case WeaponType::Instant:
            appendWeapon(*this, instantWeapons, document, WeaponType::Instant, mod);
            break;
        case WeaponType::Missile:
            appendWeapon(*this, missileWeapons, document, WeaponType::Missile, mod);
            break;
        case WeaponType::Mine:
            appendWeapon(*this, mineWeapons, document, WeaponType::Mine, mod);
            break;
        case WeaponType::Beam:
            appendWeapon(*this, beams, document, WeaponType::Beam, mod);
            break;
        case WeaponType::Collision:
            appendWeapon(*this, collisionWeapons, document, WeaponType::Collision, mod);
            break;
        case WeaponType::ReleaseAttachedShip:
            appendWeapon(*this, releaseAttachedShipWeapons, document, WeaponType::ReleaseAttachedShip, mod);
            break;
        case WeaponType::TractorBeam:
            appendWeapon(*this, tractorBeamWeapons, document, WeaponType::TractorBeam, mod);
            break;
        // Turrets and hangars have no case here; they are accepted only from their own folders
        // further down.
        default:
            break;
        }
    });
    readFolder(prefix + "Data/Weapons/Turrets", [&](XmlNode* document, const std::string&) {
        std::string text;
        // Turrets are recognised by the word itself and use the plain replacement rule, since
        // removeWeaponDefinition has no case for them.
        if (kindText(document, "weaponType", text) && text == "turret")
            appendReplacing(turrets, std::make_unique<Turret_LibraryObject>(document), mod);
    });
    readFolder(prefix + "Data/Weapons/Ammo", [&](XmlNode* document, const std::string&) {
        // Projectiles carry an "objectType" but are not handled as in-space records: a Mod
        // projectile replaces its namesake by hash without being marked.
        if (hasObjectType(document, "projectile"))
            appendReplacing(projectiles, std::make_unique<Projectile_LibraryObject>(document), mod);
    });
    readFolder(prefix + "Data/Weapons/Launchers", [&](XmlNode* document, const std::string&) {
        // Launchers join the same two lists that "Data/Weapons" fills, so a missile or mine weapon
        // may sit in either folder. Other kinds found here are ignored.
        const WeaponType kind = weaponKindOf(document);
        if (kind == WeaponType::Missile)
            appendWeapon(*this, missileWeapons, document, WeaponType::Missile, mod);
        else if (kind == WeaponType::Mine)
            appendWeapon(*this, mineWeapons, document, WeaponType::Mine, mod);
    });
    loadPhysicalFolder(*this, prefix + "Data/Weapons/Missiles", "missile", ObjectType::Missile, missiles, mod);
    loadPhysicalFolder(*this, prefix + "Data/Weapons/Mines", "mine", ObjectType::Mine, mines, mod);
    loadPlainFolder(prefix + "Data/AreaOfEffect", areaOfEffects, mod);
    readFolder(prefix + "Data/Weapons/Hangars", [&](XmlNode* document, const std::string&) {
        // This is the only place that fills the hangar list; a hangar file in "Data/Weapons"
        // itself is not picked up.
        if (weaponKindOf(document) == WeaponType::Hangar)
            appendWeapon(*this, hangars, document, WeaponType::Hangar, mod);
    });
}

// Reads the remaining kinds, mostly one folder to one list. The exceptions are sounds, which pool
// three folders, effects, which are split by kind, scenarios, which may be rejected, and guide
// texts, which the Mod pass leaves out.
void DataLibrary::loadOtherKinds(const std::string& prefix, bool mod)
{
    loadPlainFolder(prefix + "Data/Shields", shields, mod);
    loadPlainFolder(prefix + "Data/Cockpits", cockpits, mod);
    loadPlainFolder(prefix + "Data/Ships/Upgrades", shipUpgrades, mod);
    loadPlainFolder(prefix + "Data/Explosions", explosions, mod);
    loadPlainFolder(prefix + "Data/Research", research, mod);
    readFolder(prefix + "Data/MainGame/Missions", [&](XmlNode* document, const std::string& fileName) {
        // Missions and scenarios are also given their file name, which the other kinds do without.
        appendReplacing(missions, std::make_unique<Mission_LibraryObject>(document, fileName), mod);
    });
    loadPlainFolder(prefix + "Data/Enemy", enemySpawners, mod);
    loadPlainFolder(prefix + "Data/Effects/Particles", effects, mod);
    readFolder(prefix + "Data/Effects", [&](XmlNode* document, const std::string&) {
        // This folder holds two kinds: code 0 is a ribbon trail and code 1 a dust cloud. Particle
        // effects come from the subfolder read just above, and a file with another code or none is
        // skipped.
        const int kind = kindCode(document, "effectType", effectTypeFromText);
        if (kind == 0)
            appendReplacing(ribbonTrails, std::make_unique<RibbonTrail_LibraryObject>(document), mod);
        else if (kind == 1)
            appendReplacing(dustClouds, std::make_unique<DustCloud_LibraryObject>(document), mod);
    });
    // The three folders share one list and therefore one set of hashes. In the Mod pass a sound
    // from one folder can replace a base sound that came from another.
    for (const char* folder : {"Data/Sounds", "Data/Sounds/UI", "Data/Sounds/Interior"})
        loadPlainFolder(prefix + folder, sounds, mod);
    loadPlainFolder(prefix + "Data/Music", music, mod);
    loadPlainFolder(prefix + "Data/Hud", huds, mod);
    readFolder(prefix + "Data/InstantAction/Scenarios", [&](XmlNode* document, const std::string& fileName) {
        auto record = std::make_unique<InstantActionScenario_LibraryObject>(document, fileName);
        // A scenario whose hash is 0 is dropped. The return leaves only this visit, so the next
        // files are still read.
        if (record->objectIDHash == 0)
            return;
        // The mark has to be set before the move below, after which record is null.
        if (mod)
            record->setFromMod();
        appendReplacing(instantActionScenarios, std::move(record), mod);
    });
    loadPlainFolder(prefix + "Data/Characters", characters, mod);
    loadPlainFolder(prefix + "Data/Dialog", dialogs, mod);
    // Guide texts are read in the base pass only, so a Mod folder can't add or replace them.
    if (!mod) {
        loadPlainFolder("Data/Guide/TopicList", guideTopicLists, false);
        loadPlainFolder("Data/Guide/Topic", guideTopics, false);
    }
    loadPlainFolder(prefix + "Data/Doors", doors, mod);
}

// Prepares a Mod record for its list: marks it, removes the first record of the same kind and
// hash, and exempts it from locks when there was nothing to remove. The new record must not be in
// the list yet. A kind added to the loading code needs a case here too, or its Mod records would
// stand beside the old ones.
void DataLibrary::removePhysicalDefinition(PhysicalObject_LibraryObject& record, ObjectType objectKind)
{
    record.setFromMod();
    const std::uint32_t hash = record.objectIDHash;
    bool replaced = false;
    switch (objectKind) {
    case ObjectType::Sun:
        replaced = removeFirst(suns, hash);
        break;
    case ObjectType::Planet:
        replaced = removeFirst(planets, hash);
        break;
    case ObjectType::Station:
        replaced = removeFirst(stations, hash);
        break;
    case ObjectType::Gate:
        replaced = removeFirst(gates, hash);
        break;
    case ObjectType::AsteroidBase:
        replaced = removeFirst(asteroidBases, hash);
        break;
    case ObjectType::Ship:
        replaced = removeFirst(ships, hash);
        break;
    case ObjectType::Other:
        replaced = removeFirst(others, hash);
        break;
    case ObjectType::CargoPod:
        replaced = removeFirst(cargoPods, hash);
        break;
    case ObjectType::Asteroid:
        replaced = removeFirst(asteroids, hash);
        break;
    case ObjectType::Missile:
        replaced = removeFirst(missiles, hash);
        break;
    case ObjectType::Mine:
        replaced = removeFirst(mines, hash);
        break;
    case ObjectType::Debris:
        replaced = removeFirst(debris, hash);
        break;
    case ObjectType::PhysicalAttachment:
        replaced = removeFirst(physicalAttachments, hash);
        break;
    default:
        break;
    }
    // A Mod record that replaces nothing is new content and gets the exemption. One that takes the
    // place of an existing record does not.
    if (!replaced)
        record.markLockExempt();
}

// Drops the weapon that a Mod record is about to replace. The caller gets no word on whether there
// was one, and a kind without a case removes nothing.
void DataLibrary::removeWeaponDefinition(const LibraryObject& record, WeaponType weaponKind)
{
    const std::uint32_t hash = record.objectIDHash;
    switch (weaponKind) {
    case WeaponType::Projectile:
        removeFirst(projectileWeapons, hash);
        break;
    case WeaponType::Instant:
        removeFirst(instantWeapons, hash);
        break;
    case WeaponType::Missile:
        removeFirst(missileWeapons, hash);
        break;
    case WeaponType::Mine:
        removeFirst(mineWeapons, hash);
        break;
    case WeaponType::Beam:
        removeFirst(beams, hash);
        break;
    case WeaponType::Hangar:
        removeFirst(hangars, hash);
        break;
    case WeaponType::Collision:
        removeFirst(collisionWeapons, hash);
        break;
    case WeaponType::ReleaseAttachedShip:
        removeFirst(releaseAttachedShipWeapons, hash);
        break;
    case WeaponType::TractorBeam:
        removeFirst(tractorBeamWeapons, hash);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Find by hash

AreaOfEffect_LibraryObject* DataLibrary::getAreaOfEffect(std::uint32_t h) const
{
    // This lookup and those that follow, down to getTurret, search a single list and give null for
    // an unknown hash. A hash of 0 gets no special treatment. Hashes are compared only within one
    // list, so records of different kinds may share one.
    return findByHash(areaOfEffects, h);
}
AsteroidBase_LibraryObject* DataLibrary::getAsteroidBase(std::uint32_t h) const
{
    return findByHash(asteroidBases, h);
}
Asteroid_LibraryObject* DataLibrary::getAsteroid(std::uint32_t h) const
{
    return findByHash(asteroids, h);
}
Beam_LibraryObject* DataLibrary::getBeam(std::uint32_t h) const
{
    return findByHash(beams, h);
}
CargoPod_LibraryObject* DataLibrary::getCargoPod(std::uint32_t h) const
{
    return findByHash(cargoPods, h);
}
Character_LibraryObject* DataLibrary::getCharacter(std::uint32_t h) const
{
    return findByHash(characters, h);
}
CollisionWeapon_LibraryObject* DataLibrary::getCollisionWeapon(std::uint32_t h) const
{
    return findByHash(collisionWeapons, h);
}
Debris_LibraryObject* DataLibrary::getDebris(std::uint32_t h) const
{
    return findByHash(debris, h);
}
Door_LibraryObject* DataLibrary::getDoor(std::uint32_t h) const
{
    return findByHash(doors, h);
}
DustCloud_LibraryObject* DataLibrary::getDustCloud(std::uint32_t h) const
{
    return findByHash(dustClouds, h);
}
Effect_LibraryObject* DataLibrary::getEffect(std::uint32_t h) const
{
    return findByHash(effects, h);
}
EnemySpawner_LibraryObject* DataLibrary::getEnemySpawner(std::uint32_t h) const
{
    return findByHash(enemySpawners, h);
}
Explosion_LibraryObject* DataLibrary::getExplosion(std::uint32_t h) const
{
    return findByHash(explosions, h);
}
Gate_LibraryObject* DataLibrary::getGate(std::uint32_t h) const
{
    return findByHash(gates, h);
}
GuideTopic_LibraryObject* DataLibrary::getGuideTopic(std::uint32_t h) const
{
    return findByHash(guideTopics, h);
}
GuideTopicList_LibraryObject* DataLibrary::getGuideTopicList(std::uint32_t h) const
{
    return findByHash(guideTopicLists, h);
}
Hangar_LibraryObject* DataLibrary::getHangar(std::uint32_t h) const
{
    return findByHash(hangars, h);
}
Hud_LibraryObject* DataLibrary::getHud(std::uint32_t h) const
{
    return findByHash(huds, h);
}
InstantWeapon_LibraryObject* DataLibrary::getInstantWeapon(std::uint32_t h) const
{
    return findByHash(instantWeapons, h);
}
Mine_LibraryObject* DataLibrary::getMine(std::uint32_t h) const
{
    return findByHash(mines, h);
}
MineWeapon_LibraryObject* DataLibrary::getMineWeapon(std::uint32_t h) const
{
    return findByHash(mineWeapons, h);
}
Missile_LibraryObject* DataLibrary::getMissile(std::uint32_t h) const
{
    return findByHash(missiles, h);
}
MissileWeapon_LibraryObject* DataLibrary::getMissileWeapon(std::uint32_t h) const
{
    return findByHash(missileWeapons, h);
}
Mission_LibraryObject* DataLibrary::getMission(std::uint32_t h) const
{
    return findByHash(missions, h);
}
Music_LibraryObject* DataLibrary::getMusic(std::uint32_t h) const
{
    return findByHash(music, h);
}
Other_LibraryObject* DataLibrary::getOther(std::uint32_t h) const
{
    return findByHash(others, h);
}
PhysicalAttachment_LibraryObject* DataLibrary::getPhysicalAttachment(std::uint32_t h) const
{
    return findByHash(physicalAttachments, h);
}
Planet_LibraryObject* DataLibrary::getPlanet(std::uint32_t h) const
{
    return findByHash(planets, h);
}
Projectile_LibraryObject* DataLibrary::getProjectile(std::uint32_t h) const
{
    return findByHash(projectiles, h);
}
ProjectileWeapon_LibraryObject* DataLibrary::getProjectileWeapon(std::uint32_t h) const
{
    return findByHash(projectileWeapons, h);
}
ReleaseAttachedShipWeapon_LibraryObject* DataLibrary::getReleaseAttachedShipWeapon(std::uint32_t h) const
{
    return findByHash(releaseAttachedShipWeapons, h);
}
Research_LibraryObject* DataLibrary::getResearch(std::uint32_t h) const
{
    return findByHash(research, h);
}
RibbonTrail_LibraryObject* DataLibrary::getRibbonTrail(std::uint32_t h) const
{
    return findByHash(ribbonTrails, h);
}
Shield_LibraryObject* DataLibrary::getShield(std::uint32_t h) const
{
    return findByHash(shields, h);
}
Ship_LibraryObject* DataLibrary::getShip(std::uint32_t h) const
{
    return findByHash(ships, h);
}
ShipUpgrade_LibraryObject* DataLibrary::getShipUpgrade(std::uint32_t h) const
{
    return findByHash(shipUpgrades, h);
}
Sound_LibraryObject* DataLibrary::getSound(std::uint32_t h) const
{
    return findByHash(sounds, h);
}
Station_LibraryObject* DataLibrary::getStation(std::uint32_t h) const
{
    return findByHash(stations, h);
}
Sun_LibraryObject* DataLibrary::getSun(std::uint32_t h) const
{
    return findByHash(suns, h);
}
TractorBeamWeapon_LibraryObject* DataLibrary::getTractorBeamWeapon(std::uint32_t h) const
{
    return findByHash(tractorBeamWeapons, h);
}
Turret_LibraryObject* DataLibrary::getTurret(std::uint32_t h) const
{
    return findByHash(turrets, h);
}

// A miss falls back to the first cockpit; with no cockpit at all there is nothing to give.
Cockpit_LibraryObject* DataLibrary::getCockpit(std::uint32_t h) const
{
    Cockpit_LibraryObject* cockpit = findByHash(cockpits, h);
    return cockpit ? cockpit : getFirstCockpit();
}

// An unknown hash gives the first faction. After loading that is never null, because the default
// faction is added first and a Mod faction that replaces a record is appended at once.
Faction_LibraryObject* DataLibrary::getFaction(std::uint32_t h) const
{
    Faction_LibraryObject* faction = findByHash(factions, h);
    return faction ? faction : getFirstFaction();
}

Faction_LibraryObject* DataLibrary::getFirstFaction() const
{
    return factions.empty() ? nullptr : factions.front().get();
}

Cockpit_LibraryObject* DataLibrary::getFirstCockpit() const
{
    // Unlike the factions, cockpits have no built-in entry, so this is null when no cockpit file
    // was found.
    return cockpits.empty() ? nullptr : cockpits.front().get();
}

// ---------------------------------------------------------------------------------------------
// Other direct queries

std::string DataLibrary::getFactionName(std::uint32_t factionHash) const
{
    // Used without a null check, here and in the four getters below, because getFaction always has
    // a faction to give once loading has begun. An unknown hash therefore yields the values of the
    // first faction.
    return getFaction(factionHash)->factionName;
}

std::string DataLibrary::getFactionTacticalMaterial(std::uint32_t factionHash) const
{
    return getFaction(factionHash)->tacticalMaterial;
}

std::string DataLibrary::getFactionSelectedMaterial(std::uint32_t factionHash) const
{
    return getFaction(factionHash)->selectedTacticalMaterial;
}

std::string DataLibrary::getFactionBareBonesMaterial(std::uint32_t factionHash) const
{
    return getFaction(factionHash)->bareBonesMaterialName;
}

Ogre::ColourValue DataLibrary::getFactionTextColour(std::uint32_t factionHash) const
{
    return getFaction(factionHash)->textColor;
}

// Several pods may carry the same resource; the first one loaded is the one returned, so the
// answer is fixed and not random.
CargoPod_LibraryObject* DataLibrary::getCargoPodByType(int cargoBayType) const
{
    for (const auto& pod : cargoPods)
        if (pod->cargoBay.cargoBayType == cargoBayType)
            return pod.get();
    return nullptr;
}

// Lets callers that hold only a hash and a kind reach the common base record. Other and
// PhysicalAttachment have no case and give null, so those need getOther and getPhysicalAttachment.
PhysicalObject_LibraryObject* DataLibrary::getPhysicalDefinition(std::uint32_t hash, ObjectType objectKind) const
{
    switch (objectKind) {
    case ObjectType::Sun:
        return getSun(hash);
    case ObjectType::Planet:
        return getPlanet(hash);
    case ObjectType::Station:
        return getStation(hash);
    case ObjectType::Gate:
        return getGate(hash);
    case ObjectType::AsteroidBase:
        return getAsteroidBase(hash);
    case ObjectType::Ship:
        return getShip(hash);
    case ObjectType::CargoPod:
        return getCargoPod(hash);
    case ObjectType::Asteroid:
        return getAsteroid(hash);
    case ObjectType::Missile:
        return getMissile(hash);
    case ObjectType::Mine:
        return getMine(hash);
    case ObjectType::Debris:
        return getDebris(hash);
    default:
        return nullptr;
    }
}

// Finds the weapon in the list of its kind and lets the record itself decide.
bool DataLibrary::isWeaponAntiCapital(std::uint32_t weaponHash, WeaponType weaponKind) const
{
    const WeaponObject* weapon = nullptr;
    switch (weaponKind) {
    case WeaponType::Projectile:
        weapon = getProjectileWeapon(weaponHash);
        break;
    case WeaponType::Instant:
        weapon = getInstantWeapon(weaponHash);
        break;
    case WeaponType::Missile:
        weapon = getMissileWeapon(weaponHash);
        break;
    case WeaponType::Mine:
        weapon = getMineWeapon(weaponHash);
        break;
    case WeaponType::Beam:
        weapon = getBeam(weaponHash);
        break;
    case WeaponType::Collision:
        weapon = getCollisionWeapon(weaponHash);
        break;
    default:
        break;
    }
    // The library is passed along so that the weapon can look up other records. An unknown hash or
    // a kind without a case leaves weapon null and answers false.
    return weapon && weapon->isAntiCapital(*this);
}

std::vector<Mission_LibraryObject*> DataLibrary::getMissionsOfType(int missionType) const
{
    return collect(missions, [&](const Mission_LibraryObject& m) { return m.missionType == missionType; });
}

std::vector<Ship_LibraryObject*> DataLibrary::getShipsOfFaction(std::uint32_t factionHash) const
{
    // Both drone classes are left out even when marked as purchasable, and so is any ship without
    // the purchase flag.
    return collect(ships, [&](const Ship_LibraryObject& ship) {
        return ship.faction == factionHash && shipClassOf(ship.shipClass) != ShipClass::OreDrone &&
               shipClassOf(ship.shipClass) != ShipClass::FighterDrone && ship.bCanPurchase;
    });
}

// Joins two sources: first the upgrades of the category that are available to any ship, then the
// ones this ship lists by hash.
std::vector<ShipUpgrade_LibraryObject*> DataLibrary::upgradesForShip(const Ship_LibraryObject& ship,
                                                                     int upgradeCategory) const
{
    std::vector<ShipUpgrade_LibraryObject*> upgrades = collect(shipUpgrades, [&](const ShipUpgrade_LibraryObject& u) {
        return u.upgradeCategory == upgradeCategory && u.bAlwaysAvailableUpgrade;
    });
    // The ship's own list may name hashes the library doesn't know or upgrades of other
    // categories; both are passed over. An always available upgrade that the ship also lists
    // appears twice in the result.
    for (std::uint32_t upgradeID : ship.upgradeIDs) {
        ShipUpgrade_LibraryObject* upgrade = getShipUpgrade(upgradeID);
        if (upgrade && upgrade->upgradeCategory == upgradeCategory)
            upgrades.push_back(upgrade);
    }
    return upgrades;
}

// ---------------------------------------------------------------------------------------------
// Random filters

Dialog_LibraryObject* DataLibrary::randomDialog(int dialogType, std::uint32_t factionHash) const
{
    // A generic dialog fits any faction, but the dialog type must match in either case.
    return randomMatch(dialogs, [&](const Dialog_LibraryObject& d) {
        return d.dialogType == dialogType && (d.bGeneric || d.factionID == factionHash);
    });
}

// Prefers a character made for this object kind and settles for one that speaks for any kind. The
// faction must match in both steps.
Character_LibraryObject* DataLibrary::randomCharacter(std::uint32_t factionHash, int objectKind) const
{
    if (auto* exact = randomMatch(characters, [&](const Character_LibraryObject& c) {
            return c.factionID == factionHash && c.physicalObjectType == objectKind;
        }))
        return exact;
    // The exact kind has already failed when this runs, so what it can still find are characters
    // of the faction with the any-kind code 15, which is also the default of a character record.
    return randomMatch(characters, [&](const Character_LibraryObject& c) {
        return c.factionID == factionHash &&
               (c.physicalObjectType == Character_LibraryObject::anyObjectKind || c.physicalObjectType == objectKind);
    });
}

Music_LibraryObject* DataLibrary::randomMusicForKind(int objectKind) const
{
    return randomMatch(music, [&](const Music_LibraryObject& m) { return m.objectTypeMusic == objectKind; });
}

Asteroid_LibraryObject* DataLibrary::randomAsteroidOfSize(int sizeClass) const
{
    // The size must be exactly this one, and there is no fallback: null means that no asteroid of
    // the size is loaded.
    return randomMatch(asteroids, [&](const Asteroid_LibraryObject& a) { return a.asteroidSize == sizeClass; });
}

Asteroid_LibraryObject* DataLibrary::randomAsteroidUpToSize(int sizeClass) const
{
    // Takes the given size as an upper limit. With size code 2, asteroids of code 0, 1 and 2 are
    // all in one draw, with no preference for the largest.
    return randomMatch(asteroids, [&](const Asteroid_LibraryObject& a) { return a.asteroidSize <= sizeClass; });
}

// Draws among the asteroids named by the ore docks, pooling the docks before the draw. A dock with
// three known asteroids thus weighs three times as much as a dock with one.
Asteroid_LibraryObject* DataLibrary::randomAsteroidForOreDocks(const std::vector<DockRecord>& docks) const
{
    constexpr int oreDock = 1;
    std::vector<Asteroid_LibraryObject*> candidates;
    for (const DockRecord& dock : docks) {
        if (dock.dockType != oreDock)
            continue;
        // Hashes that match no asteroid are skipped. An asteroid named by two docks is added twice
        // and so has two places in the draw.
        for (std::uint32_t objectID : dock.objectIDs)
            if (Asteroid_LibraryObject* asteroid = getAsteroid(objectID))
                candidates.push_back(asteroid);
    }
    return pickRandom(candidates);
}

namespace {

// A debris query with the turret requirement, repeated without it when nothing matched.
template <class Matches>
Debris_LibraryObject* randomDebrisWith(const DefinitionList<Debris_LibraryObject>& list, bool slider, bool turret,
                                       Matches matches)
{
    // The caller's filter and the slider flag hold in both attempts; only the turret requirement
    // can be dropped.
    auto query = [&](bool needTurret) {
        return randomMatch(list, [&](const Debris_LibraryObject& d) {
            return matches(d) && (!slider || d.bCanAddViaBattleEditorSlider) &&
                   (!needTurret || !d.turretMounts.empty());
        });
    };
    Debris_LibraryObject* found = query(turret);
    // Repeated only when turrets had been asked for, as the same query would fail again otherwise.
    // The result may then have no turret mounts, so callers can't take them for granted.
    if (!found && turret)
        found = query(false);
    return found;
}

} // namespace

Debris_LibraryObject* DataLibrary::randomDebrisForClass(int shipClass, bool slider, bool turret) const
{
    return randomDebrisWith(debris, slider, turret,
                            [&](const Debris_LibraryObject& d) { return d.debrisSizeAsShipClass == shipClass; });
}

Debris_LibraryObject* DataLibrary::randomDebrisOfFactionForClass(std::uint32_t factionHash, int shipClass, bool slider,
                                                                 bool turret) const
{
    // Adds the faction to the exact class match. The faction is not given up in the second
    // attempt, so null is possible even when other factions have debris of this class.
    return randomDebrisWith(debris, slider, turret, [&](const Debris_LibraryObject& d) {
        return d.debrisSizeAsShipClass == shipClass && d.faction == factionHash;
    });
}

Debris_LibraryObject* DataLibrary::randomDebrisUpToClass(int shipClass, bool slider, bool turret) const
{
    // Here the class is an upper limit: for class code 4, debris of codes 0 to 4 is eligible.
    return randomDebrisWith(debris, slider, turret,
                            [&](const Debris_LibraryObject& d) { return d.debrisSizeAsShipClass <= shipClass; });
}

// Class and size class must match exactly, while the weight class is an upper limit. Ships that
// fit only a large dock take part only when the caller allows them.
Ship_LibraryObject* DataLibrary::pickShip(std::uint32_t factionHash, int shipClass, int sizeClass, int weightClass,
                                          bool allowLargeDock) const
{
    return randomMatch(ships, [&](const Ship_LibraryObject& s) {
        return s.faction == factionHash && s.shipClass == shipClass && s.sizeShipClass == sizeClass &&
               s.shipClassSize <= weightClass && (allowLargeDock || !s.bLargeDockOnly);
    });
}

// With exactFirst, a ship of exactly this weight is tried first and lighter ones only if there is
// none. Without it, all weights up to the limit compete in one draw.
Ship_LibraryObject* DataLibrary::pickShipExactFirst(std::uint32_t factionHash, int shipClass, int weightClass,
                                                    bool allowLargeDock, bool exactFirst) const
{
    auto query = [&](bool exact) {
        return randomMatch(ships, [&](const Ship_LibraryObject& s) {
            // For weight class 2 the exact query accepts only 2, while the loose one accepts 0, 1
            // and 2. Heavier ships are never returned.
            const bool weightMatches = exact ? s.shipClassSize == weightClass : s.shipClassSize <= weightClass;
            return s.faction == factionHash && s.shipClass == shipClass && weightMatches &&
                   (allowLargeDock || !s.bLargeDockOnly);
        });
    };
    if (exactFirst)
        if (Ship_LibraryObject* exact = query(true))
            return exact;
    return query(false);
}

Ship_LibraryObject* DataLibrary::randomUnlockedShip(const UnlockManager& unlocks, std::uint32_t factionHash,
                                                    int shipClass) const
{
    // The unlock state belongs to the caller's manager and is asked anew for each candidate of the
    // right faction and class, so the result follows its current state.
    return randomMatch(ships, [&](const Ship_LibraryObject& s) {
        return s.faction == factionHash && s.shipClass == shipClass && unlocks.isShipUnlocked(s.objectIDHash);
    });
}

Station_LibraryObject* DataLibrary::randomStation(int stationClass, int shipClass, std::uint32_t factionHash) const
{
    // All three values must match and nothing is relaxed, so callers have to expect null;
    // randomStationOfFaction is the same query without the size.
    return randomMatch(stations, [&](const Station_LibraryObject& s) {
        return s.stationClass == stationClass && s.faction == factionHash && s.stationSizeAsShip == shipClass;
    });
}

Station_LibraryObject* DataLibrary::randomStationOfFaction(int stationClass, std::uint32_t factionHash) const
{
    return randomMatch(stations, [&](const Station_LibraryObject& s) {
        return s.stationClass == stationClass && s.faction == factionHash;
    });
}

// Looks for a transport with exactly this many docks, then for one with fewer. Asked for 4, it
// takes a ship with 3 docks if none has 4, but never one with 5. The second query doesn't favour
// the closest count, and even a transport without docks qualifies.
Ship_LibraryObject* DataLibrary::randomTransportWithDocks(int dockCount, std::uint32_t factionHash) const
{
    auto query = [&](bool exact) {
        return randomMatch(ships, [&](const Ship_LibraryObject& s) {
            const int docks = static_cast<int>(s.docks.size());
            return s.faction == factionHash && shipClassOf(s.shipClass) == ShipClass::Transport &&
                   (exact ? docks == dockCount : docks <= dockCount);
        });
    };
    Ship_LibraryObject* found = query(true);
    return found ? found : query(false);
}

// Prefers size 2 and falls back to a smaller transport of the faction, including ships that need a
// large dock.
Ship_LibraryObject* DataLibrary::heavyTransportOfFaction(std::uint32_t factionHash) const
{
    return pickShipExactFirst(factionHash, shipClassCode(ShipClass::Transport), 2, true, true);
}

// Stricter than heavyTransportOfFaction: only size 2 will do, and null is the answer when the
// faction has none.
Ship_LibraryObject* DataLibrary::getTransportFor(std::uint32_t factionHash) const
{
    constexpr int transportSize = 2;
    return randomMatch(ships, [&](const Ship_LibraryObject& s) {
        return s.faction == factionHash && shipClassOf(s.shipClass) == ShipClass::Transport &&
               s.shipClassSize == transportSize;
    });
}

// Goes through the civilian factions in list order and stops at the first that has a suitable
// repair ship. Only the choice within that faction is random; later factions serve as fallbacks.
Ship_LibraryObject* DataLibrary::randomCivilianRepairShip() const
{
    constexpr int civilian = 2;
    for (const auto& faction : factions) {
        if (faction->factionType != civilian)
            continue;
        // Weight class 3 is tried first and lighter ships after it. Ships limited to large docks
        // are excluded in both attempts.
        if (Ship_LibraryObject* ship =
                pickShipExactFirst(faction->objectIDHash, shipClassCode(ShipClass::Repair), 3, false, true))
            return ship;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Firepower

float DataLibrary::weaponDamageRate(std::uint32_t weaponHash, WeaponType weaponKind, int barrelCount,
                                    float barrelDelay) const
{
    // Hangars, tractor beams and released ships have no rate of their own and count as 0, so they
    // add nothing to a ship's firepower.
    switch (weaponKind) {
    case WeaponType::Projectile:
        return projectileWeaponDamageRate(weaponHash, barrelCount, barrelDelay);
    case WeaponType::Instant:
        return instantWeaponDamageRate(weaponHash, barrelCount, barrelDelay);
    case WeaponType::Missile:
        return missileWeaponDamageRate(weaponHash, barrelCount, barrelDelay);
    case WeaponType::Mine:
        return mineWeaponDamageRate(weaponHash, barrelCount, barrelDelay);
    case WeaponType::Beam:
        return beamDamageRate(weaponHash, barrelCount, barrelDelay);
    case WeaponType::Collision:
        return collisionWeaponDamageRate(weaponHash, barrelCount, barrelDelay);
    default:
        return 0.0f;
    }
}

float DataLibrary::projectileWeaponDamageRate(std::uint32_t weaponHash, int barrelCount, float barrelDelay) const
{
    const ProjectileWeapon_LibraryObject* weapon = getProjectileWeapon(weaponHash);
    // A projectile weapon holds no damage itself; it comes from the ammunition record. One null
    // check below covers both an unknown weapon and an unknown projectile.
    const Projectile_LibraryObject* projectile = weapon ? getProjectile(weapon->ammunitionHash) : nullptr;
    if (!projectile)
        return 0.0f;
    return (firingCycle(*weapon, barrelCount, barrelDelay) / firepowerDivisor) *
           (projectile->damage.damage * weapon->capacity);
}

float DataLibrary::instantWeaponDamageRate(std::uint32_t weaponHash, int barrelCount, float barrelDelay) const
{
    const InstantWeapon_LibraryObject* weapon = getInstantWeapon(weaponHash);
    // The damage is stored in the weapon, so no ammunition lookup is needed.
    if (!weapon)
        return 0.0f;
    return (firingCycle(*weapon, barrelCount, barrelDelay) / firepowerDivisor) *
           (weapon->damage.damage * weapon->capacity);
}

float DataLibrary::missileWeaponDamageRate(std::uint32_t weaponHash, int barrelCount, float barrelDelay) const
{
    const MissileWeapon_LibraryObject* weapon = getMissileWeapon(weaponHash);
    const Missile_LibraryObject* missile = weapon ? getMissile(weapon->ammunitionHash) : nullptr;
    if (!missile)
        return 0.0f;
    const float capacity = weapon->capacity;
    // Half of the missile's initial life is added to the cycle for each unit of capacity: a life
    // of 10 and a capacity of 4 add 10 * 0.5 * 4 = 20.
    return ((missile->initialLife * 0.5f * capacity + firingCycle(*weapon, barrelCount, barrelDelay)) /
            firepowerDivisor) *
           (missile->damage.damage * capacity);
}

float DataLibrary::mineWeaponDamageRate(std::uint32_t weaponHash, int barrelCount, float barrelDelay) const
{
    const MineWeapon_LibraryObject* weapon = getMineWeapon(weaponHash);
    const Mine_LibraryObject* mine = weapon ? getMine(weapon->ammunitionHash) : nullptr;
    if (!mine)
        return 0.0f;
    // The factor 0.025 makes a mine count for one fortieth of its damage: damage 400 with capacity
    // 2 enters the product as 20.
    return (firingCycle(*weapon, barrelCount, barrelDelay) / firepowerDivisor) *
           (mine->damage.damage * weapon->capacity * 0.025f);
}

// Ignores the barrel delay and takes the number of barrels as a plain factor on the damage, so a
// mount with no barrel positions contributes 0.
float DataLibrary::beamDamageRate(std::uint32_t weaponHash, int barrelCount, float) const
{
    const Beam_LibraryObject* beam = getBeam(weaponHash);
    if (!beam)
        return 0.0f;
    return ((beam->capacity + beam->reloadTime) / firepowerDivisor) *
           (beam->damage.damage * beam->capacity * static_cast<float>(barrelCount));
}

// Barrels play no part in contact damage, so the two unnamed parameters exist only to match the
// other rate functions.
float DataLibrary::collisionWeaponDamageRate(std::uint32_t weaponHash, int, float) const
{
    const CollisionWeapon_LibraryObject* weapon = getCollisionWeapon(weaponHash);
    if (!weapon)
        return 0.0f;
    return ((weapon->capacity + weapon->reloadTime) / firepowerDivisor) * (weapon->damage * weapon->capacity);
}

// Rates the weapon a turret carries, using the turret's own barrels and delay, and weights it by
// 1.5 against the same weapon on a fixed mount. An unknown turret counts as 0.
float DataLibrary::turretFirepower(std::uint32_t turretHash) const
{
    const Turret_LibraryObject* turret = getTurret(turretHash);
    if (!turret)
        return 0.0f;
    return 1.5f * weaponDamageRate(turret->hardpointID, turret->turretWeapon,
                                   static_cast<int>(turret->turretBarrel.size()), turret->barrelDelay);
}

// Adds up the mounts of each ship. The sums go on top of the value already in the record, so this
// must run once per load; a second run would count each mount twice.
void DataLibrary::computeShipFirepower()
{
    for (const auto& ship : ships) {
        // The number of barrels is the number of positions in the mount. A mount whose weapon hash
        // is unknown adds 0 and doesn't stop the sum.
        for (const WeaponMount& mount : ship->weaponMounts)
            ship->firepower += weaponDamageRate(mount.hardpointID, mount.weaponType,
                                                static_cast<int>(mount.weaponPosition.size()), mount.barrelDelay);
        for (const TurretMount& mount : ship->turretMounts)
            ship->firepower += turretFirepower(mount.turretID);
    }
}
