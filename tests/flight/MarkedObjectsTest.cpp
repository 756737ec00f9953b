#include "flight/ControllerFixture.h"

namespace {

using MarkedObjects = Controller;

std::vector<PhysicalObject*> marked(ShipController* controller)
{
    return controller->getHud()->getMarkedObjects();
}

// A mission's target marks reach the flight HUD through the game state, each object once, in marking order;
// an object that leaves the world is no longer marked.
TEST_F(MarkedObjects, MissionMarksReachTheHudOnceEach)
{
    WorldFactory* world = game.getWorld();
    world->getGameRelays().markShipTarget("pirate2");
    world->getGameRelays().markEscort(wingman);
    world->getGameRelays().markShipTarget("pirate2");
    world->getGameRelays().markShipTarget("nobody");
    EXPECT_EQ(marked(controller), (std::vector<PhysicalObject*>{farPirate, wingman}));

    controller->onObjectRemoved(farPirate);
    EXPECT_EQ(marked(controller), (std::vector<PhysicalObject*>{wingman}));
}

// An object that joins the world already flagged as an objective is marked; an ordinary one is not.
TEST_F(MarkedObjects, ObjectivesJoiningTheWorldAreMarked)
{
    WorldFactory* world = game.getWorld();
    auto* objective =
        new Ship(world, "convoy", "Convoy", nullptr, false, Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -500), 0u);
    objective->setObjectiveType(0);
    world->insertObject(objective);
    GameStateLink& link = game;
    link.onObjectAdded(world, objective);
    link.onObjectAdded(world, addShip("trader", "Trader", false, Ogre::Vector3(0, 0, 500), &own));
    EXPECT_EQ(marked(controller), (std::vector<PhysicalObject*>{objective}));
}

// Objectives already in the world when ship mode begins are marked like those that join later.
TEST_F(MarkedObjects, ObjectivesPresentWhenTheControllerIsMadeAreMarked)
{
    nearPirate->setObjectiveType(0);
    wingman->setObjectiveType(26);
    game.deleteShipController();
    game.ensureShipController(true);
    controller = game.getShipController();
    EXPECT_EQ(marked(controller), (std::vector<PhysicalObject*>{nearPirate, wingman}));
}

} // namespace
