// The command element of the save: the common keys in their order, each movement command written and read back
// onto another ship, and the elements that give no command (types without a class, unknown texts, targets that
// do not resolve, a route without points).
#include "overworld/MapShipFixture.h"

#include "overworld/commands/GoToPositionsOverworldCommand.h"
#include "overworld/commands/OverworldCommandReader.h"

#include "data/Mission_LibraryObject.h"
#include "framework/XmlDocument.h"

#include <functional>
#include <sstream>

namespace {

// Commands are written to text with writeXml, and the text goes through the document to
// readOverworldCommand, so a test can compare a command with its copy or feed in an element
// written by hand. The one document is parsed anew by every read.
class CommandElementTest : public MapShipFixture
{
protected:
    // The keys of the element's lines, in order ("/..." for the closing tag).
    static std::vector<std::string> keysOf(const std::string& text)
    {
        std::vector<std::string> keys;
        std::istringstream lines(text);
        // One key is taken from each line, so this relies on the writer putting every element on a
        // line of its own.
        for (std::string line; std::getline(lines, line);) {
            const std::size_t open = line.find('<');
            // The search starts at the bracket, so indentation before it does not matter. In
            // <commandType attr1="patrol"/> the bracket is at 0 and the space at 12, which cuts 11
            // characters from position 1: "commandType". A closing tag keeps its slash. On a line
            // without a bracket npos + 1 wraps to 0, and the whole line becomes the key.
            const std::size_t end = line.find_first_of(" >", open);
            keys.push_back(line.substr(open + 1, end - open - 1));
        }
        return keys;
    }
    // The flag picks the name of the outer element: currentOverworldCommand when true,
    // storedOverworldCommand when false.
    std::string written(const OverworldCommand& command, bool current = true)
    {
        std::ostringstream out;
        command.writeXml(out, current);
        return out.str();
    }
    // Reads the command element of the text for the ship.
    std::unique_ptr<OverworldCommand> readBack(const std::string& text, ShipOverworldObject& ship)
    {
        document.parse(text);
        // The current element is looked for first and the stored one only when it is absent. If
        // neither is there, null goes to the reader, which is expected to answer with no command.
        XmlNode* element = document.find("currentOverworldCommand");
        return readOverworldCommand(*map, ship, element ? element : document.find("storedOverworldCommand"));
    }

    XmlDocument document;
};

TEST_F(CommandElementTest, CommonKeysComeFirstInTheirOrderAndOptionalOnesOnlyWhenSet)
{
    ShipOverworldObject& ship = *addShip("courier", {0, 0, 0});
    Mission_LibraryObject mission;
    // The ID is the one field filled in, and it is what the element is expected to carry: the text
    // must hold 17.
    mission.overworldMissionID = 17;
    GoToPositionOverworldCommand command(*map, ship, {1, 2, 3});
    command.setMission(&mission);
    const std::string text = written(command);
    // The vectors are compared in order, so a swapped, missing or additional key fails as well as
    // a renamed one.
    EXPECT_EQ(keysOf(text), (std::vector<std::string>{"currentOverworldCommand", "commandType", "bPrimaryCommand",
                                                      "bDeActivateOnEnd", "overworldMissionID", "currentSpeed",
                                                      "goToPosition", "/currentOverworldCommand"}));
    EXPECT_NE(text.find("<commandType attr1=\"go_to_position\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<overworldMissionID attr1=\"17\"/>"), std::string::npos) << text;

    // Without a mission its key has to vanish, and the override flag has to bring in its own key
    // just before currentSpeed. Passing false also changes the outer element's name at both ends.
    command.setMission(nullptr);
    command.setOverrideResumeStoredCommandCheck(true);
    EXPECT_EQ(keysOf(written(command, false)),
              (std::vector<std::string>{"storedOverworldCommand", "commandType", "bPrimaryCommand", "bDeActivateOnEnd",
                                        "bOverrideResumeStoredCommandCheck", "currentSpeed", "goToPosition",
                                        "/storedOverworldCommand"}));
}

TEST_F(CommandElementTest, EveryMovementCommandReadsBackOntoAnotherShip)
{
    ShipOverworldObject& leader = *addShip("leader", {300, 0, 0});
    struct Case
    {
        const char* name;
        // A std::function, since the orders are lambdas of different types, and those aimed at the
        // leader capture it.
        std::function<void(ShipOverworldObject&)> order;
    };
    const Case cases[] = {
        {"go to position",
         [&](ShipOverworldObject& s) {
             s.orderGoToPosition({10, 0, -20}, true);
         }},
        {"route",
         [&](ShipOverworldObject& s) {
             s.orderGoToPositions({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}}, true);
         }},
        {"go to object", [&](ShipOverworldObject& s) { s.orderGoToObject(leader); }},
        {"follow object", [&](ShipOverworldObject& s) { s.orderFollowObject(leader); }},
        {"follow ship", [&](ShipOverworldObject& s) { s.orderFollow(leader); }},
        {"escort", [&](ShipOverworldObject& s) { s.orderEscort(leader); }},
        {"formation", [&](ShipOverworldObject& s) { s.orderFormation(leader); }},
        {"rejoin", [&](ShipOverworldObject& s) { s.orderRejoinFleet(leader); }},
    };
    int index = 0;
    for (const Case& c : cases) {
        ShipOverworldObject& ship = *addShip("ship" + std::to_string(index), {0, 0, 0});
        // The index moves on here, after both names are built, so a pair shares its number (ship0
        // with reader0, then ship1 with reader1) and no name occurs twice.
        ShipOverworldObject& reader = *addShip("reader" + std::to_string(index++), {0, 0, 0});
        c.order(ship);
        OverworldCommand& original = *ship.commands().current();
        original.setDeactivateOnEnd(true);
        // The copy is read for a different ship than the one ordered, so a matching target or
        // route has to come from the text and not from the ship's own state.
        std::unique_ptr<OverworldCommand> copy = readBack(written(original), reader);
        ASSERT_NE(copy, nullptr) << c.name;
        EXPECT_EQ(copy->getType(), original.getType()) << c.name;
        EXPECT_EQ(copy->isPrimary(), original.isPrimary()) << c.name;
        EXPECT_TRUE(copy->getDeactivateOnEnd()) << c.name;
        // Compared as pointers: the target named in the text must resolve to the very same object
        // on the map.
        EXPECT_EQ(copy->getTargetObject(), original.getTargetObject()) << c.name;
        EXPECT_EQ(copy->getWaypoints(), original.getWaypoints()) << c.name;
    }
}

TEST_F(CommandElementTest, ARouteKeepsItsLegsSpeedAndRemainingPoints)
{
    ShipOverworldObject& ship = *addShip("courier", {0, 0, 0});
    ship.orderGoToPositions({{0, 0, -100}, {50, 0, -100}, {50, 0, 0}}, true);
    // The step gives the command a speed to write. The first point is 100 units off and is not
    // reached in half a second, so three points still remain.
    ship.update(0.5f, 0.5f, Ogre::Matrix4::IDENTITY);
    std::unique_ptr<OverworldCommand> copy = readBack(written(*ship.commands().current()), ship);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getSpeed(), mapSpeed);
    EXPECT_EQ(copy->getWaypoints(), (std::vector<Ogre::Vector3>{{0, 0, -100}, {50, 0, -100}, {50, 0, 0}}));
}

TEST_F(CommandElementTest, ElementsWithoutAClassOrATargetGiveNoCommand)
{
    ShipOverworldObject& ship = *addShip("reader", {0, 0, 0});
    // Each entry fails for one reason. The player_attack_ship element names a ship that is on the
    // map, so its type alone must stop it. The go_to_object type does read back in the test above,
    // so there it is the unknown name. The rejoin_fleet element gives no target at all.
    const char* const elements[] = {
        "<currentOverworldCommand><commandType attr1=\"patrol\"/></currentOverworldCommand>",
        "<currentOverworldCommand><commandType attr1=\"idle\"/></currentOverworldCommand>",
        "<currentOverworldCommand><commandType attr1=\"player_attack_ship\"/>"
        "<goToObject attr1=\"reader\"/></currentOverworldCommand>",
        "<currentOverworldCommand><commandType attr1=\"fly_home\"/></currentOverworldCommand>",
        "<currentOverworldCommand><bPrimaryCommand attr1=\"1\"/></currentOverworldCommand>",
        "<currentOverworldCommand><commandType attr1=\"go_to_object\"/>"
        "<goToObject attr1=\"nobody\"/></currentOverworldCommand>",
        "<currentOverworldCommand><commandType attr1=\"rejoin_fleet\"/></currentOverworldCommand>",
    };
    for (const char* element : elements)
        EXPECT_EQ(readBack(element, ship), nullptr) << element;
    EXPECT_EQ(readOverworldCommand(*map, ship, nullptr), nullptr);
}

TEST_F(CommandElementTest, ARouteElementWithoutPointsGivesARouteThatFinishesAtOnce)
{
    ShipOverworldObject& ship = *addShip("reader", {0, 0, 0});
    std::unique_ptr<OverworldCommand> route =
        readBack("<currentOverworldCommand><commandType attr1=\"go_to_positions\"/>"
                 "<currentSpeed attr1=\"4\"/></currentOverworldCommand>",
                 ship);
    ASSERT_NE(route, nullptr);
    EXPECT_TRUE(route->getWaypoints().empty());
    // The text asks for a speed of 4, but a route without legs has nothing to carry it and reports
    // 0.
    EXPECT_EQ(route->getSpeed(), 0.0f);
    // True means finished: the first update ends the route, however short the step.
    EXPECT_TRUE(route->update(0.1f));
}

} // namespace
