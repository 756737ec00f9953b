/*
 * Checks stepping through single turrets and cycling the command view through turret groups. The
 * cycle depends on what came before: a cursor and the current selection carry over from one step
 * to the next, so the expected results only hold in the order of the calls. The names announced in
 * a step show which groups were passed on the way to the one taken.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flight/TurretGroups.h"

namespace {

struct FakeTurret
{
    int defaultRole;
};

const std::string allName = "[colour='FF00FF00']All Turrets";
const std::string offensiveName = "[colour='FF00FF00']Offensive Turrets";
const std::string shipsTargetName = "[colour='FF00FF00']Ship's Target Turrets";
const std::string defensiveName = "[colour='FF00FF00']Defensive Turrets";
const std::string pointDefenseName = "[colour='FF00FF00']Point Defense Turrets";
const std::string noneName = "[colour='FFFF0000']No Turrets";

// Runs the command view's cycle the way the controller does: the result becomes the selection.
class Cycle
{
public:
    explicit Cycle(std::vector<FakeTurret*> turrets) : turrets(std::move(turrets)) {}

    std::vector<FakeTurret*> step()
    {
        announced.clear();
        // Nothing in this class writes the cursor after its initialiser; next() moves it, so the
        // member itself has to be passed and not a copy.
        selected = turretGroups::next<FakeTurret>(
            cursor, turrets, selected, [](const FakeTurret* t) { return t->defaultRole; },
            [this](const std::string& name) { announced.push_back(name); });
        return selected;
    }

    int cursor = turretGroups::allTurrets;
    std::vector<FakeTurret*> turrets;
    std::vector<FakeTurret*> selected;
    std::vector<std::string> announced;
};

} // namespace

TEST(TurretGroups, TheTurretViewStepsToTheNextArmedTurretAndWraps)
{
    FakeTurret a{0}, b{1}, c{3};
    const std::vector<FakeTurret*> armed{&a, &b, &c};
    struct Case
    {
        const FakeTurret* previous;
        FakeTurret* next;
    };
    // Missing from the list, so the step falls back to the first entry. It has the same role as a,
    // yet is not taken for it.
    const FakeTurret elsewhere{0};
    const Case cases[] = {{nullptr, &a}, {&a, &b}, {&b, &c}, {&c, &a}, {&elsewhere, &a}};
    for (const Case& c : cases)
        EXPECT_EQ(turretGroups::nextTurret(armed, c.previous), c.next);
    // The last entry equal to the previous turret decides, so a listed twice steps past its second place.
    const std::vector<FakeTurret*> twice{&a, &b, &a, &c};
    // Entry 2 is the last a, so the step lands on entry 3, which is c; counting from the first a
    // would give b.
    EXPECT_EQ(turretGroups::nextTurret(twice, &a), &c);
    EXPECT_EQ(turretGroups::nextTurret(std::vector<FakeTurret*>{}, &a), nullptr);
}

TEST(TurretGroups, TheCommandViewCyclesGroupsSkippingEmptyOnesAndTheSelectedOne)
{
    FakeTurret offensive{3}, defensive{1}, defensive2{1};
    Cycle cycle({&offensive, &defensive, &defensive2});
    struct Case
    {
        std::vector<FakeTurret*> selection;
        std::vector<std::string> announced;
    };
    // No ship's-target or point-defense turrets: those groups are announced in passing but not taken.
    const Case cases[] = {
        {{&offensive, &defensive, &defensive2}, {allName}},
        {{&offensive}, {offensiveName}},
        {{&defensive, &defensive2}, {shipsTargetName, defensiveName}},
        {{}, {pointDefenseName, noneName}},
        {{&offensive, &defensive, &defensive2}, {allName}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cycle.step(), c.selection);
        EXPECT_EQ(cycle.announced, c.announced);
    }
}

TEST(TurretGroups, AGroupEqualToTheSelectionIsPassedOverSilently)
{
    // Every turret is offensive: the offensive group equals All, which is already selected.
    FakeTurret a{3}, b{3};
    Cycle cycle({&a, &b});
    EXPECT_EQ(cycle.step(), (std::vector<FakeTurret*>{&a, &b}));
    cycle.step();
    // One call runs from All to the end: three empty groups are named, No Turrets is taken, and
    // the cursor is back at its start.
    EXPECT_EQ(cycle.announced, (std::vector<std::string>{shipsTargetName, defensiveName, pointDefenseName, noneName}));
    EXPECT_TRUE(cycle.selected.empty());
    EXPECT_EQ(cycle.cursor, turretGroups::allTurrets);
}

TEST(TurretGroups, WithoutTurretsTheCycleSelectsNothingAndStartsOver)
{
    Cycle cycle({});
    EXPECT_TRUE(cycle.step().empty());
    // The empty groups go unnamed here, because the selection was already empty before the step.
    EXPECT_EQ(cycle.announced, std::vector<std::string>{noneName});
    EXPECT_EQ(cycle.cursor, turretGroups::allTurrets);
}
