/*
 * Links the ability bar's logic to its CEGUI windows in both directions. Drawing requests look
 * their window up by path on each call, so no window pointer is kept between calls. Input travels
 * the other way: connect subscribes the buttons, and each event comes back with its slot number
 * and is passed on to the connected bar. The bar is not owned and must stay alive until disconnect
 * or the destructor ends the subscriptions.
 */
#include "flight/AbilityBarWindows.h"

#include <CEGUI/CEGUI.h>

#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/NameTablesWeapons.h"
#include "framework/WindowPath.h"
#include "game/InterfaceSoundCues.h"
#include "ships/ShipActiveUpgrade.h"
#include "ships/ShipActiveUpgradeHandler.h"

AbilityBarWindows::AbilityBarWindows(InterfaceSoundCues* cues) : cues(cues) {}

AbilityBarWindows::~AbilityBarWindows()
{
    disconnect();
}

void AbilityBarWindows::connect(ShipActiveUpgradeHandler& target)
{
    disconnect();
    // Set after disconnect, which clears this pointer.
    bar = &target;
    // Clicks of every button first, then entries, then exits: the order the bar's handlers were written in.
    const struct
    {
        const CEGUI::String& event;
        bool (AbilityBarWindows::*handler)(int);
    } subscriptions[] = {
        {CEGUI::PushButton::EventClicked, &AbilityBarWindows::clicked},
        {CEGUI::Window::EventMouseEntersArea, &AbilityBarWindows::entered},
        {CEGUI::Window::EventMouseLeavesArea, &AbilityBarWindows::left},
    };
    // Three events, two bars and ten slots make 3 x 2 x 10 = 60 subscriptions when every button is
    // found.
    for (const auto& subscription : subscriptions)
        for (bool tactical : {false, true})
            for (int slot = 0; slot < ShipActiveUpgradeHandler::slotCount; ++slot)
                subscribe(findWindowByPath(ShipActiveUpgrade::buttonPath(tactical, slot)), subscription.event,
                          subscription.handler, slot);
}

void AbilityBarWindows::subscribe(CEGUI::Window* button, const CEGUI::String& event,
                                  bool (AbilityBarWindows::*handler)(int), int slot)
{
    // A button missing now stays unsubscribed until connect is called again.
    if (!button)
        return;
    // The callback captures this object, so the connection is stored to be cut before the object
    // goes.
    connections.push_back(button->subscribeEvent(
        event,
        CEGUI::Event::Subscriber([this, handler, slot](const CEGUI::EventArgs&) { return (this->*handler)(slot); })));
}

void AbilityBarWindows::disconnect()
{
    // Dropping the stored handles alone would not unsubscribe in CEGUI; each one has to be
    // disconnected explicitly.
    for (CEGUI::Event::Connection& connection : connections)
        connection->disconnect();
    connections.clear();
    bar = nullptr;
}

bool AbilityBarWindows::clicked(int slot)
{
    if (bar)
        bar->onAbilityClicked(slot);
    // True tells CEGUI that the event was handled, even when no bar is connected.
    return true;
}

bool AbilityBarWindows::entered(int slot)
{
    if (bar)
        bar->onAbilityMouseEnter(slot);
    return true;
}

// The slot is unused because the bar's leave call takes none.
bool AbilityBarWindows::left(int)
{
    if (bar)
        bar->onAbilityMouseLeave();
    return true;
}

void AbilityBarWindows::setProgress(const std::string& window, float fraction)
{
    // The cast gives null both for a missing window and for one that is not a progress bar, and
    // either is skipped.
    if (auto* progress = dynamic_cast<CEGUI::ProgressBar*>(findWindowByPath(window)))
        progress->setProgress(fraction);
}

void AbilityBarWindows::setText(const std::string& window, const std::string& text)
{
    if (CEGUI::Window* found = findWindowByPath(window))
        found->setText(text);
}

void AbilityBarWindows::setVisible(const std::string& window, bool visible)
{
    if (CEGUI::Window* found = findWindowByPath(window))
        found->setVisible(visible);
}

void AbilityBarWindows::setAlpha(const std::string& window, float alpha)
{
    if (CEGUI::Window* found = findWindowByPath(window))
        found->setAlpha(alpha);
}

void AbilityBarWindows::setButtonAbility(const std::string& window, ShipActiveUpgrade* ability)
{
    CEGUI::Window* button = findWindowByPath(window);
    if (!button)
        return;
    button->setUserData(ability);
    if (CEGUI::Window* icon = findWindowByPath(window + "/imgIcon"))
        icon->setProperty("Image", iconImage(ability));
    // For a null ability the user data and icon have been cleared by now, but the button's enabled
    // and visible states stay as they were.
    if (!ability)
        return;
    button->setEnabled(true);
    button->setVisible(true);
}

// The image named after the ability's kind; a kind without one leaves the button's face blank.
std::string AbilityBarWindows::iconImage(const ShipActiveUpgrade* ability)
{
    if (!ability || !ability->getDefinition())
        return "";
    const std::string image =
        "zlGUI_abilityIcons/" + shipActiveUpgradeTypeNames.textOf(ability->getDefinition()->shipActiveUpgradeType);
    return isImageDefined(image) ? image : "";
}

ShipActiveUpgrade* AbilityBarWindows::getButtonAbility(const std::string& window) const
{
    CEGUI::Window* button = findWindowByPath(window);
    // The cast relies on setButtonAbility being what stored the user data, since a void pointer
    // carries no type to check.
    return button ? static_cast<ShipActiveUpgrade*>(button->getUserData()) : nullptr;
}

void AbilityBarWindows::playDeny()
{
    if (cues)
        cues->playDeny00();
}

void AbilityBarWindows::playSelect()
{
    if (cues)
        cues->playSelect();
}

void AbilityBarWindows::playRepair()
{
    if (cues)
        cues->playRepair();
}
