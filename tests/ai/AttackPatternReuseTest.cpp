// A ship's attack patterns are built once and kept between its attacks: a kept set re-aimed at the next target
// runs from the start against that target, a removed object leaves no trace in a kept set, and the manager hands
// the kept set to the ship's next attack of the same kind.

#include "AITestSupport.h"
#include "ai/AttackNode.h"
#include "ai/AttackPatternNode.h"
#include "ai/AttackPatternPool.h"
#include "ai/AttackPatternSet.h"
#include "ai/CombatGoToObjectNode.h"
#include "ai/RipostePatternNode.h"
#include "ai/SmallShipCollisionWeaponPatternNode.h"

#include <algorithm>
#include <vector>

namespace {

class AttackPatternReuseTest : public AIWorld
{
protected:
    // Runs an attack node of the pool on the first target for four seconds and deletes it; true when a pattern's
    // timer ran meanwhile.
    bool fightFirstTarget(AttackNodeKind kind, AttackPatternPool& into)
    {
        AttackNode node(world.get(), ship, first, kind, &into);
        node.start();
        for (int frame = 0; frame < 240; ++frame)
            node.update(frameTime);
        used = patternsOf(node);
        node.finish();
        return std::any_of(used.begin(), used.end(), [](const AttackPatternNode* pattern) {
            return pattern->getTimer() != pattern->getTimeLimit();
        });
    }

    static std::vector<const AttackPatternNode*> patternsOf(const AttackNode& node)
    {
        std::vector<const AttackPatternNode*> list;
        for (const auto& pattern : node.getPatterns())
            list.push_back(pattern.get());
        return list;
    }

    Ship* ship = aiShip("hornet", "Fighter", "pirates");
    Ship* first = aiShip("hornet", "First", "player", Ogre::Vector3(0, 0, -300));
    Ship* second = aiShip("hornet", "Second", "player", Ogre::Vector3(900, 0, 400));
    AttackPatternPool pool;
    std::vector<const AttackPatternNode*> used;
};

TEST_F(AttackPatternReuseTest, AKeptSetAttacksTheNextTargetFromItsFirstStage)
{
    // The kinds whose patterns re-aim children of their own; the first two run a timed pattern in four seconds.
    const struct
    {
        AttackNodeKind kind;
        bool timerRuns;
    } cases[] = {{AttackNodeKind::Fighter, true},
                 {AttackNodeKind::SmallMissileCapitalShip, true},
                 {AttackNodeKind::MissileCorvette, false},
                 {AttackNodeKind::SmallShipCollisionWeapon, false}};
    for (const auto& c : cases) {
        const AttackNodeKind kind = c.kind;
        AttackPatternPool pool;
        const bool timerRan = fightFirstTarget(kind, pool);
        if (c.timerRuns) {
            EXPECT_TRUE(timerRan) << "a pattern timer ran against the first target";
        }
        ASSERT_EQ(pool.size(), 1u) << "the deleted node handed its patterns back";
        AttackNode next(world.get(), ship, second, kind, &pool);
        EXPECT_EQ(pool.size(), 0u);
        EXPECT_EQ(patternsOf(next), used) << "the same patterns, not new ones";
        for (const auto& pattern : next.getPatterns()) {
            EXPECT_EQ(pattern->getTargetObject(), second);
            EXPECT_EQ(pattern->getApproachNode().getTargetObject(), second);
            EXPECT_EQ(pattern->getStage(), 0);
            EXPECT_FLOAT_EQ(pattern->getTimer(), pattern->getTimeLimit()) << "a kept timer starts full again";
        }
        next.start();
        for (int frame = 0; frame < 60; ++frame)
            next.update(frameTime);
        EXPECT_EQ(ship->getTarget(), second) << "the ship fights the new target, not the old one";
        next.finish();
    }
}

TEST_F(AttackPatternReuseTest, ANodeOfAnotherKindBuildsItsOwnPatterns)
{
    fightFirstTarget(AttackNodeKind::Fighter, pool);
    AttackNode riposte(world.get(), ship, second, AttackNodeKind::Riposte, &pool);
    ASSERT_EQ(riposte.getPatterns().size(), 1u);
    EXPECT_EQ(pool.size(), 1u) << "the fighter's set stays kept for a fighter attack";
}

TEST_F(AttackPatternReuseTest, AReAimedPatternMeasuresItselfOnTheNewTarget)
{
    // A riposte lasts five to seven whole seconds, drawn anew for each target.
    fightFirstTarget(AttackNodeKind::Riposte, pool);
    AttackNode riposte(world.get(), ship, second, AttackNodeKind::Riposte, &pool);
    const float spell = riposte.getPatterns().front()->getTimeLimit();
    EXPECT_TRUE(spell == 5 || spell == 6 || spell == 7) << spell;

    // The ram's close distance follows the target's smallest edge: a large rock needs more room than a fighter.
    Asteroid* rock = hop(Ogre::Vector3(0, 0, 3000));
    SmallShipCollisionWeaponPatternNode made(world.get(), ship, rock);
    SmallShipCollisionWeaponPatternNode kept(world.get(), ship, first);
    ASSERT_NE(made.getCloseDistance(), kept.getCloseDistance());
    kept.retarget(rock);
    EXPECT_FLOAT_EQ(kept.getCloseDistance(), made.getCloseDistance());
    EXPECT_FLOAT_EQ(kept.getFarDistance(), made.getFarDistance());
}

TEST_F(AttackPatternReuseTest, AKeptSetForgetsARemovedObject)
{
    auto set = std::make_unique<AttackPatternSet>(world.get(), ship, first, AttackNodeKind::Fighter);
    const AttackPatternSet* kept = set.get();
    pool.keep(std::move(set));
    pool.forgetObject(first);
    for (const auto& pattern : kept->getPatterns()) {
        EXPECT_EQ(pattern->getTargetObject(), nullptr);
        EXPECT_EQ(pattern->getApproachNode().getTargetObject(), nullptr);
    }
}

TEST_F(AttackPatternReuseTest, AShipWhoseTargetIsRemovedAttacksTheNextWithItsKeptPatterns)
{
    ShipAIManager* manager = ship->getAIManager();
    manager->activate();
    manager->setPosture(AIPosture::Hold);
    ASSERT_NE(manager->orderAttack(first, false, false, true), nullptr);
    frames(120);
    const auto* attack = dynamic_cast<const AttackNode*>(manager->getActiveNode());
    ASSERT_NE(attack, nullptr);
    const std::vector<const AttackPatternNode*> before = patternsOf(*attack);
    world->removeObject(first, true, true);
    frames(2);
    ASSERT_NE(manager->orderAttack(second, false, false, true), nullptr);
    frames(1);
    attack = dynamic_cast<const AttackNode*>(manager->getActiveNode());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(patternsOf(*attack), before);
    frames(120);
    EXPECT_EQ(ship->getTarget(), second);
    EXPECT_TRUE(manager->isAttacking(second));
}

TEST_F(AttackPatternReuseTest, ANewAttackOrderTakesThePatternsOfTheAttackItReplaces)
{
    ShipAIManager* manager = ship->getAIManager();
    manager->activate();
    manager->setPosture(AIPosture::Hold);
    ASSERT_NE(manager->orderAttack(first, false, false, true), nullptr);
    frames(60);
    const auto* attack = dynamic_cast<const AttackNode*>(manager->getActiveNode());
    ASSERT_NE(attack, nullptr);
    const std::vector<const AttackPatternNode*> before = patternsOf(*attack);
    ASSERT_NE(manager->orderAttack(second, false, false, true), nullptr);
    frames(1);
    attack = dynamic_cast<const AttackNode*>(manager->getActiveNode());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getTargetObject(), second);
    EXPECT_EQ(patternsOf(*attack), before);
    EXPECT_FALSE(manager->isAttacking(first)) << "the old attack was replaced";
}

} // namespace
