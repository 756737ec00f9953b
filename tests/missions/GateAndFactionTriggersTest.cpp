/*
 * Checks the triggers that open, link and load gates and those that move objects from one faction
 * to another. Each test creates its objects through the world's factories, runs trigger XML and
 * reads the gate's or the object's state at once, without stepping the world. Much of what is
 * checked is what happens when a setting is left out, such as a waiting time or a linked map, or
 * when a faction is unknown.
 */
#include "missions/TriggerFixture.h"

#include "data/Faction.h"
#include "data/Gate_LibraryObject.h"
#include "objects/Gate.h"
#include "stations/Station.h"

namespace {

class GateAndFactionTriggersTest : public TriggerFixture
{
protected:
    GateAndFactionTriggersTest()
    {
        Gate_LibraryObject* definition = defineObject(library.gates, "gate");
        definition->meshName = "box_10_40_20.mesh";
        definition->gateCollisionSize = Ogre::Vector3(10, 40, 20);
    }

    // The definition holds the mesh by name alone, so the mesh is made here before the gate that
    // uses it. Tests with two gates make it twice under the same name.
    Gate* gate(const std::string& name)
    {
        headless::boxMesh("box_10_40_20.mesh", Ogre::Vector3(10, 40, 20));
        return world.getFactories().createGate(name, name, hashString("pirates"), Ogre::Vector3::ZERO,
                                               Ogre::Quaternion::IDENTITY, hashString("gate"));
    }
};

TEST_F(GateAndFactionTriggersTest, OpeningForInboundShipsWaitsTheGivenTimeOrFourMinutes)
{
    Gate* north = gate("north");
    Gate* south = gate("south");
    ASSERT_NE(north, nullptr);
    run(triggerXml("activate_gate", "<gateName attr1=\"north\"/>"));
    // No timeTillSpawn was given, so the default of four minutes applies: 4 * 60 = 240 seconds.
    EXPECT_FLOAT_EQ(north->getInboundCountdown(), 240.0f);
    run(triggerXml("activate_gate", "<gateName attr1=\"south\"/><timeTillSpawn attr1=\"12.5\"/>"));
    EXPECT_FLOAT_EQ(south->getInboundCountdown(), 12.5f);
}

TEST_F(GateAndFactionTriggersTest, EveryNamedGateGetsTheSameShipsToSend)
{
    Gate* north = gate("north");
    Gate* south = gate("south");
    // The three equal shipID entries count as three ships, and the single shipName does not limit
    // them. Both gates receive the full three rather than a share.
    run(triggerXml("gate_spawn", "<gateName attr1=\"north\"/><gateName attr1=\"south\"/><shipID attr1=\"hull\"/>"
                                 "<shipID attr1=\"hull\"/><shipID attr1=\"hull\"/><shipName attr1=\"x\"/>"));
    EXPECT_EQ(north->getSpawnEntries().size(), 3u);
    EXPECT_EQ(south->getSpawnEntries().size(), 3u);
}

TEST_F(GateAndFactionTriggersTest, SpawnListCountsTakeTheirDefaultsAndTheMaximumFollowsTheAttackShips)
{
    Gate* north = gate("north");
    run(triggerXml("gate_spawn_list", "<gateName attr1=\"north\"/><attackShips attr1=\"3\"/>"
                                      "<possibleShipsToSpawn><shipID attr1=\"hull\"/></possibleShipsToSpawn>"));
    // No maximum, interval or wave count was given: the maximum takes over the 3 attack ships, the
    // interval is 60 seconds and the wave count 0.
    const GateWaveRules& rules = north->getWaves().getRules();
    EXPECT_EQ(rules.attackShips, 3);
    EXPECT_EQ(rules.maxAttackShips, 3);
    EXPECT_FLOAT_EQ(rules.spawnInterval, 60.0f);
    EXPECT_EQ(rules.attackWaves, 0);
    EXPECT_EQ(north->getWaves().getPool().size(), 1u);
}

TEST_F(GateAndFactionTriggersTest, LinksReinforcementAndExitDistance)
{
    Gate* north = gate("north");
    run(triggerXml("setup_gate_link", "<gateName attr1=\"north\"/><linkedMap attr1=\"beyond\"/>"
                                      "<linkedGate attr1=\"far\"/>"));
    EXPECT_EQ(north->getLinkedMapName(), "beyond");
    EXPECT_EQ(north->getLinkedGateName(), "far");
    EXPECT_TRUE(north->isActivatable());
    run(triggerXml("toggle_gate_reinforcement", "<gateName attr1=\"north\"/><bToggle attr1=\"0\"/>"));
    EXPECT_FALSE(north->isActivatable());
    // A link without a map clears the linked map's name, and the gate stays closed to activation.
    run(triggerXml("setup_gate_link", "<gateName attr1=\"north\"/>"));
    EXPECT_EQ(north->getLinkedMapName(), "");
    EXPECT_FALSE(north->isActivatable());
}

TEST_F(GateAndFactionTriggersTest, ObjectsChangeSidesOnlyToARunningFaction)
{
    Ship* turncoat = ship("turncoat");
    // An unknown faction leaves the ship with the side it had, rather than with none.
    run(triggerXml("object_faction", "<objectName attr1=\"turncoat\"/><faction attr1=\"nobody\"/>"));
    EXPECT_EQ(turncoat->getFactionIdHash(), hashString("pirates"));
    run(triggerXml("object_faction", "<objectName attr1=\"turncoat\"/><faction attr1=\"player\"/>"));
    EXPECT_EQ(turncoat->getFactionIdHash(), hashString("player"));
}

TEST_F(GateAndFactionTriggersTest, AMassSwapHandsShipsAndStationsButNotGatesOrTheDying)
{
    Ship* a = ship("a");
    Ship* b = ship("b", Ogre::Vector3(60, 0, 0));
    Ship* going = ship("going", Ogre::Vector3(120, 0, 0));
    // Marked as removed before the swap, so the swap must pass it over even though its faction
    // matches.
    going->markRemoved();
    Gate* north = gate("north");
    Station* depot =
        world.getFactories().createStation(nullptr, "depot", "depot", true, hashString("depot"),
                                           Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 300, 0), hashString("pirates"));
    run(triggerXml("mass_faction_swap", "<originalFactionID attr1=\"pirates\"/><swapToFactionID attr1=\"player\"/>"));
    // The casts give the braced list one element type; Ship and Station pointers side by side
    // would not let the compiler deduce it.
    for (const PhysicalObject* swapped :
         {static_cast<PhysicalObject*>(a), static_cast<PhysicalObject*>(b), static_cast<PhysicalObject*>(depot)})
        EXPECT_EQ(swapped->getFactionIdHash(), hashString("player")) << swapped->getName();
    EXPECT_EQ(going->getFactionIdHash(), hashString("pirates"));
    EXPECT_EQ(north->getFactionIdHash(), hashString("pirates"));
    // The source faction exists and now owns these ships, so the unknown target is the one thing
    // that stops this swap.
    run(triggerXml("mass_faction_swap", "<originalFactionID attr1=\"player\"/><swapToFactionID attr1=\"nobody\"/>"));
    EXPECT_EQ(a->getFactionIdHash(), hashString("player"));
}

} // namespace
