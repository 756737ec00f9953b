// A sector with an asteroid base of the shipped kind and a loose ore rock near it: the base's bay sends out an
// ore drone, which rams the rock into its ore dock and heads home to dock; docked, the base gains the rock's ore
// and the bay counts the drone back in. Contacts are made by hand once two objects are close enough to touch,
// and the base's docking volume is stood in for by handing the drone over.

#include "AITestSupport.h"
#include "framework/Hash.h"
#include "objects/Asteroid.h"
#include "objects/Dock.h"
#include "stations/AsteroidBase.h"
#include "stations/Hangar.h"
#include "support/ScopedDefinition.h"

#include <functional>

namespace {

class BaseOreDroneTest : public AIWorld
{
protected:
    BaseOreDroneTest() : droneDefinition(shipDefinition("oreDrone01"))
    {
        combat::boxMesh("asteroidOre.mesh", Ogre::Vector3(4, 4, 4));
        // The drone takes the rock into an ore dock.
        DockRecord oreDock;
        oreDock.dockType = static_cast<int>(DockType::Ore);
        oreDock.objectIDs = {hashString("asteroidOre01")};
        droneDefinition->docks = {oreDock};
        base = world->getFactories().createAsteroidBase("Home", "Home", hashString("asteroidBase01"),
                                                        Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, true,
                                                        hashString("pirates"));
    }
    bool runUntil(
        const std::function<bool()>& done, int maxFrames, const std::function<void()>& contacts = [] {})
    {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            frames(1);
            contacts();
        }
        return done();
    }
    static bool touching(const PhysicalObject* a, const PhysicalObject* b)
    {
        return a->getPosition().distance(b->getPosition()) < a->getMaxExtent() + b->getMaxExtent() + 2;
    }

    ScopedDefinition<Ship_LibraryObject> droneDefinition;
    AsteroidBase* base = nullptr;
};

} // namespace

TEST_F(BaseOreDroneTest, ABasesOreDroneMinesALooseRockAndDocksWithItsOre)
{
    Hangar* bay = base->getHangar();
    ASSERT_NE(bay, nullptr) << "the shipped base has a drone bay";
    const int dronesHome = bay->getOreDroneDockedCount();
    Asteroid* rock = world->getFactories().addAsteroid("Nugget", "Nugget", hashString("asteroidOre01"),
                                                       Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 700), false);
    const int value = rock->getOreValue();
    ASSERT_GT(value, 0);

    const bool launched = runUntil([&] { return !bay->getLaunchedOreDrones().empty(); }, 60 * 30);
    ASSERT_TRUE(launched);
    Ship* drone = bay->getLaunchedOreDrones().front();
    EXPECT_EQ(drone->getParentObject(), base);
    drone->getAIManager()->setMotion(std::make_unique<KinematicMotion>(drone));

    ASSERT_TRUE(runUntil([&] { return drone->getAIManager()->hasOrder(rock, AINodeType::CollideWithObject); }, 600))
        << "the drone goes for the rock";
    ASSERT_TRUE(runUntil([&] { return drone->isCarryingOre(); }, 60 * 60,
                         [&] {
                             if (touching(drone, rock))
                                 drone->onCollision(rock);
                         }));

    ASSERT_TRUE(runUntil([&] { return drone->getAIManager()->hasOrder(base, AINodeType::DockWithObject); }, 600))
        << "a loaded drone heads home";
    // The base's docking volume hands the arriving drone over.
    const int oreBefore = base->getBase().getResource(Base::Ore);
    base->undock(drone);

    EXPECT_EQ(base->getBase().getResource(Base::Ore), oreBefore + value);
    EXPECT_EQ(bay->getOreDroneDockedCount(), dronesHome);
    EXPECT_TRUE(drone->isFinished());
}
