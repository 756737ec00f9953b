/*
 * Drives a ship's proxy each frame: screen icons, order visuals, lines, effect cues, the transform
 * and the asset list text. Icons and cues are created on first need, and a null pointer means that
 * one has to be created again. select builds the lines and circle and unselect removes them;
 * inShipSelection, set by selectInGroup, holds back the height line and range circle. getPositions
 * shows lines for a ship that need not be selected, and refresh takes them down again.
 */
#include "tactical/ShipTacticalObject.h"

#include "data/DefinitionLabels.h"
#include "data/Faction.h"
#include "platform/ParticleSystem.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"
#include "tactical/TacticalIconSets.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalMap.h"
#include "weapons/Hardpoint.h"
#include "world/WorldFactory.h"

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreStringConverter.h>

namespace {

// Icon offsets above (own ship, lead) and below (class) the ship's screen position.
constexpr float ownShipMarkerLift = 0.07f;
// The three offsets keep the icons apart: for a ship at screen height 0.20, the own-ship marker
// stands at 0.27, the lead marker at 0.32 and the class icon at 0.13.
constexpr float leadMarkerLift = 0.12f;
constexpr float classIconDrop = 0.07f;

// Cargo kinds shown in the hover text, with their labels.
const char* const cargoLabels[] = {"Energy: ", "Food: ", "Ore: ", "Crew: "};

// Takes the pointer by reference and leaves it null, since the icon updates create a billboard
// only for a null pointer and would otherwise move a removed one.
void removeBillboard(Ogre::BillboardSet* set, Ogre::Billboard*& billboard)
{
    if (billboard && set)
        set->removeBillboard(billboard);
    billboard = nullptr;
}

std::string floatText(float value)
{
    return Ogre::StringConverter::toString(value);
}

} // namespace

ShipTacticalObject::ShipTacticalObject(TacticalMap& map, Ship& ship) : PhysicalTacticalObject(map, ship), ship(ship) {}

ShipTacticalObject::~ShipTacticalObject()
{
    removeBillboard(ownShipMarkerSet, ownShipMarker);
    removeBillboard(leadMarkerSet, leadMarker);
    removeBillboard(classIconSet, classIcon);
    // Virtual calls in a destructor do not reach derived classes, so the qualified name states
    // which version runs.
    ShipTacticalObject::clearEffects();
    destroyOrderLine();
    destroyGuardLine();
    destroyRoute();
    destroyOrderMarker();
}

void ShipTacticalObject::update(float seconds, const Ogre::Matrix4& viewProjection)
{
    frameTime = seconds;
    updateObjectiveMarker(viewProjection);
    if (map.getViewMode() == TacticalViewMode::TacticalScene || map.isFactionHighlightOn())
        updateIcons(viewProjection);
    if (selected)
        updateSelectionMarker(viewProjection);
    // showOrders keeps the order visuals up to date on a ship that is not selected.
    if (selected || showOrders)
        updateOrderVisuals();
    updateTargetLines();
    updateGuardLines();
    updateFireCue();
    updateHitCue();
    updateGravityDriveCue();
    syncTransform();
    updateAssetListText();
}

void ShipTacticalObject::updateIcons(const Ogre::Matrix4& viewProjection)
{
    Ogre::Vector2 at;
    const bool onScreen = screenPosition(viewProjection, at);
    updateOwnShipMarker(onScreen, at);
    updateLeadMarker(onScreen, at);
    updateClassIcon(onScreen, at);
}

void ShipTacticalObject::updateOwnShipMarker(bool onScreen, const Ogre::Vector2& at)
{
    if (!ship.isPlayerControlled() && !ship.isPlayerShip()) {
        removeOwnShipMarker();
        return;
    }
    if (!ownShipMarker) {
        // The player's ship takes precedence over a ship that is merely player controlled. The
        // icon is chosen only on creation, so a change between the two needs removeOwnShipMarker
        // first.
        const TacticalIcon icon =
            ship.isPlayerShip() ? TacticalIcon::CommandShipMarker : TacticalIcon::PlayerShipMarker;
        ownShipMarkerSet = map.getIconSets().get(icon, map.getCurrentScene());
        ownShipMarker = ownShipMarkerSet->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
    }
    // Off screen this marker moves to the border, unturned, whereas the lead marker and class icon
    // are removed.
    if (!onScreen) {
        placeOffscreenIndicator(ownShipMarker, false);
        return;
    }
    ownShipMarker->setPosition(at.x, at.y + ownShipMarkerLift, 0);
}

void ShipTacticalObject::updateLeadMarker(bool onScreen, const Ogre::Vector2& at)
{
    if (ship.getFactionType() != FactionType::Player)
        return;
    if (!ship.formations().hasFormation() || !onScreen) {
        removeBillboard(leadMarkerSet, leadMarker);
        return;
    }
    if (!leadMarker) {
        leadMarkerSet = map.getIconSets().get(TacticalIcon::LeadShipMarker, map.getCurrentScene());
        leadMarker = leadMarkerSet->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
    }
    leadMarker->setPosition(at.x, at.y + leadMarkerLift, 0);
}

void ShipTacticalObject::updateClassIcon(bool onScreen, const Ogre::Vector2& at)
{
    if (!onScreen) {
        removeBillboard(classIconSet, classIcon);
        return;
    }
    if (!classIcon) {
        classIconSet =
            map.getIconSets().get(TacticalIconSets::iconForShipClass(ship.getShipClass()), map.getCurrentScene());
        const Faction* faction = ship.getFaction();
        // The tint is chosen when the icon is created. An icon that left the screen is created
        // anew on its return and takes the colour that applies then.
        const bool tinted = map.isFactionHighlightOn() && faction;
        classIcon = classIconSet->createBillboard(Ogre::Vector3::ZERO,
                                                  tinted ? faction->getWireframeColour() : Ogre::ColourValue::White);
    }
    classIcon->setPosition(at.x, at.y - classIconDrop, 0);
}

void ShipTacticalObject::removeOwnShipMarker()
{
    removeBillboard(ownShipMarkerSet, ownShipMarker);
}

// The cue is created at the first shot and kept. Later shots restart it once it has run out; a
// shot during a running cue changes nothing. If creation fails, the next shot tries again.
void ShipTacticalObject::updateFireCue()
{
    const Hardpoint* hardpoint = ship.weapons().getPrimaryHardpoint();
    if (ship.weapons().getPrimaryHardpoints().empty() || !hardpoint || !hardpoint->hasFiredThisFrame() || !node)
        return;
    if (!fireCue) {
        fireCue = map.createParticleSystem("kvp_tac_fire", ship.getName() + "tac_fire");
        if (!fireCue)
            return;
        node->attachObject(fireCue->getOgreSystem());
    }
    if (!fireCue->isRunning())
        fireCue->start();
}

// Unlike the fire cue, this one exists only while the drive is engaged, so a non-null pointer
// means that it has already been started.
void ShipTacticalObject::updateGravityDriveCue()
{
    if (!ship.isGravityDriveEngaged()) {
        if (!gravityDriveCue)
            return;
        gravityDriveCue->stopFade();
        map.destroyParticleSystem(gravityDriveCue);
        gravityDriveCue = nullptr;
        return;
    }
    if (gravityDriveCue || !node)
        return;
    gravityDriveCue = map.createParticleSystem("kvp_tac_gravity_drive", node->getName() + "tac_ship_grav");
    if (!gravityDriveCue)
        return;
    node->attachObject(gravityDriveCue->getOgreSystem());
    gravityDriveCue->start();
}

// With both pointers null, the next shot or an engaged drive builds its cue again.
void ShipTacticalObject::clearEffects()
{
    map.destroyParticleSystem(fireCue);
    fireCue = nullptr;
    if (gravityDriveCue)
        gravityDriveCue->stopFade();
    map.destroyParticleSystem(gravityDriveCue);
    gravityDriveCue = nullptr;
}

void ShipTacticalObject::updateAssetListText()
{
    if (!assetListEntry)
        return;
    std::string text = ship.getDisplayName();
    // A ship "Alpha" in a formation "Wedge" reads "Alpha - Wedge".
    if (ship.formations().hasFormation())
        text += " - " + ship.formations().getFormationName();
    assetListEntry->setText(text);
}

void ShipTacticalObject::createWeaponRangeCircle()
{
    createCircle(ship.weapons().getWeaponRange(), "Line/Red");
}

void ShipTacticalObject::select()
{
    if (selected)
        return;
    markSelected();
    createTargetLine();
    createGuardLine();
    if (!inShipSelection) {
        createHeightLine();
        createWeaponRangeCircle();
    }
    // Shows the order at once and records its type, so the next update does not build the visuals
    // a second time.
    showOrderVisuals();
}

void ShipTacticalObject::selectInGroup()
{
    if (selected)
        return;
    // Must be set before select, which reads it to leave out the height line and range circle.
    inShipSelection = true;
    select();
}

void ShipTacticalObject::unselect()
{
    if (!selected)
        return;
    // Ending the selection also ends an order display switched on through setShowOrders.
    showOrders = false;
    clearSelectionVisuals();
    destroyCircle();
    inShipSelection = false;
    destroyGuardLine();
    clearOrderVisuals();
}

std::vector<std::string> ShipTacticalObject::getPositions()
{
    getInfoText();
    // Has to follow getInfoText, which empties infoLines first.
    addObjectiveInfoLine();
    createWeaponRangeCircle();
    createTargetLine();
    createGuardLine();
    showHoverVisuals();
    return infoLines;
}

void ShipTacticalObject::refresh()
{
    refreshColours();
    // In a group selection only the height line and circle go, and the target and guard lines
    // stay. A ship selected alone keeps everything; an unselected one loses all four.
    if (inShipSelection) {
        destroyHeightLine();
        destroyCircle();
        return;
    }
    if (selected)
        return;
    destroyHeightLine();
    destroyCircle();
    destroyTargetLine();
    destroyGuardLine();
}

void ShipTacticalObject::reset()
{
    // The billboard pointers below are only forgotten, not removed from their sets as in the
    // destructor.
    PhysicalTacticalObject::reset();
    ownShipMarkerSet = nullptr;
    ownShipMarker = nullptr;
    leadMarkerSet = nullptr;
    leadMarker = nullptr;
    classIconSet = nullptr;
    classIcon = nullptr;
}

void ShipTacticalObject::getInfoText()
{
    infoLines.clear();
    infoLines.push_back(ship.getDisplayName() + " " + ship.getHealthText() + "\n");
    const std::string pilot = ship.getPilotName();
    if (!pilot.empty())
        infoLines.push_back(pilot + "\n");
    infoLines.push_back("Class: " + shipClassDisplayName(ship.getShipClass()));
    // Order status and cargo are listed only for ships of the player's faction.
    if (ship.getFactionIdHash() != WorldFactory::getPlayerFactionIdHash())
        return;
    infoLines.emplace_back("\n");
    infoLines.push_back(ship.getOrderStatusText() + "\n");
    if (!ship.hasCargoBays())
        return;
    // kind also indexes cargoLabels, so the bound must match its four entries. Amounts of 0, 12, 0
    // and 3 give "Food: 12" and "Crew: 3".
    for (int kind = 0; kind < 4; ++kind) {
        const int amount = ship.getCargoAmount(kind);
        if (amount > 0)
            infoLines.push_back(cargoLabels[kind] + floatText(static_cast<float>(amount)) + "\n");
    }
}
