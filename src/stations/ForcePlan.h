#pragma once
// The force plan of an asteroid base: how many fighters and capital ships its attack group should hold and
// how many it keeps back for defence, with the class limits a scenario may set. A base sorts each ship it
// builds into its attack or defence group by this plan (chooseGroup).

#include "framework/XmlRead.h"

#include <vector>

class AsteroidBase_LibraryObject;
class Ship;
class Shipyard;

struct ForcePlan
{
    enum Group { Combat, Defense };

    int fighters = 0;
    int maxFighters = 0;
    int capitalShips = 0;
    int maxCapitalShips = 0;
    int minCorvettes = 0;
    int maxCorvettes = 0;
    int minFrigates = 0;
    int maxFrigates = 0;
    int marineShips = 0;
    int maxMarine = 0;
    int maxCarriers = 0;
    int defenseFighters = 0;
    int defenseCapitals = 0;
    int maxTransports = 0;

    static ForcePlan fromDefinition(const AsteroidBase_LibraryObject& definition);
    // Each key present overrides its field; a missing one keeps it.
    void load(const XmlNode* element);
    // The group a newly built ship joins, counting each group's ships (and, for the attack group, what the
    // shipyard has queued and under way) by class. Under threat every ship joins the attack group.
    Group chooseGroup(const Ship& ship, const std::vector<Ship*>& combat, const std::vector<Ship*>& defense,
                      const Shipyard* shipyard, bool underThreat) const;
};
