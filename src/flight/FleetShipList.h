#pragma once
// The ship rows of the fleet panel: a vertical stack of selectable rows inside a container window.
// - Each row is an unnamed "zlGUI/FleetShipHealth" window, 95 % of the list's width and 40 pixels high,
//   whose progress is its ship's health and whose user data is the ship; the list owns the rows.
// - A click, double click or triple click on a row makes it the one selected row. Selecting raises the
//   row's "Selected" event and makes it opaque; deselecting raises "Unselected" and dims it to half alpha.
// - Every row subscription is cut with its row; the whole list goes with its layout window.
#include "frontend/GuiConnections.h"

#include <memory>
#include <string>
#include <vector>

namespace CEGUI {
class Window;
}

class FleetShipList
{
public:
    explicit FleetShipList(const std::string& containerPath);
    ~FleetShipList();
    FleetShipList(const FleetShipList&) = delete;
    FleetShipList& operator=(const FleetShipList&) = delete;

    CEGUI::Window* addRow(const std::string& label);
    void removeRowAt(std::size_t index);
    void clearRows();
    std::size_t rowCount() const { return rows.size(); }
    CEGUI::Window* rowAt(std::size_t index) const { return rows[index].window; }
    bool hasSelection() const { return selected != nullptr; }
    // The selected row's user data, or null.
    void* selectedUserData() const;
    void clearSelection();
    // Only the look: the event and the alpha of a selected or deselected row.
    static void setRowSelected(CEGUI::Window* row, bool selected);
    // Selects the row as a click on it does.
    void selectRow(CEGUI::Window* row);

private:
    struct Row
    {
        CEGUI::Window* window;
        std::unique_ptr<GuiConnections> connections;
    };

    CEGUI::Window* container;
    CEGUI::Window* layout;
    CEGUI::Window* selected = nullptr;
    std::vector<Row> rows;
};
