// Two hostile groups of AI ships on attack orders fight in one sector until one side is gone: every ship that
// died is removed cleanly, and after every frame no order, enemy list or target points at a ship that left.

#include "AITestSupport.h"
#include "ai/AINode.h"
#include "data/AIPosture.h"

#include <set>

namespace {

class BattleTest : public AIWorld
{
protected:
    std::vector<Ship*> group(const std::string& id, const std::string& faction, int count, float z)
    {
        std::vector<Ship*> ships;
        for (int i = 0; i < count; ++i) {
            const Ogre::Vector3 place(200.0f * static_cast<float>(i), 0, z);
            const Ogre::Quaternion facing(Ogre::Degree(z > 0 ? 0.0f : 180.0f), Ogre::Vector3::UNIT_Y);
            ships.push_back(aiShip(id, faction + " " + std::to_string(i), faction, place, facing));
        }
        return ships;
    }
    // Ships whose targets all died in the scramble and that drifted out of each other's reach patrol without a
    // target; they are sent at the nearest enemy again, as the player would send them.
    void sendIdleShipsAtTheNearestEnemy()
    {
        for (Ship* ship : world->getShips()) {
            if (ship->isDying() || ship->getTarget())
                continue;
            Ship* nearest = nullptr;
            for (Ship* other : world->getShips())
                if (!other->isDying() && other->getFaction() != ship->getFaction() &&
                    (!nearest || ship->getPosition().squaredDistance(other->getPosition()) <
                                     ship->getPosition().squaredDistance(nearest->getPosition())))
                    nearest = other;
            if (nearest)
                ship->getAIManager()->orderAttack(nearest, false, false, false);
        }
    }
    size_t countOf(const std::string& faction) const
    {
        size_t count = 0;
        for (Ship* ship : world->getShips())
            count += ship->getFaction() && ship->getFaction()->getIdentifierHash() == hashString(faction);
        return count;
    }
    // Every object the AI of a live ship refers to is a live ship of the world.
    void expectOnlyLiveReferences(int frame) const
    {
        const std::set<const PhysicalObject*> live(world->getShips().begin(), world->getShips().end());
        auto isLive = [&live](const PhysicalObject* object) { return !object || live.count(object) > 0; };
        for (Ship* ship : world->getShips()) {
            const ShipAIManager* manager = ship->getAIManager();
            ASSERT_TRUE(isLive(ship->getTarget())) << ship->getName() << " frame " << frame;
            if (const AINode* active = manager->getActiveNode()) {
                ASSERT_TRUE(isLive(active->getTargetObject())) << ship->getName() << " frame " << frame;
            }
            for (const auto& queued : manager->getQueue())
                ASSERT_TRUE(isLive(queued->getTargetObject())) << ship->getName() << " frame " << frame;
            for (const PhysicalObject* enemy : manager->getEnemyQueue())
                ASSERT_TRUE(isLive(enemy)) << ship->getName() << " frame " << frame;
        }
    }
};

TEST_F(BattleTest, TwoHostileGroupsFightUntilOneSideIsGone)
{
    // Fighters with a gunned frigate against drones with a gunned corvette.
    const Ogre::Quaternion facingSouth(Ogre::Degree(180), Ogre::Vector3::UNIT_Y);
    std::vector<Ship*> pirates = group("hornet", "pirates", 3, -900);
    pirates.push_back(armed("frigate", "pirates frigate", "pirates", Ogre::Vector3(300, 0, -1200), facingSouth, 300));
    std::vector<Ship*> players = group("fighterDrone01", "player", 4, 900);
    players.push_back(
        armed("corvette", "player corvette", "player", Ogre::Vector3(300, 0, 1200), Ogre::Quaternion::IDENTITY, 200));
    for (Ship* ship : world->getShips()) {
        ship->setAIActive(true);
        ship->getAIManager()->setPosture(AIPosture::Pursue);
    }
    // Each ship is sent at one enemy; the rest it finds for itself.
    for (size_t i = 0; i < pirates.size(); ++i)
        pirates[i]->getAIManager()->orderAttack(players[i], false, false, false);
    for (size_t i = 0; i < players.size(); ++i)
        players[i]->getAIManager()->orderAttack(pirates[i % pirates.size()], false, false, false);

    const size_t total = world->getShips().size();
    int frame = 0;
    for (; frame < 60 * 300 && countOf("pirates") > 0 && countOf("player") > 0; ++frame) {
        world->update(frameTime);
        expectOnlyLiveReferences(frame);
        if (frame % 600 == 599)
            sendIdleShipsAtTheNearestEnemy();
        if (HasFatalFailure())
            return;
    }
    const size_t survivors = world->getShips().size();
    ASSERT_TRUE(countOf("pirates") == 0 || countOf("player") == 0) << "no side won in " << frame << " frames";
    EXPECT_EQ(gameState.removed.size(), total - survivors) << "every ship that died was removed";
    EXPECT_GT(gameState.removed.size(), 0u);
}

} // namespace
