/*
 * Keeps a CEGUI layout inside a given container and stacks row windows in it. addRow stores a
 * window together with its mouse connections, and clicks on it lead to selectRow. One selected
 * pointer is shared by clicks, callers and removal, so removeRowAt resets it before that window is
 * destroyed. Clearing and destruction both go through removeRowAt.
 */
#include "flight/FleetShipList.h"

#include <CEGUI/CEGUI.h>

#include "framework/GuiHelpers.h"

FleetShipList::FleetShipList(const std::string& containerPath)
    : container(getWindow(containerPath)),
      layout(CEGUI::WindowManager::getSingleton().createWindow("VerticalLayoutContainer"))
{
    layout->setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
    container->addChild(layout);
}

FleetShipList::~FleetShipList()
{
    // Rows go first, because removeRowAt takes them out of the layout and so needs it alive.
    clearRows();
    container->removeChild(layout);
    CEGUI::WindowManager::getSingleton().destroyWindow(layout);
}

CEGUI::Window* FleetShipList::addRow(const std::string& label)
{
    CEGUI::Window* row = CEGUI::WindowManager::getSingleton().createWindow("zlGUI/FleetShipHealth");
    row->setSize(CEGUI::USize(CEGUI::UDim(0.95f, 0), CEGUI::UDim(0, 40)));
    row->setFont("Exo-SemiBold-10");
    row->setText(label);
    layout->addChild(row);
    setRowSelected(row, false);
    auto connections = std::make_unique<GuiConnections>();
    for (const CEGUI::String* event : {&CEGUI::Window::EventMouseClick, &CEGUI::Window::EventMouseDoubleClick,
                                       &CEGUI::Window::EventMouseTripleClick})
        connections->subscribe(row, *event, [this, row] { selectRow(row); });
    rows.push_back({row, std::move(connections)});
    return row;
}

void FleetShipList::removeRowAt(std::size_t index)
{
    if (index >= rows.size())
        return;
    CEGUI::Window* row = rows[index].window;
    // A selected row that is removed raises no "Unselected" event.
    if (row == selected)
        selected = nullptr;
    // Erasing the entry cuts its connections, whose handlers hold the bare row pointer, before the
    // window is destroyed.
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    layout->removeChild(row);
    CEGUI::WindowManager::getSingleton().destroyWindow(row);
}

void FleetShipList::clearRows()
{
    // Removing from the back shifts no other entries.
    while (!rows.empty())
        removeRowAt(rows.size() - 1);
}

void* FleetShipList::selectedUserData() const
{
    return selected ? selected->getUserData() : nullptr;
}

void FleetShipList::clearSelection()
{
    if (selected)
        setRowSelected(selected, false);
    selected = nullptr;
}

void FleetShipList::setRowSelected(CEGUI::Window* row, bool selected)
{
    CEGUI::WindowEventArgs args(row);
    row->fireEvent(selected ? "Selected" : "Unselected", args);
    row->setAlpha(selected ? 1.0f : 0.5f);
}

void FleetShipList::selectRow(CEGUI::Window* row)
{
    // A click on the row already selected therefore raises "Unselected" and then "Selected".
    clearSelection();
    selected = row;
    setRowSelected(row, true);
}
