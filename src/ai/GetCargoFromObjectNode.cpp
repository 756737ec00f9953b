/*
 * Collects a list of cargo types from a supplier, one pod per entry. Each update either waits or
 * makes one step: set out, travel, then ask for the next pod. Two lists carry the state:
 * wantedCargo shrinks with every request, while routeCargo loses an entry only when it is refused,
 * so that stock can be taken again after each pick-up. The list must be set before the first
 * update, since an empty one completes the node.
 */
#include "ai/GetCargoFromObjectNode.h"

#include "ai/GoToObjectNode.h"
#include "ai/IdleNode.h"
#include "objects/CargoPod.h"
#include "objects/PodDock.h"
#include "ships/Ship.h"
#include "ships/ShipDocks.h"
#include "stations/TransferPlatform.h"

#include <algorithm>

namespace {

// Removes one occurrence of the value; false when there was none.
bool takeOne(std::vector<int>& list, int value)
{
    auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

GetCargoFromObjectNode::GetCargoFromObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* supplier)
    : AINode(world, ship, AINodeType::Transport), goToNode(std::make_unique<GoToObjectNode>(world, ship, supplier)),
      waitNode(std::make_unique<IdleNode>(world, ship)), supplier(supplier)
{}

GetCargoFromObjectNode::~GetCargoFromObjectNode() = default;

void GetCargoFromObjectNode::setWantedCargo(const std::vector<int>& cargo)
{
    wantedCargo = cargo;
    routeCargo = cargo;
}

void GetCargoFromObjectNode::start()
{
    AINode::start();
    // Coming back to the route means travelling again, and so taking stock again on arrival.
    stage = SetOut;
}

bool GetCargoFromObjectNode::update(float seconds)
{
    dt = seconds;
    if (wantedCargo.empty())
        return true;
    const bool ownSupplier = supplier == ship;
    // The timer must fall below zero before a step is made. From 2 s with frames of 0.5 s, four
    // updates bring it to 0, a fifth to -0.5, and the sixth makes the step.
    if (waitTimer < 0) {
        if (ownSupplier) {
            checkHoldings();
            waitTimer = holdingsCheckSeconds;
        } else {
            stageStep();
        }
        return false;
    }
    waitNode->update(seconds);
    waitTimer -= seconds;
    return false;
}

void GetCargoFromObjectNode::stageStep()
{
    switch (stage) {
    case SetOut:
        // This also makes the supplier the ship's target, since goToNode is not started by this
        // node.
        goToNode->setTargetObject(supplier);
        stage = Travelling;
        return;
    case Travelling:
        ship->setLocalMessage("Heading to supplier " + supplier->getName());
        if (goToNode->update(dt)) {
            takeStock();
            stage = Exchanging;
        }
        return;
    default:
        if (wantedCargo.empty())
            return;
        requestCargo(wantedCargo.front());
        wantedCargo.erase(wantedCargo.begin());
        ship->setLocalMessage("Getting cargo from supplier " + supplier->getName());
        return;
    }
}

void GetCargoFromObjectNode::keepCarriedOf(std::vector<int>& cargo)
{
    for (const auto& dock : ship->getDocks().getPodDocks()) {
        if (dock->isEmpty())
            continue;
        // Each match uses up one entry, so duplicates count separately: with 3, 3, 5 wanted and
        // pods of 3 and 7 carried, the 7 is released and 3, 5 remain.
        if (!takeOne(cargo, dock->getCarriedCargoType()))
            ship->getDocks().releaseFromPodDock(*dock, false);
    }
}

void GetCargoFromObjectNode::takeStock()
{
    // Measured against everything the route wants, not only what is left to ask for: the pods fetched for the
    // earlier entries are aboard and must stay.
    std::vector<int> missing = routeCargo;
    keepCarriedOf(missing);
    wantedCargo = std::move(missing);
}

void GetCargoFromObjectNode::checkHoldings()
{
    // Works on a copy, so a partly filled ship still has its full list to compare with at the next
    // check.
    std::vector<int> missing = wantedCargo;
    keepCarriedOf(missing);
    if (missing.empty())
        wantedCargo.clear();
}

void GetCargoFromObjectNode::requestCargo(int cargoType)
{
    auto* platform = dynamic_cast<TransferPlatform*>(supplier);
    CargoPod* pod = platform ? platform->launchCargoPod(cargoType, podAmount) : nullptr;
    if (!pod) {
        // Taken off the route as well, or the next stock-taking would ask for it again. A supplier
        // that is not a transfer platform ends up here for every entry.
        takeOne(routeCargo, cargoType);
        waitTimer = refusedWaitSeconds;
        return;
    }
    ship->orderOnObject(pod, true, false);
    pod->setTarget(ship);
}

bool GetCargoFromObjectNode::forgetObject(PhysicalObject* object)
{
    AINode::forgetObject(object);
    goToNode->forgetObject(object);
    // The supplier pointer is not cleared, so the node must not be updated after this answers
    // true.
    return object == supplier;
}
