// Whom the AI fights and how: the attack node each combat class gets, the pattern choice, postures with their
// searches and break-off, the enemy queue, guarding, the attacker records and the target recheck.

#include "AITestSupport.h"
#include "ai/AttackNode.h"
#include "ai/AttackPatternNode.h"
#include "ai/CombatShipAIManager.h"
#include "data/AIPosture.h"
#include "ships/ShipWeapons.h"

#include <algorithm>
#include <set>

namespace {

class TargetingTest : public AIWorld
{
protected:
    static AttackNode* activeAttack(Ship* ship)
    {
        return dynamic_cast<AttackNode*>(ship->getAIManager()->getActiveNode());
    }
};

// createAttackNode is called directly, with no order given and no update run, so the table checks
// only the choice of node from a ship's class and weapons.
TEST_F(TargetingTest, EachCombatClassGetsItsAttackNode)
{
    Ship* target = aiShip("hornet", "Target", "player", Ogre::Vector3(0, 0, -2000));
    const struct
    {
        Ship* ship;
        // When this is false the manager must return no node, and the kind in that row is a filler
        // that is never compared.
        bool made;
        AttackNodeKind kind;
    } cases[] = {
        {aiShip("hornet", "Fighter", "pirates"), true, AttackNodeKind::Fighter},
        {aiShip("fighterDrone01", "Drone", "pirates"), true, AttackNodeKind::Fighter},
        {armed("corvette", "Corvette", "pirates"), true, AttackNodeKind::SmallCapitalShip},
        {armed("frigate", "Frigate", "pirates"), true, AttackNodeKind::CapitalShip},
        {armed("dreadnaught", "Dreadnaught", "pirates"), true, AttackNodeKind::CapitalShip},
        // A primary hangar is the carrier's main weapon.
        {aiShip("bastion01", "Carrier", "pirates"), true, AttackNodeKind::Carrier},
        // Turrets only, or nothing at all: no primary weapon, no attack.
        {aiShip("monarch01", "Turreted", "pirates"), false, AttackNodeKind::CapitalShip},
        {aiShip("courier01", "Unarmed", "pirates"), false, AttackNodeKind::CapitalShip},
    };
    for (const auto& c : cases) {
        auto node = c.ship->getAIManager()->createAttackNode(target);
        // Comparing against the flag covers both outcomes in one line. The test for a node that
        // follows is still needed, because the rows that expect none reach it with a null pointer.
        ASSERT_EQ(node != nullptr, c.made) << c.ship->getName();
        if (node) {
            EXPECT_EQ(node->getKind(), c.kind) << c.ship->getName();
        }
    }
}

TEST_F(TargetingTest, AnUntargetableObjectIsNeitherAttackedOnOrderNorTakenFromTheEnemyQueue)
{
    Ship* ship = armed("dreadnaught", "Hunter", "pirates");
    Ship* ghost = aiShip("hornet", "Ghost", "player", Ogre::Vector3(0, 0, -500));
    // Set before any order is given, so both routes to an attack, the direct order and the queue,
    // meet a target that is already untargetable.
    ghost->setUntargetable(true);
    auto* manager = ship->getAIManager();
    manager->activate();
    EXPECT_EQ(manager->orderAttack(ghost, false, false, true), nullptr);
    manager->setPosture(AIPosture::Hold); // no search of its own: only the queue could give it work
    // The enemy goes straight into the queue, since the order route has just been shown to refuse
    // it. This way the check has to happen when the queue is read.
    manager->enqueueEnemy(ghost);
    for (int frame = 0; frame < 130; ++frame)
        manager->update(frameTime);
    EXPECT_FALSE(manager->isAttacking(ghost));
    // Not attacking could also mean the entry is still waiting. The empty queue shows it was
    // consumed, so an untargetable enemy cannot block the ones behind it.
    EXPECT_TRUE(manager->getEnemyQueue().empty()) << "taken from the queue and passed over";
}

TEST_F(TargetingTest, ADirectHoldOrderMakesCapitalShipsFireFromTheirPoint)
{
    Ship* ship = armed("dreadnaught", "Holder", "pirates");
    Ship* target = aiShip("hornet", "Target", "player", Ogre::Vector3(0, 0, -2000));
    // The dreadnaught in the class table gets a CapitalShip node for a similar target. Here the
    // only addition is a hold order marked as a direct command, and that alone switches the kind
    // to HoldPosition.
    ship->getAIManager()->orderHoldPosition(Ogre::Vector3(50, 0, 0), false)->setDirectCommand(true);
    auto node = ship->getAIManager()->createAttackNode(target);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getKind(), AttackNodeKind::HoldPosition);
}

TEST_F(TargetingTest, ASavedPatternIndexPastTheListRunsTheFirstPattern)
{
    Ship* ship = aiShip("hornet", "Fighter", "pirates");
    Ship* target = aiShip("hornet", "Target", "player", Ogre::Vector3(0, 0, -2000));
    AttackNode node(world.get(), ship, target, AttackNodeKind::Fighter);
    // Seven patterns make 0 to 6 the valid indices, so 7 below is the first value past the end.
    // The bad values depend on this count, hence the assert.
    ASSERT_EQ(node.getPatterns().size(), 7u);
    // A valid index other than 0 comes first, to show that setPatternIndex does keep good values
    // and that the fall to 0 on the first bad one is a real change.
    node.setPatternIndex(3);
    EXPECT_EQ(node.getPatternIndex(), 3u);
    // One past the end, two past the end and the largest 32-bit value. The last would slip through
    // a check that converted the index to a signed number.
    for (std::uint32_t bad : {7u, 8u, 0xffffffffu}) {
        node.setPatternIndex(bad);
        EXPECT_EQ(node.getPatternIndex(), 0u) << bad;
        // Compares the pointers as well as the index, so the pattern that actually runs must have
        // been switched along with the number.
        EXPECT_EQ(node.getRunningPattern(), node.getPatterns().front().get());
    }
    // One frame is run after the last bad index, to show that the node can still be updated from
    // that state.
    node.update(frameTime);
}

TEST_F(TargetingTest, ASmallCapitalShipIgnoredByItsTargetAlwaysStopsAndGoes)
{
    Ship* ship = aiShip("warden01", "Corvette", "pirates");
    Ship* target = aiShip("hornet", "Target", "player", Ogre::Vector3(0, 0, -2000));
    AttackNode node(world.get(), ship, target, AttackNodeKind::SmallCapitalShip);
    // The target has been given no order and does not fight the corvette, which is the ignored
    // case. Repeating the draw shows that index 0 is a fixed answer here and not a lucky pick.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(node.choosePattern(), 0u);
    node.setUseMobilePatterns(true);
    std::set<std::uint32_t> chosen;
    for (int i = 0; i < 50; ++i)
        chosen.insert(node.choosePattern());
    // Set equality demands two things: nothing outside 1 to 3 is drawn, index 0 included, and each
    // of the three turns up. If they are equally likely, 50 draws miss one of them about five
    // times in a billion.
    EXPECT_EQ(chosen, (std::set<std::uint32_t>{1, 2, 3})) << "flank, side swipe or tail-hold-behind";
}

TEST_F(TargetingTest, AFighterBehindItsTargetMostlyTails)
{
    Ship* ship = aiShip("hornet", "Fighter", "pirates");
    // Half the weapon range straight ahead keeps the target within reach whatever weapons the
    // definition carries.
    Ship* target = aiShip("hornet", "Target", "player", Ogre::Vector3(0, 0, -0.5f * ship->weapons().getWeaponRange()));
    AttackNode node(world.get(), ship, target, AttackNodeKind::Fighter);
    int tails = 0;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i) {
        const std::uint32_t index = node.choosePattern();
        // The comparison yields a bool that is added as 0 or 1, so draws of index 4 and index 5
        // are counted together.
        tails += index == 4 || index == 5;
    }
    // 8/10 x 7/10 pick tail or hold-behind, and the random picks add 2 of 7 of the rest: about 0.61.
    EXPECT_NEAR(static_cast<double>(tails) / draws, 0.8 * 0.7 + (0.2 + 0.8 * 0.3) * 2.0 / 7.0, 0.05);
}

TEST_F(TargetingTest, PostureDecidesWhetherAndHowFarAnIdleShipSearches)
{
    const struct
    {
        const char* label;
        AIPosture posture;
        bool farEnemyAttacked;
        bool nearEnemyAttacked;
    } cases[] = {
        {"engage", AIPosture::Engage, true, true},
        {"defend", AIPosture::Defend, false, true},
        {"hold", AIPosture::Hold, false, false},
        {"patrol", AIPosture::Patrol, false, false},
        {"search and destroy", AIPosture::SearchAndDestroy, true, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        // Searchers stay in the world after their case, so each case gets its own spot 100000
        // units from the last, at 0, 100000, 200000 and so on. Otherwise an earlier searcher could
        // meet a later case's enemy.
        const Ogre::Vector3 base(100000.0f * static_cast<float>(index), 0, 0);
        Ship* ship = armed("dreadnaught", "Searcher " + std::to_string(index), "pirates", base);
        auto* manager = static_cast<CombatShipAIManager*>(ship->getAIManager());
        // The midpoint below lies outside the defensive range and inside the aggressive one only
        // if this holds; without it the far column would mean nothing.
        ASSERT_LT(manager->getDefensiveRange(), manager->getAggressiveRange());
        const float between = (manager->getDefensiveRange() + manager->getAggressiveRange()) / 2;
        for (bool near : {false, true}) {
            // With ranges of 1000 and 3000, for example, the far enemy would stand at 2000 and the
            // near one at 500. Defend must then pass over the first and attack the second, while
            // Engage attacks both.
            const float distance = near ? manager->getDefensiveRange() * 0.5f : between;
            Ship* enemy = aiShip("warden01", "Enemy " + std::to_string(index) + (near ? "n" : "f"), "player",
                                 base + Ogre::Vector3(0, 0, -distance));
            manager->setPosture(c.posture);
            ship->setAIActive(true);
            // Searching is not expected on the first frame, so the manager gets 130 of them. The
            // loop has no early exit because several cases must show that no attack ever starts.
            for (int frame = 0; frame < 130; ++frame)
                manager->update(frameTime);
            const bool attacked = manager->isAttacking(enemy);
            EXPECT_EQ(attacked, near ? c.nearEnemyAttacked : c.farEnemyAttacked)
                << c.label << (near ? " near" : " far");
            // The result is already stored in a local, so the enemy can go. Left in place, the far
            // enemy would still be there as a possible target during the near pass.
            world->removeObject(enemy, true, true);
            // The same searcher serves both passes, so it has to be idle again before the near
            // enemy appears.
            manager->clearOrders(false);
        }
        ++index;
    }
}

TEST_F(TargetingTest, QueuedEnemiesAreAttackedInTurn)
{
    Ship* ship = armed("dreadnaught", "Hunter", "pirates");
    std::vector<Ship*> enemies;
    // The enemies stand at 50000, 100000 and 150000 units, far apart from the ship and from each
    // other, so being close cannot explain why one is attacked.
    for (int i = 0; i < 3; ++i)
        enemies.push_back(aiShip("hornet", "Queued " + std::to_string(i), "player",
                                 Ogre::Vector3(50000.0f * static_cast<float>(i + 1), 0, 0)));
    auto* manager = ship->getAIManager();
    manager->activate();
    for (Ship* enemy : enemies)
        ship->orderOnObject(enemy, true, true);
    // All three are still queued, the first included: an order only adds to the queue, and the
    // manager takes an enemy from it during update.
    ASSERT_EQ(manager->getEnemyQueue().size(), 3u);
    for (Ship* enemy : enemies) {
        // Each enemy gets up to 70 frames to be picked up, and the loop stops as soon as it is.
        // The enemies are walked in the order they were queued, so an attack out of turn fails the
        // assert that follows.
        for (int frame = 0; frame < 70 && !manager->isAttacking(enemy); ++frame)
            manager->update(frameTime);
        ASSERT_TRUE(manager->isAttacking(enemy)) << enemy->getName();
        EXPECT_TRUE(manager->isActiveNodeDirect() || manager->getActiveNode() == nullptr)
            << "attacks on queued enemies are never broken off by range";
        // Ends the current attack so that the next enemy can be taken. The entries still waiting
        // must survive this call, or the second round would find nothing to attack.
        manager->clearOrders(false);
    }
}

TEST_F(TargetingTest, AHoldPostureDropsTheFight)
{
    Ship* ship = armed("dreadnaught", "Fighter", "pirates");
    Ship* enemy = aiShip("hornet", "Enemy", "player", Ogre::Vector3(0, 0, -500));
    auto* manager = ship->getAIManager();
    manager->activate();
    manager->attackNow(enemy);
    manager->update(frameTime);
    ASSERT_TRUE(manager->isAttacking(enemy));
    // Gives the ship a guard duty on top of its fight, so the posture change has two things to
    // drop.
    manager->addFriendlyGuard(aiShip("hornet", "Friend", "pirates", Ogre::Vector3(30, 0, 0)), false);
    // Nothing is updated between this call and the checks, so both the attack and the guard list
    // must be cleared within the call itself.
    ship->setAIPosture(AIPosture::Hold);
    EXPECT_FALSE(manager->isAttacking(enemy));
    EXPECT_TRUE(manager->copyGuardList().empty());
}

TEST_F(TargetingTest, UndirectedAttacksBreakOffBeyondThePostureRange)
{
    Ship* ship = armed("dreadnaught", "Fighter", "pirates");
    auto* manager = static_cast<CombatShipAIManager*>(ship->getAIManager());
    manager->activate();
    // Placed 500 units beyond the aggressive range, the longer of the two ranges, and measured
    // from the manager so the test follows the ship's definition.
    Ship* far = aiShip("hornet", "Far", "player", Ogre::Vector3(0, 0, -(manager->getAggressiveRange() + 500)));
    for (bool direct : {false, true}) {
        manager->clearOrders(false);
        // Both rounds give the same order on the same target, and only the last argument, the
        // direct flag, differs. Any difference in the outcome therefore comes from it.
        manager->orderAttack(far, false, false, direct);
        manager->update(frameTime); // starts the attack
        // The attack starts in the first update, so the range check gets a second one in which to
        // end it. Looking after a single frame could catch the undirected attack before it is
        // dropped.
        manager->update(frameTime);
        EXPECT_EQ(manager->isAttacking(far), direct) << (direct ? "direct" : "chosen by the AI");
    }
}

TEST_F(TargetingTest, GuardsTakeOnWhoeverThreatensTheirFriend)
{
    Ship* guard = armed("dreadnaught", "Guard", "pirates");
    Ship* friendShip = aiShip("hornet", "Friend", "pirates", Ogre::Vector3(0, 0, -400));
    // A corvette: frigates look for corvettes, not fighters.
    Ship* raider = aiShip("warden01", "Raider", "player", Ogre::Vector3(0, 0, -600));
    auto* manager = guard->getAIManager();
    manager->addFriendlyGuard(friendShip, false);
    // Hold is the posture shown above to attack neither far nor near enemies, so an attack here
    // can only come from the guard duty.
    manager->setPosture(AIPosture::Hold); // it would never search by itself
    guard->setAIActive(true);
    // One point of damage is enough: what matters is that the raider is named as the source, which
    // makes it a threat to the guarded friend.
    friendShip->takeDamage(1, false, raider, friendShip->getPosition(), Ogre::Quaternion::IDENTITY, friendShip,
                           WeaponType::Projectile);
    for (int frame = 0; frame < 130 && !manager->isAttacking(raider); ++frame)
        manager->update(frameTime);
    EXPECT_TRUE(manager->isAttacking(raider));
}

TEST_F(TargetingTest, AGuardOfAnotherSidesFriendNeverTurnsOnItsOwnSide)
{
    Ship* guard = armed("dreadnaught", "Guard", "player");
    // The friend's side is hostile to the guard's, so a search made as the friend would find the guard's own side.
    Ship* friendShip = aiShip("hornet", "Friend", "raiders", Ogre::Vector3(0, 0, -4000));
    // Hostile to the friend's side but not to the guard's; the only raider is far beyond the guard's reach.
    Ship* ownSide = aiShip("warden01", "Own side", "player", Ogre::Vector3(0, 0, -4100));
    Ship* raider = aiShip("warden01", "Raider", "pirates", Ogre::Vector3(0, 0, -12000));
    auto* manager = guard->getAIManager();
    manager->addFriendlyGuard(friendShip, false);
    manager->setPosture(AIPosture::Hold);
    guard->setAIActive(true);
    friendShip->takeDamage(1, false, raider, friendShip->getPosition(), Ogre::Quaternion::IDENTITY, friendShip,
                           WeaponType::Projectile);
    // Runs all 130 frames with no early exit, since the point is that an attack on the guard's own
    // side never starts.
    for (int frame = 0; frame < 130; ++frame)
        manager->update(frameTime);
    EXPECT_FALSE(manager->isAttacking(ownSide));
    // Also checks the relation itself, so that guarding a friend from another side cannot leave
    // the guard hostile to its own.
    EXPECT_FALSE(guard->isHostileTo(ownSide));
}

TEST_F(TargetingTest, AttackerRecordsNeedComparableSizesAndATenthOfHealthToTurnTheShip)
{
    Ship* ship = armed("dreadnaught", "Dreadnaught", "pirates");
    Ship* fighter = aiShip("hornet", "Fighter", "player", Ogre::Vector3(0, 0, -300));
    Ship* rival = armed("dreadnaught", "Rival", "player", Ogre::Vector3(0, 0, -900));
    Ship* other = armed("dreadnaught", "Other", "player", Ogre::Vector3(0, 0, -1200));
    auto* manager = ship->getAIManager();
    manager->activate();
    // The ship is already in a fight when the damage arrives, so the test covers changing targets
    // and not merely answering fire while idle.
    manager->attackNow(other);
    manager->update(frameTime);
    ASSERT_TRUE(manager->isAttacking(other));

    // The manager is told of the damage directly, which gives exact amounts. The fighter's 50
    // points must leave no record at all, because its size class is not comparable.
    manager->onDamaged(fighter, ship, 50);
    EXPECT_FLOAT_EQ(manager->getAttackerDamage(fighter), 0) << "a fighter and a dreadnaught are not comparable";
    const float tenth = ship->getMaxHealth() * 0.1f;
    manager->onDamaged(rival, ship, tenth * 0.5f);
    // Two hundred frames cover more than two recheck periods of the 92 frames allowed below, so
    // staying on the old target is a decision and not just a recheck that has not come yet.
    for (int frame = 0; frame < 200; ++frame)
        manager->update(frameTime);
    EXPECT_TRUE(manager->isAttacking(other)) << "half a tenth of its health changes nothing";
    // Damage from one attacker adds up. With 1000 maximum health the hits would be 50 and 60:
    // neither reaches the 100 needed, but together they make 110 and turn the ship.
    manager->onDamaged(rival, ship, tenth * 0.6f);
    EXPECT_FLOAT_EQ(manager->getAttackerDamage(rival), tenth * 1.1f);
    // Declared outside the loop because the number of frames the switch took is checked
    // afterwards.
    int frame = 0;
    for (; frame < 200 && !manager->isAttacking(rival); ++frame)
        manager->update(frameTime);
    EXPECT_TRUE(manager->isAttacking(rival));
    // At sixty frames a second 1.5 s is 90 frames, which leaves two spare for the switch itself.
    EXPECT_LE(frame, 92) << "rechecked at most every 1.5 s";
}

TEST_F(TargetingTest, ComparableSizeClassesFollowTheTable)
{
    Ship* frigate = aiShip("bastion01", "Frigate", "pirates");
    const struct
    {
        const char* id;
        bool comparable;
    } cases[] = {{"hornet", false},   {"warden01", true},   {"bastion01", true},
                 {"halberd01", true}, {"colossus01", true}, {"courier01", false}};
    int index = 0;
    for (const auto& c : cases) {
        // The numbered names keep the attackers distinct. Only the attacker's definition changes,
        // so every row is judged from the side of the same ship.
        Ship* attacker = aiShip(c.id, "Attacker " + std::to_string(index++), "player");
        EXPECT_EQ(frigate->getAIManager()->isComparableSizeClass(attacker), c.comparable) << c.id;
    }
}

TEST_F(TargetingTest, AShipOfAnotherSideAttackingThePlayersShipTauntsNowAndThenButNotNearDeath)
{
    Ship* player = aiShip("hornet", "Player", "player", Ogre::Vector3(0, 0, -3000));
    player->setPlayerShip(true);
    Ship* pirate = aiShip("hornet", "Pirate", "pirates");
    Ship* wingman = aiShip("hornet", "Wingman", "player", Ogre::Vector3(0, 0, -100));
    AttackNode pirateAttack(world.get(), pirate, player, AttackNodeKind::Fighter);
    // The wingman runs the same kind of attack on the same target. It differs from the pirate in
    // its side, which is what should keep it silent.
    AttackNode wingmanAttack(world.get(), wingman, player, AttackNodeKind::Fighter);
    // One second a frame: a taunt window closes every fifth frame, each with 5 chances in 100.
    const int windows = 400;
    // Clears the log first and returns it by value, so the second run starts empty and cannot
    // alter the lines kept from the first.
    auto run = [&] {
        gameState.comms.clear();
        for (int second = 0; second < 5 * windows; ++second) {
            pirateAttack.update(1);
            wingmanAttack.update(1);
        }
        return gameState.comms;
    };
    const std::vector<std::string> lines = run();
    // Over 2000 seconds there are 400 windows at 5 in 100, or 20 taunts on average with a
    // deviation of about 4.4. The bounds of 8 and 40 leave wide room for chance on both sides.
    EXPECT_GE(lines.size(), 8u);
    EXPECT_LE(lines.size(), 40u);
    for (const std::string& line : lines)
        EXPECT_EQ(line, "Pirate 9") << "the insult line, from the pirate only";

    // 0.04 lies just under the limit of 0.05. At the normal rate 400 windows would all stay silent
    // about once in a billion runs, so an empty log really does show the rule at work.
    pirate->setHealthFraction(0.04f);
    EXPECT_TRUE(run().empty()) << "below a twentieth of its health a ship keeps quiet";
}

TEST_F(TargetingTest, AnAttackOnThePlayersSideEndsWhenTheSidesStopBeingHostile)
{
    Ship* ship = aiShip("hornet", "Pirate", "pirates");
    Ship* player = aiShip("hornet", "Player", "player", Ogre::Vector3(0, 0, -500));
    Ship* neutral = aiShip("hornet", "Neutral", "neutral", Ogre::Vector3(0, 0, -700));
    AttackNode onPlayer(world.get(), ship, player, AttackNodeKind::Fighter);
    AttackNode onNeutral(world.get(), ship, neutral, AttackNodeKind::Fighter);
    EXPECT_FALSE(onPlayer.isTargetLost());
    EXPECT_FALSE(onNeutral.isTargetLost());
    Ship* friendly = aiShip("hornet", "Same side", "player", Ogre::Vector3(0, 0, -900));
    // The relations are not changed during an attack; a pair on the same side stands in for that
    // state. The node can still be built, and only isTargetLost reports that the attack is over.
    AttackNode onFriend(world.get(), player, friendly, AttackNodeKind::Fighter);
    EXPECT_TRUE(onFriend.isTargetLost()) << "a player-side target the ship is not hostile to";
}

TEST_F(TargetingTest, AnAttackOnAFactionTakesItsNearestObjectOfTheFirstListedClassAtAnyDistance)
{
    for (const char* id : {"traders", "empty"})
        overworld.factions.push_back(std::make_unique<Faction>(nullptr, 3, hashString(id)));
    // A corvette ranks corvettes first, then frigates; fighters come last.
    Ship* hunter = armed("corvette", "Hunter", "pirates");
    Ship* frigate = armed("frigate", "Near frigate", "neutral", Ogre::Vector3(0, 0, -300));
    // Three rivals test one rule each: the frigate at 300 is nearer but of a lower class, the
    // corvette at 60000 is farther away, and the one at 100 belongs to another side.
    Ship* farCorvette = armed("corvette", "Far corvette", "neutral", Ogre::Vector3(0, 0, -40000));
    armed("corvette", "Farther corvette", "neutral", Ogre::Vector3(0, 0, 60000));
    armed("corvette", "Other side", "player", Ogre::Vector3(0, 0, -100));
    Ship* lone = aiShip("hornet", "Lone fighter", "traders", Ogre::Vector3(0, 0, -90000));
    hunter->getAIManager()->activate();

    hunter->attackFaction(overworld.findFaction(hashString("neutral")));
    // No update is run after attackFaction, so the target must be chosen and the attack set up
    // within the call.
    EXPECT_TRUE(hunter->getAIManager()->isAttacking(farCorvette)) << "the class ranks before the distance";
    EXPECT_FALSE(hunter->getAIManager()->isAttacking(frigate));

    Ship* second = armed("corvette", "Second hunter", "pirates");
    second->getAIManager()->activate();
    second->attackFaction(overworld.findFaction(hashString("traders")));
    EXPECT_TRUE(second->getAIManager()->isAttacking(lone)) << "a class low on the list still answers";

    Ship* idle = armed("corvette", "Idle hunter", "pirates");
    idle->getAIManager()->activate();
    idle->attackFaction(overworld.findFaction(hashString("empty")));
    // A null faction must be accepted just like one without ships, and neither may leave an order
    // behind.
    idle->attackFaction(nullptr);
    EXPECT_FALSE(idle->getAIManager()->hasOrders()) << "a faction with nothing here gives no order";
}

} // namespace

// The player's ship stays with its pilot: locking a target and a hostile start leave its AI off, and its held
// guns wear down a pirate that is flying an order of its own.
TEST_F(TargetingTest, ThePlayersShipKeepsItsAIOffAndItsGunsHitThePirateAhead)
{
    Ship* player = file(new Ship(world.get(), "Kite", "Kite", shipDefinition("hornet"), true,
                                 Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player")));
    player->setPlayerControlled(true);
    Ship* pirate = addShip("hornet", "Raider", "pirates", Ogre::Vector3(0, 0, -250));
    pirate->setHealthFraction(0.2f);
    // Read after the health has been lowered. Taken earlier, it would exceed the current health
    // and count as a hit before a shot was fired.
    const float before = pirate->getHealth();
    for (Ship* ship : {player, pirate})
        ship->setAIPosture(AIPosture::SearchAndDestroy);
    // The pirate flies on along the line it already stands on, from 250 to 500 units out, so it
    // stays ahead of guns that nobody is steering.
    pirate->orderGoToPosition(Ogre::Vector3(0, 0, -500), false, false, false);
    // The order must be accepted and set the target, yet leave the AI off, even though the posture
    // just given is one that makes an AI ship search for enemies.
    EXPECT_TRUE(player->orderOnObject(pirate, true, false));
    EXPECT_FALSE(player->isAIActive());
    EXPECT_EQ(player->getTarget(), pirate);
    // A ship can die and leave the world in one frame: the removal record is read before the ship is.
    const auto removed = [this] {
        return std::find(gameState.removed.begin(), gameState.removed.end(), "Raider") != gameState.removed.end();
    };
    bool hit = false;
    for (int i = 0; i < 120 && !hit; ++i) {
        player->weapons().firePrimaryWeapons(true);
        world->update(frameTime);
        // The order of the conditions matters: once the pirate is listed as removed, the later
        // ones are skipped and its pointer is not used. A hit then also ends the loop, so no
        // further frame touches it.
        hit = removed() || pirate->isDying() || pirate->getHealth() < before;
    }
    EXPECT_FALSE(player->isAIActive());
    EXPECT_TRUE(hit);
}
