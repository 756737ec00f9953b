#pragma once
// How ships come out of a gate: each is popped in behind the gate, flown straight through the ring at the
// exit speed, braked a set distance beyond it and released with its controls and an order. At most four
// ships are in flight; the next pop-in waits 2 s (4 s after the player's ship). Ships placed beside the gate
// before the player's ship wait for it and are sent after it when it pops in.
// A released ship goes, in this order of choice: back to the player when flown, at its target, into formation
// on the player's ship of its faction that came through, to the reinforcement rally point of the player's side,
// else on patrol around the gate.

#include <OgreVector.h>

#include <vector>

class Gate;
class PhysicalObject;
class Ship;

struct GateTraveller
{
    enum class Stage { Waiting = 0, Passing = 1, FlyingOut = 2, Braking = 3 };

    Ship* ship;
    Stage stage = Stage::Waiting;
    float timer = 1;
    PhysicalObject* target = nullptr;
    bool directCommand = false;
};

class GatePassage
{
public:
    static constexpr int maxInFlight = 3;
    static constexpr int straightTurn = 4;

    GatePassage(Gate& gate, int firstEndDistance, int minExitSpeed, int maxExitSpeed);

    // Counts the pause down unless more than three ships are in flight; true when a ship may pop in now.
    bool isReadyToPop(float seconds);
    // One frame of every traveller; released ones leave the list.
    void stepTravellers(float seconds);
    void popShipIn(Ship* ship, PhysicalObject* target, bool directCommand);
    // Every traveller is released at once.
    void releaseAll();
    float getExitSpeed(const Ship& ship) const;
    // The distances beyond the gate at which the next ships brake: three of each, 20 units less each time,
    // never below 50, starting with two at the first distance.
    void computeEndDistances(int count);
    void onObjectRemoved(PhysicalObject* object);

    // A player-side ship placed beside the gate waits for the player's ship.
    void addWaitingEscort(Ship* ship) { waitingEscorts.push_back(ship); }
    void clearRallyShip() { rallyShip = nullptr; }
    Ship* getRallyShip() const { return rallyShip; }
    void setPopTurnIndex(int index) { popTurnIndex = index; }
    void setFirstEndDistance(int value) { firstEndDistance = value; }
    void setExitSpeeds(int minimum, int maximum);
    int getMinExitSpeed() const { return minExitSpeed; }
    int getMaxExitSpeed() const { return maxExitSpeed; }

    const std::vector<GateTraveller>& getTravellers() const { return travellers; }
    bool hasTravellers() const { return !travellers.empty(); }
    const std::vector<float>& getEndDistances() const { return endDistances; }

private:
    bool stepTraveller(GateTraveller& traveller, float seconds);
    void release(GateTraveller& traveller);
    Ogre::Quaternion popTurn();

    Gate& gate;
    std::vector<GateTraveller> travellers;
    std::vector<float> endDistances;
    std::vector<Ship*> waitingEscorts;
    Ship* rallyShip = nullptr;
    float popTimer = 0;
    float currentEndDistance = 50;
    int firstEndDistance;
    int minExitSpeed;
    int maxExitSpeed;
    int popTurnIndex = 0;
};
