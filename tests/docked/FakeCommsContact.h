/*
 * Answers a comms contact's questions from fixed values or from members the test sets. Changes
 * leave two kinds of trace: the hostile flag is read back through flaggedHostileToPlayer(), while
 * the other recorded actions append a line to the log, whose order is the order of the calls.
 */
#pragma once
// A comms contact without an object in space: its facts are set by the test and its changes are logged.
#include <string>
#include <vector>

#include "docked/CommsContact.h"

class FakeCommsContact : public CommsContact
{
public:
    // Null here and in character(), so code tested with this contact must manage without either.
    PhysicalObject* object() const override { return nullptr; }
    CommsContactFacts facts() const override { return contactFacts; }
    std::uint32_t factionHash() const override { return 7; }
    const Character_LibraryObject* character() override { return nullptr; }
    bool isFriendlyToPlayer() const override { return false; }
    bool flaggedHostileToPlayer() const override { return flaggedHostile; }
    bool deniedRansom() const override { return false; }
    bool factionTakesRansom() const override { return true; }
    bool wasRecentlyHit() const override { return false; }
    int factionScore() const override { return 0; }

    // factionScore() stays at 0; the log line is the only trace.
    void decrementFactionScore() override { log.push_back("score -1"); }
    bool tryImproveStanding() override { return true; }
    void setHostileToPlayer() override { flaggedHostile = true; }
    void dropPlayerHostility() override { flaggedHostile = false; }
    // Leaves flaggedHostile alone, which lets a test tell this call from setHostileToPlayer().
    void addPlayerAsHostile() override { log.push_back("turns hostile"); }
    void orderOnPlayer() override { log.push_back("attacks"); }
    void setRefusedDemand() override { log.push_back("refused demand"); }
    void handCargoToPlayer() override { log.push_back("cargo"); }
    void orderBeingRepairedByPlayer() override {}
    void orderRepairOfPlayer() override {}
    void showDockingArrows() override {}

    CommsContactFacts contactFacts;
    bool flaggedHostile = false;
    std::vector<std::string> log;
};
