/*
 * Turns a marker slot, object kind, ship class code or mission type code into a shared billboard
 * set. The static slot functions map a code to a `MarkerSlot`, and `getMarkerSet` uses that slot
 * as the index both into the set cache and into the table of names, materials and sizes. A missing
 * set is built there and attached to the scene's root node. The sets belong to this object but
 * live in the borrowed scene manager, which must therefore outlive it. The camera is borrowed too,
 * and each question about it has a fallback answer when it is null.
 */
#include "overworld/scene/MapMarkerSets.h"

#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "framework/SceneHelpers.h"
#include "view/OmniCam.h"

namespace {

// How one set is built. The rows are found by position, so a new `MarkerSlot` value needs its row
// at the same place in the table, or every later slot gets its neighbour's look.
struct MarkerSetRow
{
    const char* name;
    const char* material;
    float size; // width and height in screen units
};

// Shared by the ship and map object markers; the selection and objective markers are larger.
const float smallMarker = 0.04f;

// In the order of MarkerSlot.
const std::array<MarkerSetRow, static_cast<std::size_t>(MarkerSlot::Count)> markerSetRows{{
    {"Basic Selection Marker BBSet", "Tactical/Selection", 0.05f},
    {"Tac Objective Marker BBSet Yellow", "Objective/YellowMarker", 0.08f},
    {"Tac Objective Marker BBSet Green", "Objective/GreenMarker", 0.08f},
    {"Tac Objective Marker BBSet Red", "Objective/RedMarker", 0.08f},
    {"Overworld OreDrone Marker BBSet", "Tactical/OreDrone", smallMarker},
    {"Overworld FighterDrone Marker BBSet", "Tactical/FighterDrone", smallMarker},
    {"Overworld Fighter Marker BBSet", "Tactical/Fighter", smallMarker},
    {"Overworld GunShip Marker BBSet", "Tactical/GunShip", smallMarker},
    {"Overworld Corvette Marker BBSet", "Tactical/Corvette", smallMarker},
    {"Overworld Frigate Marker BBSet", "Tactical/Frigate", smallMarker},
    {"Overworld Destroyer Marker BBSet", "Tactical/Destroyer", smallMarker},
    {"Overworld Cruiser Marker BBSet", "Tactical/Cruiser", smallMarker},
    {"Overworld Carrier Marker BBSet", "Tactical/Carrier", smallMarker},
    {"Overworld Dread Marker BBSet", "Tactical/Dread", smallMarker},
    {"Overworld Marine Marker BBSet", "Tactical/Marine", smallMarker},
    {"Overworld Repair Marker BBSet", "Tactical/Repair", smallMarker},
    {"Overworld Shuttle Marker BBSet", "Tactical/Marine", smallMarker}, // the shuttle shares the marine look
    {"Overworld Transport Marker BBSet", "Tactical/Transport", smallMarker},
    {"Overworld Mining Marker BBSet", "Tactical/Mining", smallMarker},
    {"Overworld Tug Marker BBSet", "Tactical/Tug", smallMarker},
    {"Overworld Player Ship Marker BBSet", "Tactical/PlayerAndCommandShipMarker", smallMarker},
    {"Overworld Base Marker BBSet", "Overworld/BaseMarker", smallMarker},
    {"Overworld Platform Marker BBSet", "Overworld/PlatformMarker", smallMarker},
    {"Overworld Other Marker BBSet", "Overworld/OtherMarker", smallMarker},
    {"Overworld Small Other Marker BBSet", "Overworld/SmallOtherMarker", smallMarker},
}};

// By ship class code (the ship class name table): ore_drone, fighter_drone, fighter, gunship, corvette,
// repair, mining, shuttle, frigate, capture, transport, tug, destroyer, cruiser, carrier, dreadnaught.
const std::array<MarkerSlot, 16> shipClassSlots{{
    MarkerSlot::OreDrone,
    MarkerSlot::FighterDrone,
    MarkerSlot::Fighter,
    MarkerSlot::GunShip,
    MarkerSlot::Corvette,
    MarkerSlot::Repair,
    MarkerSlot::Mining,
    MarkerSlot::Shuttle,
    MarkerSlot::Frigate,
    MarkerSlot::Marine,
    MarkerSlot::Transport,
    MarkerSlot::Tug,
    MarkerSlot::Destroyer,
    MarkerSlot::Cruiser,
    MarkerSlot::Carrier,
    MarkerSlot::Dread,
}};

// By mission type code (the mission type name table, 37 keys): red for the kills and the destruction
// missions, green for the courier, escort and race missions, yellow for the rest.
const MarkerSlot yel = MarkerSlot::ObjectiveYellow;
const MarkerSlot grn = MarkerSlot::ObjectiveGreen;
const MarkerSlot red = MarkerSlot::ObjectiveRed;
// The position is the mission type code, so a new type must be added at its own code and not
// beside its colour.
const std::array<MarkerSlot, 37> objectiveSlots{{
    yel, yel, yel, red, red, grn, grn, grn, yel, yel, yel, yel, yel, red, red, yel, yel, red, red, // 0 to 18
    yel, yel, yel, yel, red, red, red, red, yel, grn, grn, grn, grn, yel, yel, yel, yel, yel,      // 19 to 36
}};

// `MarkerSlot::Count` is the size of the arrays and not a slot: passing it would index one past
// their end.
std::size_t indexOf(MarkerSlot slot)
{
    return static_cast<std::size_t>(slot);
}

} // namespace

MapMarkerSets::MapMarkerSets(Ogre::SceneManager* sceneManager, float windowAspect, const OmniCam* camera)
    : sceneManager(sceneManager), windowAspect(windowAspect), camera(camera)
{}

MapMarkerSets::~MapMarkerSets()
{
    // Entries for slots that were never requested are still null. Billboards still in a set go
    // with it, so pointers to them must not be used afterwards.
    for (Ogre::BillboardSet* set : sets) {
        if (!set)
            continue;
        // Detached first, so that the root node keeps no pointer to a destroyed set.
        if (set->isAttached())
            set->getParentSceneNode()->detachObject(set);
        sceneManager->destroyBillboardSet(set);
    }
}

Ogre::BillboardSet* MapMarkerSets::getMarkerSet(MarkerSlot slot)
{
    // A reference to the cache entry, so the assignment below stores the new set for later
    // requests.
    Ogre::BillboardSet*& set = sets[indexOf(slot)];
    if (!set)
        set = createMarkerSet(slot);
    return set;
}

Ogre::BillboardSet* MapMarkerSets::createMarkerSet(MarkerSlot slot)
{
    const MarkerSetRow& row = markerSetRows[indexOf(slot)];
    // The pool size of 0 is only a start, because billboard sets extend their pool by default. The
    // names are fixed and the engine refuses duplicates, so two objects of this class cannot both
    // build the same slot in one scene manager.
    Ogre::BillboardSet* set = sceneManager->createBillboardSet(row.name, 0);
    if (::materialExists(row.material))
        set->setMaterialName(row.material, Ogre::RGN_AUTODETECT);
    setupScreenBillboardSet(set);
    // Screen units span the whole window on both axes, so the height is stretched by the aspect.
    // In a 1920 by 1080 window a size of 0.04 is 0.04 * 960 = 38.4 pixels wide, and 0.04 * 1.778 *
    // 540 gives the same height.
    set->setDefaultDimensions(row.size, row.size * windowAspect);
    // Adds this bit to the flags the set already has instead of replacing them.
    set->addVisibilityFlags(8);
    sceneManager->getRootSceneNode()->attachObject(set);
    return set;
}

Ogre::BillboardSet* MapMarkerSets::getObjectiveMarkerSet(int missionType)
{
    return getMarkerSet(objectiveSlot(missionType));
}

Ogre::BillboardSet* MapMarkerSets::getKindMarkerSet(MapObjectKind kind)
{
    return getMarkerSet(kindSlot(kind));
}

Ogre::BillboardSet* MapMarkerSets::getShipClassMarkerSet(int shipClass)
{
    return getMarkerSet(shipClassSlot(shipClass));
}

MarkerSlot MapMarkerSets::kindSlot(MapObjectKind kind)
{
    // Kinds without a case of their own, including ones added later, fall to the small marker
    // without any warning.
    switch (kind) {
    case MapObjectKind::Gate:
    case MapObjectKind::AsteroidField:
    case MapObjectKind::DebrisField:
        return MarkerSlot::Other;
    case MapObjectKind::Base:
        return MarkerSlot::Base;
    case MapObjectKind::Platform:
        return MarkerSlot::Platform;
    default:
        return MarkerSlot::SmallOther;
    }
}

MarkerSlot MapMarkerSets::shipClassSlot(int shipClass)
{
    // Valid codes run from 0 to 15. The table is needed because class codes and slots are ordered
    // differently: code 9 gives `Marine`, while the slot with value 9 is `Frigate`.
    if (shipClass < 0 || static_cast<std::size_t>(shipClass) >= shipClassSlots.size())
        return MarkerSlot::FighterDrone;
    return shipClassSlots[static_cast<std::size_t>(shipClass)];
}

MarkerSlot MapMarkerSets::objectiveSlot(int missionType)
{
    // Codes outside 0 to 36 fall back to yellow. Within the table, code 4 gives red and code 5
    // gives green.
    if (missionType < 0 || static_cast<std::size_t>(missionType) >= objectiveSlots.size())
        return MarkerSlot::ObjectiveYellow;
    return objectiveSlots[static_cast<std::size_t>(missionType)];
}

bool MapMarkerSets::isNodeVisible(const Ogre::SceneNode* node) const
{
    // Uses the bounds stored by the node's last update, so a node moved since then is still judged
    // by its old place.
    return camera && node && camera->getCamera()->isVisible(node->_getWorldAABB());
}

Ogre::Vector3 MapMarkerSets::getYawPitchRollToward(const Ogre::Vector3& point) const
{
    // Without a camera the answer is three zero angles, which a caller cannot tell from a real
    // result of zero.
    if (!camera)
        return Ogre::Vector3::ZERO;
    // The roll node supplies both the eye's position and the orientation that the angles are
    // measured from.
    Ogre::SceneNode* eye = camera->getRollNode();
    // Filled in by the free function, which takes a direction and not a point, hence the
    // subtraction of the eye's world position. Its leading colons are needed because this method
    // has the same name and would hide it.
    Ogre::Radian yaw, pitch, roll;
    ::getYawPitchRollToward(eye, point - eye->_getDerivedPosition(), yaw, pitch, roll);
    return Ogre::Vector3(yaw.valueRadians(), pitch.valueRadians(), roll.valueRadians());
}

float MapMarkerSets::getVerticalFieldOfViewDegrees() const
{
    // Zero means that there is no camera, so a caller that divides by the angle must check for it.
    return camera ? camera->getFovY() : 0.0f;
}

float MapMarkerSets::getHorizontalFieldOfViewDegrees() const
{
    return camera ? camera->getFovX() : 0.0f;
}
