/*
 * Supplies the map's icon billboard sets and decides which icon stands for a ship class, an
 * objective or a selection. The icon's enum value indexes both the constant style table and the
 * array of made sets. A first request builds the set from its style and records the scene it was
 * made in, and later requests return the same set. Resetting hands each set back to its recorded
 * scene, so that scene must still exist when reset or the destructor runs.
 */
#include "tactical/TacticalIconSets.h"

#include "data/Faction.h"
#include "data/ObjectiveType.h"
#include "framework/SceneHelpers.h"
#include "tactical/TacticalMap.h"

#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

// Widths in device units, where the viewport is 2 wide: 0.05 covers 2.5% of its width.
constexpr float markerSize = 0.05f;
constexpr float classIconSize = 0.04f;
constexpr float objectiveSize = 0.08f;
// Bit 8 of the visibility flags: the viewports that draw the map's icons.
constexpr Ogre::uint32 iconVisibilityBit = 1u << 8;

// In the order of TacticalIcon.
const TacticalIconStyle styles[] = {
    {"Tac Neutral Marker BBSet", "Tactical/Selection", markerSize},
    {"Tac Friendly Marker BBSet", "Hud/FriendlyTarget", markerSize},
    {"Tac Enemy Marker BBSet", "Hud/EnemyTarget", markerSize},
    {"Tac PlayerShip Marker BBSet", "Tactical/PlayerShipMarker", markerSize},
    {"Tac CommandShip Marker BBSet", "Tactical/CommandShipMarker", markerSize},
    {"Tac LeadShip Marker BBSet", "Tactical/LeadShipMarker", markerSize},
    {"Tac OreDrone Marker BBSet", "Tactical/OreDrone", classIconSize},
    {"Tac FighterDrone Marker BBSet", "Tactical/FighterDrone", classIconSize},
    {"Tac Fighter Marker BBSet", "Tactical/Fighter", classIconSize},
    {"Tac Gun Ship Marker BBSet", "Tactical/GunShip", classIconSize},
    {"Tac Corvette Marker BBSet", "Tactical/Corvette", classIconSize},
    {"Tac Repair Marker BBSet", "Tactical/Repair", classIconSize},
    {"Tac Mining Marker BBSet", "Tactical/Mining", classIconSize},
    {"Tac Shuttle Marker BBSet", "Tactical/Marine", classIconSize},
    {"Tac Frigate Marker BBSet", "Tactical/Frigate", classIconSize},
    {"Tac Marine Marker BBSet", "Tactical/Marine", classIconSize},
    {"Tac Transport Marker BBSet", "Tactical/Transport", classIconSize},
    {"Tac Tug Marker BBSet", "Tactical/Tug", classIconSize},
    {"Tac Destroyer Marker BBSet", "Tactical/Destroyer", classIconSize},
    {"Tac Cruiser Marker BBSet", "Tactical/Cruiser", classIconSize},
    {"Tac Carrier Marker BBSet", "Tactical/Carrier", classIconSize},
    {"Tac Dread Marker BBSet", "Tactical/Dread", classIconSize},
    {"Tac Objective Marker BBSet Red", "Objective/RedMarker", objectiveSize},
    {"Tac Objective Marker BBSet Green", "Objective/GreenMarker", objectiveSize},
    {"Tac Objective Marker BBSet Yellow", "Objective/YellowMarker", objectiveSize},
    {"Tac Objective Marker BBSet Grey", "Objective/GreyMarker", objectiveSize},
};
// Catches a missing or surplus row, but not two rows in the wrong order; a new icon needs its row
// at the same place as its enumerator.
static_assert(sizeof(styles) / sizeof(styles[0]) == static_cast<int>(TacticalIcon::Count));

// Types not listed here or in isGreenObjective end up grey, except Capture, so a new objective
// type has to be added to one of the lists to get a colour.
bool isRedObjective(ObjectiveType type)
{
    switch (type) {
    case ObjectiveType::DestroyTarget:
    case ObjectiveType::DestroyFaction:
    case ObjectiveType::DestroyFactionShips:
    case ObjectiveType::Damage:
    case ObjectiveType::BaseAttack:
    case ObjectiveType::FactionKillCount:
        return true;
    default:
        return false;
    }
}

bool isGreenObjective(ObjectiveType type)
{
    switch (type) {
    case ObjectiveType::GoToPosition:
    case ObjectiveType::GoToObject:
    case ObjectiveType::AwayFromPosition:
    case ObjectiveType::AwayFromObject:
    case ObjectiveType::PickUp:
    case ObjectiveType::Repair:
        return true;
    default:
        return false;
    }
}
constexpr int shipClassCount = 16;

} // namespace

TacticalIconSets::TacticalIconSets(float screenAspect) : screenAspect(screenAspect) {}

TacticalIconSets::~TacticalIconSets()
{
    reset();
}

// Unchecked index: the icon must be a real one, not Count.
const TacticalIconStyle& TacticalIconSets::styleOf(TacticalIcon icon)
{
    return styles[static_cast<int>(icon)];
}

// Relies on the sixteen class icons standing together in TacticalIcon in class code order.
// OreDrone is 6, so code 3 gives 9, GunShip, and code 15 gives 21, Dread.
TacticalIcon TacticalIconSets::iconForShipClass(int shipClassCode)
{
    if (shipClassCode < 0 || shipClassCode >= shipClassCount)
        return TacticalIcon::FighterDrone;
    return static_cast<TacticalIcon>(static_cast<int>(TacticalIcon::OreDrone) + shipClassCode);
}

TacticalIcon TacticalIconSets::iconForObjectiveType(int objectiveType)
{
    // Objects keep their objective mark as the code their file gave; an unknown code is a grey mark.
    const auto type = static_cast<ObjectiveType>(objectiveType);
    if (isRedObjective(type))
        return TacticalIcon::ObjectiveRed;
    if (isGreenObjective(type))
        return TacticalIcon::ObjectiveGreen;
    if (type == ObjectiveType::Capture)
        return TacticalIcon::ObjectiveYellow;
    return TacticalIcon::ObjectiveGrey;
}

// Relations other than friendly and hostile share the neutral marker.
TacticalIcon TacticalIconSets::selectionIcon(TacticalViewMode mode, FactionRelation relation)
{
    if (mode != TacticalViewMode::ShipScene)
        return TacticalIcon::NeutralMarker;
    if (relation == FactionRelation::Friendly)
        return TacticalIcon::FriendlyMarker;
    if (relation == FactionRelation::Hostile)
        return TacticalIcon::EnemyMarker;
    return TacticalIcon::NeutralMarker;
}

// The scene matters only when the set is missing. A call with another scene still gets the set
// living in the first one, until reset.
Ogre::BillboardSet* TacticalIconSets::get(TacticalIcon icon, Ogre::SceneManager* currentScene)
{
    Made& made = sets[static_cast<int>(icon)];
    if (!made.set) {
        made.set = createMarkerSet(styleOf(icon), currentScene);
        made.scene = currentScene;
    }
    return made.set;
}

// Lets a caller look for a set without creating it.
Ogre::BillboardSet* TacticalIconSets::find(TacticalIcon icon) const
{
    return sets[static_cast<int>(icon)].set;
}

// Emptying each entry makes the next get build a new set, and lets a second reset, such as the
// destructor's, skip it.
void TacticalIconSets::reset()
{
    for (Made& made : sets) {
        if (!made.set)
            continue;
        made.set->detachFromParent();
        made.scene->destroyBillboardSet(made.set);
        made = Made{};
    }
}

// The set name must be free in the scene, since Ogre refuses duplicates; get ensures this by
// calling only for an empty entry.
Ogre::BillboardSet* TacticalIconSets::createMarkerSet(const TacticalIconStyle& style, Ogre::SceneManager* scene) const
{
    Ogre::BillboardSet* set = scene->createBillboardSet(style.setName);
    // When the material is missing, the set keeps the one Ogre gave it.
    if (materialExists(style.material))
        set->setMaterialName(style.material);
    // With a 1600 by 900 window the aspect is 1.78, so a 0.05 marker is 0.089 high: 40 pixels each
    // way.
    set->setDefaultDimensions(style.size, style.size * screenAspect);
    setupScreenBillboardSet(set);
    // Adds the bit to the flags already there, so they stay in force.
    set->setVisibilityFlags(set->getVisibilityFlags() | iconVisibilityBit);
    scene->getRootSceneNode()->attachObject(set);
    return set;
}
