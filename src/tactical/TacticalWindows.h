#pragma once
// TacticalWindows: the tactical view's own windows on the "Tactical" and "FormationManager" sheets (the
// message lines, the hover text, the selection group buttons, the asset list and the formation manager),
// and every GUI subscription that binds their events to the controller. The management screens keep
// their own windows.
// - Made by the controller only while the GUI runs with both sheets loaded (available); without it the
//   controller works the same with no windows.
// - The asset list's entries are list box items owned by the list box; the proxy that asked for one keeps
//   the handle and gives it back through removeEntry before it goes.
// - Every subscription is cut when the object goes, so a click never reaches a deleted controller.
#include "data/FormationType.h"
#include "data/ObjectType.h"
#include "frontend/GuiConnections.h"

#include <OGRE/OgreVector.h>

#include <optional>
#include <string>
#include <vector>

namespace CEGUI {
class Listbox;
class Window;
} // namespace CEGUI
class Tactical;
class TacticalAssetEntry;
class TacticalObject;

// The sheets the view shows: its main one, the formation manager, and the hints of the three order
// placements (move, patrol circle, turn) over an otherwise empty screen.
enum class TacticalSheet { Main, Formations, MoveOrder, PatrolCircle, TurnOrder };

// The formation manager's action buttons.
enum class FormationAction { NewLeader, Leave, SelectLeader, FormUp, Disband, DisbandAll };

class TacticalWindows
{
public:
    static bool available();
    explicit TacticalWindows(Tactical& tactical);
    ~TacticalWindows();
    TacticalWindows(const TacticalWindows&) = delete;
    TacticalWindows& operator=(const TacticalWindows&) = delete;

    // The sheet becomes the GUI's root; the main and formation sheets' hover window takes the hover text from
    // now on, an order placement's hints keep the hover window as it was.
    void showSheet(TacticalSheet sheet);
    // The order placements' live lines: the patrol circle's radius, and whether the newest waypoint snaps.
    static void showPatrolRadius(float radius);
    static void showSnap(bool enabled);
    // The hover text goes to that window from now on (a management screen's own); an empty path shows none
    // (while an object is moved).
    void setHoverWindow(const std::string& path);
    bool hasHoverWindow() const { return !hoverWindow.empty(); }
    // Whether the window takes clicks away from the map: layout and scroll containers do; no window, the
    // "Tactical" and "Build" sheets and plain windows do not; any other says so in its "GuiClick" user string.
    static bool takesClicks(const CEGUI::Window* window);
    static bool isMouseOverGui();
    void setMessageLines(const std::string& gui, const std::string& combat, const std::string& economy);
    void setLocalShipText(const std::string& text);
    void setMissionText(const std::string& text);
    // The main sheet's windows hide, or show again (the interface off for a clear view of the map).
    static void toggleMainSheet();

    // The hover window shows the lines with its corner at the place (relative screen units), or hides.
    void showHover(const std::vector<std::string>& lines, const Ogre::Vector2& at);
    void hideHover();

    void setGroupButtonEnabled(int group, bool enabled);

    // The asset list: which kinds fit the filter, its header and buttons, and the entries.
    static bool fitsFilter(ObjectType filter, ObjectType kind);
    void showAssetList(bool shown);
    void setAssetListFilter(ObjectType filter);
    TacticalAssetEntry* addAssetEntry(const std::string& text, TacticalObject* proxy);
    void removeAssetEntry(TacticalAssetEntry* entry);
    void clearAssetList();
    void clearAssetListSelection();
    void highlightAssetEntry(TacticalAssetEntry* entry);
    // The proxy of the first selected item; null when none is selected.
    TacticalObject* selectedAssetProxy() const;

    // The formation manager: the list mirrors the items; the buttons follow the command list.
    void setFormationItems(const std::vector<std::pair<std::string, TacticalObject*>>& items);
    TacticalObject* selectedFormationProxy() const;
    void clearFormationSelection();
    void showFormationButtons(bool shown);
    void setFormationButtonEnabled(const std::string& button, bool enabled);
    // The shape buttons enabled, but the one of the type (types without a button leave all enabled).
    void enableShapeButtonsBut(std::optional<FormationType> type);
    void showFormationTooltip(const std::string& text);
    void hideFormationTooltip();

private:
    static void showOrderHints(TacticalSheet sheet);
    void subscribeMainSheet(Tactical& tactical);
    void subscribeFormationManager(Tactical& tactical);
    CEGUI::Listbox* assetList() const;
    CEGUI::Listbox* formationList() const;

    GuiConnections connections;
    std::string hoverWindow;
};
