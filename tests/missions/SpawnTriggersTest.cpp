/*
 * Builds named_ship, unnamed_ship and named_platform triggers from XML text, executes them and
 * checks what then stands in the world. A test first places the objects that the settings refer
 * to, then calls run(), and last reads names, positions, orientations or AI state back from the
 * world's lists and queries. The world lasts for a whole test, so loops over several cases clear
 * it or remove the spawned object between rounds. The map test is the exception: it makes a second
 * world with its own map and calls createTrigger directly.
 */
#include "missions/TriggerFixture.h"

#include "data/AIPosture.h"
#include "platform/ParticleSystemManager.h"
#include "stations/Station.h"

#include <cmath>

namespace {

class SpawnTriggersTest : public TriggerFixture
{
protected:
    // Unlike the fixture's ship(), this one takes an orientation, belongs to the "player" faction
    // and is marked as player controlled. Tests of spawns relative to the player call it before
    // the trigger runs, since the trigger looks for that ship when it executes.
    Ship* flown(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
    {
        Ship* ship = world.getFactories().createShip("flagship", "Flagship", hashString("hull"), true, orientation,
                                                     position, hashString("player"));
        ship->setPlayerControlled(true);
        return ship;
    }

    // Joins each name and display name with a slash, in the order of the world's ship list, so
    // that one comparison checks the pairing, the order and the number of ships together.
    std::vector<std::string> displayNames() const
    {
        std::vector<std::string> names;
        for (const Ship* spawned : world.getShips())
            names.push_back(spawned->getName() + "/" + spawned->getDisplayName());
        return names;
    }
};

TEST_F(SpawnTriggersTest, NamedShipsPairNamesDisplayNamesAndIdentifiersInOrder)
{
    // A second hull is needed so that the definition check can tell which identifier a ship was
    // made from.
    defineObject(library.ships, "frigate");
    // A ship given no display name shows what the world gives it.
    Ship* reference = world.getFactories().createShip("reference", "", hashString("hull"), false,
                                                      Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0);
    // The text is copied because clearAll in the loop below takes the reference ship out of the
    // world.
    const std::string plain = reference->getDisplayName();
    struct Case
    {
        const char* settings;
        std::vector<std::string> expected;
        std::vector<std::string> definitions;
    };
    // Names decide how many ships come. In the first case three names share one display name, so b
    // and c get the plain one, and the single identifier serves all three. In the second, two
    // identifiers meet three names and the last one, frigate, is repeated for c. The third has a
    // name but no identifier and spawns nothing.
    const Case cases[] = {
        {"<shipName attr1=\"a\"/><shipName attr1=\"b\"/><shipName attr1=\"c\"/><displayName attr1=\"Alpha\"/>"
         "<shipID attr1=\"hull\"/>",
         {"a/Alpha", "b/" + plain, "c/" + plain},
         {"hull", "hull", "hull"}},
        {"<shipID attr1=\"hull\"/><shipID attr1=\"frigate\"/><shipName attr1=\"a\"/><shipName attr1=\"b\"/>"
         "<shipName attr1=\"c\"/>",
         {"a/" + plain, "b/" + plain, "c/" + plain},
         {"hull", "frigate", "frigate"}},
        {"<shipName attr1=\"a\"/>", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // displayNames() lists the whole world, so ships left from the reference or an earlier
        // case would break the comparison.
        world.clearAll();
        run(triggerXml("named_ship", c.settings));
        EXPECT_EQ(displayNames(), c.expected);
        // Bounded by both sizes, because the check above does not stop the test when too few ships
        // came.
        for (std::size_t i = 0; i < c.definitions.size() && i < world.getShips().size(); ++i)
            EXPECT_EQ(world.getShips()[i]->getDefinition()->objectIDHash, hashString(c.definitions[i]));
    }
}

TEST_F(SpawnTriggersTest, UnnamedShipsScatterFromThePreviousSpawnPointByTheirSize)
{
    run(triggerXml("unnamed_ship", "<position attr1=\"100\" attr2=\"0\" attr3=\"0\"/><bCheckPosition attr1=\"0\"/>"
                                   "<shipID attr1=\"hull\"/><shipID attr1=\"hull\"/><shipID attr1=\"hull\"/>"));
    const std::vector<Ship*>& ships = world.getShips();
    // Stops the test here on a wrong count, since the lines below index the list.
    ASSERT_EQ(ships.size(), 3u);
    EXPECT_EQ(ships[0]->getPosition(), Ogre::Vector3(100, 0, 0));
    // rfind with position 0 matches at the start alone, so this fixes the prefix and leaves the
    // rest of the name open.
    EXPECT_EQ(ships[0]->getName().rfind("spawned ship  gn ", 0), 0u);
    for (std::size_t i = 1; i < ships.size(); ++i) {
        // The step is measured from the ship before, not from the trigger's position, and each
        // axis may go either way. With a size of 1 on an axis, the step there must lie between 1
        // and 3.1.
        const Ogre::Vector3 size = ships[i - 1]->getSize();
        const Ogre::Vector3 step = ships[i]->getPosition() - ships[i - 1]->getPosition();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(std::abs(step[axis]), size[axis]);
            EXPECT_LE(std::abs(step[axis]), size[axis] * 2.1f + 1);
        }
    }
    // The identifiers were used up: nothing more is spawned.
    build(triggerXml("unnamed_ship"))->execute();
    EXPECT_EQ(world.getShips().size(), 3u);
}

TEST_F(SpawnTriggersTest, AShipTheWorldCouldNotMakeIsSkippedAndTheRestStillCome)
{
    // The library has no "unknown" hull, so the first identifier yields no ship. The second ship
    // stands exactly at the given position, which shows that the skipped one did not move the
    // spawn point on.
    run(triggerXml("unnamed_ship", "<shipID attr1=\"unknown\"/><shipID attr1=\"hull\"/>"
                                   "<position attr1=\"0\" attr2=\"0\" attr3=\"50\"/><bCheckPosition attr1=\"0\"/>"));
    ASSERT_EQ(world.getShips().size(), 1u);
    EXPECT_EQ(world.getShips()[0]->getPosition(), Ogre::Vector3(0, 0, 50));
}

TEST_F(SpawnTriggersTest, ThePostureIsAppliedOnlyWhenGivenAndAutopilotSwitchesTheAI)
{
    struct Case
    {
        const char* settings;
        AIPosture posture;
        bool aiActive;
    };
    // Posture of a ship that no trigger has touched, the baseline for the cases that give no
    // aiPosture.
    const AIPosture unchanged = ship("reference")->getAIPosture();
    // The word "sit" maps to Defend, not to a posture of its own. Switching the autopilot off
    // stops the AI but leaves the posture alone, and with neither setting the AI is active.
    for (const Case& c : {Case{"<aiPosture attr1=\"hold\"/>", AIPosture::Hold, true},
                          Case{"<aiPosture attr1=\"sit\"/>", AIPosture::Defend, true},
                          Case{"<bAutoPilot attr1=\"0\"/>", unchanged, false}, Case{"", unchanged, true}}) {
        SCOPED_TRACE(c.settings);
        run(triggerXml("named_ship", std::string("<shipName attr1=\"new\"/><shipID attr1=\"hull\"/>") + c.settings));
        Ship* spawned = world.getQueries().findShipByName("new");
        ASSERT_NE(spawned, nullptr);
        EXPECT_EQ(spawned->getAIPosture(), c.posture);
        EXPECT_EQ(spawned->isAIActive(), c.aiActive);
        // Each round spawns a ship called "new", so the old one must go or the next search by name
        // could find it.
        world.removeObject(spawned, true, true);
    }
}

TEST_F(SpawnTriggersTest, ShipsRelativeToThePlayerSpawnInItsFrameAndTakeItsOrientation)
{
    // A turn of 90 degrees about Y carries the local -Z axis to world -X. The offset (0, 0, -100)
    // therefore becomes (-100, 0, 0), and from x = 1000 the escort lands at x = 900.
    const Ogre::Quaternion turned(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    flown(Ogre::Vector3(1000, 0, 0), turned);
    run(triggerXml("named_ship", "<shipName attr1=\"escort\"/><shipID attr1=\"hull\"/><bCheckPosition attr1=\"0\"/>"
                                 "<bReletiveToPlayer attr1=\"1\"/><position attr1=\"0\" attr2=\"0\" attr3=\"-100\"/>"));
    Ship* escort = world.getQueries().findShipByName("escort");
    ASSERT_NE(escort, nullptr);
    EXPECT_TRUE(escort->getPosition().positionEquals(Ogre::Vector3(900, 0, 0), 0.01f));
    EXPECT_TRUE(escort->getOrientation().equals(turned, Ogre::Degree(0.1f)));
}

TEST_F(SpawnTriggersTest, WithoutACommandShipARelativeSpawnStaysAtTheGivenPosition)
{
    // No player ship is created in this test, so there is no frame to apply and the position is
    // taken as world coordinates.
    run(triggerXml("named_ship", "<shipName attr1=\"escort\"/><shipID attr1=\"hull\"/><bCheckPosition attr1=\"0\"/>"
                                 "<bReletiveToPlayer attr1=\"1\"/><position attr1=\"7\" attr2=\"8\" attr3=\"9\"/>"));
    Ship* escort = world.getQueries().findShipByName("escort");
    ASSERT_NE(escort, nullptr);
    EXPECT_EQ(escort->getPosition(), Ogre::Vector3(7, 8, 9));
}

TEST_F(SpawnTriggersTest, ALookAtTargetTurnsTheShipAboutTheVerticalOnly)
{
    // The beacon stands 50 units up. Aiming straight at it from the origin would give a forward y
    // of about 0.45, so the expected forward of +X shows that the height is ignored.
    ship("beacon", Ogre::Vector3(100, 50, 0));
    run(triggerXml("named_ship", "<shipName attr1=\"watcher\"/><shipID attr1=\"hull\"/><bCheckPosition attr1=\"0\"/>"
                                 "<lookAtObject attr1=\"beacon\"/>"));
    Ship* watcher = world.getQueries().findShipByName("watcher");
    ASSERT_NE(watcher, nullptr);
    const Ogre::Vector3 forward = watcher->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_TRUE(forward.positionEquals(Ogre::Vector3::UNIT_X, 1e-3f));
}

TEST_F(SpawnTriggersTest, PlatformsRelativeToAnObjectTakeItsOrientationOnlyWhenGivenNone)
{
    const Ogre::Quaternion turned(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    Ship* anchor = ship("anchor", Ogre::Vector3(0, 0, 500));
    anchor->setOrientation(turned);
    const Ogre::Quaternion own(Ogre::Degree(30), Ogre::Vector3::UNIT_X);
    struct Case
    {
        std::string orientation;
        Ogre::Quaternion expected;
    };
    // An identity quaternion counts as no orientation, so the first two cases both end with the
    // anchor's. The third is a turn of 30 degrees about X, whose y and z parts are zero, and it is
    // kept. Printing w and x through to_string rounds them to six decimals, hence the tolerance
    // below.
    for (const Case& c :
         {Case{"", turned}, Case{"<orientation attr1=\"1\" attr2=\"0\" attr3=\"0\" attr4=\"0\"/>", turned},
          Case{"<orientation attr1=\"" + std::to_string(own.w) + "\" attr2=\"" + std::to_string(own.x) +
                   "\" attr3=\"0\" attr4=\"0\"/>",
               own}}) {
        SCOPED_TRACE(c.orientation);
        run(triggerXml("named_platform", "<stationID attr1=\"depot\"/><platformName attr1=\"dock\"/>"
                                         "<reletiveObject attr1=\"anchor\"/><bCheckPosition attr1=\"0\"/>"
                                         "<position attr1=\"0\" attr2=\"0\" attr3=\"-100\"/>" +
                                             c.orientation));
        ASSERT_EQ(world.getStations().size(), 1u);
        Station* dock = world.getStations().front();
        EXPECT_EQ(dock->getName(), "dock");
        // The same in all three cases: the offset is turned by the anchor's orientation even when
        // the platform keeps its own. (0, 0, -100) becomes (-100, 0, 0), added to (0, 0, 500).
        EXPECT_TRUE(dock->getPosition().positionEquals(Ogre::Vector3(-100, 0, 500), 0.01f));
        EXPECT_TRUE(dock->getOrientation().equals(c.expected, Ogre::Degree(0.1f)));
        // Keeps the station count at one, so that front() is the new platform in the next round.
        world.removeObject(dock, true, true);
    }
}

TEST_F(SpawnTriggersTest, SpawnedShipsJoinTheMapOnlyWhenAsked)
{
    struct MapDouble : RecordingOverworld
    {
        std::vector<std::string> added;
        void addSpaceShipToMap(PhysicalObject* object) override { added.push_back(object->getName()); }
    };
    MapDouble map;
    WorldFactory mapped(headless::scene(), headless::scene(), platform::ParticleSystemManager::getSingleton(),
                        &gameState, &map, &library);
    // The fixture's build() is tied to the fixture's own world, so this test needs a context for
    // the mapped world and builds its triggers by hand.
    TriggerContext mappedContext{mapped, nullptr};
    // "kept" has no bOverworld setting and still joins the map, so a missing setting counts as yes
    // and a ship stays off the map when the value is 0.
    for (const char* settings :
         {"<shipName attr1=\"kept\"/>", "<shipName attr1=\"alone\"/><bOverworld attr1=\"0\"/>"}) {
        XmlDocument document;
        document.parse(triggerXml("named_ship", std::string(settings) + "<shipID attr1=\"hull\"/>"), "test");
        createTrigger(*document.document().first_node(), mappedContext)->execute();
    }
    EXPECT_EQ(map.added, std::vector<std::string>{"kept"});
}

} // namespace
