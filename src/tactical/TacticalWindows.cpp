/*
 * Connects the widgets of the tactical and formation layouts to the controller and writes text,
 * visibility and list contents back into them. The constructor first brings the widgets to a known
 * starting state and only then subscribes, so its own setup raises no calls into the controller.
 * Input runs from a widget event through a small lambda to the controller, except for the
 * formation tooltips, which are handled here. Widgets are looked up by path on each call, not
 * cached. List items carry their proxy as user data, which is how a click finds its object, and
 * the hover path decides which window the hover text goes to.
 */
#include "tactical/TacticalWindows.h"

#include "framework/GuiHelpers.h"
#include "framework/GuiInput.h"
#include "framework/WindowPath.h"
#include "tactical/Tactical.h"
#include "tactical/TacticalMap.h"

#include <CEGUI/CEGUI.h>
#include <OGRE/OgreStringConverter.h>

#include <array>

namespace {

constexpr const char* assetListPath = "Tactical/AssetList";
constexpr const char* hiddenAssetListPath = "Tactical/HiddenAssetList";
constexpr const char* assetListBoxPath = "Tactical/AssetList/ListBox";
constexpr const char* formationListPath = "FormationManager/shipsFrame/lstShips";
constexpr const char* formationFramePath = "FormationManager/shipsFrame";
constexpr const char* formationButtonsPath = "FormationManager/Formations";
constexpr const char* tooltipFramePath = "FormationManager/Formations/tooltipFrame";
constexpr const char* tooltipTextPath = "FormationManager/Formations/tooltipFrame/txtTooltipText";
constexpr const char* orderHintsRoot = "EmptyInfo";
constexpr const char* patrolRadiusPath = "EmptyInfo/PatrolCircle/txtRadius";
constexpr const char* snapMessagePath = "EmptyInfo/MoveCommand/txtSnapMessage";

// Ties an order placement to the window with its hints. showOrderHints walks the whole table, so
// showing one placement's hints also hides those of the others.
struct OrderHints
{
    TacticalSheet sheet;
    const char* path;
};
constexpr std::array<OrderHints, 3> orderHints{{
    {TacticalSheet::MoveOrder, "EmptyInfo/MoveCommand"},
    {TacticalSheet::PatrolCircle, "EmptyInfo/PatrolCircle"},
    {TacticalSheet::TurnOrder, "EmptyInfo/TurnCircle"},
}};

// One asset list filter: the kind it stands for, the button that picks it and the word for the
// header. The Other row collects the kinds that have no row of their own, see fitsFilter.
struct FilterButton
{
    ObjectType filter;
    const char* button;
    const char* header;
};

constexpr std::array<FilterButton, 4> filterButtons{{
    {ObjectType::Ship, "Tactical/AssetList/btnShips", "SHIPS"},
    {ObjectType::Station, "Tactical/AssetList/btnStations", "PLATFORMS"},
    {ObjectType::AsteroidBase, "Tactical/AssetList/btnBases", "BASES"},
    {ObjectType::Other, "Tactical/AssetList/btnOther", "OTHERS"},
}};

// One formation shape button. The name is only the last part of the widget path, formationButton
// puts the parent in front of it.
struct ShapeButton
{
    const char* name;
    FormationType type;
    const char* tooltip;
};

constexpr std::array<ShapeButton, 8> shapeButtons{{
    {"btnFileFormation", FormationType::File, "File Formation"},
    {"btnLineFormation", FormationType::Line, "Line Formation"},
    {"btnWedgeFormation", FormationType::Wedge, "Wedge Formation"},
    {"btnVFormation", FormationType::V, "V Formation"},
    {"btnXFormation", FormationType::X, "X Formation"},
    {"btnClawFormation", FormationType::Claw, "Claw Formation"},
    {"btnWallFormation", FormationType::Wall, "Wall Formation"},
    {"btnCutomFormation", FormationType::Custom, "Custom Formation"},
}};

// Group 3 gives "Tactical/Groups/btn3". The number is not checked, so callers keep it within 0-9.
std::string groupButton(int group)
{
    return "Tactical/Groups/btn" + std::to_string(group);
}

std::string formationButton(const std::string& name)
{
    return std::string(formationButtonsPath) + "/" + name;
}

// A list box text item that is also the proxy's handle on its entry.
class AssetItem : public CEGUI::ListboxTextItem, public TacticalAssetEntry
{
public:
    // The proxy is stored as untyped user data and read back by proxyOfFirstSelected, so it has to
    // go in as a TacticalObject pointer and not as a derived type.
    AssetItem(const std::string& text, TacticalObject* proxy) : CEGUI::ListboxTextItem(text, 0, proxy)
    {
        styleListboxItem(this);
    }
    void setText(const std::string& text) override
    {
        CEGUI::ListboxTextItem::setText(text);
        // A changed item text does not redraw the list by itself, so the owner is told to repaint.
        // There is no owner until the item is in a list, and a text set before that is simply
        // stored. The cast is needed because the owner is handed out as const.
        if (const CEGUI::Window* owner = getOwnerWindow())
            const_cast<CEGUI::Window*>(owner)->invalidate();
    }
    void setTextColour(const Ogre::ColourValue& colour) override
    {
        setTextColours(CEGUI::Colour(colour.r, colour.g, colour.b, colour.a));
    }
};

// The cast holds because both lists are filled only with items whose user data is a TacticalObject
// pointer. Gives null when nothing is selected.
TacticalObject* proxyOfFirstSelected(const CEGUI::Listbox* list)
{
    const CEGUI::ListboxItem* item = list->getFirstSelectedItem();
    return item ? static_cast<TacticalObject*>(item->getUserData()) : nullptr;
}

} // namespace

// Has to be true before an object is made: the constructor touches widgets of both layouts, and
// showSheet uses their roots without a null test. The order hints layout is not required,
// showOrderHints tests for it itself.
bool TacticalWindows::available()
{
    return findLayoutRoot("Tactical") && findLayoutRoot("FormationManager");
}

TacticalWindows::TacticalWindows(Tactical& tactical) : hoverWindow("Tactical/txtMouseOver")
{
    clearAssetList();
    setAssetListFilter(ObjectType::Ship);
    showAssetList(false);
    // No group button can be clicked until setGroupButtonEnabled turns it on.
    for (int group = 0; group < 10; ++group)
        setGroupButtonEnabled(group, false);
    // An empty list also hides the frame around it.
    setFormationItems({});
    showFormationButtons(false);
    hideFormationTooltip();
    subscribeMainSheet(tactical);
    subscribeFormationManager(tactical);
}

TacticalWindows::~TacticalWindows()
{
    // The members, the subscriptions among them, are destroyed only after this body. The handlers
    // are therefore still bound while the selection is cleared, and the controller must still be
    // able to take the call.
    hideHover();
    clearFormationSelection();
}

void TacticalWindows::subscribeMainSheet(Tactical& tactical)
{
    // The kind is copied into the handler because the click comes long after the loop. The
    // controller is held by reference and must outlive the subscriptions.
    for (const FilterButton& filter : filterButtons)
        connections.subscribe(filter.button, CEGUI::PushButton::EventClicked,
                              [&tactical, kind = filter.filter] { tactical.setAssetListFilter(kind); });
    // The hide and show buttons sit in the two panels that showAssetList swaps, so only the one
    // that applies can be reached.
    connections.subscribe("Tactical/AssetList/btnHideAssets", CEGUI::PushButton::EventClicked,
                          [&tactical] { tactical.showAssetList(false); });
    connections.subscribe("Tactical/HiddenAssetList/btnShowAssets", CEGUI::PushButton::EventClicked,
                          [&tactical] { tactical.showAssetList(true); });
    // Single and double clicks end in the same controller method, the flag tells them apart.
    connections.subscribe(assetListBoxPath, CEGUI::Window::EventMouseClick,
                          [&tactical] { tactical.onAssetListClick(false); });
    connections.subscribe(assetListBoxPath, CEGUI::Window::EventMouseDoubleClick,
                          [&tactical] { tactical.onAssetListClick(true); });
    for (int group = 0; group < 10; ++group)
        connections.subscribe(groupButton(group), CEGUI::PushButton::EventClicked,
                              [&tactical, group] { tactical.selectGroupFromButton(group); });
}

void TacticalWindows::subscribeFormationManager(Tactical& tactical)
{
    for (const ShapeButton& shape : shapeButtons) {
        const std::string path = formationButton(shape.name);
        connections.subscribe(path, CEGUI::PushButton::EventClicked,
                              [&tactical, type = shape.type] { tactical.setFormationType(type); });
        // Only a pointer to the text is captured. That is enough because the tooltips are string
        // literals, which live as long as the program.
        connections.subscribe(path, CEGUI::Window::EventMouseEntersArea,
                              [this, text = shape.tooltip] { showFormationTooltip(text); });
        connections.subscribe(path, CEGUI::Window::EventMouseLeavesArea, [this] { hideFormationTooltip(); });
    }
    const std::array<std::pair<const char*, FormationAction>, 5> actions{{
        {"btnNewLeader", FormationAction::NewLeader},
        {"btnLeave", FormationAction::Leave},
        {"btnSelectLeader", FormationAction::SelectLeader},
        {"btnFormUp", FormationAction::FormUp},
        {"btnDisband", FormationAction::Disband},
    }};
    // Matched to the actions by index: the third entry of each is btnSelectLeader and "Select
    // Leader". A new action needs an entry at the same place in both arrays.
    const std::array<const char*, 5> tooltips{"New Leader", "Leave Formation", "Select Leader", "Form Up",
                                              "Disband Formation"};
    // Both arrays are gone when this method returns, so the handlers copy the action and the text
    // pointer instead of referring to the entries.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const std::string path = formationButton(actions[i].first);
        connections.subscribe(path, CEGUI::PushButton::EventClicked,
                              [&tactical, action = actions[i].second] { tactical.formationAction(action); });
        connections.subscribe(path, CEGUI::Window::EventMouseEntersArea,
                              [this, text = tooltips[i]] { showFormationTooltip(text); });
        connections.subscribe(path, CEGUI::Window::EventMouseLeavesArea, [this] { hideFormationTooltip(); });
    }
    // Bound apart from the loop because this button lies in the ships frame, not under the parent
    // that formationButton adds, and it has no tooltip.
    connections.subscribe("FormationManager/shipsFrame/btnDisbandAll", CEGUI::PushButton::EventClicked,
                          [&tactical] { tactical.formationAction(FormationAction::DisbandAll); });
    // CEGUI raises this event for changes made in code as well. clearFormationSelection on a list
    // with a selected item therefore comes back to the controller, with selectedFormationProxy
    // then null.
    connections.subscribe(formationListPath, CEGUI::Listbox::EventSelectionChanged,
                          [&tactical] { tactical.onFormationListSelection(false); });
    connections.subscribe(formationListPath, CEGUI::Window::EventMouseDoubleClick,
                          [&tactical] { tactical.onFormationListSelection(true); });
}

// ---------------------------------------------------------------------------------------------
// Sheets, message lines and the hover text.

void TacticalWindows::showSheet(TacticalSheet sheet)
{
    // Has to come before the path changes: afterwards nothing here knows the old window, and its
    // text would be back on screen the next time its sheet is shown.
    hideHover();
    if (sheet != TacticalSheet::Main && sheet != TacticalSheet::Formations) {
        showOrderHints(sheet);
        return;
    }
    const char* root = sheet == TacticalSheet::Main ? "Tactical" : "FormationManager";
    hoverWindow = std::string(root) + "/txtMouseOver";
    CEGUI::Window* window = findLayoutRoot(root);
    // toggleMainSheet can have left the main root hidden, and a hidden root window would show
    // nothing.
    window->show();
    guiContext().setRootWindow(window);
}

void TacticalWindows::showOrderHints(TacticalSheet sheet)
{
    CEGUI::Window* root = findLayoutRoot(orderHintsRoot);
    // Without the hints layout the current sheet simply stays the root.
    if (!root)
        return;
    root->show();
    guiContext().setRootWindow(root);
    for (const OrderHints& hints : orderHints) {
        if (hints.sheet == sheet)
            showWindow(hints.path);
        else
            hideWindow(hints.path);
    }
}

void TacticalWindows::showPatrolRadius(float radius)
{
    setWindowText(patrolRadiusPath, "Patrol radius: " + Ogre::StringConverter::toString(radius));
}

void TacticalWindows::showSnap(bool enabled)
{
    // CEGUI reads the colour tag as alpha, red, green, blue: FF00FF00 is opaque green and FFFF0000
    // opaque red.
    setWindowText(snapMessagePath, enabled ? "Snap to object: [colour='FF00FF00']Enabled"
                                           : "Snap to object: [colour='FFFF0000']Disabled");
}

void TacticalWindows::setHoverWindow(const std::string& path)
{
    // Hides the old window while its path is still known. With an empty path afterwards, showHover
    // and hideHover do nothing.
    hideHover();
    hoverWindow = path;
}

void TacticalWindows::setMessageLines(const std::string& gui, const std::string& combat, const std::string& economy)
{
    setWindowText("Tactical/txtGui", gui);
    setWindowText("Tactical/txtCombat", combat);
    setWindowText("Tactical/txtEconomy", economy);
}

void TacticalWindows::setMissionText(const std::string& text)
{
    setWindowText("Tactical/txtMissionTacticalText", text);
}

void TacticalWindows::setLocalShipText(const std::string& text)
{
    setWindowText("Tactical/txtLocalShip", text);
}

void TacticalWindows::toggleMainSheet()
{
    toggleWindowVisible("Tactical");
}

void TacticalWindows::showHover(const std::vector<std::string>& lines, const Ogre::Vector2& at)
{
    if (hoverWindow.empty())
        return;
    CEGUI::Window* window = getWindow(hoverWindow);
    std::string text;
    // The lines are joined with nothing between them, so a line that should break has to bring its
    // own line break.
    for (const std::string& line : lines)
        text += line;
    window->setText(text);
    // The place goes into the scale part of each coordinate, with no pixel offset: 0.5, 0.25 puts
    // the corner halfway across and a quarter of the way down the parent.
    window->setPosition(CEGUI::UVector2(CEGUI::UDim(at.x, 0.0f), CEGUI::UDim(at.y, 0.0f)));
    window->show();
}

void TacticalWindows::hideHover()
{
    if (!hoverWindow.empty())
        hideWindow(hoverWindow);
}

bool TacticalWindows::takesClicks(const CEGUI::Window* window)
{
    return windowTakesClicks(window, {"Tactical", "Build"});
}

bool TacticalWindows::isMouseOverGui()
{
    return takesClicks(guiContext().getWindowContainingMouse());
}

void TacticalWindows::setGroupButtonEnabled(int group, bool enabled)
{
    getWindow(groupButton(group))->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------
// The asset list.

bool TacticalWindows::fitsFilter(ObjectType filter, ObjectType kind)
{
    // A named filter takes just its own kind, while Other takes whatever the other three do not: a
    // station fits Station but not Other. A kind that gets its own button has to be excluded below
    // too, or it shows under both filters.
    if (filter != ObjectType::Other)
        return kind == filter;
    return kind != ObjectType::Station && kind != ObjectType::AsteroidBase && kind != ObjectType::Ship;
}

void TacticalWindows::showAssetList(bool shown)
{
    // The panels always get opposite states, so one of them is there to bring the other back.
    getWindow(assetListPath)->setVisible(shown);
    getWindow(hiddenAssetListPath)->setVisible(!shown);
}

void TacticalWindows::setAssetListFilter(ObjectType filter)
{
    for (const FilterButton& button : filterButtons) {
        // The button of the current filter is disabled, which marks the choice and stops it being
        // picked again. Ship turns off btnShips and gives the header "SENSOR CONTACTS: SHIPS". A
        // kind without a row leaves every button enabled and the header as it was.
        getWindow(button.button)->setEnabled(button.filter != filter);
        if (button.filter == filter)
            setWindowText("Tactical/AssetList/txtHeader", std::string("SENSOR CONTACTS: ") + button.header);
    }
}

CEGUI::Listbox* TacticalWindows::assetList() const
{
    return static_cast<CEGUI::Listbox*>(getWindow(assetListBoxPath));
}

TacticalAssetEntry* TacticalWindows::addAssetEntry(const std::string& text, TacticalObject* proxy)
{
    // The list box takes ownership when the item is added. The caller gets the same object through
    // its other base class, as a handle and not as something to delete.
    auto* item = new AssetItem(text, proxy);
    assetList()->addItem(item);
    return item;
}

void TacticalWindows::removeAssetEntry(TacticalAssetEntry* entry)
{
    // Null gives a null cast and is ignored. Removing the item also deletes it, so the handle must
    // not be used again.
    if (auto* item = dynamic_cast<AssetItem*>(entry))
        assetList()->removeItem(item);
}

void TacticalWindows::clearAssetList()
{
    // Deletes the items, so handles given out by addAssetEntry are invalid from here on.
    assetList()->resetList();
}

void TacticalWindows::clearAssetListSelection()
{
    assetList()->clearAllSelections();
}

void TacticalWindows::highlightAssetEntry(TacticalAssetEntry* entry)
{
    // Comes before the cast, so a null entry just leaves nothing highlighted.
    clearAssetListSelection();
    if (auto* item = dynamic_cast<AssetItem*>(entry)) {
        assetList()->setItemSelectState(item, true);
        assetList()->ensureItemIsVisible(item);
    }
}

TacticalObject* TacticalWindows::selectedAssetProxy() const
{
    return proxyOfFirstSelected(assetList());
}

// ---------------------------------------------------------------------------------------------
// The formation manager.

CEGUI::Listbox* TacticalWindows::formationList() const
{
    return static_cast<CEGUI::Listbox*>(getWindow(formationListPath));
}

void TacticalWindows::setFormationItems(const std::vector<std::pair<std::string, TacticalObject*>>& items)
{
    // The list is rebuilt from nothing on each call, so an earlier selection is lost even if the
    // same proxies come again.
    CEGUI::Listbox* list = formationList();
    list->resetList();
    for (const auto& [text, proxy] : items) {
        auto* item = new CEGUI::ListboxTextItem(text, 0, proxy);
        styleListboxItem(item);
        item->setTextColours(CEGUI::Colour(0.0f, 1.0f, 0.0f, 1.0f));
        list->addItem(item);
    }
    getWindow(formationFramePath)->setVisible(!items.empty());
}

TacticalObject* TacticalWindows::selectedFormationProxy() const
{
    return proxyOfFirstSelected(formationList());
}

void TacticalWindows::clearFormationSelection()
{
    formationList()->clearAllSelections();
}

void TacticalWindows::showFormationButtons(bool shown)
{
    // Hiding the container takes the tooltip frame along with the buttons, since both are its
    // children.
    getWindow(formationButtonsPath)->setVisible(shown);
}

void TacticalWindows::setFormationButtonEnabled(const std::string& button, bool enabled)
{
    getWindow(formationButton(button))->setEnabled(enabled);
}

void TacticalWindows::enableShapeButtonsBut(std::optional<FormationType> type)
{
    // The current shape cannot be chosen again: with Wedge only btnWedgeFormation is disabled,
    // with no type all are enabled.
    for (const ShapeButton& shape : shapeButtons)
        setFormationButtonEnabled(shape.name, !type || shape.type != *type);
}

void TacticalWindows::showFormationTooltip(const std::string& text)
{
    showWindow(tooltipFramePath);
    setWindowText(tooltipTextPath, text);
}

void TacticalWindows::hideFormationTooltip()
{
    hideWindow(tooltipFramePath);
    getWindow(tooltipTextPath)->setText(" ");
}
