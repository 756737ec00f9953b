#pragma once
// The waves a gate composes itself: a pool of ship definitions and the rules of a wave (its size and cap,
// and how many fighters, corvettes and frigates it wants and allows), set by a mission. Each composed wave
// is one ship bigger than the last, up to the cap; with a wave limit only that many waves are composed.

#include <string>
#include <vector>

class Ship_LibraryObject;

struct GateWaveRules
{
    std::string targetName;
    int attackShips = 0;
    int maxAttackShips = 0;
    int minFighters = 0;
    int minCorvettes = 0;
    int maxCorvettes = 0;
    int minFrigates = 0;
    int maxFrigates = 0;
    float spawnInterval = 0;
    int attackWaves = 0;
};

class GateWaves
{
public:
    // Empties the pool, the faction and target names and the rules; the waves left keep their count.
    void clear();
    // Clears, then takes the pool (null entries are skipped).
    void setPool(const std::vector<Ship_LibraryObject*>& pool);
    // A positive wave count limits the waves.
    void setRules(const GateWaveRules& value);
    void setFactionName(const std::string& name) { factionName = name; }

    // Appends the next wave to the list; answers the pause before the wave after it, or a negative value
    // when no wave was composed.
    float compose(std::vector<Ship_LibraryObject*>& waveList);

    const std::vector<Ship_LibraryObject*>& getPool() const { return pool; }
    const GateWaveRules& getRules() const { return rules; }
    const std::string& getFactionName() const { return factionName; }
    const std::string& getTargetName() const { return rules.targetName; }

private:
    Ship_LibraryObject* pick(int shipClass) const;

    std::vector<Ship_LibraryObject*> pool;
    GateWaveRules rules;
    std::string factionName;
    bool wavesLimited = false;
};
