#pragma once
// GetCargoFromObjectNode: the fetching half of a transport route ("transport"). The ship flies to its supplier
// (a transfer platform), takes stock of what it carries, then asks the platform for one pod of each wanted cargo
// type in turn; each pod the platform launches is picked up by a pick-up order that interrupts the route, and
// the route comes back here and takes stock again. Done once nothing is left to ask for.
// - Taking stock keeps the carried pods the route asked for (also the pods fetched for earlier entries) and
//   drops every other pod into space; the entries not yet carried are what is still to be asked for.
// - A platform that refuses a pod costs that entry and a 2 s wait; an entry whose pod never came aboard is asked
//   for again at the next stock-taking.
// - A ship that is its own supplier only checks every 5 s whether it carries every wanted type, dropping the rest.
// - The node only waits while its wait timer is at or above 0; start does not reset the timer.

#include "ai/AINode.h"

#include <memory>
#include <vector>

class GoToObjectNode;
class IdleNode;

class GetCargoFromObjectNode : public AINode
{
public:
    static constexpr int podAmount = 1000;
    static constexpr float refusedWaitSeconds = 2;
    static constexpr float holdingsCheckSeconds = 5;

    GetCargoFromObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* supplier);
    ~GetCargoFromObjectNode() override;

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override { return "Getting cargo..."; }
    PhysicalObject* getTargetObject() const override { return supplier; }
    // The supplier gone, the route cannot fetch anything more.
    bool forgetObject(PhysicalObject* object) override;

    // The route's cargo, one entry per pod, in the order they are asked for.
    void setWantedCargo(const std::vector<int>& cargo);
    const std::vector<int>& getWantedCargo() const { return wantedCargo; }
    int getStage() const { return stage; }

private:
    enum Stage { SetOut = 0, Travelling = 1, Exchanging = 2 };

    void stageStep();
    void takeStock();
    void checkHoldings();
    void requestCargo(int cargoType);
    // Every carried pod whose type is not (or no longer) in the list is dropped; one entry per kept pod leaves
    // the list.
    void keepCarriedOf(std::vector<int>& cargo);

    std::unique_ptr<GoToObjectNode> goToNode;
    std::unique_ptr<IdleNode> waitNode;
    PhysicalObject* supplier;
    std::vector<int> wantedCargo;
    // Every entry of the route that is still wanted, asked for or not; a refused entry leaves it.
    std::vector<int> routeCargo;
    int stage = SetOut;
    float waitTimer = 0;
};
