/*
 * Carries ships out of a gate, from the pop point until they are handed back to their own control.
 * popShipIn places a ship, locks its controls and adds a traveller; stepTravellers then moves each
 * one through waiting, passing, flying out and braking, and release unlocks it and gives it an
 * order. isReadyToPop spaces the pops with popTimer, which popShipIn resets. End distances
 * computed beforehand are used up one per pop, and the player's ship becomes the one that later
 * ships form up on.
 */
#include "objects/GatePassage.h"

#include "framework/Random.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "stations/Shipyard.h"
#include "world/WorldFactory.h"

#include <algorithm>

namespace {
constexpr float popPause = 2;
constexpr float minEndDistance = 50;
constexpr float endDistanceStep = 20;
// Compared with a timer that has run below zero, so this allows ten more seconds after the
// expected flight time.
constexpr float crossingPatience = -10;
constexpr float brakingSeconds = 3;
constexpr int brakingThrust = 90;
constexpr float patrolRadius = 400;
constexpr int patrolRadiusSpread = 200;
constexpr float fanDegrees = 1.5f;

// Pitch and yaw signs of the fanned pop-in turns; the last entry flies straight out.
constexpr float popTurns[5][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {0, 0}};
} // namespace

GatePassage::GatePassage(Gate& gate, int firstEndDistance, int minExitSpeed, int maxExitSpeed)
    : gate(gate), firstEndDistance(firstEndDistance), minExitSpeed(minExitSpeed), maxExitSpeed(maxExitSpeed)
{}

void GatePassage::setExitSpeeds(int minimum, int maximum)
{
    minExitSpeed = minimum;
    maxExitSpeed = maximum;
}

// This also advances the pop timer, so it should be called once per frame. The timer stands still
// while too many ships are in flight, and an empty passage is ready whatever the timer says.
bool GatePassage::isReadyToPop(float seconds)
{
    if (static_cast<int>(travellers.size()) > maxInFlight)
        return false;
    popTimer -= seconds;
    return popTimer <= 0 || travellers.empty();
}

void GatePassage::stepTravellers(float seconds)
{
    // The index stays put after an erase, because the next traveller has moved into that slot.
    for (size_t i = 0; i < travellers.size();) {
        if (stepTraveller(travellers[i], seconds))
            travellers.erase(travellers.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

// Twenty times the ship's top speed, held within the limits. With limits 100 and 400, top speeds
// of 3, 10 and 30 give 100, 200 and 400.
float GatePassage::getExitSpeed(const Ship& ship) const
{
    return std::min(std::max(static_cast<float>(minExitSpeed), 20 * ship.getMaxSpeed()),
                    static_cast<float>(maxExitSpeed));
}

void GatePassage::computeEndDistances(int count)
{
    endDistances.clear();
    float distance = static_cast<float>(firstEndDistance);
    int counter = 1;
    for (int i = 0; i < count; ++i) {
        // The counter starts at 1, so two ships get the first distance and each later step serves
        // three. From 150 the list runs 150, 150, 130, 130, 130, 110, and steps never go below 50.
        if (++counter == 4) {
            counter = 1;
            distance = std::max(distance - endDistanceStep, minEndDistance);
        }
        endDistances.push_back(distance);
    }
}

Ogre::Quaternion GatePassage::popTurn()
{
    const float* turn = popTurns[std::clamp(popTurnIndex, 0, straightTurn)];
    // Turns 0 to 3 repeat in a cycle. The straight turn lies outside it: once used, the next ship
    // starts again at 0.
    if (++popTurnIndex > 3)
        popTurnIndex = 0;
    return Ogre::Quaternion(Ogre::Degree(turn[0] * fanDegrees), Ogre::Vector3::UNIT_X) *
           Ogre::Quaternion(Ogre::Degree(turn[1] * fanDegrees), Ogre::Vector3::UNIT_Y);
}

void GatePassage::popShipIn(Ship* ship, PhysicalObject* target, bool directCommand)
{
    popTimer = popPause;
    ship->setLinearVelocity(Ogre::Vector3::ZERO);
    ship->setAngularVelocity(Ogre::Vector3::ZERO);
    ship->resetRates();
    ship->setPosition(gate.getPopPoint());
    const Ogre::Quaternion orientation = popTurn() * gate.getOrientation();
    ship->setOrientation(orientation);
    // Escorts that came out earlier get their order now that their leader exists here, and the
    // doubled pause holds the next pop back for 4 s unless the passage empties first.
    if (ship->isPlayerControlled()) {
        rallyShip = ship;
        for (Ship* escort : waitingEscorts)
            escort->orderOnObject(ship, false, false);
        waitingEscorts.clear();
        popTimer += popPause;
    }
    // Forward is the ship's negative z axis, so the velocity has to be worked out from the new
    // orientation.
    ship->setLinearVelocity(orientation * Ogre::Vector3(0, 0, -getExitSpeed(*ship)));
    ship->setSpeedLocked(true);
    ship->lockControls(true);
    currentEndDistance = minEndDistance;
    if (!endDistances.empty()) {
        currentEndDistance = endDistances.front();
        endDistances.erase(endDistances.begin());
    }
    ship->setDisabled(true);
    travellers.push_back(GateTraveller{ship, GateTraveller::Stage::Waiting, 1, target, directCommand});
    gate.startPopInEffect();
}

// Returns true when the traveller is finished and can be erased. The timer's meaning changes with
// the stage: the initial wait, then one flight allowance shared by passing and flying out, then
// the braking limit.
bool GatePassage::stepTraveller(GateTraveller& traveller, float seconds)
{
    Ship* ship = traveller.ship;
    if (!ship)
        return true;
    const float distance = gate.getPosition().distance(ship->getPosition());
    traveller.timer -= seconds;
    switch (traveller.stage) {
    case GateTraveller::Stage::Waiting:
        if (traveller.timer <= 0) {
            // A ship 40 from the gate with an end distance of 150 and a speed of 100 gets 190 /
            // 100 + 2.5 = 4.4 s.
            traveller.timer = (distance + currentEndDistance) / getExitSpeed(*ship) + 2.5f;
            traveller.stage = GateTraveller::Stage::Passing;
        }
        return false;
    case GateTraveller::Stage::Passing: {
        const Ogre::Vector3 local = gate.getOrientation().Inverse() * (ship->getPosition() - gate.getPosition());
        ship->suspendLinearControl(1, 1);
        ship->suspendAngularControl(1, 1);
        // In the gate's own axes ships leave towards negative z, so below -1 the ship is through.
        // The time limit moves on a ship that is stuck before the gate.
        if (local.z < -1 || traveller.timer < crossingPatience) {
            gate.playExitSound();
            traveller.stage = GateTraveller::Stage::FlyingOut;
        }
        return false;
    }
    case GateTraveller::Stage::FlyingOut:
        if (distance > currentEndDistance || traveller.timer < 0) {
            ship->forceTargetSpeed(0);
            ship->setBraking(true);
            ship->setThrustFactors(brakingThrust, brakingThrust, brakingThrust);
            traveller.timer = brakingSeconds;
            ship->suspendLinearControl(0, 0);
            ship->suspendAngularControl(0, 0);
            traveller.stage = GateTraveller::Stage::Braking;
        }
        return false;
    case GateTraveller::Stage::Braking:
        ship->forceTargetSpeed(0);
        ship->setBraking(true);
        // Forward speed is negative z: with a top speed of 10, a ship at -60 keeps braking and one
        // at -9 is released. The timer ends braking that takes over 3 s.
        if (ship->getLocalLinearVelocity().z > -ship->getMaxSpeed() || traveller.timer < 0) {
            release(traveller);
            return true;
        }
        return false;
    }
    return false;
}

// Controls are unlocked before any order is given. The first case that fits decides: player's
// ship, own target, forming up on a rally ship of the same faction, the reinforcement yard, and
// finally a patrol around the gate.
void GatePassage::release(GateTraveller& traveller)
{
    Ship* ship = traveller.ship;
    ship->setDisabled(false);
    ship->resetRates();
    ship->setSpeedLocked(false);
    ship->lockControls(false);
    Ogre::Vector3 local = ship->getLocalLinearVelocity();
    // Sideways drift is dropped and the ship leaves with at least its top speed: with a top speed
    // of 10, -4 becomes -10 while -30 stays.
    local = Ogre::Vector3(0, 0, std::min(local.z, -ship->getMaxSpeed()));
    ship->setLinearVelocity(ship->getOrientation() * local);
    if (ship->isPlayerControlled()) {
        if (gate.getWorld())
            gate.getWorld()->getGameRelays().releasePlayerControl();
        return;
    }
    if (traveller.target) {
        ship->setAIActive(true);
        ship->orderOnObject(traveller.target, traveller.directCommand, false);
        return;
    }
    if (rallyShip && rallyShip != ship && rallyShip->getFaction() == ship->getFaction()) {
        ship->orderFormUp(rallyShip);
        return;
    }
    if (Shipyard* yard = gate.getReinforcementYard()) {
        yard->sendToRally(ship);
        return;
    }
    ship->orderPatrolPosition(gate.getPosition(), patrolRadius + static_cast<float>(randomInt(patrolRadiusSpread)),
                              false);
}

void GatePassage::releaseAll()
{
    for (GateTraveller& traveller : travellers)
        if (traveller.ship)
            release(traveller);
    travellers.clear();
}

// Drops every raw pointer to the object. A traveller that loses its target flies on, and release
// picks the next case for it; one whose ship is gone is erased.
void GatePassage::onObjectRemoved(PhysicalObject* object)
{
    for (GateTraveller& traveller : travellers) {
        if (traveller.target == object)
            traveller.target = nullptr;
        if (traveller.ship == object)
            traveller.ship = nullptr;
    }
    travellers.erase(std::remove_if(travellers.begin(), travellers.end(),
                                    [](const GateTraveller& traveller) { return traveller.ship == nullptr; }),
                     travellers.end());
    if (rallyShip == object)
        rallyShip = nullptr;
    waitingEscorts.erase(std::remove(waitingEscorts.begin(), waitingEscorts.end(), object), waitingEscorts.end());
}
