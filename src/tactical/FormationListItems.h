#pragma once
// The formation manager's list: one item per formation led by one of the player's ships, in the order the
// formation registry reported them. An item's text is the leader's display name, " - " and the display
// name of the formation's type; its data is the leader's proxy.
// - The registry's hooks add, remove and rebuild items; hooks for a ship that is not a player-side ship or
//   has no proxy do nothing (the caller passes the proxy it found, or null).
// - A proxy that goes takes its item with it (forget), so the list never keeps a removed object.
// - The list's window (a list box) is mirrored when the controller has one; the frame around it shows
//   while the list has items.
#include <string>
#include <vector>

class Ship;
class TacticalObject;

class FormationListItems
{
public:
    struct Item
    {
        std::string text;
        TacticalObject* leader;
    };

    static std::string itemText(const Ship& leader);

    void add(const Ship& leader, TacticalObject* proxy);
    void remove(const TacticalObject* proxy);
    void update(const Ship& leader, const TacticalObject* proxy);
    void forget(const TacticalObject* proxy) { remove(proxy); }
    bool contains(const TacticalObject* proxy) const;

    const std::vector<Item>& items() const { return list; }

private:
    std::vector<Item> list;
};
