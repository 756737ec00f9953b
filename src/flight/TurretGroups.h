#pragma once
// TurretGroups: which turrets the player controls in the turret and command views.
// - The turret view steps through the ship's armed turrets: `nextTurret` gives the one after the turret
//   looked through, wrapping to the first.
// - The command view cycles a cursor through the groups All (4), Offensive (3), Ship's Target (2),
//   Defensive (1) and Point Defense (0) by the turrets' default roles, then "No Turrets" (the cursor
//   below 0, which selects nothing and starts again at All). `next` skips an empty group and the group
//   that is already selected, and names every group it passes over in its announcements.
// - Works on any turret type with a role reader, so the cycle is tested without a ship.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace turretGroups {

constexpr int allTurrets = 4;

inline std::string groupName(int group)
{
    static const char* const names[] = {
        "[colour='FF00FF00']Point Defense Turrets", "[colour='FF00FF00']Defensive Turrets",
        "[colour='FF00FF00']Ship's Target Turrets", "[colour='FF00FF00']Offensive Turrets",
        "[colour='FF00FF00']All Turrets",
    };
    if (group < 0 || group > allTurrets)
        return "[colour='FFFF0000']No Turrets";
    return names[group];
}

// The entry after the last one equal to previous; the first when previous is absent or last.
template <class T>
T* nextTurret(const std::vector<T*>& armed, const T* previous)
{
    if (armed.empty())
        return nullptr;
    const auto at = std::find(armed.rbegin(), armed.rend(), previous);
    const std::size_t index = at == armed.rend() ? armed.size() : static_cast<std::size_t>(armed.rend() - at);
    return index < armed.size() ? armed[index] : armed.front();
}

// The next group after `cursor` among candidates (their default roles from roleOf) that differs from
// selected; cursor ends one below the group chosen. Each group announced goes to announce, as the
// "Now controlling: " line shows it.
template <class T>
std::vector<T*> next(int& cursor, const std::vector<T*>& candidates, const std::vector<T*>& selected,
                     const std::function<int(const T*)>& roleOf,
                     const std::function<void(const std::string&)>& announce)
{
    for (;;) {
        std::vector<T*> group;
        if (cursor < 0) {
            announce(groupName(cursor));
            cursor = allTurrets;
            return group;
        }
        for (T* turret : candidates)
            if (cursor == allTurrets || roleOf(turret) == cursor)
                group.push_back(turret);
        if (group == selected) {
            --cursor;
            continue;
        }
        announce(groupName(cursor));
        --cursor;
        if (!group.empty())
            return group;
    }
}

} // namespace turretGroups
