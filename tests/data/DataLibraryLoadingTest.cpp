/*
 * Writes small trees of XML definitions and checks how a DataLibrary sorts them: which list a
 * record joins, in what order, and with which flags. Construction is what reads the Data and Mod
 * folders, so a test writes its files first and builds the library afterwards. The folder a file
 * lies in and the type it declares both decide where it goes, and Mod files are applied on top of
 * the Data records. The library also registers itself as the global instance, so the tests keep
 * just one alive at a time. Results are read from the public lists or through lookups by hashed
 * identifier.
 */
#include "DataTreeFixture.h"

#include "data/Beam_LibraryObject.h"
#include "data/Cockpit_LibraryObject.h"
#include "data/CollisionWeapon_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/Effect_LibraryObject.h"
#include "data/Faction_LibraryObject.h"
#include "data/GuideTopic_LibraryObject.h"
#include "data/Hangar_LibraryObject.h"
#include "data/Hud_LibraryObject.h"
#include "data/InstantActionScenario_LibraryObject.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "data/MineWeapon_LibraryObject.h"
#include "data/MissileWeapon_LibraryObject.h"
#include "data/Other_LibraryObject.h"
#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/ReleaseAttachedShipWeapon_LibraryObject.h"
#include "data/RibbonTrail_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Sound_LibraryObject.h"
#include "data/TractorBeamWeapon_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/XmlDocument.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"

#include <functional>

namespace {

// The first literal stops just after an opening quote and the next begins with the closing one, so
// the identifier lands between them as it is, with no escaping. Whatever is passed as extra
// follows as sibling elements.
std::string ship(const std::string& id, const std::string& extra = "")
{
    return R"(<objectType attr1="ship"/><objectID attr1=")" + id + R"("/>)" + extra;
}

// The element name is a parameter because kinds name their identifier differently: factionID,
// hudID, topicID, instantActionID or plain objectID.
std::string idOf(const char* key, const std::string& id)
{
    return std::string("<") + key + R"( attr1=")" + id + R"("/>)";
}

} // namespace

using DataLibraryLoading = DataTreeFixture;

TEST_F(DataLibraryLoading, WithoutModFolderTheDefaultFactionComesFirst)
{
    definition("Data/Factions/tsf.xml", idOf("factionID", "tsf") + R"(<factionName attr1="Fleet"/>)");
    DataLibrary library;
    EXPECT_EQ(DataLibrary::instance(), &library);
    // One file gives two factions, because the list opens with an entry called none that no file
    // in this test defines.
    ASSERT_EQ(library.factions.size(), 2u);
    EXPECT_EQ(library.factions[0]->objectID, "none");
    EXPECT_EQ(library.getFaction(hashString("tsf"))->factionName, "Fleet");
    // A lookup that misses hands back the first entry, not null. Index 0 is therefore part of the
    // contract: a faction placed ahead of it would become the fallback for unknown identifiers.
    EXPECT_EQ(library.getFaction(hashString("nobody")), library.factions[0].get());
    EXPECT_EQ(library.getFactionName(hashString("nobody")), "Unknown");
    EXPECT_EQ(library.getFaction(hashString("f_c_l_r")), library.factions[0].get());
    EXPECT_FALSE(library.factions[1]->bFromMod);
}

TEST_F(DataLibraryLoading, KindTestsDecideWhatEachFolderKeeps)
{
    definition("Data/Ships/plain.xml", ship("plain"));
    definition("Data/Ships/Fighters/wasp.xml", ship("wasp"));
    definition("Data/Ships/Dread/titan.xml", ship("titan"));
    // Lies in the ships folder but declares another type, so it is absent from the three ships
    // counted below.
    definition("Data/Ships/station.xml", R"(<objectType attr1="station"/><objectID attr1="notAShip"/>)");
    // Upgrades sit below the ships folder and declare no object type. They fill their own list and
    // must not raise the ship count.
    definition("Data/Ships/Upgrades/boost.xml", idOf("objectID", "boost"));
    // A planet type in this folder is kept neither as a planet nor among the others, whereas an
    // unknown type such as teapot does land in others.
    definition("Data/Other/planet.xml", R"(<objectType attr1="planet"/><objectID attr1="p"/>)");
    definition("Data/Other/odd.xml", R"(<objectType attr1="teapot"/><objectID attr1="odd"/>)");
    definition("Data/Other/gate.xml", R"(<objectType attr1="gate"/><objectID attr1="g"/>)");
    definition("Data/Other/none.xml", R"(<objectID attr1="untyped"/>)");
    definition("Data/Weapons/turret.xml", R"(<weaponType attr1="turret"/><weaponID attr1="t"/>)");
    // An unknown weapon type is read as a projectile weapon, so cat turns up in that list.
    definition("Data/Weapons/odd.xml", R"(<weaponType attr1="catapult"/><weaponID attr1="cat"/>)");
    // The same turret is written to two folders. Repeated identifiers within Data are not merged,
    // so the single turret expected below shows that only one of these folders feeds the list.
    definition("Data/Weapons/Turrets/t.xml", R"(<weaponType attr1="turret"/><weaponID attr1="t"/>)");
    definition("Data/Weapons/Launchers/beam.xml", R"(<weaponType attr1="beam"/><weaponID attr1="b"/>)");
    // This becomes a ribbon trail. The file gives no chain count, so the 50 checked below is what
    // a record holds when that element is absent.
    definition("Data/Effects/trail.xml", R"(<effectType attr1="sparkle"/><objectID attr1="tr"/>)");
    definition("Data/Effects/snd.xml", R"(<effectType attr1="sound"/><objectID attr1="s"/>)");
    definition("Data/Effects/none.xml", R"(<objectID attr1="n"/>)");
    definition("Data/Effects/Particles/smoke.xml", R"(<objectID attr1="smoke"/>)");
    definition("Data/Sounds/UI/click.xml", idOf("objectID", "click"));
    definition("Data/Sounds/Interior/step.xml", idOf("objectID", "step"));
    // A scenario without an instantActionID is dropped; a display name alone does not keep it.
    definition("Data/InstantAction/Scenarios/unnamed.xml", R"(<displayName attr1="x"/>)");
    definition("Data/InstantAction/Scenarios/duel.xml", idOf("instantActionID", "duel00"));
    // The content would make a valid ship, so it is the file extension that keeps this one out.
    definition("Data/Ships/readme.txt", ship("text"));
    DataLibrary library;

    ASSERT_EQ(library.ships.size(), 3u);
    EXPECT_EQ(library.ships[0]->objectID, "plain"); // the folder itself comes before its class folders
    EXPECT_EQ(library.ships[1]->objectID, "wasp");
    // Fighters come before Dread, so class folders are not read in alphabetical order.
    EXPECT_EQ(library.ships[2]->objectID, "titan");
    EXPECT_EQ(library.shipUpgrades.size(), 1u);
    EXPECT_TRUE(library.planets.empty());
    ASSERT_EQ(library.others.size(), 1u);
    EXPECT_EQ(library.others[0]->objectID, "odd");
    EXPECT_EQ(library.gates.size(), 1u);
    EXPECT_EQ(library.turrets.size(), 1u);
    ASSERT_EQ(library.projectileWeapons.size(), 1u);
    EXPECT_EQ(library.projectileWeapons[0]->objectIDHash, hashString("cat"));
    EXPECT_TRUE(library.beams.empty());
    ASSERT_EQ(library.ribbonTrails.size(), 1u);
    EXPECT_EQ(library.ribbonTrails[0]->numberOfChains, 50);
    EXPECT_TRUE(library.dustClouds.empty());
    EXPECT_EQ(library.effects.size(), 1u);
    EXPECT_EQ(library.sounds.size(), 2u);
    ASSERT_EQ(library.instantActionScenarios.size(), 1u);
    // Taken from the file name duel.xml without its extension, not from the identifier duel00.
    EXPECT_EQ(library.instantActionScenarios[0]->scenarioFileName, "duel");
}

TEST_F(DataLibraryLoading, RepeatedIdentifiersInDataAreAllKeptAndTheFirstIsFound)
{
    definition("Data/Factions/a.xml", idOf("factionID", "twin") + R"(<factionName attr1="First"/>)");
    definition("Data/Factions/b.xml", idOf("factionID", "twin") + R"(<factionName attr1="Second"/>)");
    DataLibrary library;
    // The none entry plus both twins make 3. Since duplicates stay, the lookup depends on list
    // order: a.xml is read before b.xml, so the name First wins.
    EXPECT_EQ(library.factions.size(), 3u);
    EXPECT_EQ(library.getFactionName(hashString("twin")), "First");
}

// A Mod definition replaces the first record of its kind and identifier and moves to the end; only
// in-space kinds are flagged, and one that exists only under Mod is exempt from the unlock state.
TEST_F(DataLibraryLoading, ModDefinitionsReplaceAndAppend)
{
    definition("Data/Ships/a.xml", ship("scout", R"(<displayName attr1="Data Scout"/>)"));
    definition("Data/Ships/b.xml", ship("hauler"));
    definition("Data/Ships/c1.xml", ship("twin", R"(<displayName attr1="first"/>)"));
    definition("Data/Ships/c2.xml", ship("twin", R"(<displayName attr1="second"/>)"));
    // Traced through the list: this removes scout from index 0 and appends the Mod scout, leaving
    // hauler, both twins and scout. The Mod twin then removes the twin named first and goes to the
    // end, and modOnly is simply added. That makes 4 + 3 - 2 = 5 ships, with hauler at index 0.
    definition("Mod/Data/Ships/a.xml", ship("scout", R"(<displayName attr1="Mod Scout"/>)"));
    definition("Mod/Data/Ships/Fighters/new.xml", ship("modOnly"));
    definition("Mod/Data/Ships/twin.xml", ship("twin", R"(<displayName attr1="mod"/>)"));
    definition("Data/Sounds/beep.xml", idOf("objectID", "beep") + R"(<defaultVolume attr1="0.5"/>)");
    definition("Mod/Data/Sounds/beep.xml", idOf("objectID", "beep") + R"(<defaultVolume attr1="0.25"/>)");
    // A Mod record can be replaced by a later Mod record too: 0.25 takes the place of 0.5, and
    // then this 0.75 takes the place of 0.25.
    definition("Mod/Data/Sounds/UI/beep.xml", idOf("objectID", "beep") + R"(<defaultVolume attr1="0.75"/>)");
    definition("Data/Factions/tsf.xml", idOf("factionID", "tsf"));
    definition("Mod/Data/Factions/tsf.xml", idOf("factionID", "tsf") + R"(<factionName attr1="Modded"/>)");
    definition("Data/Hud/default.xml", idOf("hudID", "defaultHUD"));
    definition("Data/Hud/other.xml", idOf("hudID", "cbaHUD"));
    definition("Mod/Data/Hud/default.xml",
               idOf("hudID", "defaultHUD") + "<targetBox><size attr1=\"0.5\"/></targetBox>");
    definition("Data/Guide/Topic/a.xml", idOf("topicID", "basics"));
    definition("Mod/Data/Guide/Topic/a.xml", idOf("topicID", "basics"));
    definition("Data/Weapons/gun.xml", R"(<weaponType attr1="projectile"/><weaponID attr1="gun"/>)");
    definition("Mod/Data/Weapons/gun.xml", R"(<weaponType attr1="projectile"/><weaponID attr1="gun"/>)");
    definition("Mod/Data/InstantAction/Scenarios/duel.xml", idOf("instantActionID", "duel00"));
    DataLibrary library;

    ASSERT_EQ(library.ships.size(), 5u);
    EXPECT_EQ(library.ships[0]->objectID, "hauler");
    EXPECT_EQ(library.ships[1]->displayName, "second"); // only the first twin was replaced
    const Ship_LibraryObject* scout = library.getShip(hashString("scout"));
    EXPECT_EQ(scout->displayName, "Mod Scout");
    EXPECT_TRUE(scout->bFromMod);
    // Data has a scout as well, so the Mod version stays subject to the unlock state. modOnly has
    // no Data counterpart and is exempt.
    EXPECT_FALSE(scout->bLockExempt);
    const Ship_LibraryObject* modOnly = library.getShip(hashString("modOnly"));
    EXPECT_TRUE(modOnly->bFromMod);
    EXPECT_TRUE(modOnly->bLockExempt);
    // The Data twin named second now stands ahead of the Mod twin, and a lookup takes the first
    // match, so the Mod twin is in the list but not the one found.
    EXPECT_EQ(library.getShip(hashString("twin"))->displayName, "second");

    ASSERT_EQ(library.sounds.size(), 1u); // of two Mod files the later one read stays
    EXPECT_FLOAT_EQ(library.sounds[0]->defaultVolume, 0.75f);
    // The surviving sound came from Mod and is still unflagged, as are the faction and the weapon
    // below. For these kinds a false flag does not show that a record came from Data.
    EXPECT_FALSE(library.sounds[0]->bFromMod);
    EXPECT_EQ(library.getFactionName(hashString("tsf")), "Modded");
    EXPECT_FALSE(library.getFaction(hashString("tsf"))->bFromMod);
    EXPECT_EQ(library.factions.size(), 2u);
    ASSERT_EQ(library.huds.size(), 2u);
    // Replacing the default HUD moved it behind cbaHUD, so it has to be reached by its hash and
    // not by its position.
    EXPECT_EQ(library.huds[0]->objectIDHash, hashString("cbaHUD"));
    EXPECT_FLOAT_EQ(library.getHud(hashString("defaultHUD"))->targetBox.size, 0.5f);
    EXPECT_EQ(library.guideTopics.size(), 1u);
    ASSERT_EQ(library.projectileWeapons.size(), 1u);
    EXPECT_FALSE(library.projectileWeapons[0]->bFromMod);
    ASSERT_EQ(library.instantActionScenarios.size(), 1u);
    // Scenarios do carry the flag, here on one that has no Data counterpart.
    EXPECT_TRUE(library.instantActionScenarios[0]->bFromMod);
}

// Keeps list order, so a single comparison covers count, content and position. It needs nothing
// from a record but its objectID, which lets the table below use it for each weapon kind.
template <class Record>
std::vector<std::string> identifiers(const std::vector<std::unique_ptr<Record>>& list)
{
    std::vector<std::string> names;
    for (const auto& record : list)
        names.push_back(record->objectID);
    return names;
}

// Each weapon kind's Mod file replaces the Data record of its identifier in that kind's list; a launcher
// under Mod replaces a missile or mine weapon read from the weapons folder.
TEST_F(DataLibraryLoading, ModWeaponsReplaceTheirOwnKind)
{
    using Names = std::function<std::vector<std::string>(const DataLibrary&)>;
    // A row gives the type written into the files, the folders for the Data and Mod copies, and a
    // reader for the list where both should meet. The readers share one function type because the
    // lists hold different record types. Missile and mine have a second row in which the Mod file
    // lies in Launchers while the Data files stay in Weapons.
    const struct
    {
        const char* type;
        const char* dataFolder;
        const char* modFolder;
        Names names;
    } kinds[] = {
        {"projectile", "Weapons", "Weapons", [](const DataLibrary& l) { return identifiers(l.projectileWeapons); }},
        {"instant", "Weapons", "Weapons", [](const DataLibrary& l) { return identifiers(l.instantWeapons); }},
        {"missile", "Weapons", "Weapons", [](const DataLibrary& l) { return identifiers(l.missileWeapons); }},
        {"missile", "Weapons", "Weapons/Launchers", [](const DataLibrary& l) { return identifiers(l.missileWeapons); }},
        {"mine", "Weapons", "Weapons", [](const DataLibrary& l) { return identifiers(l.mineWeapons); }},
        {"mine", "Weapons", "Weapons/Launchers", [](const DataLibrary& l) { return identifiers(l.mineWeapons); }},
        {"beam", "Weapons", "Weapons", [](const DataLibrary& l) { return identifiers(l.beams); }},
        {"hangar", "Weapons/Hangars", "Weapons/Hangars", [](const DataLibrary& l) { return identifiers(l.hangars); }},
        {"collision", "Weapons", "Weapons", [](const DataLibrary& l) { return identifiers(l.collisionWeapons); }},
        {"release_attached_ship", "Weapons", "Weapons",
         [](const DataLibrary& l) { return identifiers(l.releaseAttachedShipWeapons); }},
        {"tractor_beam", "Weapons", "Weapons", [](const DataLibrary& l) { return identifiers(l.tractorBeamWeapons); }},
    };
    for (const auto& kind : kinds) {
        // A new tree per row keeps one kind's files out of the next load. Locals are destroyed in
        // reverse order, so the library goes first, then the base folder setting, then the folder
        // itself.
        const TempFolder tree;
        const ScopedBaseFolder base(tree.path());
        // Both weaponID and hangarID are written with the same value, so one template serves
        // hangars as well as the other kinds.
        const auto weapon = [&](const std::string& id) {
            return "<?xml version=\"1.0\"?>\n<weaponType attr1=\"" + std::string(kind.type) + "\"/><weaponID attr1=\"" +
                   id + "\"/><hangarID attr1=\"" + id + "\"/>\n";
        };
        tree.write(std::string("Data/") + kind.dataFolder + "/a.xml", weapon("gun"));
        tree.write(std::string("Data/") + kind.dataFolder + "/b.xml", weapon("other"));
        tree.write(std::string("Mod/Data/") + kind.modFolder + "/a.xml", weapon("gun"));
        const DataLibrary library;
        // Data gives gun, other. The Mod gun removes the first and is appended, which leaves
        // other, gun. Had it only been added, the list would read gun, other, gun.
        EXPECT_EQ(kind.names(library), (std::vector<std::string>{"other", "gun"}))
            << kind.type << " from " << kind.modFolder;
    }
}

TEST_F(DataLibraryLoading, MalformedModFileEndsTheStartNamingTheFile)
{
    definition("Data/Ships/a.xml", ship("scout"));
    // The soundFile element is never closed. One such file under Mod is enough to stop the load,
    // even though the ship in Data is well formed.
    definition("Mod/Data/Sounds/broken.xml", R"(<objectID attr1="x"/><soundFile attr1="a.wav")");
    try {
        DataLibrary library;
        // FAIL returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL() << "a malformed definition must not load";
    } catch (const XmlParseError& error) {
        EXPECT_NE(std::string(error.what()).find("broken.xml"), std::string::npos) << error.what();
    }
    // The constructor threw, so no destructor runs for the library. The global pointer must still
    // be null, or it would refer to an object that never came to life.
    EXPECT_EQ(DataLibrary::instance(), nullptr);
}

TEST_F(DataLibraryLoading, CockpitFallsBackToTheFirstAndAnEmptyListGivesNone)
{
    {
        // This library sees no cockpit files and is gone at the end of the block, before the files
        // are written and a second library is built.
        DataLibrary library;
        EXPECT_EQ(library.getCockpit(hashString("cockpit001")), nullptr);
        EXPECT_EQ(library.getFirstCockpit(), nullptr);
    }
    definition("Data/Cockpits/a.xml", idOf("objectID", "cockpit001"));
    definition("Data/Cockpits/b.xml", idOf("objectID", "cockpit002"));
    DataLibrary library;
    EXPECT_EQ(library.getCockpit(hashString("cockpit002"))->objectID, "cockpit002");
    // A miss gives the first cockpit read, from a.xml. Null is left for the case of an empty list,
    // so callers still have to allow for it.
    EXPECT_EQ(library.getCockpit(hashString("missing"))->objectID, "cockpit001");
}
