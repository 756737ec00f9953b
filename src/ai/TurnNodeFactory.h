#pragma once
// The turn node that suits a ship, aimed at a point: ship classes 9 and 10 turn as capital ships whatever
// their size; otherwise size classes 0 to 4 turn plainly, 8 as a frigate and every other as a capital ship.
// The caller owns the result.

#include <OgreVector.h>

#include <memory>

class Ship;
class TurnToPositionNode;
class WorldFactory;

std::unique_ptr<TurnToPositionNode> createTurnNodeForShip(Ship* ship, WorldFactory* world, const Ogre::Vector3& point);
