/*
 * Gives codes and texts to the things found on a map, such as object, ship and station kinds,
 * shapes, sizes, directions and factions, and holds a list of pilot names. The arrays are private
 * and indexed by code; the tables at the end wrap them, key lists together with the code that an
 * unknown text reads as, and label lists for display. Ship classes are spread over three parallel
 * arrays, weight classes and factions over two, so that one code picks matching texts from each. A
 * new class or faction therefore needs an entry at the same index in all of its arrays.
 */
#include "framework/NameTablesObjects.h"

namespace {
// The fallback "other" sits in the middle, at code 6. Kinds added after `physical_attachment` (14)
// leave it alone, but one inserted above "other" would move "ship" from 5 to 6 and make unknown
// objects read as ships.
const char* const objectTypeTexts[] = {
    "sun",
    "planet",
    "station",
    "gate",
    "asteroid_base",
    "ship",
    "other",
    "cargo_pod",
    "asteroid",
    "missile",
    "mine",
    "sun_keep",
    "debris",
    "turret_physical",
    "physical_attachment",
};

// "convex" and "simple_convex" are different shapes with codes 2 and 1, as are "trimesh" (4) and
// "mover_trimesh" (3), and "sphere" (5) and "planet_sphere" (6). A check for one of a pair does
// not cover the other.
const char* const collisionShapeTexts[] = {
    "box", "simple_convex", "convex", "mover_trimesh", "trimesh", "sphere", "planet_sphere", "capsule",
};

// The codes follow the order of size, from "tiny" at 0 to "titanic" at 8, which a numeric
// comparison of sizes depends on. Note that "big" (3) ranks below "large" (4).
const char* const sizeClassTexts[] = {
    "tiny", "small", "medium", "big", "large", "extra_large", "huge", "giant", "titanic",
};

const char* const asteroidTypeTexts[] = {"mineable", "ore"};

// Keys, labels and icons of a class share the index but not always the word. Code 9 is "capture"
// here, "MARINE" in the label list and `zlGUI_ship_classes/marine` in the icon list, so a label or
// image name cannot be derived from the key. "dreadnaught" is likewise the spelling that stored
// text has to match.
const char* const shipClassTexts[] = {
    "ore_drone", "fighter_drone", "fighter",        "gunship",     "corvette",    "repair",    "mining",
    "shuttle",   "frigate",       "capture",        "transport",   "tug",         "destroyer", "cruiser",
    "carrier",   "dreadnaught",   "attack_station", "attack_base", "attack_gate",
};

// Class 9 shows as "MARINE" and class 15 as "DREAD"; 16 and 17 show their keys and 18 shows nothing.
const char* const shipClassUpperTexts[] = {
    "ORE DRONE", "FIGHTER DRONE", "FIGHTER",        "GUNSHIP",     "CORVETTE", "REPAIR",    "MINING",
    "SHUTTLE",   "FRIGATE",       "MARINE",         "TRANSPORT",   "TUG",      "DESTROYER", "CRUISER",
    "CARRIER",   "DREAD",         "attack_station", "attack_base", "",
};

// Values of a window's "Image" property, in the "Imageset/Image" form of the GUI library.
const char* const shipClassIconTexts[] = {
    "zlGUI_ship_classes/ore_drone",
    "zlGUI_ship_classes/fighter_drone",
    "zlGUI_ship_classes/fighter",
    "zlGUI_ship_classes/gunship",
    "zlGUI_ship_classes/corvette",
    "zlGUI_ship_classes/repair",
    "zlGUI_ship_classes/mining",
    "zlGUI_ship_classes/shuttle",
    "zlGUI_ship_classes/frigate",
    "zlGUI_ship_classes/marine",
    "zlGUI_ship_classes/transport",
    "zlGUI_ship_classes/tug",
    "zlGUI_ship_classes/destroyer",
    "zlGUI_ship_classes/cruiser",
    "zlGUI_ship_classes/carrier",
    "zlGUI_ship_classes/dread",
    "attack_station",
    "attack_base",
    "",
};

const char* const weightClassTexts[] = {"light", "medium", "heavy"};
// Has to stay in step with the keys above: code 2 is "heavy" there and "HEAVY" here.
const char* const weightClassUpperTexts[] = {"LIGHT", "MEDIUM", "HEAVY"};

// The kinds are not grouped by range. Names ending in "platform" take codes 0, 4, 5, 7, 8 and 9,
// with `mine_spread` at 6 between them, and those ending in "station" take 1 to 3. Picking out
// platforms needs a check of the single codes, not of a range.
const char* const stationClassTexts[] = {
    "transfer_platform", "defense_station",  "shipyard_station", "hangar_station",
    "colony_platform",   "assault_platform", "mine_spread",      "radiation_field_platform",
    "repair_platform",   "comms_platform",   "race_track",
};

const char* const sunTypeTexts[] = {"invisible_sun", "flare_sun", "physical_sun"};
const char* const dockTypeTexts[] = {"pod_dock", "ore_dock", "ship_dock", "debris_dock"};
const char* const gateStateTexts[] = {"idle", "spawning", "outgoing", "travelers"};

const char* const gravityObjectTypeTexts[] = {
    "gravity_object_simple",
    "gravity_object_closer_stronger",
    "gravity_object_further_stronger",
    "gravity_object_rock_puller",
};

const char* const effectTypeTexts[] = {"ribbon", "dust_cloud", "sound", "music"};
const char* const explosionTypeTexts[] = {"explosion_basic", "explosion_impact"};

// Words of similar meaning have codes of their own: "forward", "front" and "fore" are 6, 7 and 9,
// and "right" and "starboard" are 2 and 12. The table does not fold them together, so code that
// treats them alike has to list each one.
const char* const directionTexts[] = {
    "top",   "bottom", "right", "left", "up",   "down",      "forward",
    "front", "back",   "fore",  "aft",  "port", "starboard", "omni_directional",
};

const char* const axisTexts[] = {"yaw", "pitch", "roll"};

// "no_faction" closes the list at 13 and doubles as the fallback. A faction added before it shifts
// it, and then the fallback and the display list have to change too.
const char* const factionTypeTexts[] = {
    "player",        "military", "civilian", "neutral",         "games",        "mining",       "corporate",
    "bounty_hunter", "pirate",   "alien",    "enemy_to_player", "enemy_to_all", "free_for_all", "no_faction",
};

// Follows the faction codes, not the wording of the keys: code 0, "player", shows "Alliance", and
// codes 9, 10 and 11 ("alien", "enemy_to_player" and "enemy_to_all") all show "Hostile". A label
// therefore does not identify a faction, and comparisons belong on the code.
const char* const factionTypeDisplayTexts[] = {
    "Alliance",      "Military", "Civilian", "Neutral", "Games",   "Mining", "Corporate",
    "Bounty Hunter", "Pirate",   "Hostile",  "Hostile", "Hostile", "N/A",    "",
};

// The order is not a scale from friend to foe: "friendly" (1) stands between "neutral" (0) and
// "enemy" (2). Relations have to be tested for equality, not with less-than or greater-than.
const char* const factionRelationTexts[] = {"neutral", "friendly", "enemy"};

// Display names picked by index, with no key list beside them. Raw string literals are used where
// a nickname stands in double quotes, which saves escaping them; plain names are ordinary
// literals. Nicknames repeat, "Cinder" for instance at indices 0 and 4, so only the whole text or
// the index tells pilots apart. Removing or inserting an entry gives every later index a different
// pilot.
const char* const pilotCallSignTexts[] = {
    R"(Finn "Cinder" Penhallow)",
    "Pavel Grieve",
    R"(Silas "Thistle" Bellamy)",
    R"(Pim "Osprey" Grimaldi)",
    R"(Hale "Cinder" Kowalczyk)",
    R"(Hedda "Comet" Whitcombe)",
    R"(Kasia "Thistle" Castellan)",
    R"(Yusuf "Zephyr" Garvey)",
    R"(Kael "Mistral" Larkspur)",
    R"(Hugo "Cobble" Pemberton)",
    "Ferris Halloran",
    "Soren Moreau",
    R"(Ferris "Trowel" Umberti)",
    R"(Noor "Wattle" Halloran)",
    R"(Zeno "Osprey" Quintero)",
    R"(Ivo "Wicket" Marchetti)",
    R"(Wren "Thistle" Kowalczyk)",
    R"(Orla "Trowel" Jovanovic)",
    R"(Lorn "Whistle" Thorne)",
    R"(Ada "Jigsaw" Dunmore)",
    R"(Liesel "Fathom" Larkspur)",
    R"(Tamsin "Gannet" Strand)",
    R"(Agnes "Jigsaw" Larkspur)",
    "Quill Jarrow",
    R"(Zeno "Hopscotch" Zamora)",
    R"(Umar "Oxbow" Halloran)",
    R"(Bastian "Ochre" Lachance)",
    R"(Wilma "Tinder" Umberti)",
    R"(Rhea "Ledger" Wexley)",
    R"(Marek "Ochre" Holmqvist)",
    R"(Quill "Kindling" Thorne)",
    R"(Isolde "Undertow" Carvalho)",
    R"(Quill "Umber" Yelverton)",
    R"(Pavel "Rook" Ishikawa)",
    R"(Silas "Hatch" Halloran)",
    R"(Pavel "Cobble" Rowntree)",
    "Emeric Kettering",
    R"(Zora "Tinder" Vasquez)",
    R"(Bastian "Wattle" Brannigan)",
    R"(Zora "Cinder" Marchetti)",
    R"(Pim "Tallow" Jarrow)",
    "Anouk Castellan",
    R"(Yusuf "Comet" Drummond)",
    R"(Dorian "Vesper" Esterhazy)",
    "Hedda Sokolova",
    R"(Edda "Mistral" Iturbe)",
    "Ulla Quarrie",
    R"(Fenna "Whistle" Umberti)",
    R"(Kael "Farthing" Yelverton)",
    R"(Kasia "Marrow" Underhill)",
    R"(Pavel "Jackdaw" Esterhazy)",
    R"(Finn "Ember" Tessaro)",
    R"(Wren "Rivet" Achterberg)",
    "Edda Esterhazy",
    R"(Lorn "Undertow" Marchetti)",
    R"(Cato "Ingot" Halloran)",
    R"(Edda "Hopscotch" Jovanovic)",
    R"(Xavi "Trowel" Mbeki)",
    R"(Emeric "Anvil" Mbeki)",
    R"(Edda "Wicket" Penhallow)",
    "Orla Penhallow",
    R"(Bjorn "Lodestar" Yelverton)",
    R"(Finn "Mistral" Nakagawa)",
    R"(Liesel "Drift" Esterhazy)",
    R"(Greta "Comet" Delacroix)",
    R"(Isolde "Osprey" Ellery)",
    R"(Nils "Lodestar" Ellery)",
    R"(Wilma "Comet" Zamora)",
    R"(Silas "Jigsaw" Cordeiro)",
    R"(Viggo "Ingot" Yardley)",
    R"(Soren "Osprey" Aldana)",
    R"(Yusuf "Undertow" Lachance)",
    "Jonah Achterberg",
    R"(Ada "Farthing" Yardley)",
    R"(Orla "Ingot" Brannigan)",
    R"(Odile "Gannet" Mbeki)",
    R"(Xavi "Vane" Okonkwo)",
    "Dalia Achterberg",
    R"(Ada "Lodestar" Holmqvist)",
    R"(Ferris "Mortar" Jarrow)",
    R"(Bram "Tallow" Zamora)",
    R"(Pavel "Nimbus" Sokolova)",
    R"(Ada "Piston" Underhill)",
    R"(Bjorn "Rime" Abernathy)",
    R"(Finn "Parsnip" Drummond)",
    R"(Yara "Yarrow" Falkner)",
    R"(Della "Tumbler" Holmqvist)",
    R"(Lorn "Tinder" Aldana)",
    "Hale Cordeiro",
    R"(Yara "Farthing" Haddad)",
    R"(Bram "Rime" Thorne)",
    "Edda Carvalho",
    R"(Liesel "Umber" Moreau)",
    R"(Pavel "Vane" Zamora)",
    R"(Bram "Oxbow" Jarrow)",
    R"(Zeno "Jackdaw" Bellamy)",
    R"(Thea "Quicksilver" Fontaine)",
    R"(Soren "Pewter" Bellamy)",
    R"(Tamsin "Umber" Garvey)",
    "Gwen Nakagawa",
    R"(Soren "Drift" Cordeiro)",
    "Rosalind Lachance",
    R"(Cato "Tumbler" Norcross)",
    R"(Edda "Dovetail" Norcross)",
    R"(Noor "Mistral" Ostrander)",
    R"(Gideon "Mortar" Kettering)",
    R"(Dalia "Bobbin" Oyelaran)",
    R"(Kasia "Vesper" Haddad)",
    R"(Hugo "Hopscotch" Underhill)",
    R"(Jonah "Jigsaw" Thorne)",
    R"(Greta "Kettle" Quintero)",
    R"(Ines "Ballast" Iturbe)",
    R"(Dorian "Osprey" Valdivia)",
    R"(Yara "Rivet" Holmqvist)",
    R"(Ivo "Rook" Esterhazy)",
    "Viggo Strand",
    R"(Bastian "Comet" Larkspur)",
    R"(Yara "Nocturne" Penhallow)",
    R"(Kael "Quarry" Grieve)",
    R"(Fenna "Comet" Wexley)",
    "Lorn Whitcombe",
    R"(Dorian "Mistral" Dunmore)",
    R"(Dorian "Tumbler" Ostrander)",
    R"(Dalia "Yarrow" Thorne)",
    "Soren Larkspur",
    R"(Yara "Quarry" Drummond)",
    R"(Hedda "Knuckle" Ishikawa)",
    R"(Soren "Gimlet" Halloran)",
    "Agnes Jovanovic",
    R"(Nils "Ratchet" Underhill)",
    R"(Emeric "Cobble" Rasmussen)",
    R"(Bram "Umber" Yelverton)",
    "Liesel Quintero",
    R"(Quill "Tumbler" Abernathy)",
    R"(Ulla "Drift" Nakagawa)",
    R"(Ada "Jackdaw" Jovanovic)",
    R"(Gwen "Wicket" Dunmore)",
    R"(Clio "Rook" Carvalho)",
    R"(Orla "Vane" Kowalczyk)",
    R"(Clio "Ingot" Yardley)",
    R"(Zora "Parsnip" Abernathy)",
    R"(Lorn "Quicksilver" Garvey)",
    "Orla Lindqvist",
    "Odile Vasquez",
    R"(Orla "Ratchet" Sokolova)",
    R"(Soren "Wicket" Rowntree)",
    R"(Dorian "Jackdaw" Yardley)",
    R"(Lorn "Umber" Kettering)",
    R"(Greta "Vane" Jovanovic)",
    "Corin Nakagawa",
    "Bram Nakagawa",
    "Mira Eriksen",
    R"(Hale "Wattle" Iturbe)",
    "Nils Zamora",
    R"(Clio "Drift" Pemberton)",
    "Zora Valdivia",
    R"(Anouk "Ballast" Pemberton)",
    R"(Odile "Oxbow" Jovanovic)",
    R"(Bjorn "Lodestar" Norcross)",
    R"(Anouk "Vesper" Ellery)",
    R"(Cato "Tumbler" Tessaro)",
    R"(Quill "Tumbler" Cordeiro)",
    R"(Bastian "Rivet" Zamora)",
    R"(Noor "Lantern" Vasquez)",
    R"(Wilma "Trowel" Haddad)",
    R"(Della "Nocturne" Lachance)",
    R"(Vesna "Vane" Aldana)",
    R"(Clio "Mortar" Kowalczyk)",
    R"(Noor "Rook" Umberti)",
    R"(Noor "Farthing" Fontaine)",
    R"(Finn "Yarrow" Achterberg)",
    "Fenna Achterberg",
    R"(Hugo "Dovetail" Delacroix)",
    R"(Tamsin "Mistral" Jovanovic)",
    R"(Emeric "Undertow" Zamora)",
    "Vesna Strand",
    R"(Kael "Quarry" Penhallow)",
    R"(Elke "Lodestar" Falkner)",
    "Bjorn Valdivia",
    R"(Wilma "Mistral" Kowalczyk)",
    R"(Vesna "Fathom" Ostrander)",
    R"(Isolde "Thistle" Yelverton)",
    "Lorn Mbeki",
    R"(Noor "Ochre" Rowntree)",
    R"(Ada "Cinder" Marchetti)",
    R"(Zora "Rime" Yelverton)",
    "Mira Birkeland",
    R"(Dorian "Ratchet" Quarrie)",
    R"(Dorian "Ingot" Marchetti)",
    R"(Rosalind "Drift" Underhill)",
    R"(Rosalind "Nettle" Fontaine)",
    R"(Juno "Sprocket" Drummond)",
    R"(Orla "Umber" Pemberton)",
    R"(Zora "Rivet" Umberti)",
    R"(Corin "Ballast" Delacroix)",
    R"(Agnes "Hatch" Achterberg)",
};
} // namespace

// An unknown object type reads as 6, "other", so it is not mistaken for a sun, which is code 0.
constexpr NameTable objectTypeNames = NameTable::keys(objectTypeTexts, 6);
constexpr NameTable collisionShapeNames = NameTable::keys(collisionShapeTexts, 0);
// The fallback is 1, "small", and not the first entry, "tiny".
constexpr NameTable sizeClassNames = NameTable::keys(sizeClassTexts, 1);
constexpr NameTable asteroidTypeNames = NameTable::keys(asteroidTypeTexts, 0);
// Unknown ship classes read as 1, "fighter_drone". Since that is a real class, a misspelt key
// yields a drone and not a code that a caller could recognise as missing.
constexpr NameTable shipClassNames = NameTable::keys(shipClassTexts, 1);
constexpr NameTable shipClassUpperNames = NameTable::labels(shipClassUpperTexts);
constexpr NameTable shipClassIconImages = NameTable::labels(shipClassIconTexts, "");
constexpr NameTable weightClassNames = NameTable::keys(weightClassTexts, 1);
// "MEDIUM" is the label of code 1, the same class that the key table above falls back to. If one
// of the two fallbacks changes, the other should change with it.
constexpr NameTable weightClassUpperNames = NameTable::labels(weightClassUpperTexts, "MEDIUM");
// An unknown station class reads as 0, "transfer_platform", a real class.
constexpr NameTable stationClassNames = NameTable::keys(stationClassTexts, 0);
constexpr NameTable sunTypeNames = NameTable::keys(sunTypeTexts, 0);
constexpr NameTable dockTypeNames = NameTable::keys(dockTypeTexts, 0);
constexpr NameTable gateStateNames = NameTable::keys(gateStateTexts, 0);
// Four entries take codes 0 to 3, so the fallback 4 lies one past the end and stays distinct from
// every real kind. A fifth kind would take code 4, and the fallback then has to move to 5.
constexpr NameTable gravityObjectTypeNames = NameTable::keys(gravityObjectTypeTexts, 4);
constexpr NameTable effectTypeNames = NameTable::keys(effectTypeTexts, 0);
constexpr NameTable explosionTypeNames = NameTable::keys(explosionTypeTexts, 0);
// An unknown direction reads as "top", not as "omni_directional", which is code 13.
constexpr NameTable directionNames = NameTable::keys(directionTexts, 0);
// The codes are 0 for yaw, 1 for pitch and 2 for roll, and an unknown axis reads as yaw.
constexpr NameTable axisNames = NameTable::keys(axisTexts, 0);
constexpr NameTable factionTypeNames = NameTable::keys(factionTypeTexts, 13);
constexpr NameTable factionTypeDisplayNames = NameTable::labels(factionTypeDisplayTexts);
// An unknown relation reads as "neutral", so a bad text makes neither a friend nor an enemy.
constexpr NameTable factionRelationNames = NameTable::keys(factionRelationTexts, 0);
constexpr NameTable pilotCallSigns = NameTable::labels(pilotCallSignTexts);
