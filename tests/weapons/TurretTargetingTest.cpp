// An offensive turret chooses its target by its definition's priority list: the first listed class with a hostile
// ship within reach, whatever lies nearer.

#include "data/Turret_LibraryObject.h"
#include "stations/Station.h"
#include "support/CombatWorld.h"
#include "weapons/ProjectileTurret.h"

namespace {

constexpr float scanFrame = 1.0f / 60;

class TurretTargetingTest : public CombatWorld
{
protected:
    TurretTargetingTest() : definition(*library().getTurret(hashString("pulseTurret01")))
    {
        mount.weaponFire = 0; // auto: the turret finds its own targets
        mount.turretRole = 3; // offense: by the priority list
    }

    // The target the turret holds after a second and a half of scanning.
    PhysicalObject* chosen(const TargetPriorityList& priorities)
    {
        definition.targetPriorityList = priorities;
        ProjectileTurret turret(world.get(), owner, "T" + std::to_string(turrets++), mount, &definition);
        for (int i = 0; i < 90; ++i)
            turret.update(scanFrame, Ogre::Vector3::ZERO);
        return turret.getTarget();
    }

    Turret_LibraryObject definition;
    TurretMount mount;
    Ship* owner = addShip("bastion01", "Owner", "player");
    int turrets = 0;
};

TEST_F(TurretTargetingTest, TheFirstListedClassWithAShipInReachIsChosen)
{
    // pulseTurret01 reaches 910; the offensive scan looks 1.2 times as far.
    Ship* fighter = addShip("hornet", "Fighter", "pirates", Ogre::Vector3(0, 0, -300));
    Ship* corvette = addShip("warden01", "Corvette", "pirates", Ogre::Vector3(0, 0, -700));
    addShip("lancer01", "Far gunship", "pirates", Ogre::Vector3(0, 0, -1200));
    addShip("hornet", "Friend", "player", Ogre::Vector3(0, 0, -100));
    const struct
    {
        const char* label;
        TargetPriorityList priorities;
        PhysicalObject* expected;
    } cases[] = {
        {"corvettes first", {4, 2}, corvette},
        {"fighters first", {2, 4}, fighter},
        {"a class with none present is passed over", {8, 4}, corvette},
        {"only out of reach", {3}, nullptr},
        {"no listed class present", {12}, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chosen(c.priorities), c.expected) << c.label;
}

} // namespace

TEST_F(TurretTargetingTest, AHostileRaceTrackIsNeverATargetUnlikeAnyOtherStation)
{
    ProjectileTurret turret(world.get(), owner, "T", mount, &definition);
    auto station = [this](const char* id, const char* name) {
        return world->getFactories().createStation(nullptr, name, name, true, hashString(id),
                                                   Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -150),
                                                   hashString("pirates"));
    };
    Station* track = station("raceTrack01", "track");
    Station* comms = station("commsPlatform01", "comms");
    ASSERT_NE(track, nullptr);
    ASSERT_NE(comms, nullptr);
    EXPECT_FALSE(turret.acceptTarget(track));
    EXPECT_TRUE(turret.acceptTarget(comms));
}
