// The contact rules: what one touching pair of a simulation step means for the game. The pair comes in
// Bullet's order (A the manifold's first body, B its second) and the rules are deliberately asymmetric.
#include "world/physics/SpacePhysics.h"

#include "framework/Random.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/CollisionObject.h"
#include "objects/PhysicalObject.h"
#include "platform/PhysicsMotionState.h"
#include "stations/Station.h"
#include "weapons/Mine.h"
#include "weapons/Missile.h"

#include <btBulletDynamicsCommon.h>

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
    auto* platform = static_cast<Station*>(station);
    if (platform->getStationType() == StationType::TransferPlatform)
        platform->deliverCargo(static_cast<CargoPod*>(pod)->getCargoBay());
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
    const ObjectType kindB = b->getObjectType();
    auto missileOnA = [&] { missileImpact(static_cast<Missile*>(b), a); };
    auto mineOnA = [&] { mineContact(static_cast<Mine*>(b), a); };
    switch (a->getObjectType()) {
    case ObjectType::Sun:
        if (kindB == ObjectType::Ship || kindB == ObjectType::CargoPod)
            sunDamage(b, a, sunContactDamage);
        else if (kindB == ObjectType::Missile)
            b->onDestroyed();
        break;
    case ObjectType::Station:
        if (kindB == ObjectType::Ship)
            notify(b, a);
        else if (kindB == ObjectType::CargoPod)
            deliverCargo(b, a);
        else if (kindB == ObjectType::Asteroid) {
            notify(a, b);
            asteroidStrikesStation(b, a);
        } else if (kindB == ObjectType::Missile)
            missileOnA();
        break;
    case ObjectType::Gate:
        if (kindB == ObjectType::Ship)
            notify(b, a);
        else if (kindB == ObjectType::Missile)
            missileOnA();
        break;
    case ObjectType::AsteroidBase:
        if (kindB == ObjectType::Ship)
            notify(b, a);
        else if (kindB == ObjectType::Asteroid)
            notify(a, b);
        else if (kindB == ObjectType::Missile)
            missileOnA();
        break;
    case ObjectType::Ship:
        if (kindB == ObjectType::Sun)
            sunDamage(a, b, sunDamageToShipFirst);
        else if (kindB == ObjectType::Planet)
            break;
        else if (kindB == ObjectType::Ship) {
            notify(a, b);
            notify(b, a);
        } else if (kindB == ObjectType::Missile)
            missileOnA();
        else if (kindB == ObjectType::Mine)
            mineOnA();
        else
            notify(a, b);
        break;
    case ObjectType::Other:
    case ObjectType::SunKeep:
        if (kindB == ObjectType::Ship)
            notify(b, a);
        else if (kindB == ObjectType::Missile)
            missileOnA();
        break;
    case ObjectType::CargoPod:
        if (kindB == ObjectType::Sun)
            sunDamage(a, b, sunContactDamage);
        else if (kindB == ObjectType::Station)
            deliverCargo(a, b);
        else if (kindB == ObjectType::Ship)
            notify(b, a);
        else if (kindB == ObjectType::Missile)
            missileOnA();
        else if (kindB == ObjectType::Mine)
            mineOnA();
        break;
    case ObjectType::Asteroid:
        if (kindB == ObjectType::Station) {
            notify(b, a);
            asteroidStrikesStation(a, b);
        } else if (kindB == ObjectType::AsteroidBase || kindB == ObjectType::Ship)
            notify(b, a);
        else if (kindB == ObjectType::Missile)
            missileOnA();
        break;
    case ObjectType::Missile:
        if (kindB == ObjectType::Missile)
            static_cast<Missile*>(a)->onMissileContact(static_cast<Missile*>(b));
        else
            missileImpact(static_cast<Missile*>(a), b);
        break;
    case ObjectType::Mine:
        if (kindB == ObjectType::Ship || kindB == ObjectType::CargoPod)
            mineContact(static_cast<Mine*>(a), b);
        break;
    case ObjectType::Debris:
        if (kindB == ObjectType::Station || kindB == ObjectType::Ship)
            notify(b, a);
        else if (kindB == ObjectType::Missile)
            missileOnA();
        break;
    case ObjectType::PhysicalAttachment:
        if (kindB == ObjectType::Station || kindB == ObjectType::Ship)
            notify(b, a);
        else if (kindB == ObjectType::Missile)
            missileOnA();
        else if (kindB == ObjectType::Mine)
            mineOnA();
        break;
    default: // planets and turret bodies trigger nothing
        break;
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
    target->takeDamage(mine->getDamage(), mine->isAntiCapital(), mine->getOwner(), mine->getPosition(),
                       mine->getOrientation(), mine->getTarget(), WeaponType::Mine);
    if (mine->getWeaponPush() > 1)
        target->applyHitImpulse(static_cast<float>(mine->getWeaponPush()), mine->getOrientation(), mine->getPosition());
    const float x = randomReal(0.01f);
    const float y = randomReal(0.01f);
    const float z = randomReal(0.01f);
    target->addAngularVelocityLimited(Ogre::Vector3(x, y, z), 0.025f);
    target->destroyIfClassAtMost(mine->getInstantKillShipClass());
    mine->onDestroyed();
}
