/*
 * Fills a CEGUI list with bases and reads the choice back; each row carries a bare pointer to its
 * base, so a row must not be used once its base is gone.
 */
#include "tactical/screens/BaseListWindow.h"

#include <CEGUI/CEGUI.h>

#include "framework/GuiHelpers.h"
#include "stations/Base.h"
#include "tactical/screens/ListRows.h"

void BaseListWindow::fill(const std::string& listPath, const std::string& framePath, const std::vector<Base*>& bases)
{
    // Read before the reset, which takes the rows and their choice away.
    const int remembered = ListRows::chosenIndex(listPath);
    resetListboxList(listPath);
    if (bases.size() < 2) {
        hideWindow(framePath);
        return;
    }
    showWindow(framePath);
    for (Base* base : bases)
        ListRows::add(listPath, base->getDisplayName(), base);
    ListRows::choose(listPath, remembered);
}

Base* BaseListWindow::chosenBase(const std::string& listPath)
{
    return static_cast<Base*>(ListRows::chosenData(listPath));
}

void BaseListWindow::choose(const std::string& listPath, Base* base)
{
    selectListboxItemByUserData(listPath, base);
}
