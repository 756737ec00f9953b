/*
 * Runs the triggers of one mission file against a sector filled by hand. The fixture first
 * registers library definitions, then creates the objects that name those definitions by hash, and
 * last loads the XML. The test turns the preTrigger elements into triggers, executes them, steps
 * the world and looks the results up by name, then executes the same trigger objects again.
 * Because the distinct type codes are compared with the size of the name table, a kind added to
 * the table needs an element in the file as well.
 */
#include "missions/TriggerFixture.h"

#include "data/AsteroidBase_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/Debris_LibraryObject.h"
#include "data/Gate_LibraryObject.h"
#include "data/Research_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "framework/NameTablesMissions.h"
#include "support/ScopedBaseFolder.h"

#include <set>

namespace {

// The sector the every-kind mission file is written for, and its triggers as the file holds them.
class EveryTriggerKindFileTest : public TriggerFixture
{
protected:
    // Members are built before the constructor body runs, so the base folder is already the source
    // tree when the body loads the file by a relative path.
    ScopedBaseFolder sources{KESTRAVA_SOURCE_DIR};
    XmlDocument file;

    EveryTriggerKindFileTest()
    {
        defineObject(library.gates, "gate")->meshName = headless::boxMesh("box_10_40_20.mesh", {10, 40, 20});
        defineObject(library.asteroidBases, "haven");
        headless::boxMesh("dockingArrows.mesh", Ogre::Vector3(1, 1, 1));
        defineObject(library.debris, "wreck");
        defineObject(library.cargoPods, "crate");
        defineObject(library.suns, "star");
        library.research.push_back(makeRecord<Research_LibraryObject>("<researchID attr1=\"optics\"/>"));
        ship("alpha", Ogre::Vector3(0, 0, -400));
        Ship* beta =
            world.getFactories().createShip("beta", "Beta", hashString("hull"), true, Ogre::Quaternion::IDENTITY,
                                            Ogre::Vector3::ZERO, hashString("player"));
        beta->setPlayerControlled(true);
        world.getFactories().createGate("north", "North", hashString("pirates"), Ogre::Vector3(0, 0, 2000),
                                        Ogre::Quaternion::IDENTITY, hashString("gate"));
        world.getFactories().createAsteroidBase("haven", "Haven", hashString("haven"), Ogre::Quaternion::IDENTITY,
                                                Ogre::Vector3(3000, 0, 0), true, hashString("pirates"));
        world.getFactories().createStation(nullptr, "depot1", "Depot", true, hashString("depot"),
                                           Ogre::Quaternion::IDENTITY, Ogre::Vector3(-3000, 0, 0),
                                           hashString("pirates"));
        // EXPECT rather than ASSERT, because the fatal form returns from the function and a
        // constructor cannot do that. A failed load is recorded and the test body still runs.
        EXPECT_TRUE(file.load("tests/missions/data", "every_trigger_kind.xml"));
    }

    // Walks the preTrigger siblings in file order and builds each trigger on the fixture's
    // context. An element that yields no trigger is recorded as a failure under its type text and
    // left out, so callers can use the entries without a null check.
    std::vector<std::unique_ptr<Trigger>> readPreTriggers()
    {
        std::vector<std::unique_ptr<Trigger>> triggers;
        XmlNode* mission = file.find("mission");
        EXPECT_NE(mission, nullptr);
        for (XmlNode* element = findChild(mission, "preTrigger"); element;
             element = element->next_sibling("preTrigger")) {
            std::unique_ptr<Trigger> trigger = createTrigger(*element, context);
            EXPECT_NE(trigger, nullptr) << readChildXmlString(element, "triggerType");
            if (trigger)
                triggers.push_back(std::move(trigger));
        }
        return triggers;
    }
};

TEST_F(EveryTriggerKindFileTest, TheFileHoldsEveryKindOnceAndEachRunsInTheSector)
{
    std::vector<std::unique_ptr<Trigger>> triggers = readPreTriggers();
    std::set<int> codes;
    for (const auto& trigger : triggers)
        codes.insert(static_cast<int>(trigger->getType()));
    // The set drops repeats. With N names in the table, a file of N triggers that holds one kind
    // twice gives N - 1 codes and fails here.
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(triggerTypeNames.size()));
    for (const auto& trigger : triggers) {
        SCOPED_TRACE(triggerTypeNames.textOf(static_cast<int>(trigger->getType())));
        trigger->execute();
    }
    // Three frames of 0.05 s let 0.15 s of world time pass before the lookups.
    for (int frame = 0; frame < 3; ++frame)
        world.update(0.05f);
    // What the file asks for is there: a spawned ship, the platform and the sun (the debris and the pod are
    // taken aboard by the ships they were made beside).
    for (const char* name : {"gamma", "outpost", "sol"})
        EXPECT_NE(world.getQueries().findObjectByName(name), nullptr) << name;
    EXPECT_EQ(world.getQueries().findShipByName("delta"), nullptr);
    // A second run of the same triggers finds its name lists used up and does no harm.
    for (const auto& trigger : triggers)
        trigger->execute();
    world.update(0.05f);
}

} // namespace
