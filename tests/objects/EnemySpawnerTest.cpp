// The enemy spawner: growing waves handed to its own gate, the longer pause after each wave, class groups
// without a gate, and the end of a spawner whose gate is gone.

#include "objects/EnemySpawner.h"
#include "ObjectsTestWorld.h"
#include "data/EnemySpawner_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/UnlockManager.h"
#include "framework/XmlDocument.h"
#include "objects/Gate.h"
#include "ships/GravityDrive.h"

namespace {

// The unlock progress, made before the world that reads it.
struct SpawnerUnlocks
{
    UnlockManager unlocks;
};

// Runs a spawner by hand through its countdown and looks at what comes out. With a gate, a wave
// appears as spawn entries on that gate; without one, ships appear in the world directly. The
// unlocks are a base class listed before CombatWorld because bases are built in that order and
// destroyed in reverse, so they are there for the world's whole life.
class EnemySpawnerTest : private SpawnerUnlocks, public CombatWorld
{
protected:
    EnemySpawnerTest() : CombatWorld(&unlocks)
    {
        combat::boxMesh("jumpGate.mesh", Ogre::Vector3(90, 90, 8));
        // Gives the pirates one ship per class to spawn. The unlocks belong to the fixture, so
        // each test unlocks the ships again, even when the library already has the definitions.
        for (const char* shipClass : {"fighter", "corvette", "destroyer"}) {
            const std::string id = std::string("testPirate_") + shipClass;
            objectstest::defineOnce(library().ships, id,
                                    "<objectType attr1=\"ship\"/><objectID attr1=\"" + id +
                                        "\"/><meshName attr1=\"shipBox.mesh\"/><faction attr1=\"pirates\"/>"
                                        "<shipClass attr1=\"" +
                                        shipClass + "\"/>");
            unlocks.unlockShip(hashString(id), false);
        }
    }

    // Defines a spawner from extra XML keys and creates it 3000 units out. Each test needs an ID
    // of its own, as a definition is made once per ID. The gate is bound straight away; without a
    // gateID key there is none.
    EnemySpawner* spawner(const std::string& id, const std::string& keys)
    {
        objectstest::defineOnce(library().enemySpawners, id,
                                "<objectID attr1=\"" + id + "\"/><factionID attr1=\"pirates\"/>" + keys);
        EnemySpawner* made =
            world->getFactories().createEnemySpawner(hashString("pirates"), Ogre::Vector3(0, 0, -3000), hashString(id));
        made->bindDefaultGate(Ogre::Quaternion::IDENTITY);
        return made;
    }

    // Runs the countdown out and sends one wave; answers the classes of the ships handed to the gate.
    std::vector<int> nextWave(EnemySpawner& source)
    {
        // Two updates are needed: the first takes the countdown just below zero, the second sends
        // the wave.
        source.update(source.getTimeTillSpawn() + 0.01f);
        source.update(0.01f);
        std::vector<int> classes;
        // Reads all entries of the gate, so the expected sizes also show that earlier waves do not
        // pile up there.
        for (const GateSpawnEntry& entry : source.getBoundGate()->getSpawnEntries())
            classes.push_back(entry.definition->shipClass);
        return classes;
    }
};

TEST_F(EnemySpawnerTest, WavesGrowByOneFighterAndCorvettesFollowAtTheFighterMaximum)
{
    EnemySpawner* source = spawner("testRaidDefaults", "<gateID attr1=\"gateAlpha01\"/>");
    ASSERT_NE(source->getBoundGate(), nullptr);
    // rfind with position 0 tests only the start of the name, and 0 means that it matches.
    EXPECT_EQ(source->getBoundGate()->getName().rfind("enemyGate", 0), 0u);
    // Five waves of 10 to 14 fighters, class 2, with no other class among them.
    for (int fighters = 10; fighters <= 14; ++fighters) {
        const std::vector<int> wave = nextWave(*source);
        EXPECT_EQ(wave, std::vector<int>(static_cast<size_t>(fighters), 2)) << "wave of " << fighters;
    }
    // The sixth wave reaches 15 fighters, and with it comes the first corvette, class 4.
    std::vector<int> expected(15, 2);
    expected.push_back(4);
    EXPECT_EQ(nextWave(*source), expected);
    // The gate takes the whole wave in one go, so no groups remain for the spawner to send.
    EXPECT_FALSE(source->isSpawnActive());
    EXPECT_FLOAT_EQ(source->getBoundGate()->getInboundCountdown(), 0.1f);
    EXPECT_EQ(world->getMessages().get(WorldFactory::CombatLine).text, "Intel reports enemies are inbound.");
}

TEST_F(EnemySpawnerTest, EachWaveLengthensTheNextPauseFromTheWaveAfter)
{
    EnemySpawner* source = spawner("testRaidTimer", "<gateID attr1=\"gateAlpha01\"/><spawnTimer attr1=\"180\"/>");
    source->update(source->getTimeTillSpawn() + 0.01f);
    // The countdown restarts before the wave is sent, still with the old pause of 180 s.
    EXPECT_FLOAT_EQ(source->getTimeTillSpawn(), 180);
    source->update(0.01f);
    // Each ship adds 2 s: 180 + 10 * 2 = 200. The countdown already running stays at 180, and even
    // the sending frame's 0.01 s is not taken off it.
    EXPECT_FLOAT_EQ(source->getSpawnTimer(), 200) << "ten ships add 20 s";
    EXPECT_FLOAT_EQ(source->getTimeTillSpawn(), 180);
}

TEST_F(EnemySpawnerTest, SpawnerWhoseGateIsRemovedAsksToGo)
{
    EnemySpawner* source = spawner("testRaidGateLost", "<gateID attr1=\"gateAlpha01\"/>");
    EXPECT_FALSE(source->update(0.01f));
    // Removes the gate through the world, which makes the spawner drop its pointer. The next
    // update then answers true, the sign that it wants to be removed.
    world->removeObject(source->getBoundGate(), true, true);
    EXPECT_EQ(source->getBoundGate(), nullptr);
    EXPECT_TRUE(source->update(0.01f));
}

TEST_F(EnemySpawnerTest, WithoutAGateClassGroupsLeaveTheirPausesApart)
{
    // No gateID here, so the ships go straight into the world, and bNoHop keeps them from jumping.
    EnemySpawner* source = spawner("testRaidNoGate", "<fighters attr1=\"2\"/><corvettes attr1=\"1\"/>"
                                                     "<destroyers attr1=\"1\"/><bNoHop attr1=\"1\"/>");
    ASSERT_EQ(source->getBoundGate(), nullptr);
    const size_t before = world->getShips().size();
    source->update(source->getTimeTillSpawn() + 0.01f);
    source->update(0.01f);
    ASSERT_EQ(world->getShips().size(), before + 2);
    EXPECT_TRUE(world->getShips().back()->isAIActive());
    EXPECT_EQ(world->getShips().back()->getName().rfind("enemy spawned ship ", 0), 0u);
    // 9.9 s is just short of the corvette's 10 s, and 0.2 s more passes it. The steps around the
    // 15 s below work the same way: 14.8 s, then 0.3 s.
    source->update(9.9f);
    EXPECT_EQ(world->getShips().size(), before + 2);
    source->update(0.2f);
    EXPECT_EQ(world->getShips().size(), before + 3) << "the corvette 10 s later";
    source->update(14.8f);
    EXPECT_EQ(world->getShips().size(), before + 3) << "no frigates: the destroyer waits the frigates' 15 s";
    source->update(0.3f);
    EXPECT_EQ(world->getShips().size(), before + 4);
    EXPECT_FALSE(source->isSpawnActive());
    // After the wave the counts stand one higher: fighters went from 2 to 3, corvettes from 1 to
    // 2.
    EXPECT_EQ(source->getCount(2), 3);
    EXPECT_EQ(source->getCount(4), 2);
}

TEST_F(EnemySpawnerTest, WithoutAGateAGroupHopsTowardTheHopPositionSpreadOut)
{
    EnemySpawner* source = spawner("testRaidHop", "<fighters attr1=\"3\"/>");
    XmlDocument element;
    // The hop position comes from the spawner's own element through read(), not from its
    // definition.
    element.parse("<hopPosition x=\"4000\" y=\"0\" z=\"0\"/>", "test spawner element");
    source->read(&element.document());
    const size_t before = world->getShips().size();
    source->update(source->getTimeTillSpawn() + 0.01f);
    source->update(0.01f);
    ASSERT_EQ(world->getShips().size(), before + 3);
    // The newest ships stand at the end of the list. The size check above makes sure there are
    // three to take.
    const std::vector<Ship*> group(world->getShips().end() - 3, world->getShips().end());
    ASSERT_NE(group[0]->getGravityDrive(), nullptr);
    EXPECT_TRUE(group[0]->getGravityDrive()->isEngaged());
    // The first ship aims exactly at the hop position; the others are placed in a chain from it.
    EXPECT_EQ(group[0]->getGravityDrive()->getDestination(), Ogre::Vector3(4000, 0, 0));
    for (size_t i = 1; i < group.size(); ++i) {
        const Ogre::Vector3 step =
            group[i]->getGravityDrive()->getDestination() - group[i - 1]->getGravityDrive()->getDestination();
        // The previous ship's size limits the gap on each axis: with a length of 20, the next
        // destination may be at most 25 away along it.
        const Ogre::Vector3 size = group[i - 1]->getSize();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_LE(std::abs(step[axis]), size[axis] * 1.25f) << "ship " << i << " axis " << axis;
    }
}

} // namespace
