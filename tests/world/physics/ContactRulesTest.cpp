/*
 * Feeds hand-made contacts straight to the physics dispatcher and compares what the two objects
 * were told with a list of expected lines. Objects are wrapped so that their contact-facing calls
 * write to the fixture's shared log, and contact() adds any health lost, measured from outside. A
 * large table covers the ordered pairs of object kinds, and smaller tests then cover impulses,
 * trigger volumes, ownership, instant kills, cargo delivery and asteroid strikes. No simulation
 * step runs, so each outcome comes from a single dispatch.
 */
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
#include "stations/TransferPlatform.h"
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
    // Kind is built first from the forwarded arguments, so calls made inside its constructor do
    // not reach these overrides. The log is held by reference and must outlive the object.
    template <class... Args>
    Recorder(Log& log, Args&&... args) : Kind(std::forward<Args>(args)...), log(log)
    {}
    // Kind's own reaction is left out on purpose of the record: only the fact of the notification
    // is kept, so no follow-up effects mix into the log.
    void onCollision(PhysicalObject* other) override
    {
        log.push_back(this->getName() + " notified of " + other->getName());
    }
    // Kind runs first, so state such as the last impact impulse is still updated and can be
    // checked.
    void onImpact(float impulse) override
    {
        Kind::onImpact(impulse);
        log.push_back(this->getName() + " impact");
    }
    // Does not pass the damage on, so health stays as it was. Any loss that contact() reports
    // therefore came by a route other than this call. A missile hit of 7 reads "B takes 7 type 2
    // anti", and the attacker is named only when there is one.
    void takeDamage(float amount, bool antiCapital, PhysicalObject* attacker, const Ogre::Vector3&,
                    const Ogre::Quaternion&, PhysicalObject*, WeaponType type) override
    {
        std::ostringstream line;
        line << this->getName() << " takes " << amount << " type " << weaponTypeCode(type)
             << (antiCapital ? " anti" : "") << (attacker ? " by " + attacker->getName() : "");
        log.push_back(line.str());
    }
    // The name is read after Kind's handling, so the object must still exist once that returns.
    void onDestroyed() override
    {
        Kind::onDestroyed();
        log.push_back(this->getName() + " destroyed");
    }

private:
    Log& log;
};

// Stands in for a trigger volume and keeps the arguments of the last contact, so a test can see
// which point was given as the solid's and which as the volume's.
class RecordingVolume : public CollisionObject
{
public:
    using CollisionObject::CollisionObject;
    // Stays null until a contact arrives, which tells a missed call from a delivered one.
    PhysicalObject* solid = nullptr;
    Ogre::Vector3 onSolid, onVolume;
    void onContact(PhysicalObject* s, const Ogre::Vector3& a, const Ogre::Vector3& b) override
    {
        solid = s;
        onSolid = a;
        onVolume = b;
    }
};

// Holds the world, the log and the definitions that test objects point to. Objects made in a test
// body are locals, so they are gone before these members are destroyed.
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
        // Sets this definition apart from the platform one, which keeps its class; the cargo test
        // relies on the difference between the two.
        defense->stationClass = 1;
        ore->asteroidType = 1;
        // Missiles deal 7 and mines 9, so a logged amount tells which weapon caused it.
        missileDefinition->damage.damage = 7;
        missileDefinition->damage.heatTimer = 0.5f;
        missileDefinition->bAntiCapital = true;
        mineDefinition->damage.damage = 9;
    }

    // An object of that kind named after it.
    std::unique_ptr<PhysicalObject> make(ObjectType kind, const std::string& name)
    {
        const Ogre::Quaternion q = Ogre::Quaternion::IDENTITY;
        const Ogre::Vector3 p = Ogre::Vector3::ZERO;
        WorldFactory* w = world();
        // Each case builds the real class, because the dispatcher's effects may call into it.
        // Pointers to definitions are null where the tests need none.
        switch (kind) {
        case ObjectType::Sun:
            return std::make_unique<Recorder<Sun>>(log, w, name, name, nullptr, p);
        case ObjectType::Planet:
            return std::make_unique<Recorder<Planet>>(log, w, name, name, nullptr, q, p, 0u);
        case ObjectType::Station:
            return std::make_unique<Recorder<Station>>(log, w, name, name, &base, platform.get(), true, q, p, 0u);
        case ObjectType::Gate:
            return std::make_unique<Recorder<Gate>>(log, w, name, name, 0u, p, q, nullptr);
        case ObjectType::AsteroidBase:
            return std::make_unique<Recorder<AsteroidBase>>(log, w, name, name, nullptr, q, p, true, 0u);
        case ObjectType::Ship:
            return std::make_unique<Recorder<Ship>>(log, w, name, name, nullptr, false, q, p, 0u);
        case ObjectType::Other:
            return std::make_unique<Recorder<OtherPhysicalObject>>(log, w, name, name, q, p, nullptr, 0u);
        case ObjectType::CargoPod:
            return std::make_unique<Recorder<CargoPod>>(log, w, name, name, q, p, nullptr, 0u);
        case ObjectType::Asteroid:
            return std::make_unique<Recorder<Asteroid>>(log, w, name, name, q, p, rock.get());
        case ObjectType::Missile:
            return std::make_unique<Recorder<Missile>>(log, w, name, missileDefinition.get());
        case ObjectType::Mine: {
            auto mine = std::make_unique<Recorder<Mine>>(log, w, name, mineDefinition.get());
            // An unarmed mine does nothing on contact, so without this the mine rows of the table
            // would come out empty.
            mine->setArmed(true);
            return mine;
        }
        case ObjectType::Debris:
            return std::make_unique<Recorder<Debris>>(log, w, name, q, p, nullptr, 0u);
        case ObjectType::PhysicalAttachment:
            return std::make_unique<Recorder<PhysicalAttachment>>(log, w, name, name, nullptr, q, p, nullptr, 0u);
        default:
            // Kinds without a case here, such as SunKeep and TurretPhysical, become plain physical
            // objects that merely carry the kind.
            return std::make_unique<Recorder<PhysicalObject>>(log, w, name, name, kind, nullptr, p, q);
        }
    }

    // Runs one contact of A and B with an applied impulse of 10 and returns what happened, impacts left out,
    // health losses added at the end.
    Log contact(PhysicalObject* a, PhysicalObject* b)
    {
        // Drops lines left by construction or by an earlier contact, so the result belongs to this
        // one alone.
        log.clear();
        // Taken before the dispatch, since some consequences change health directly without
        // passing through the logged takeDamage.
        const float healthA = a->getHealth();
        const float healthB = b->getHealth();
        btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), btVector3(1, 0, 0), -0.1f);
        // Normally Bullet's solver fills this in. No solver runs here, so it is set by hand to
        // give the impact calls a known value.
        point.m_appliedImpulse = 10;
        world()->getPhysics()->dispatchContact(a, b, point, nullptr);
        Log events;
        // The filter works on the text " impact", so no test object may have that in its name. The
        // unfiltered lines remain in the log for tests that want them.
        for (const std::string& line : log)
            if (line.find(" impact") == std::string::npos)
                events.push_back(line);
        // Losses come after all logged events and in argument order, A before B, so expected lists
        // must follow that order. Falling from 5000 to 4995 gives "A loses 5"; unchanged health
        // adds no line.
        for (PhysicalObject* o : {a, b})
            if (o->getHealth() != (o == a ? healthA : healthB)) {
                std::ostringstream line;
                line << o->getName() << " loses " << (o == a ? healthA : healthB) - o->getHealth();
                events.push_back(line.str());
            }
        return events;
    }

    Log contactOfKinds(ObjectType kindA, ObjectType kindB)
    {
        auto a = make(kindA, "A");
        auto b = make(kindB, "B");
        // Above the largest loss in the table, 3000, so health does not reach zero, and the same
        // for both whatever their definitions say.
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
    // The order of the lines matters: a missile is destroyed before its damage is dealt, while a
    // mine deals damage first and is destroyed afterwards.
    const Log missileAOnB = {"A destroyed", "B takes 7 type 2 anti"};
    const Log missileBOnA = {"B destroyed", "A takes 7 type 2 anti"};
    const Log mineAOnB = {"B takes 9 type 11", "A destroyed"};
    const Log mineBOnA = {"A takes 9 type 11", "B destroyed"};
    // The key is an ordered pair and the rows are not mirror images. Sun then Ship costs the ship
    // 1000, but Ship then Sun costs it 3000; Debris then Station notifies the station, while the
    // reverse is absent and so expects nothing. A changed rule needs both orders looked at.
    const std::map<std::pair<ObjectType, ObjectType>, Log> listed = {
        {{ObjectType::Sun, ObjectType::Ship}, {"B loses 1000"}},
        {{ObjectType::Sun, ObjectType::CargoPod}, {"B loses 1000"}},
        {{ObjectType::Sun, ObjectType::Missile}, {"B destroyed"}},
        {{ObjectType::Station, ObjectType::Ship}, notifyB},
        {{ObjectType::Station, ObjectType::Asteroid}, {"A notified of B", "A loses 5", "B loses 5"}},
        {{ObjectType::Station, ObjectType::Missile}, missileBOnA},
        {{ObjectType::Gate, ObjectType::Ship}, notifyB},
        {{ObjectType::Gate, ObjectType::Missile}, missileBOnA},
        {{ObjectType::AsteroidBase, ObjectType::Ship}, notifyB},
        {{ObjectType::AsteroidBase, ObjectType::Asteroid}, notifyA},
        {{ObjectType::AsteroidBase, ObjectType::Missile}, missileBOnA},
        {{ObjectType::Ship, ObjectType::Sun}, {"A loses 3000"}},
        {{ObjectType::Ship, ObjectType::Station}, notifyA},
        {{ObjectType::Ship, ObjectType::Gate}, notifyA},
        {{ObjectType::Ship, ObjectType::AsteroidBase}, notifyA},
        {{ObjectType::Ship, ObjectType::Ship}, {"A notified of B", "B notified of A"}},
        {{ObjectType::Ship, ObjectType::Other}, notifyA},
        {{ObjectType::Ship, ObjectType::CargoPod}, notifyA},
        {{ObjectType::Ship, ObjectType::Asteroid}, notifyA},
        {{ObjectType::Ship, ObjectType::Missile}, missileBOnA},
        {{ObjectType::Ship, ObjectType::Mine}, mineBOnA},
        {{ObjectType::Ship, ObjectType::SunKeep}, notifyA},
        {{ObjectType::Ship, ObjectType::Debris}, notifyA},
        {{ObjectType::Ship, ObjectType::TurretPhysical}, notifyA},
        {{ObjectType::Ship, ObjectType::PhysicalAttachment}, notifyA},
        {{ObjectType::Other, ObjectType::Ship}, notifyB},
        {{ObjectType::Other, ObjectType::Missile}, missileBOnA},
        {{ObjectType::SunKeep, ObjectType::Ship}, notifyB},
        {{ObjectType::SunKeep, ObjectType::Missile}, missileBOnA},
        {{ObjectType::CargoPod, ObjectType::Sun}, {"A loses 1000"}},
        {{ObjectType::CargoPod, ObjectType::Ship}, notifyB},
        {{ObjectType::CargoPod, ObjectType::Missile}, missileBOnA},
        {{ObjectType::CargoPod, ObjectType::Mine}, mineBOnA},
        {{ObjectType::Asteroid, ObjectType::Station}, {"B notified of A", "A loses 5", "B loses 5"}},
        {{ObjectType::Asteroid, ObjectType::AsteroidBase}, notifyB},
        {{ObjectType::Asteroid, ObjectType::Ship}, notifyB},
        {{ObjectType::Asteroid, ObjectType::Missile}, missileBOnA},
        {{ObjectType::Missile, ObjectType::Sun}, missileAOnB},
        {{ObjectType::Missile, ObjectType::Planet}, missileAOnB},
        {{ObjectType::Missile, ObjectType::Station}, missileAOnB},
        {{ObjectType::Missile, ObjectType::Gate}, missileAOnB},
        {{ObjectType::Missile, ObjectType::AsteroidBase}, missileAOnB},
        {{ObjectType::Missile, ObjectType::Ship}, missileAOnB},
        {{ObjectType::Missile, ObjectType::Other}, missileAOnB},
        {{ObjectType::Missile, ObjectType::CargoPod}, missileAOnB},
        {{ObjectType::Missile, ObjectType::Asteroid}, missileAOnB},
        {{ObjectType::Missile, ObjectType::Mine}, missileAOnB},
        {{ObjectType::Missile, ObjectType::SunKeep}, missileAOnB},
        {{ObjectType::Missile, ObjectType::Debris}, missileAOnB},
        {{ObjectType::Missile, ObjectType::TurretPhysical}, missileAOnB},
        {{ObjectType::Missile, ObjectType::PhysicalAttachment}, missileAOnB},
        {{ObjectType::Mine, ObjectType::Ship}, mineAOnB},
        {{ObjectType::Mine, ObjectType::CargoPod}, mineAOnB},
        {{ObjectType::Debris, ObjectType::Station}, notifyB},
        {{ObjectType::Debris, ObjectType::Ship}, notifyB},
        {{ObjectType::Debris, ObjectType::Missile}, missileBOnA},
        {{ObjectType::PhysicalAttachment, ObjectType::Station}, notifyB},
        {{ObjectType::PhysicalAttachment, ObjectType::Ship}, notifyB},
        {{ObjectType::PhysicalAttachment, ObjectType::Missile}, missileBOnA},
        {{ObjectType::PhysicalAttachment, ObjectType::Mine}, mineBOnA},
    };
    // The loops take every code from 0 up to this one, so it has to be the highest. A kind
    // numbered after it would go untested until this bound is moved.
    const int last = objectTypeCode(ObjectType::PhysicalAttachment);
    for (int a = 0; a <= last; ++a)
        for (int b = 0; b <= last; ++b) {
            const auto row = listed.find({static_cast<ObjectType>(a), static_cast<ObjectType>(b)});
            // A pair without a row expects an empty log, so an unplanned consequence fails just as
            // a missing one does.
            const Log expected = row == listed.end() ? Log{} : row->second;
            // Both objects are made anew for each pair, so damage or destruction from one pair
            // cannot affect the next.
            EXPECT_EQ(contactOfKinds(static_cast<ObjectType>(a), static_cast<ObjectType>(b)), expected)
                << "kinds " << a << " and " << b;
        }
}

TEST_F(ContactRulesTest, BothSolidsHearTheSameImpulseAndVolumesHearThePoints)
{
    // A turret first and a ship second has no row in the table, so nothing but the two impacts
    // should be logged.
    auto a = make(ObjectType::TurretPhysical, "A");
    auto b = make(ObjectType::Ship, "B");
    contact(a.get(), b.get());
    // Reads the log itself, because the value returned by contact() leaves the impacts out.
    EXPECT_EQ(log, (Log{"A impact", "B impact"}));
    EXPECT_FLOAT_EQ(b->getLastImpactImpulse(), 10);

    RecordingVolume zone(world(), nullptr, CollisionType::Gate);
    btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), btVector3(1, 0, 0), -0.1f);
    // The two points differ so that a swap would show. The volume is passed first, making the ship
    // B: its point (2, 0, 0) must arrive as the solid's and (1, 0, 0) as the volume's.
    point.m_positionWorldOnA = btVector3(1, 0, 0);
    point.m_positionWorldOnB = btVector3(2, 0, 0);
    log.clear();
    world()->getPhysics()->dispatchContact(&zone, b.get(), point, nullptr);
    EXPECT_EQ(zone.solid, b.get());
    EXPECT_EQ(zone.onSolid, Ogre::Vector3(2, 0, 0));
    EXPECT_EQ(zone.onVolume, Ogre::Vector3(1, 0, 0));
    // The ship gets neither an impact nor a notification from touching a volume.
    EXPECT_TRUE(log.empty());
}

TEST_F(ContactRulesTest, MissilesAndMinesNeverHarmTheirOwnSide)
{
    auto ship = make(ObjectType::Ship, "ship");
    auto missile = std::make_unique<Recorder<Missile>>(log, world(), "missile", missileDefinition.get());
    // Launching names the ship as the missile's source, which is what spares it. An empty result
    // also means the missile was not destroyed, so it can leave its launcher while still touching
    // it.
    missile->launch(ship.get(), nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr, Ogre::Vector3::ZERO);
    EXPECT_TRUE(contact(ship.get(), missile.get()).empty());

    auto mine = std::make_unique<Recorder<Mine>>(log, world(), "mine", mineDefinition.get());
    mine->place(ship.get(), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 10);
    // Armed explicitly, so that the empty result comes from the mine's owner and not from the mine
    // being inactive.
    mine->setArmed(true);
    EXPECT_TRUE(contact(ship.get(), mine.get()).empty());

    auto stranger = make(ObjectType::Ship, "stranger");
    // The reverse case: a ship that did not place the mine, but a mine that was never armed.
    auto unarmed = std::make_unique<Recorder<Mine>>(log, world(), "unarmed", mineDefinition.get());
    EXPECT_TRUE(contact(stranger.get(), unarmed.get()).empty());
}

TEST_F(ContactRulesTest, MinesDestroySmallShipsOutrightUnlessProtected)
{
    // The fighters' class 2 lies below this limit and the frigate's class 8 above it. A class
    // equal to 4 is not tried.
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
    // Uses the fighter's definition again, so the must-survive flag is the only thing that
    // separates it from the ship that is killed.
    Recorder<Ship> guarded(log, world(), "guarded", "guarded", fighterDefinition.get(), false, q, Ogre::Vector3::ZERO,
                           0u);
    guarded.setMustSurvive(true);
    // Gives every contact a fresh mine, since the previous one was destroyed. The temporary lives
    // until the whole contact call has finished.
    auto mine = [&] {
        auto made = std::make_unique<Recorder<Mine>>(log, world(), "mine", mineDefinition.get());
        made->setArmed(true);
        return made;
    };

    // The instant kill is ten times the maximum health applied directly, past the ship's hit handling.
    EXPECT_EQ(contact(&fighter, mine().get()), (Log{"fighter takes 9 type 11", "mine destroyed", "fighter loses 300"}));
    // The ordinary 9 points are still dealt to larger or protected ships; only the extra loss of
    // 10 * 30 = 300 is missing.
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
    // Hides the fixture's asteroid definition of the same name for the rest of this test.
    int ore = 40;
    pod->addCargo(Base::Ore, ore, 1);
    Station guard(world(), "guard", "guard", &base, defense.get(), true, Ogre::Quaternion::IDENTITY,
                  Ogre::Vector3::ZERO, 0u);
    // The guard belongs to the same base but uses the defense definition, so the pod must keep all
    // 40 units.
    contact(pod.get(), &guard);
    EXPECT_EQ(pod->getCargoBay().getAmount(), 40);

    TransferPlatform transfer(world(), "transfer", "transfer", &base, platform.get(), true, Ogre::Quaternion::IDENTITY,
                              Ogre::Vector3::ZERO, 0u);
    // Touches in both argument orders. The base ends with 40 and not 80, so a pod that has already
    // been emptied delivers nothing more.
    contact(&transfer, pod.get());
    contact(pod.get(), &transfer);
    EXPECT_EQ(pod->getCargoBay().getAmount(), 0);
    EXPECT_EQ(base.getResource(Base::Ore), 40);
}

TEST_F(ContactRulesTest, AsteroidStrikesHurtStationAndRockButNeverOre)
{
    auto station = make(ObjectType::Station, "station");
    station->setHealth(100);
    auto asteroid = make(ObjectType::Asteroid, "rock");
    asteroid->setHealth(100);
    // The rock is passed first, so its loss is listed before the station's.
    EXPECT_EQ(contact(asteroid.get(), station.get()),
              (Log{"station notified of rock", "rock loses 5", "station loses 5"}));

    // Uses the definition with asteroid type 1. It is a plain object without logging, but
    // contact() reads health directly, so a loss on either side would still show.
    Asteroid oreRock(world(), "ore", "ore", Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, ore.get());
    oreRock.setHealth(100);
    EXPECT_EQ(contact(station.get(), &oreRock), (Log{"station notified of ore"}));

    // Hides the fixture's base. The rock is reused with the health left from its first strike,
    // which does not matter because losses are measured per contact. An asteroid base is notified,
    // yet neither side is hurt.
    auto base = make(ObjectType::AsteroidBase, "base");
    base->setHealth(100);
    EXPECT_EQ(contact(base.get(), asteroid.get()), (Log{"base notified of rock"}));
}

} // namespace
