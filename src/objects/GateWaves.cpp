/*
 * Builds the waves a gate sends out by drawing ship definitions from a pool until the wave has its
 * wanted size. setPool has to come first, because it clears the rules and the faction name that
 * setRules and setFactionName then fill in. Each compose call works on the stored rules
 * themselves: it counts attackWaves down and raises attackShips, so getRules shows the progress
 * and not the values first given.
 */
#include "objects/GateWaves.h"

#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Random.h"

#include <algorithm>

namespace {} // namespace

void GateWaves::clear()
{
    pool.clear();
    factionName.clear();
    // The count is carried over the reset because compose clears everything when the waves run
    // out, and the spent count should still be readable afterwards.
    const int wavesLeft = rules.attackWaves;
    rules = GateWaveRules();
    rules.attackWaves = wavesLeft;
    wavesLimited = false;
}

void GateWaves::setPool(const std::vector<Ship_LibraryObject*>& value)
{
    clear();
    for (Ship_LibraryObject* definition : value)
        if (definition)
            pool.push_back(definition);
}

void GateWaves::setRules(const GateWaveRules& value)
{
    rules = value;
    wavesLimited = rules.attackWaves > 0;
}

// Draws one definition of the class from the pool, or null when the pool has none. The empty check
// also keeps randomInt from being asked for a number out of zero.
Ship_LibraryObject* GateWaves::pick(int shipClass) const
{
    std::vector<Ship_LibraryObject*> ofClass;
    for (Ship_LibraryObject* definition : pool)
        if (definition->shipClass == shipClass)
            ofClass.push_back(definition);
    if (ofClass.empty())
        return nullptr;
    return ofClass[static_cast<size_t>(randomInt(static_cast<int>(ofClass.size())))];
}

float GateWaves::compose(std::vector<Ship_LibraryObject*>& waveList)
{
    // The count drops before it is tested: with attackWaves 2 the calls see 1, then 0, and the
    // third sees -1, empties the pool and ends the waves. Later calls stop at the empty pool,
    // since clear also lifts the limit.
    if (wavesLimited && --rules.attackWaves < 0) {
        clear();
        return -1;
    }
    if (pool.empty())
        return -1;
    int fighters = 0;
    int corvettes = 0;
    int frigates = 0;
    Ship_LibraryObject* fighter = nullptr;
    Ship_LibraryObject* corvette = nullptr;
    Ship_LibraryObject* frigate = nullptr;
    rules.attackShips = std::min(rules.attackShips, rules.maxAttackShips);
    // Minimums are met first, fighters before corvettes before frigates, and the rest is filled
    // with the heaviest class picked so far. With 4 ships, minFighters 2, minCorvettes 1,
    // maxCorvettes 2 and no frigates in the pool, the wave is fighter, fighter, corvette,
    // corvette. Ships already in the list count towards the size.
    while (static_cast<int>(waveList.size()) < rules.attackShips) {
        // The picks of earlier passes are kept: a class at its maximum is not picked afresh, but its last
        // pick may still fill the wave.
        if (Ship_LibraryObject* picked = pick(shipClassCode(ShipClass::Fighter))) {
            fighter = picked;
            if (fighters < rules.minFighters) {
                waveList.push_back(fighter);
                ++fighters;
                continue;
            }
        }
        if (corvettes < rules.maxCorvettes) {
            if (Ship_LibraryObject* picked = pick(shipClassCode(ShipClass::Corvette))) {
                corvette = picked;
                if (corvettes < rules.minCorvettes) {
                    waveList.push_back(corvette);
                    ++corvettes;
                    continue;
                }
            }
        }
        if (frigates < rules.maxFrigates) {
            if (Ship_LibraryObject* picked = pick(shipClassCode(ShipClass::Frigate))) {
                frigate = picked;
                if (frigates < rules.minFrigates) {
                    waveList.push_back(frigate);
                    ++frigates;
                    continue;
                }
            }
        }
        if (frigate) {
            waveList.push_back(frigate);
            ++frigates;
        } else if (corvette) {
            waveList.push_back(corvette);
            ++corvettes;
        } else if (fighter) {
            waveList.push_back(fighter);
            ++fighters;
        } else {
            // No class gave a definition, so another pass could add nothing and the loop would not
            // end.
            break;
        }
    }
    // May step one past the cap; the next call cuts it back before using it.
    ++rules.attackShips;
    return rules.spawnInterval;
}
