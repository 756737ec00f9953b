// The contact rules: what one touching pair of a simulation step means for the game. The pair comes in
// Bullet's order (A the manifold's first body, B its second) and the rules are deliberately asymmetric.
#include "world/physics/SpacePhysics.h"

#include "framework/Random.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/CollisionObject.h"
#include "objects/PhysicalObject.h"
#include "platform/PhysicsMotionState.h"
#include "stations/TransferPlatform.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"

#include <btBulletDynamicsCommon.h>

#include <array>

namespace {

constexpr float sunDamageToShipFirst = 3000;
constexpr float sunContactDamage = 1000;
constexpr int oreAsteroid = 1;

void notify(PhysicalObject* who, PhysicalObject* of)
{
    who->onCollision(of);
}

void sunDamage(PhysicalObject* target, PhysicalObject* sun, float amount)
{
    target->applyDamage(amount, sun->getPosition(), Ogre::Quaternion::IDENTITY, WeaponType::None);
}

void deliverCargo(PhysicalObject* pod, PhysicalObject* station)
{
    if (auto* platform = dynamic_cast<TransferPlatform*>(station))
        platform->depositCargoBay(static_cast<CargoPod*>(pod)->getCargoBay());
}

// What a touching pair of solids does, by the kind of A and then of B.
enum class ContactRule {
    Nothing,
    NotifyA,    // A is told of B
    NotifyB,    // B is told of A
    NotifyBoth, // A of B, then B of A
    SunHitsB,
    SunHitsA,
    SunHitsShipFirst, // a ship that is the first body takes the sun's larger damage
    DestroyB,
    CargoFromA, // a cargo pod A delivers to station B
    CargoFromB,
    AsteroidBStrikes, // station A is told of asteroid B, which strikes it
    AsteroidAStrikes, // station B is told of asteroid A, which strikes it
    MissileA,         // missile A strikes B
    MissileB,         // missile B strikes A
    MissilesMeet,
    MineA, // mine A goes off on B
    MineB, // mine B goes off on A
};

constexpr int kindCount = objectTypeCode(ObjectType::PhysicalAttachment) + 1;

struct ContactRow
{
    ObjectType a;
    ObjectType b;
    ContactRule rule;
};

// The rows the table differs from "nothing" in, besides the two "any other kind" rows below. The rules are
// deliberately asymmetric: the order is Bullet's, A the manifold's first body and B its second.
constexpr ContactRow contactRows[] = {
    {ObjectType::Sun, ObjectType::Ship, ContactRule::SunHitsB},
    {ObjectType::Sun, ObjectType::CargoPod, ContactRule::SunHitsB},
    {ObjectType::Sun, ObjectType::Missile, ContactRule::DestroyB},
    {ObjectType::Station, ObjectType::Ship, ContactRule::NotifyB},
    {ObjectType::Station, ObjectType::CargoPod, ContactRule::CargoFromB},
    {ObjectType::Station, ObjectType::Asteroid, ContactRule::AsteroidBStrikes},
    {ObjectType::Station, ObjectType::Missile, ContactRule::MissileB},
    {ObjectType::Gate, ObjectType::Ship, ContactRule::NotifyB},
    {ObjectType::Gate, ObjectType::Missile, ContactRule::MissileB},
    {ObjectType::AsteroidBase, ObjectType::Ship, ContactRule::NotifyB},
    {ObjectType::AsteroidBase, ObjectType::Asteroid, ContactRule::NotifyA},
    {ObjectType::AsteroidBase, ObjectType::Missile, ContactRule::MissileB},
    {ObjectType::Ship, ObjectType::Sun, ContactRule::SunHitsShipFirst},
    {ObjectType::Ship, ObjectType::Planet, ContactRule::Nothing},
    {ObjectType::Ship, ObjectType::Ship, ContactRule::NotifyBoth},
    {ObjectType::Ship, ObjectType::Missile, ContactRule::MissileB},
    {ObjectType::Ship, ObjectType::Mine, ContactRule::MineB},
    {ObjectType::Other, ObjectType::Ship, ContactRule::NotifyB},
    {ObjectType::Other, ObjectType::Missile, ContactRule::MissileB},
    {ObjectType::SunKeep, ObjectType::Ship, ContactRule::NotifyB},
    {ObjectType::SunKeep, ObjectType::Missile, ContactRule::MissileB},
    {ObjectType::CargoPod, ObjectType::Sun, ContactRule::SunHitsA},
    {ObjectType::CargoPod, ObjectType::Station, ContactRule::CargoFromA},
    {ObjectType::CargoPod, ObjectType::Ship, ContactRule::NotifyB},
    {ObjectType::CargoPod, ObjectType::Missile, ContactRule::MissileB},
    {ObjectType::CargoPod, ObjectType::Mine, ContactRule::MineB},
    {ObjectType::Asteroid, ObjectType::Station, ContactRule::AsteroidAStrikes},
    {ObjectType::Asteroid, ObjectType::AsteroidBase, ContactRule::NotifyB},
    {ObjectType::Asteroid, ObjectType::Ship, ContactRule::NotifyB},
    {ObjectType::Asteroid, ObjectType::Missile, ContactRule::MissileB},
    {ObjectType::Missile, ObjectType::Missile, ContactRule::MissilesMeet},
    {ObjectType::Mine, ObjectType::Ship, ContactRule::MineA},
    {ObjectType::Mine, ObjectType::CargoPod, ContactRule::MineA},
    {ObjectType::Debris, ObjectType::Station, ContactRule::NotifyB},
    {ObjectType::Debris, ObjectType::Ship, ContactRule::NotifyB},
    {ObjectType::Debris, ObjectType::Missile, ContactRule::MissileB},
    {ObjectType::PhysicalAttachment, ObjectType::Station, ContactRule::NotifyB},
    {ObjectType::PhysicalAttachment, ObjectType::Ship, ContactRule::NotifyB},
    {ObjectType::PhysicalAttachment, ObjectType::Missile, ContactRule::MissileB},
    {ObjectType::PhysicalAttachment, ObjectType::Mine, ContactRule::MineB},
};

using ContactTable = std::array<std::array<ContactRule, kindCount>, kindCount>;

// A ship is told of every kind it meets and a missile strikes every kind; the rows above then override.
constexpr ContactTable makeContactTable()
{
    ContactTable table{};
    for (int b = 0; b < kindCount; ++b) {
        table[objectTypeCode(ObjectType::Ship)][b] = ContactRule::NotifyA;
        table[objectTypeCode(ObjectType::Missile)][b] = ContactRule::MissileA;
    }
    for (const ContactRow& row : contactRows)
        table[objectTypeCode(row.a)][objectTypeCode(row.b)] = row.rule;
    return table;
}

constexpr ContactTable contactTable = makeContactTable();

ContactRule contactRuleOf(ObjectType a, ObjectType b)
{
    const int rowA = objectTypeCode(a);
    const int columnB = objectTypeCode(b);
    if (rowA < 0 || rowA >= kindCount || columnB < 0 || columnB >= kindCount)
        return ContactRule::Nothing;
    return contactTable[rowA][columnB];
}

} // namespace

void SpacePhysics::dispatchContact(PhysicsObject* a, PhysicsObject* b, const btManifoldPoint& point,
                                   btPersistentManifold*)
{
    const Ogre::Vector3 onA = platform::toOgre(point.getPositionWorldOnA());
    const Ogre::Vector3 onB = platform::toOgre(point.getPositionWorldOnB());
    if (a->isSolid() && b->isSolid()) {
        auto* solidA = static_cast<PhysicalObject*>(a);
        auto* solidB = static_cast<PhysicalObject*>(b);
        solidA->onImpact(point.getAppliedImpulse());
        solidB->onImpact(point.getAppliedImpulse());
        kindRules(solidA, solidB);
    } else if (a->isSolid()) {
        static_cast<CollisionObject*>(b)->onContact(static_cast<PhysicalObject*>(a), onA, onB);
    } else if (b->isSolid()) {
        static_cast<CollisionObject*>(a)->onContact(static_cast<PhysicalObject*>(b), onB, onA);
    }
}

void SpacePhysics::kindRules(PhysicalObject* a, PhysicalObject* b)
{
    switch (contactRuleOf(a->getObjectType(), b->getObjectType())) {
    case ContactRule::Nothing:
        return;
    case ContactRule::NotifyA:
        return notify(a, b);
    case ContactRule::NotifyB:
        return notify(b, a);
    case ContactRule::NotifyBoth:
        notify(a, b);
        return notify(b, a);
    case ContactRule::SunHitsB:
        return sunDamage(b, a, sunContactDamage);
    case ContactRule::SunHitsA:
        return sunDamage(a, b, sunContactDamage);
    case ContactRule::SunHitsShipFirst:
        return sunDamage(a, b, sunDamageToShipFirst);
    case ContactRule::DestroyB:
        return b->onDestroyed();
    case ContactRule::CargoFromA:
        return deliverCargo(a, b);
    case ContactRule::CargoFromB:
        return deliverCargo(b, a);
    case ContactRule::AsteroidBStrikes:
        notify(a, b);
        return asteroidStrikesStation(b, a);
    case ContactRule::AsteroidAStrikes:
        notify(b, a);
        return asteroidStrikesStation(a, b);
    case ContactRule::MissileA:
        return missileImpact(static_cast<Missile*>(a), b);
    case ContactRule::MissileB:
        return missileImpact(static_cast<Missile*>(b), a);
    case ContactRule::MissilesMeet:
        return static_cast<Missile*>(a)->onMissileContact(static_cast<Missile*>(b));
    case ContactRule::MineA:
        return mineContact(static_cast<Mine*>(a), b);
    case ContactRule::MineB:
        return mineContact(static_cast<Mine*>(b), a);
    }
}

void SpacePhysics::asteroidStrikesStation(PhysicalObject* asteroid, PhysicalObject* station)
{
    if (static_cast<Asteroid*>(asteroid)->getAsteroidType() == oreAsteroid)
        return;
    const float amount = 0.5f * station->getLastImpactImpulse();
    // An asteroid base in the station's place takes no damage.
    if (station->getObjectType() == ObjectType::Station)
        station->applyDamage(amount, station->getPosition(), Ogre::Quaternion::IDENTITY, WeaponType::None);
    asteroid->applyDamage(amount, station->getPosition(), Ogre::Quaternion::IDENTITY, WeaponType::None);
}

void SpacePhysics::missileImpact(Missile* missile, PhysicalObject* target)
{
    if (target == missile->getParent())
        return;
    missile->onImpactStep();
    target->takeDamage(missile->getDamage(), missile->isAntiCapital(), missile->getParent(), missile->getPosition(),
                       missile->getOrientation(), missile->getTarget(), WeaponType::Missile);
    target->noteImpactStrength(missile->getHeatTimer());
    if (missile->getWeaponPush() > 1)
        target->applyHitImpulse(static_cast<float>(missile->getWeaponPush()), missile->getOrientation(),
                                missile->getPosition());
}

void SpacePhysics::mineContact(Mine* mine, PhysicalObject* target)
{
    if (!mine->isArmed() || target == mine->getOwner())
        return;
    // A mine's blast is no weapon's hit: it reaches the target as damage of no weapon kind.
    target->takeDamage(mine->getDamage(), mine->isAntiCapital(), mine->getOwner(), mine->getPosition(),
                       mine->getOrientation(), mine->getTarget(), WeaponType::None);
    if (mine->getWeaponPush() > 1)
        target->applyHitImpulse(static_cast<float>(mine->getWeaponPush()), mine->getOrientation(), mine->getPosition());
    const float x = randomReal(0.01f);
    const float y = randomReal(0.01f);
    const float z = randomReal(0.01f);
    target->addAngularVelocityLimited(Ogre::Vector3(x, y, z), 0.025f);
    target->destroyIfClassAtMost(mine->getInstantKillShipClass());
    mine->onDestroyed();
}
