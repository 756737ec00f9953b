/*
 * Keeps one text and proxy pointer per led formation. Lookups compare the proxy pointer, not the
 * ship, and a null or unknown proxy changes nothing.
 */
#include "tactical/FormationListItems.h"

#include "ai/Formation.h"
#include "ships/Ship.h"
#include "ships/ShipFormations.h"

#include <algorithm>

std::string FormationListItems::itemText(const Ship& leader)
{
    // A leader without a formation still gets a text, its display name followed by " - N/A".
    const Formation* formation = leader.formations().getFormation();
    return leader.getDisplayName() + " - " + (formation ? formation->getTypeName() : std::string("N/A"));
}

void FormationListItems::add(const Ship& leader, TacticalObject* proxy)
{
    if (!proxy)
        return;
    // An existing item is not looked for: adding a proxy twice gives two items, and remove and
    // update reach the first.
    list.push_back({itemText(leader), proxy});
}

void FormationListItems::remove(const TacticalObject* proxy)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [proxy](const Item& item) { return item.leader == proxy; });
    if (proxy && found != list.end())
        list.erase(found);
}

void FormationListItems::update(const Ship& leader, const TacticalObject* proxy)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [proxy](const Item& item) { return item.leader == proxy; });
    if (proxy && found != list.end())
        found->text = itemText(leader);
}

bool FormationListItems::contains(const TacticalObject* proxy) const
{
    return std::any_of(list.begin(), list.end(), [proxy](const Item& item) { return item.leader == proxy; });
}
