#pragma once
// GravityDriveNode: "gravity_drive": one hop by gravity drive to a hop object. Stages: line up; ask the drive
// to start toward the object at the drive's spool-up speed (again every frame while refused); while it spools
// up, turn toward its hop position and burn the afterburner once facing it; while it carries the ship, follow
// its hop position. Ends once within the hop object's arrival distance with the drive no longer engaged; a
// drive that drops out more than 1.5 arrival distances short starts the sequence again, one that drops out
// nearer lets the ship finish the approach on its engines.
// - While it exists, and after it finishes, the ship's AI may not start another drive trip by itself; ending it
//   drops an engaged drive out.

#include "ai/GoToObjectNode.h"

class GravityDriveNode : public GoToObjectNode
{
public:
    // The arrival distance without a hop object.
    static constexpr float defaultHopDistance = 5000;
    static constexpr float dropOutRetryHops = 1.5f;
    static constexpr float travelSpeedFactor = 50;

    GravityDriveNode(WorldFactory* world, Ship* ship, PhysicalObject* hopObject);
    ~GravityDriveNode() override;

    bool update(float seconds) override;
    void finish() override;
    bool forgetObject(PhysicalObject* object) override;

    // Aims the hop at another object: an engaged drive drops out and the sequence starts again.
    void setHopTarget(PhysicalObject* object);
    // A ship loaded mid-hop takes up the hop where its drive is: spooling up or carrying it.
    void resyncAfterLoad();
    float hopDistance() const;
    int getStage() const { return stage; }

protected:
    bool steerToObject() override;

private:
    bool arrived() const { return goToDistance > currentDistance; }
    void stopDrive();

    int stage = 0;
};
