/*
 * Runs the choice of a station to build and the windows of the placing that follows. Each row of
 * the item list holds a pointer to a station definition; choosing one shows its info, and the
 * button or a double click passes it with the selection base to the host. The rest happens on the
 * "MoveObject" sheet, where refreshPlacement shows the host's placement status and
 * confirmPlacement decides by it. The selection, the placeholder and the building itself lie with
 * the host.
 */
#include "tactical/screens/BuildScreen.h"

#include <CEGUI/CEGUI.h>
#include <OGRE/OgreStringConverter.h>

#include <algorithm>
#include <cmath>

#include "data/DefinitionLabels.h"
#include "data/StationType.h"
#include "data/Station_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "framework/XmlWrite.h"
#include "stations/Base.h"
#include "tactical/screens/BaseListWindow.h"
#include "tactical/screens/ListRows.h"

namespace {

const std::string buildSheet = "Build";
const std::string moveSheet = "MoveObject";
const std::string buildBases = "Build/Bases";
const std::string buildBaseList = "Build/Bases/lstBases";
const std::string buildItems = "Build/Main/listForBuild";
const std::string buildStatus = "Build/Main/txtStatus";
const std::string buildInfoFrame = "Build/BuildInfo";
const std::string buildInfoPath = "Build/BuildInfo/";
const std::string distanceLine = "MoveObject/txtDistanceMsg";
const std::string physicsLine = "MoveObject/txtPhysicsMsg";

const CEGUI::Colour buildAffordable(0.0f, 1.0f, 0.0f, 1.0f);
const CEGUI::Colour buildTooDear(0.7f, 0.7f, 0.7f, 0.7f);

const char* const validColour = "FF00FF00";
const char* const refusedColour = "FFFF0000";

// The colour is alpha, red, green and blue in hex. CEGUI's TextColours takes one value for each
// corner, so the same one is set four times for an even text.
void setLine(const std::string& path, const std::string& text, const char* colour)
{
    setWindowText(path, text);
    const std::string c(colour);
    getWindow(path)->setProperty("TextColours", "tl:" + c + " tr:" + c + " bl:" + c + " br:" + c);
}

// Used for the colour of a row and again in startPlacement, because the stocks can change between
// two refills of the list.
bool canPay(const Base& base, const Station_LibraryObject& definition)
{
    const BuildCostRecord& cost = definition.buildCost;
    return base.canAfford(cost.energy, cost.food, cost.ore, cost.crew);
}

} // namespace

bool BuildScreen::available()
{
    return findLayoutRoot(buildSheet) && findLayoutRoot(moveSheet);
}

BuildScreen::BuildScreen(BuildScreenHost& host) : host(host)
{
    subscribe();
}

void BuildScreen::subscribe()
{
    const CEGUI::String& doubleClick = CEGUI::Window::EventMouseDoubleClick;
    connections.subscribe("Build/Main/btnPlaceScaffold", CEGUI::PushButton::EventClicked, [this] { startPlacement(); });
    connections.subscribe(buildItems, CEGUI::Listbox::EventSelectionChanged, [this] { onBuildItemSelected(); });
    connections.subscribe(buildItems, doubleClick, [this] { startPlacement(); });
    connections.subscribe(buildBaseList, CEGUI::Window::EventMouseClick, [this] { onBuildBaseClicked(); });
    connections.subscribe(buildBaseList, doubleClick, [this] { host.followSelectionBase(); });
}

bool BuildScreen::openBuildScreen()
{
    if (!host.getSelectionBase())
        host.selectBase(host.findDefaultBase(), true);
    Base* base = host.getSelectionBase();
    if (!base) {
        host.playCue(InterfaceCue::Deny00);
        host.showMessage("[colour='FFFF0000']No base to build from...");
        return false;
    }
    host.playCue(InterfaceCue::TacticalMenuEnter);
    // Emptied before the fill, which would otherwise carry the row chosen on an earlier visit over
    // into this one.
    resetListboxList(buildItems);
    fillBuildList();
    BaseListWindow::fill(buildBaseList, buildBases, host.playerBases(false));
    BaseListWindow::choose(buildBaseList, base);
    CEGUI::Window* root = findLayoutRoot(buildSheet);
    root->show();
    guiContext().setRootWindow(root);
    setWindowText(buildStatus, "");
    hideWindow(buildInfoFrame);
    refillTimer = refillPeriod;
    return true;
}

bool BuildScreen::refreshBuildScreen(float frameSeconds)
{
    Base* base = host.getSelectionBase();
    if (!base) {
        host.leaveToMainScreen();
        return false;
    }
    refreshStocks(*base);
    // The stocks are written at each call, the list only when the timer has run out. The call that
    // takes the timer to zero or below still returns; the refill comes with the next one.
    if (refillTimer > 0.0f) {
        refillTimer -= frameSeconds;
        return true;
    }
    fillBuildList();
    refillTimer = refillPeriod;
    return true;
}

void BuildScreen::refreshStocks(const Base& base)
{
    setWindowText("Build/Main/txtBaseName", "Base: " + base.getDisplayName());
    setWindowText("Build/Main/txtPopulation",
                  std::to_string(base.getTotalCrew()) + "/" + std::to_string(base.getCrewCapacity()));
    setWindowText("Build/Main/txtEnergy", std::to_string(base.getResource(Base::Energy)));
    setWindowText("Build/Main/txtOre", std::to_string(base.getResource(Base::Ore)));
}

void BuildScreen::fillBuildList()
{
    // Read before the reset clears it. The position is remembered and not the station, so when the
    // buildable stations change, the mark can come to rest on another one.
    const int remembered = ListRows::chosenIndex(buildItems);
    resetListboxList(buildItems);
    Base* base = host.getSelectionBase();
    if (!base)
        return;
    for (const Station_LibraryObject* definition : host.buildableStations(*base)) {
        const int standing = host.countBaseStations(*base, *definition);
        const std::string text = standing > 0 ? definition->name + " - " + std::to_string(standing) : definition->name;
        CEGUI::ListboxTextItem* row = ListRows::add(buildItems, text, definition);
        row->setTextColours(canPay(*base, *definition) ? buildAffordable : buildTooDear);
    }
    ListRows::choose(buildItems, remembered);
}

void BuildScreen::onBuildBaseClicked()
{
    Base* chosen = BaseListWindow::chosenBase(buildBaseList);
    if (!chosen) {
        if (Base* current = host.getSelectionBase())
            BaseListWindow::choose(buildBaseList, current);
        return;
    }
    host.selectBase(chosen, true);
    // A timer below zero makes the refresh fill the list for the new base at once instead of after
    // the rest of the period.
    refillTimer = -1.0f;
    refreshBuildScreen(0.0f);
    host.playCue(InterfaceCue::GoToPoint);
}

const Station_LibraryObject* BuildScreen::chosenDefinition() const
{
    return static_cast<const Station_LibraryObject*>(ListRows::chosenData(buildItems));
}

void BuildScreen::onBuildItemSelected()
{
    if (ListRows::chosenIndex(buildItems) < 0)
        hideWindow(buildInfoFrame);
    else if (const Station_LibraryObject* definition = chosenDefinition())
        showBuildInfo(*definition);
    host.playCue(InterfaceCue::GoToPoint);
}

void BuildScreen::showBuildInfo(const Station_LibraryObject& definition)
{
    host.showStationModel(definition);
    showWindow(buildInfoFrame);
    const BuildCostRecord& cost = definition.buildCost;
    setWindowText(buildInfoPath + "txtName", definition.displayName);
    setWindowText(buildInfoPath + "txtType", stationClassDisplayName(definition.stationClass));
    setWindowText(buildInfoPath + "txtCrew", std::to_string(cost.crew));
    setWindowText(buildInfoPath + "txtEnergy", std::to_string(cost.energy));
    setWindowText(buildInfoPath + "txtOre", std::to_string(cost.ore));
    setWindowText(buildInfoPath + "txtTime", formatReal(cost.buildTime));
    setWindowText(buildInfoPath + "txtHealth", std::to_string(definition.health));
    // Without a selection base the costs are still shown, but the count is taken as 0 and the
    // description left blank.
    Base* base = host.getSelectionBase();
    const int standing = base ? host.countBaseStations(*base, definition) : 0;
    // Set at once: an emptied edit box still holds a line break, which appending would keep as a blank line.
    setWindowText(buildInfoPath + "multiDesc", base ? buildInfoText(definition, standing, *base) : "");
}

std::string BuildScreen::buildInfoText(const Station_LibraryObject& definition, int standing, const Base& base)
{
    std::string text;
    for (const std::string& line : definition.descriptionText)
        text += line + "\n";
    text += "\n";
    text += "Allowed built before up keep: " + std::to_string(definition.noUpKeepNumber) + "\n";
    text += "Currently built: " + std::to_string(standing);
    // Only stations beyond the allowed number bring in the upkeep part: with 2 allowed and 4
    // counted the excess is 2, and both lines end in ^2. With 2 or fewer the text stops here. The
    // count comes from the base, not from standing, which is only printed.
    const int excess = base.countStationsOf(&definition) - definition.noUpKeepNumber;
    if (excess < 1)
        return text;
    int ore = 0;
    int energy = 0;
    base.stationUpkeepOf(&definition, ore, energy);
    const std::string power = "^" + std::to_string(excess) + "\n";
    text += "\nUpkeep: \n";
    text += "  Ore: " + std::to_string(ore) + " - " + std::to_string(definition.oreUpKeep) + power;
    text += "  Energy: " + std::to_string(energy) + " - " + std::to_string(definition.energyUpKeep) + power;
    return text;
}

void BuildScreen::startPlacement()
{
    const Station_LibraryObject* definition = chosenDefinition();
    Base* base = host.getSelectionBase();
    if (!definition || !base)
        return;
    if (!canPay(*base, *definition)) {
        setWindowText(buildStatus, "Need resources...");
        host.playCue(InterfaceCue::Deny00);
        return;
    }
    host.placeStation(*definition, *base);
    host.playCue(InterfaceCue::GoToPoint);
}

// A sphere at the turned box centre, with half of the longest edge as radius: a box of 4 by 10 by
// 6 gives 5. Turning the object can move the centre but leaves the radius alone.
BuildScreen::PlacementBounds BuildScreen::boundsOf(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                                   const Ogre::Vector3& boxCentre, const Ogre::Vector3& boxSize)
{
    return {position + orientation * boxCentre, 0.5f * std::max({boxSize.x, boxSize.y, boxSize.z})};
}

// The gap between the two spheres, not between the centres: centres 100 apart with radii 30 and 5
// leave 65. Overlapping spheres give a negative value.
float BuildScreen::placementDistance(const PlacementBounds& base, const PlacementBounds& placeholder)
{
    return (base.centre - placeholder.centre).length() - base.radius - placeholder.radius;
}

// The class arrives as a plain int; a value that is none of the four cases, even one the enum does
// not know, gets nearPlacement.
float BuildScreen::distanceLimit(int stationClass)
{
    switch (static_cast<StationType>(stationClass)) {
    case StationType::DefenseStation:
    case StationType::HangarStation:
    case StationType::AssaultPlatform:
    case StationType::MineSpread:
        return farPlacement;
    default:
        return nearPlacement;
    }
}

// Both ends are excluded: a distance equal to the limit is already refused.
bool BuildScreen::isDistanceValid(float distance, int stationClass)
{
    return distance > nearestPlacement && distance < distanceLimit(stationClass);
}

// Leaves the pause out, so callers must ask for it themselves, as confirmPlacement does first.
bool BuildScreen::isPlacementValid(const PlacementStatus& status)
{
    return status.distanceValid && status.hasVolume && status.volumeClear;
}

// Starts on the base's own negative Z side and turns with the base: a depth of 200 puts the object
// 300 from the base's position.
Ogre::Vector3 BuildScreen::startPosition(const Ogre::Vector3& basePosition, const Ogre::Quaternion& baseOrientation,
                                         float baseDepth)
{
    return basePosition + baseOrientation * Ogre::Vector3(0.0f, 0.0f, -1.5f * baseDepth);
}

// Turns about the vertical axis only, so the object stays upright when the base lies higher or
// lower. The yaw brings +Z towards the base: a base straight along +X gives atan2(1, 0), 90
// degrees. Directly above or below it there is no horizontal direction to turn to, hence the
// identity.
Ogre::Quaternion BuildScreen::facingBase(const Ogre::Vector3& position, const Ogre::Vector3& basePosition)
{
    const Ogre::Vector3 toBase = basePosition - position;
    if (toBase.x == 0.0f && toBase.z == 0.0f)
        return Ogre::Quaternion::IDENTITY;
    const Ogre::Radian yaw(std::atan2(toBase.x, toBase.z));
    return Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Y);
}

// The three show methods share one sheet, whose windows stay as the last use left them; a window
// that differs between the uses has to be shown or hidden in each.
void BuildScreen::showPlacementWindows(int stationClass)
{
    CEGUI::Window* root = findLayoutRoot(moveSheet);
    root->show();
    guiContext().setRootWindow(root);
    for (const char* window : {"MoveObject/txtDistanceMsg", "MoveObject/txtPhysicsMsg", "MoveObject/txtInfoRotate",
                               "MoveObject/txtInfoUpDown", "MoveObject/Selection"})
        showWindow(window);
    setWindowText("MoveObject/Selection/txtName", stationClassDisplayName(stationClass));
}

void BuildScreen::showNavPointWindows(const std::string& name)
{
    CEGUI::Window* root = findLayoutRoot(moveSheet);
    root->show();
    guiContext().setRootWindow(root);
    showWindow(distanceLine);
    for (const char* window : {"MoveObject/txtPhysicsMsg", "MoveObject/txtInfoRotate", "MoveObject/Selection"})
        hideWindow(window);
    // The name goes into a window of the "Tactical" sheet, while the Selection frame of this one
    // is hidden.
    setWindowText("Tactical/MasterSelection/txtName", name);
}

void BuildScreen::showRallyPointWindows()
{
    CEGUI::Window* root = findLayoutRoot(moveSheet);
    root->show();
    guiContext().setRootWindow(root);
    showWindow("MoveObject/txtInfoRotate");
    for (const char* window : {"MoveObject/txtDistanceMsg", "MoveObject/txtPhysicsMsg", "MoveObject/Selection"})
        hideWindow(window);
}

void BuildScreen::showMovedObjectPosition(const Ogre::Vector3& position)
{
    setWindowText(distanceLine, "Position: X: " + Ogre::StringConverter::toString(position.x) +
                                    " Y: " + Ogre::StringConverter::toString(position.y) +
                                    " Z: " + Ogre::StringConverter::toString(position.z));
}

void BuildScreen::refreshPlacement()
{
    const std::optional<PlacementStatus> status = host.placementStatus();
    if (!status)
        return;
    // Rounded up for display only: 64.2 reads 65, while distanceValid comes ready with the status
    // and does not depend on this number.
    const std::string distance = formatReal(std::ceil(status->distance));
    if (status->distanceValid)
        setLine(distanceLine, "Distance to base valid: " + distance, validColour);
    else
        setLine(distanceLine, "Distance to base too close/far: " + distance, refusedColour);
    // Asked first, because volumeClear tells nothing while collisions are not tested.
    if (status->paused)
        setLine(physicsLine, "Paused - Collisions not tested", refusedColour);
    else if (!status->hasVolume || status->volumeClear)
        setLine(physicsLine, "No collisions", validColour);
    else
        setLine(physicsLine, "Collision detected", refusedColour);
}

// Takes a fresh status instead of the one last shown, as the object may have moved since. The
// pause is handled before the validity, so it gets its own message instead of the refusal cue.
void BuildScreen::confirmPlacement()
{
    const std::optional<PlacementStatus> status = host.placementStatus();
    if (!status)
        return;
    if (status->paused) {
        host.showMessage("Cannot build while paused...");
        return;
    }
    if (!isPlacementValid(*status)) {
        host.playCue(InterfaceCue::Deny00);
        return;
    }
    if (host.buildAtPlaceholder())
        host.playCue(InterfaceCue::GoToPoint);
}
