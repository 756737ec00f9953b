#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/CollisionObject.h"
#include "objects/Debris.h"
#include "objects/Gate.h"
#include "objects/OtherPhysicalObject.h"
#include "objects/PhysicalAttachment.h"
#include "objects/Planet.h"
#include "objects/Sun.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Base.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"
#include "world/HeadlessScene.h"
#include "world/WorldDoubles.h"
#include "world/physics/SpacePhysics.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

using Log = std::vector<std::string>;

// Any object kind with its contact-facing calls written to a shared log.
template <class Kind>
class Recorder : public Kind
{
public:
    template <class... Args>
    Recorder(Log& log, Args&&... args) : Kind(std::forward<Args>(args)...), log(log)
    {}
    void onCollision(PhysicalObject* other) override
    {
        log.push_back(this->getName() + " notified of " + other->getName());
    }
    void onImpact(float impulse) override
    {
        Kind::onImpact(impulse);
        log.push_back(this->getName() + " impact");
    }
    void takeDamage(float amount, bool antiCapital, PhysicalObject* attacker, const Ogre::Vector3&,
                    const Ogre::Quaternion&, PhysicalObject*, int type) override
    {
        std::ostringstream line;
        line << this->getName() << " takes " << amount << " type " << type << (antiCapital ? " anti" : "")
             << (attacker ? " by " + attacker->getName() : "");
        log.push_back(line.str());
    }
    void onDestroyed() override
    {
        Kind::onDestroyed();
        log.push_back(this->getName() + " destroyed");
    }

private:
    Log& log;
};

class RecordingVolume : public CollisionObject
{
public:
    using CollisionObject::CollisionObject;
    PhysicalObject* solid = nullptr;
    Ogre::Vector3 onSolid, onVolume;
    void onContact(PhysicalObject* s, const Ogre::Vector3& a, const Ogre::Vector3& b) override
    {
        solid = s;
        onSolid = a;
        onVolume = b;
    }
};

class ContactRulesTest : public ::testing::Test
{
protected:
    WorldFixtureParts parts;
    WorldFactory* world() { return parts.world.get(); }
    Log log;
    Base base{"platform base"};
    std::unique_ptr<Station_LibraryObject> platform = makeRecord<Station_LibraryObject>("");
    std::unique_ptr<Station_LibraryObject> defense = makeRecord<Station_LibraryObject>("");
    std::unique_ptr<Asteroid_LibraryObject> rock = makeRecord<Asteroid_LibraryObject>("");
    std::unique_ptr<Asteroid_LibraryObject> ore = makeRecord<Asteroid_LibraryObject>("");
    std::unique_ptr<Missile_LibraryObject> missileDefinition = makeRecord<Missile_LibraryObject>("");
    std::unique_ptr<Mine_LibraryObject> mineDefinition = makeRecord<Mine_LibraryObject>("");

    void SetUp() override
    {
        defense->stationClass = 1;
        ore->asteroidType = 1;
        missileDefinition->damage.damage = 7;
        missileDefinition->damage.heatTimer = 0.5f;
        missileDefinition->bAntiCapital = true;
        mineDefinition->damage.damage = 9;
    }

    // An object of that kind named after it.
    std::unique_ptr<PhysicalObject> make(int kind, const std::string& name)
    {
        const Ogre::Quaternion q = Ogre::Quaternion::IDENTITY;
        const Ogre::Vector3 p = Ogre::Vector3::ZERO;
        WorldFactory* w = world();
        switch (kind) {
        case ObjectSun:
            return std::make_unique<Recorder<Sun>>(log, w, name, name, nullptr, p);
        case ObjectPlanet:
            return std::make_unique<Recorder<Planet>>(log, w, name, name, nullptr, q, p, 0u);
        case ObjectStation:
            return std::make_unique<Recorder<Station>>(log, w, name, name, &base, platform.get(), true, q, p, 0u);
        case ObjectGate:
            return std::make_unique<Recorder<Gate>>(log, w, name, name, 0u, p, q, nullptr);
        case ObjectAsteroidBase:
            return std::make_unique<Recorder<AsteroidBase>>(log, w, name, name, nullptr, q, p, true, 0u);
        case ObjectShip:
            return std::make_unique<Recorder<Ship>>(log, w, name, name, nullptr, false, q, p, 0u);
        case ObjectOther:
            return std::make_unique<Recorder<OtherPhysicalObject>>(log, w, name, name, q, p, nullptr, 0u);
        case ObjectCargoPod:
            return std::make_unique<Recorder<CargoPod>>(log, w, name, name, q, p, nullptr, 0u);
        case ObjectAsteroid:
            return std::make_unique<Recorder<Asteroid>>(log, w, name, name, q, p, rock.get());
        case ObjectMissile:
            return std::make_unique<Recorder<Missile>>(log, w, name, missileDefinition.get());
        case ObjectMine: {
            auto mine = std::make_unique<Recorder<Mine>>(log, w, name, mineDefinition.get());
            mine->setArmed(true);
            return mine;
        }
        case ObjectDebris:
            return std::make_unique<Recorder<Debris>>(log, w, name, q, p, nullptr, 0u);
        case ObjectAttachment:
            return std::make_unique<Recorder<PhysicalAttachment>>(log, w, name, name, nullptr, q, p, nullptr, 0u);
        default:
            return std::make_unique<Recorder<PhysicalObject>>(log, w, name, name, kind, nullptr, p, q);
        }
    }

    // Runs one contact of A and B with an applied impulse of 10 and returns what happened, impacts left out,
    // health losses added at the end.
    Log contact(PhysicalObject* a, PhysicalObject* b)
    {
        log.clear();
        const float healthA = a->getHealth();
        const float healthB = b->getHealth();
        btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), btVector3(1, 0, 0), -0.1f);
        point.m_appliedImpulse = 10;
        world()->getPhysics()->dispatchContact(a, b, point, nullptr);
        Log events;
        for (const std::string& line : log)
            if (line.find(" impact") == std::string::npos)
                events.push_back(line);
        for (PhysicalObject* o : {a, b})
            if (o->getHealth() != (o == a ? healthA : healthB)) {
                std::ostringstream line;
                line << o->getName() << " loses " << (o == a ? healthA : healthB) - o->getHealth();
                events.push_back(line.str());
            }
        return events;
    }

    Log contactOfKinds(int kindA, int kindB)
    {
        auto a = make(kindA, "A");
        auto b = make(kindB, "B");
        a->setHealth(5000);
        b->setHealth(5000);
        return contact(a.get(), b.get());
    }
};

// Every pair of kinds, A first in Bullet's order. The rows are the listed consequences; every pair that is
// not listed does nothing beyond the two impulses.
TEST_F(ContactRulesTest, EveryPairOfKindsHasItsListedConsequenceAndNoOther)
{
    const Log notifyA = {"A notified of B"};
    const Log notifyB = {"B notified of A"};
    const Log missileAOnB = {"A destroyed", "B takes 7 type 2 anti"};
    const Log missileBOnA = {"B destroyed", "A takes 7 type 2 anti"};
    const Log mineAOnB = {"B takes 9 type 11", "A destroyed"};
    const Log mineBOnA = {"A takes 9 type 11", "B destroyed"};
    const std::map<std::pair<int, int>, Log> listed = {
        {{ObjectSun, ObjectShip}, {"B loses 1000"}},
        {{ObjectSun, ObjectCargoPod}, {"B loses 1000"}},
        {{ObjectSun, ObjectMissile}, {"B destroyed"}},
        {{ObjectStation, ObjectShip}, notifyB},
        {{ObjectStation, ObjectAsteroid}, {"A notified of B", "A loses 5", "B loses 5"}},
        {{ObjectStation, ObjectMissile}, missileBOnA},
        {{ObjectGate, ObjectShip}, notifyB},
        {{ObjectGate, ObjectMissile}, missileBOnA},
        {{ObjectAsteroidBase, ObjectShip}, notifyB},
        {{ObjectAsteroidBase, ObjectAsteroid}, notifyA},
        {{ObjectAsteroidBase, ObjectMissile}, missileBOnA},
        {{ObjectShip, ObjectSun}, {"A loses 3000"}},
        {{ObjectShip, ObjectStation}, notifyA},
        {{ObjectShip, ObjectGate}, notifyA},
        {{ObjectShip, ObjectAsteroidBase}, notifyA},
        {{ObjectShip, ObjectShip}, {"A notified of B", "B notified of A"}},
        {{ObjectShip, ObjectOther}, notifyA},
        {{ObjectShip, ObjectCargoPod}, notifyA},
        {{ObjectShip, ObjectAsteroid}, notifyA},
        {{ObjectShip, ObjectMissile}, missileBOnA},
        {{ObjectShip, ObjectMine}, mineBOnA},
        {{ObjectShip, ObjectSunKeep}, notifyA},
        {{ObjectShip, ObjectDebris}, notifyA},
        {{ObjectShip, ObjectTurretBody}, notifyA},
        {{ObjectShip, ObjectAttachment}, notifyA},
        {{ObjectOther, ObjectShip}, notifyB},
        {{ObjectOther, ObjectMissile}, missileBOnA},
        {{ObjectSunKeep, ObjectShip}, notifyB},
        {{ObjectSunKeep, ObjectMissile}, missileBOnA},
        {{ObjectCargoPod, ObjectSun}, {"A loses 1000"}},
        {{ObjectCargoPod, ObjectShip}, notifyB},
        {{ObjectCargoPod, ObjectMissile}, missileBOnA},
        {{ObjectCargoPod, ObjectMine}, mineBOnA},
        {{ObjectAsteroid, ObjectStation}, {"B notified of A", "A loses 5", "B loses 5"}},
        {{ObjectAsteroid, ObjectAsteroidBase}, notifyB},
        {{ObjectAsteroid, ObjectShip}, notifyB},
        {{ObjectAsteroid, ObjectMissile}, missileBOnA},
        {{ObjectMissile, ObjectSun}, missileAOnB},
        {{ObjectMissile, ObjectPlanet}, missileAOnB},
        {{ObjectMissile, ObjectStation}, missileAOnB},
        {{ObjectMissile, ObjectGate}, missileAOnB},
        {{ObjectMissile, ObjectAsteroidBase}, missileAOnB},
        {{ObjectMissile, ObjectShip}, missileAOnB},
        {{ObjectMissile, ObjectOther}, missileAOnB},
        {{ObjectMissile, ObjectCargoPod}, missileAOnB},
        {{ObjectMissile, ObjectAsteroid}, missileAOnB},
        {{ObjectMissile, ObjectMine}, missileAOnB},
        {{ObjectMissile, ObjectSunKeep}, missileAOnB},
        {{ObjectMissile, ObjectDebris}, missileAOnB},
        {{ObjectMissile, ObjectTurretBody}, missileAOnB},
        {{ObjectMissile, ObjectAttachment}, missileAOnB},
        {{ObjectMine, ObjectShip}, mineAOnB},
        {{ObjectMine, ObjectCargoPod}, mineAOnB},
        {{ObjectDebris, ObjectStation}, notifyB},
        {{ObjectDebris, ObjectShip}, notifyB},
        {{ObjectDebris, ObjectMissile}, missileBOnA},
        {{ObjectAttachment, ObjectStation}, notifyB},
        {{ObjectAttachment, ObjectShip}, notifyB},
        {{ObjectAttachment, ObjectMissile}, missileBOnA},
        {{ObjectAttachment, ObjectMine}, mineBOnA},
    };
    for (int a = ObjectSun; a <= ObjectAttachment; ++a)
        for (int b = ObjectSun; b <= ObjectAttachment; ++b) {
            const auto row = listed.find({a, b});
            const Log expected = row == listed.end() ? Log{} : row->second;
            EXPECT_EQ(contactOfKinds(a, b), expected) << "kinds " << a << " and " << b;
        }
}

TEST_F(ContactRulesTest, BothSolidsHearTheSameImpulseAndVolumesHearThePoints)
{
    auto a = make(ObjectTurretBody, "A");
    auto b = make(ObjectShip, "B");
    contact(a.get(), b.get());
    EXPECT_EQ(log, (Log{"A impact", "B impact"}));
    EXPECT_FLOAT_EQ(b->getLastImpactImpulse(), 10);

    RecordingVolume zone(world(), nullptr, CollisionObject::Zone);
    btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), btVector3(1, 0, 0), -0.1f);
    point.m_positionWorldOnA = btVector3(1, 0, 0);
    point.m_positionWorldOnB = btVector3(2, 0, 0);
    log.clear();
    world()->getPhysics()->dispatchContact(&zone, b.get(), point, nullptr);
    EXPECT_EQ(zone.solid, b.get());
    EXPECT_EQ(zone.onSolid, Ogre::Vector3(2, 0, 0));
    EXPECT_EQ(zone.onVolume, Ogre::Vector3(1, 0, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactRulesTest, MissilesAndMinesNeverHarmTheirOwnSide)
{
    auto ship = make(ObjectShip, "ship");
    auto missile = std::make_unique<Recorder<Missile>>(log, world(), "missile", missileDefinition.get());
    missile->launch(ship.get(), nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr, Ogre::Vector3::ZERO);
    EXPECT_TRUE(contact(ship.get(), missile.get()).empty());

    auto mine = std::make_unique<Recorder<Mine>>(log, world(), "mine", mineDefinition.get());
    mine->place(ship.get(), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 10);
    mine->setArmed(true);
    EXPECT_TRUE(contact(ship.get(), mine.get()).empty());

    auto stranger = make(ObjectShip, "stranger");
    auto unarmed = std::make_unique<Recorder<Mine>>(log, world(), "unarmed", mineDefinition.get());
    EXPECT_TRUE(contact(stranger.get(), unarmed.get()).empty());
}

TEST_F(ContactRulesTest, MinesDestroySmallShipsOutrightUnlessProtected)
{
    mineDefinition->damage.instantKillShipClass = 4;
    auto fighterDefinition = makeRecord<Ship_LibraryObject>("");
    fighterDefinition->shipClass = 2;
    fighterDefinition->health = 30;
    auto frigateDefinition = makeRecord<Ship_LibraryObject>("");
    frigateDefinition->shipClass = 8;
    const Ogre::Quaternion q = Ogre::Quaternion::IDENTITY;
    Recorder<Ship> fighter(log, world(), "fighter", "fighter", fighterDefinition.get(), false, q, Ogre::Vector3::ZERO,
                           0u);
    Recorder<Ship> frigate(log, world(), "frigate", "frigate", frigateDefinition.get(), false, q, Ogre::Vector3::ZERO,
                           0u);
    Recorder<Ship> guarded(log, world(), "guarded", "guarded", fighterDefinition.get(), false, q, Ogre::Vector3::ZERO,
                           0u);
    guarded.setProtected(true);
    auto mine = [&] {
        auto made = std::make_unique<Recorder<Mine>>(log, world(), "mine", mineDefinition.get());
        made->setArmed(true);
        return made;
    };

    EXPECT_EQ(contact(&fighter, mine().get()),
              (Log{"fighter takes 9 type 11", "fighter takes 300 type 11", "mine destroyed"}));
    EXPECT_EQ(contact(&frigate, mine().get()), (Log{"frigate takes 9 type 11", "mine destroyed"}));
    EXPECT_EQ(contact(&guarded, mine().get()), (Log{"guarded takes 9 type 11", "mine destroyed"}));
}

TEST_F(ContactRulesTest, CargoReachesOnlyATransferPlatformsBaseAndOnlyOnce)
{
    auto orePod = makeRecord<CargoPod_LibraryObject>("");
    orePod->cargoBay.cargoBayType = Base::Ore;
    orePod->cargoBay.maxAmount = 100;
    auto pod = std::make_unique<CargoPod>(world(), "pod", "pod", Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO,
                                          orePod.get(), 0u);
    int ore = 40;
    pod->addCargo(Base::Ore, ore, 1);
    Station guard(world(), "guard", "guard", &base, defense.get(), true, Ogre::Quaternion::IDENTITY,
                  Ogre::Vector3::ZERO, 0u);
    contact(pod.get(), &guard);
    EXPECT_EQ(pod->getCargoBay().getAmount(), 40);

    Station transfer(world(), "transfer", "transfer", &base, platform.get(), true, Ogre::Quaternion::IDENTITY,
                     Ogre::Vector3::ZERO, 0u);
    contact(&transfer, pod.get());
    contact(pod.get(), &transfer);
    EXPECT_EQ(pod->getCargoBay().getAmount(), 0);
    EXPECT_EQ(base.getResource(Base::Ore), 40);
}

TEST_F(ContactRulesTest, AsteroidStrikesHurtStationAndRockButNeverOre)
{
    auto station = make(ObjectStation, "station");
    station->setHealth(100);
    auto asteroid = make(ObjectAsteroid, "rock");
    asteroid->setHealth(100);
    EXPECT_EQ(contact(asteroid.get(), station.get()),
              (Log{"station notified of rock", "rock loses 5", "station loses 5"}));

    Asteroid oreRock(world(), "ore", "ore", Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, ore.get());
    oreRock.setHealth(100);
    EXPECT_EQ(contact(station.get(), &oreRock), (Log{"station notified of ore"}));

    auto base = make(ObjectAsteroidBase, "base");
    base->setHealth(100);
    EXPECT_EQ(contact(base.get(), asteroid.get()), (Log{"base notified of rock"}));
}

} // namespace
