#include "ai/Formation.h"

#include <algorithm>

void Formation::addMember(Ship* ship)
{
    if (!contains(ship))
        members.push_back(ship);
}

bool Formation::contains(const Ship* ship) const
{
    return ship == lead || std::find(members.begin(), members.end(), ship) != members.end();
}

bool Formation::removeShip(const Ship* ship)
{
    if (ship == lead) {
        lead = nullptr;
        markDisband();
        return true;
    }
    auto member = std::find(members.begin(), members.end(), ship);
    if (member == members.end())
        return false;
    members.erase(member);
    return true;
}

void Formation::update(float) {}
