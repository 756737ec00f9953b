/*
 * Decides whether the player may leave space, from the distance to the nearest enemy and from a
 * countdown. The two checks share that countdown: a near enemy sets it back to its full length, so
 * the second check can pass only after enough frame time without one. Messages go to the interface
 * line, and silent calls skip them.
 */
#include "world/LeaveSpaceChecks.h"

#include "framework/MathHelpers.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"

#include <cmath>
#include <sstream>

namespace {

constexpr float leaveMessageSeconds = 10;
constexpr float countdownDoneBelow = 0.1f;

} // namespace

bool LeaveSpaceChecks::checkEnemyTooClose(bool silent)
{
    Ship* player = world.getQueries().getPlayerShip();
    if (!player)
        return false;
    const WorldQueries& queries = world.getQueries();
    const Faction* faction = player->getFaction();
    const Ogre::Vector3 position = player->getPosition();
    std::vector<PhysicalObject*> candidates;
    for (PhysicalObject* candidate :
         {queries.getNearestHostileShip(faction, position), queries.getNearestHostileBase(faction, position),
          queries.getNearestHostileStation(faction, position)})
        if (candidate)
            candidates.push_back(candidate);
    PhysicalObject* nearest = WorldQueries::getNearestInListExcept(candidates, position, player);
    if (!nearest)
        return true;
    const float distance = nearest->getPosition().distance(position);
    if (distance >= enemyRange)
        return true;
    // The distance is rounded up, so 9999.2 reads as 10000/10000 although it is already too close.
    if (!silent)
        world.getMessages().set(WorldFactory::GuiLine,
                                "[colour='FFFF0000']Enemy too close " +
                                    std::to_string(static_cast<long>(std::ceil(distance))) + "/10000...",
                                leaveMessageSeconds);
    // Runs for silent calls too, so silence affects the message alone and not the wait.
    resetLeaveSpaceCountdown();
    return false;
}

bool LeaveSpaceChecks::calculateOverworldPosition(bool silent)
{
    if (countdown < 0)
        return true;
    if (silent)
        return false;
    // From 0 up to 0.1 the line already reads DONE while the answer is still false: 0.05 shows
    // DONE, and the next frame that takes it below 0 lets the call return true.
    if (countdown < countdownDoneBelow) {
        world.getMessages().set(WorldFactory::GuiLine, "Calculating overworld position... [colour='FF00FF00']DONE",
                                leaveMessageSeconds);
        return false;
    }
    std::ostringstream text;
    text << "Calculating overworld position... [colour='FFFF0000']" << ceilTenths(countdown);
    world.getMessages().set(WorldFactory::GuiLine, text.str(), leaveMessageSeconds);
    return false;
}
