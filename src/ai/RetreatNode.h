#pragma once
// RetreatNode: "retreat": sends the ship home, in the hold posture so that it starts no fights on the way. Home
// is the ship's parent (the carrier or station that launched it), else the nearest asteroid base of its faction,
// else the nearest live gate of its faction; it is chosen again at every start. The order ends on arrival, or at
// once when there is no home. A home the world removes on the way is replaced by the next choice; the order
// ends when nothing is left.

#include "ai/AINode.h"

#include <memory>

class GoToObjectNode;

class RetreatNode : public AINode
{
public:
    RetreatNode(WorldFactory* world, Ship* ship);
    ~RetreatNode() override;

    bool update(float seconds) override;
    void start() override;
    std::string getStatusText() const override { return "Retreating..."; }
    AIPosture getPosture() const override { return AIPosture::Hold; }
    bool forgetObject(PhysicalObject* object) override;

    // Where the ship is flying; null when it has nowhere to go.
    PhysicalObject* getDestination() const;

private:
    PhysicalObject* chooseDestination() const;
    // A new approach to the current choice, or none when there is no choice.
    void headHome();

    std::unique_ptr<GoToObjectNode> goToNode;
};
