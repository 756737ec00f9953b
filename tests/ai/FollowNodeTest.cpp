// Following a ship: each follower keeps station on its own side of the leader and behind it, a weapon range's
// share away, rather than every follower queueing at one point straight behind.

#include "ai/FollowNode.h"
#include "AITestSupport.h"

namespace {

class FollowNodeTest : public AIWorld
{};

TEST_F(FollowNodeTest, FollowersKeepStationOnTheirOwnSidesBehindTheLeader)
{
    Ship* leader = armed("fighter", "Leader", "pirates");
    const float quarterRange = leader->weapons().getWeaponRange() * 0.25f;
    const struct
    {
        const char* name;
        Ogre::Vector3 start;
        float xSign;
        float ySign;
    } cases[] = {{"Left and above", Ogre::Vector3(-300, 40, 150), -1, 1},
                 {"Right and below", Ogre::Vector3(300, -40, 150), 1, -1}};
    std::vector<Ship*> followers;
    for (const auto& c : cases) {
        Ship* follower = aiShip("hornet", c.name, "pirates", c.start);
        follower->getAIManager()->activate();
        follower->getAIManager()->startNode(std::make_unique<FollowNode>(world.get(), follower, leader));
        followers.push_back(follower);
    }
    frames(1200);
    for (size_t i = 0; i < followers.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Ogre::Vector3 local =
            leader->getOrientation().Inverse() * (followers[i]->getPosition() - leader->getPosition());
        EXPECT_GT(local.x * cases[i].xSign, quarterRange * 0.5f);
        EXPECT_GT(local.y * cases[i].ySign, quarterRange * 0.5f);
        EXPECT_GT(local.z, quarterRange * 0.5f);
    }
    EXPECT_GT(followers[0]->getPosition().distance(followers[1]->getPosition()), quarterRange);
}

} // namespace
