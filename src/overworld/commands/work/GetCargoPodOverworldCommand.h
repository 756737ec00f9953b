#pragma once
// Flies the ship to a cargo pod and takes it into the hold; finished on pick-up. Without a pod (none given, or
// the pod left the map) it looks for the pod nearest to the ship once a second and heads for it, stopping within
// one and a half times the pod's largest extent.
//
// The element names the pod ("goToObject", only with one); the command is not made again from a save.

#include "overworld/commands/GoToObjectOverworldCommand.h"

class CargoPodOverworldObject;

class GetCargoPodOverworldCommand : public GoToObjectOverworldCommand
{
public:
    static constexpr float searchSeconds = 1.0f;
    static constexpr float podArrivalExtentFactor = 1.5f;

    GetCargoPodOverworldCommand(Overworld& overworld, ShipOverworldObject& ship, CargoPodOverworldObject* pod);

    bool update(float frameTime) override;
    // An order on the pod's in-space object, not direct.
    void applyInSpace(bool entering) override;
    // In space the nearest pod is taken at once, without the search's wait.
    void updateInSpace(float frameTime) override;
    void searchCargoPod();

private:
    // The nearest pod on the map becomes the target; false when there is none.
    bool takeNearestPod();

    float searchTimer = searchSeconds;
};
