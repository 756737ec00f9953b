/*
 * Runs a station that fights and, if it is a mining platform, mines while no hostile is near.
 * operate refreshes hostileNear first and runs mine last, so mining reacts to a scan made in the
 * same frame. Attack orders and mining steer the same turrets through setTurretsTarget. bMining
 * records that the turrets were switched to rock, and stopMining undoes both their targets and
 * their mining mode.
 */
#include "stations/DefenseStation.h"

#include "framework/XmlWrite.h"
#include "weapons/Turret.h"
#include "world/WorldFactory.h"

DefenseStation::DefenseStation(WorldFactory* world, const std::string& name, const std::string& displayName,
                               Base* parentBase, Station_LibraryObject* definition, bool built,
                               const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
                               std::uint32_t factionId)
    : Station(DeferredStart{}, world, name, displayName, parentBase, definition, built, orientation, position,
              factionId)
{
    start();
}

void DefenseStation::setAttackTarget(PhysicalObject* object, bool direct)
{
    if (!object) {
        clearTarget();
        return;
    }
    // Returning here leaves an earlier target in force.
    if (isOwnSide(object))
        return;
    setTargetFields(object, direct);
    setTurretsTarget(object, direct);
}

void DefenseStation::operate(float seconds)
{
    scanForHostiles(seconds);
    operatingStep(seconds);
    if (isMiningPlatform())
        mine(seconds);
}

void DefenseStation::scanForHostiles(float seconds)
{
    scanTimer -= seconds;
    if (scanTimer > 0)
        return;
    // Restarts at the full period and drops the overshoot: 0.1 s left and a 0.3 s frame give 1.0,
    // not 0.8.
    scanTimer = scanPeriod;
    // Cleared before the world check, so a station without a world reports no hostile.
    hostileNear = false;
    if (!world)
        return;
    const PhysicalObject* hostile = world->getQueries().getNearestHostileShip(getFaction(), getPosition());
    hostileNear = hostile && hostile->getPosition().distance(getPosition()) < hostileRadius;
}

void DefenseStation::mine(float seconds)
{
    if (hostileNear) {
        if (bMining)
            stopMining();
        return;
    }
    if (miningTimer > 0) {
        miningTimer -= seconds;
        return;
    }
    miningTimer = miningPeriod;
    PhysicalObject* asteroid = world ? world->getQueries().getNearestAsteroid(getPosition()) : nullptr;
    const float range = maxTurretRange();
    if (!asteroid || asteroid->getPosition().distance(getPosition()) > range)
        return;
    // With a turret range of 500, an eleventh asteroid within 1000 ends the mining.
    if (world->getQueries().countAsteroidsInRange(getPosition(), 2 * range) > crowdedAsteroids) {
        stopMining();
        return;
    }
    // Turrets that pick their own targets take a rock only while told to mine.
    setTurretsMining(true);
    setTurretsTarget(asteroid, true);
    bMining = true;
}

void DefenseStation::stopMining()
{
    resetTurretTargets();
    setTurretsMining(false);
    bMining = false;
}

void DefenseStation::setTurretsMining(bool on)
{
    for (Turret* turret : turrets)
        turret->setMining(on);
}

void DefenseStation::saveKind(std::ostream& stream) const
{
    if (!isBuilt())
        return;
    saveTurrets(stream);
    if (bMining)
        writeXmlBool(stream, "bMining", true, 1);
}

void DefenseStation::loadKind(XmlNode* element)
{
    if (!isBuilt())
        return;
    loadTurrets(element);
    if (const XmlNode* saved = findChild(element, "bMining"))
        bMining = readXmlBool(saved);
    // Brings the turrets' mode in line with the loaded flag, also when it is false.
    setTurretsMining(bMining);
}
