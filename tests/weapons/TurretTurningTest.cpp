// Turning a turret without a pitch joint: the yaw limit that refuses a whole step, the dead bands of the kinds
// and of manual control, the base-turn setting that keeps it still, the idle turn back to its rest orientation,
// and the saved target that never names a missile.

#include "data/Turret_LibraryObject.h"
#include "support/CombatWorld.h"
#include "weapons/InstantTurret.h"
#include "weapons/ProjectileTurret.h"

#include <OgreSceneNode.h>

#include <cmath>
#include <sstream>

namespace {

constexpr float turningFrame = 1.0f / 60;

// A point 1000 units from the origin, the given degrees to the left of straight ahead (-Z).
Ogre::Vector3 pointAtYaw(float degrees)
{
    const Ogre::Radian angle = Ogre::Degree(degrees);
    return Ogre::Vector3(-Ogre::Math::Sin(angle), 0, -Ogre::Math::Cos(angle)) * 1000;
}

// Any object of the kind, standing still.
class Mark : public PhysicalObject
{
public:
    Mark(WorldFactory* world, const std::string& name, ObjectType kind, const Ogre::Vector3& position)
        : PhysicalObject(world, name, name, kind, combat::engine().library->getShip(hashString("hornet")), position,
                         Ogre::Quaternion::IDENTITY)
    {}
};

class TurretTurningTest : public CombatWorld
{
protected:
    TurretTurningTest()
        : gunDefinition(*library().getTurret(hashString("pulseTurret01"))),
          lanceDefinition(*library().getTurret(hashString("lanceTurret01")))
    {
        for (Turret_LibraryObject* definition : {&gunDefinition, &lanceDefinition}) {
            definition->meshName.clear(); // no model, so no pitch joint: the turret only yaws
            definition->bNoTargetAimNodeOffset = true;
            definition->dMoveSpeed = 60; // one degree a frame: a small error is closed in one step
        }
        mount.weaponFire = 1; // primary: it follows the target it is given
    }

    template <class Kind = ProjectileTurret>
    std::unique_ptr<Kind> turret(Turret_LibraryObject& definition)
    {
        return std::make_unique<Kind>(world.get(), owner, "T" + std::to_string(count++), mount, &definition);
    }

    Mark* mark(const Ogre::Vector3& position, ObjectType kind = ObjectType::Ship)
    {
        marks.push_back(std::make_unique<Mark>(world.get(), "mark" + std::to_string(marks.size()), kind, position));
        return marks.back().get();
    }

    static void follow(Turret& turret, PhysicalObject* target, int frames)
    {
        turret.setTarget(target, true);
        for (int i = 0; i < frames; ++i)
            turret.update(turningFrame, Ogre::Vector3::ZERO);
    }

    Turret_LibraryObject gunDefinition;
    Turret_LibraryObject lanceDefinition;
    TurretMount mount;
    Ship* owner = addShip("hornet", "Owner", "player");
    std::vector<std::unique_ptr<Mark>> marks;
    int count = 0;
};

struct LimitCase
{
    float yawPermitted; // the mount's
    int baseTurnDirection;
    float targetYaw;
    float settledYaw;
};

// Steps of 7 degrees a frame: with a limit of 90 the turret stops at 84, since a step to 91 is refused whole.
const LimitCase limitCases[] = {
    {0, 0, -150, -150},
    {90, 0, -150, -84},
    {90, 0, 150, 84},
    {0, 1, 60, 0},
};

TEST_F(TurretTurningTest, TheYawLimitRefusesAWholeStepAndABaseTurnKeepsTheTurretStill)
{
    gunDefinition.dMoveSpeed = 420;
    for (const LimitCase& c : limitCases) {
        SCOPED_TRACE(std::to_string(c.yawPermitted) + " " + std::to_string(c.targetYaw));
        mount.yawPermitted = c.yawPermitted;
        gunDefinition.baseTurnDirection = c.baseTurnDirection;
        auto gun = turret(gunDefinition);
        follow(*gun, mark(pointAtYaw(c.targetYaw)), 120);
        EXPECT_NEAR(gun->getOwnYawDegrees(), c.settledYaw, 1.0f);
        EXPECT_EQ(gun->isAtTurnLimit(), c.settledYaw != c.targetYaw && c.baseTurnDirection == 0);
    }
}

struct DeadBandCase
{
    bool instant;
    bool manual;
    float targetYaw;
    float settledYaw;
};

// A gun turret lets an error of up to 1 degree be, a lance or beam turret 0.25, a turret under manual control 0.01.
const DeadBandCase deadBandCases[] = {
    {false, false, 0.5f, 0},  {true, false, 0.5f, 0.5f},   {true, false, 0.2f, 0},
    {true, true, 0.2f, 0.2f}, {false, true, 0.05f, 0.05f},
};

TEST_F(TurretTurningTest, EachKindSettlesWithinItsDeadBand)
{
    for (const DeadBandCase& c : deadBandCases) {
        SCOPED_TRACE(std::to_string(c.instant) + std::to_string(c.manual) + " " + std::to_string(c.targetYaw));
        std::unique_ptr<Turret> made;
        if (c.instant)
            made = turret<InstantTurret>(lanceDefinition);
        else
            made = turret(gunDefinition);
        made->setManualControl(c.manual);
        follow(*made, mark(pointAtYaw(c.targetYaw)), 30);
        EXPECT_NEAR(made->getOwnYawDegrees(), c.settledYaw, 1e-3f);
    }
}

TEST_F(TurretTurningTest, AnIdleTurretTurnsBackToItsRestAndThenStaysThere)
{
    mount.yaw = 40;
    auto gun = turret(gunDefinition);
    const Ogre::Quaternion rest(Ogre::Degree(40), Ogre::Vector3::UNIT_Y);
    EXPECT_TRUE(gun->getYawNode()->getOrientation().equals(rest, Ogre::Degree(1e-3f))) << "built at rest";
    follow(*gun, mark(pointAtYaw(-30)), 120);
    EXPECT_NEAR(gun->getOwnYawDegrees(), -30, 1.0f);

    gun->clearTarget();
    for (int i = 0; i < 150 && !gun->isResting(); ++i)
        gun->update(turningFrame, Ogre::Vector3::ZERO);
    ASSERT_TRUE(gun->isResting());
    EXPECT_TRUE(gun->getYawNode()->getOrientation().equals(rest, Ogre::Degree(1e-3f)));
    gun->getYawNode()->yaw(Ogre::Degree(5));
    gun->update(turningFrame, Ogre::Vector3::ZERO);
    EXPECT_NEAR(gun->getOwnYawDegrees(), 45, 1e-3f) << "a resting turret no longer turns";
}

TEST_F(TurretTurningTest, TheSaveNamesALockedTargetButNeverAMissile)
{
    auto gun = turret(gunDefinition);
    const auto saved = [&gun] {
        std::ostringstream stream;
        gun->save(stream, 1);
        return stream.str();
    };
    gun->setTarget(mark(pointAtYaw(10), ObjectType::Missile), true);
    ASSERT_TRUE(gun->isLocked());
    EXPECT_EQ(saved().find("<target "), std::string::npos) << saved();
    EXPECT_EQ(saved().find("bDirectCommand"), std::string::npos);

    gun->setTarget(mark(pointAtYaw(10)), true);
    EXPECT_NE(saved().find("<target attr1=\"mark1\"/>"), std::string::npos) << saved();
    EXPECT_NE(saved().find("bDirectCommand"), std::string::npos);
}

} // namespace
