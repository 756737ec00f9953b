// Journeys through the whole game: the program's own start-up, modes and content, driven as a player drives
// them, checked by what a player sees.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>

#include "flight/ShipController.h"
#include "game/GameMode.h"
#include "game/GameState.h"
#include "journeys/JourneyGame.h"
#include "objects/PhysicalObject.h"
#include "overworld/MapObjectRegistry.h"
#include "overworld/MapSelection.h"
#include "overworld/MapUnits.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldMode.h"
#include "overworld/PlayerOverworldObject.h"
#include "overworld/ShipOverworldObject.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

namespace {

// How far ahead of the player's guns a target is put before each burst: close enough that a shot cannot miss.
constexpr float pointBlank = 60.0F;
// The shipped start map's purse.
constexpr int startCredits = 1500;
// Steps (of 50 ms) for the game to reach space or the map after the command that asks for it.
constexpr int modeChangeSteps = 600;

class JourneyEnvironment : public testing::Environment
{
public:
    void TearDown() override { JourneyGame::release(); }
};
[[maybe_unused]] const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new JourneyEnvironment);

// Where the player's ship element lies in a map or save text: from its top-level opening line to its closing line
// (the ships of its fleet are nested inside it); npos when there is none.
std::pair<std::size_t, std::size_t> playerElement(const std::string& text)
{
    const std::size_t flag = text.find("<bPlayer attr1=\"1\"/>");
    if (flag == std::string::npos)
        return {std::string::npos, 0};
    const std::size_t open = text.rfind("\n<ship_Object>", flag);
    const std::size_t close = text.find("\n</ship_Object>", flag);
    if (open == std::string::npos || close == std::string::npos)
        return {std::string::npos, 0};
    const std::size_t end = close + std::string("\n</ship_Object>").size();
    return {open + 1, end - open - 1};
}

// A start map made from the shipped one: the map's own ships are left out, the player's ship stands at a place
// and carries extra elements, and the bases keep their ships in, so that only the journey changes the map.
class StartMap
{
public:
    StartMap() : text(JourneyGame::shippedStartMap()) { keepOnlyThePlayersShip(); }

    StartMap& playerAt(float x, float z)
    {
        replaceInPlayer(std::regex("<position [^>]*/>"),
                        "<position x=\"" + number(x) + "\" y=\"0\" z=\"" + number(z) + "\"/>");
        return *this;
    }
    // Elements inside the player's ship element, after its credits.
    StartMap& playerHolds(const std::string& elements)
    {
        replaceInPlayer(std::regex("(<credits attr1=\"[0-9]+\"/>)"), "$1\n" + elements);
        return *this;
    }
    // Top-level elements after the others.
    StartMap& add(const std::string& elements)
    {
        text += elements;
        return *this;
    }
    std::string str() const { return text; }

private:
    static std::string number(float value) { return std::to_string(static_cast<int>(value)); }

    void keepOnlyThePlayersShip()
    {
        static const std::regex ship("<ship_Object>[\\s\\S]*?</ship_Object>\\n?");
        std::string kept;
        std::sregex_iterator at(text.begin(), text.end(), ship);
        std::size_t last = 0;
        for (; at != std::sregex_iterator(); ++at) {
            kept += text.substr(last, static_cast<std::size_t>(at->position()) - last);
            if (at->str().find("<bPlayer attr1=\"1\"/>") != std::string::npos)
                kept += at->str();
            last = static_cast<std::size_t>(at->position() + at->length());
        }
        text = kept + text.substr(last);
        text = std::regex_replace(text, std::regex("</base_Object>"),
                                  "     <basePrimaryShipTimer attr1=\"86400\"/>\n"
                                  "     <baseSecondaryShipTimer attr1=\"86400\"/>\n</base_Object>");
    }
    void replaceInPlayer(const std::regex& pattern, const std::string& replacement)
    {
        const auto [at, length] = playerElement(text);
        if (at == std::string::npos)
            return;
        const std::string changed =
            std::regex_replace(text.substr(at, length), pattern, replacement, std::regex_constants::format_first_only);
        text.replace(at, length, changed);
    }

    std::string text;
};

// A saved value of the player's ship element ("credits" gives the purse as saved).
std::string savedPlayerValue(const std::string& save, const std::string& key)
{
    const auto [at, length] = playerElement(save);
    if (at == std::string::npos)
        return "";
    const std::string element = save.substr(at, length);
    std::smatch value;
    return std::regex_search(element, value, std::regex("<" + key + " attr1=\"([^\"]*)\"/>")) ? value[1].str() : "";
}

class Journeys : public testing::Test
{
protected:
    void SetUp() override
    {
        game = JourneyGame::get();
        if (!game)
            GTEST_SKIP() << "the whole game needs a display";
    }

    // The overworld command on the map: space is built around the player's ship.
    void intoSpace()
    {
        game->command(CommonCommand::Overworld);
        ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps)) << "no space was built";
    }
    // The overworld command in space, again while the leave countdown refuses it, until the map shows.
    void backOnMap()
    {
        ASSERT_TRUE(game->stepUntil(
            [this] {
                if (!game->isOnMap())
                    game->command(CommonCommand::Overworld);
                return game->isOnMap();
            },
            modeChangeSteps))
            << "space could not be left";
        game->step(5);
    }
    // A spot in space just beyond the arrival distance of the encounter's place (which stands at the space origin,
    // 100 space units a map unit within its radius), where the map lets space be left.
    Ogre::Vector3 clearOfThePlace()
    {
        auto& mode = dynamic_cast<OverworldMode&>(*game->map());
        const PlayerOverworldObject* mapPlayer = mode.map().getPlayerShip();
        const MapOverworldObject* place = mapPlayer ? mapPlayer->getEncounterLink() : nullptr;
        EXPECT_NE(place, nullptr) << "the encounter has no place";
        return {0, 0, place ? (place->getArrivalDistance() + 5.0F) * MapUnits::scaledUnit : 0.0F};
    }
    // backOnMap with the player's ship held at the spot (its hop into the encounter would carry it on).
    void backOnMapFrom(const Ogre::Vector3& spot)
    {
        ASSERT_TRUE(game->stepUntil(
            [this, &spot] {
                if (game->isOnMap())
                    return true;
                if (Ship* player = game->game().getWorld()->getQueries().getPlayerShip())
                    player->setPosition(spot);
                game->command(CommonCommand::Overworld);
                return false;
            },
            modeChangeSteps))
            << "space could not be left";
        game->step(5);
    }
    PhysicalObject* spaceObject(const std::string& name) const
    {
        WorldFactory* world = game->game().getWorld();
        return world ? world->getQueries().findObjectByName(name) : nullptr;
    }
    // Round after round the named ship is put square in front of the player's ship, and the guns fire (the right
    // button held on the game's window) until it is gone. True once it is.
    bool destroyWithGuns(const std::string& name)
    {
        return game->stepUntil(
            [this, &name] {
                PhysicalObject* target = spaceObject(name);
                Ship* player = game->game().getWorld()->getQueries().getPlayerShip();
                if (!target || !player)
                    return target == nullptr;
                // The player's ship is held still (its hop into the encounter would carry it away from the target).
                player->setLinearVelocity(Ogre::Vector3::ZERO);
                target->setPosition(player->getPosition() +
                                    player->getOrientation() * Ogre::Vector3(0, 0, -pointBlank));
                target->setOrientation(player->getOrientation());
                game->holdMouseButton(3, true);
                game->step(4);
                game->holdMouseButton(3, false);
                return spaceObject(name) == nullptr;
            },
            20);
    }
    // The flight HUD's mission line while it shows.
    std::string hudMissionText() const
    {
        const std::string line = "HUD/txtMissionHUDText";
        return game->isWindowShown(line) ? game->windowText(line) : "";
    }

    // Comms: the flight HUD's target chosen with the keys, a line said through the comms window.
    // The next-target key until the flight HUD's target is the named object.
    bool targetByKey(const std::string& name)
    {
        return game->stepUntil(
            [&] {
                const ShipController* controller = game->game().getShipController();
                const PhysicalObject* target = controller ? controller->getHudTarget() : nullptr;
                if (target && target->getName() == name)
                    return true;
                game->pressKey(OIS::KC_COMMA);
                return false;
            },
            30);
    }
    // Hails the named object with the comms command and says the line of the button; the amount of credits the
    // conversation shows as changing hands ("(Credits: +N)" or "(Credits: -N)", signed), 0 when none shows.
    int sayTo(const std::string& name, const std::string& button)
    {
        if (!targetByKey(name)) {
            ADD_FAILURE() << name << " cannot be targeted";
            return 0;
        }
        game->command(CommonCommand::Comms);
        if (!game->stepUntil([&] { return game->isWindowShown("Comms/PlayerCommsFrame/" + button); }, 100)) {
            ADD_FAILURE() << "no comms window with " << button << " for " << name;
            return 0;
        }
        // The player's line can be said once the contact's line is out; the button is pressed again until it is.
        int amount = 0;
        game->stepUntil(
            [&] {
                if ((amount = shownCreditChange()) != 0)
                    return true;
                game->click("Comms/PlayerCommsFrame/" + button);
                game->step(4);
                return false;
            },
            100);
        // The conversation ends; the player closes the window.
        game->stepUntil(
            [&] {
                game->click("Comms/RightFrame/btnClose");
                return game->game().getGameMode() == GameMode::Ship;
            },
            100);
        return amount;
    }
    int shownCreditChange() const
    {
        static const std::regex change("\\(Credits: ([+-][0-9]+)\\)");
        for (const char* window : {"Comms/MainFrame/leftText", "Comms/MainFrame/rightText"}) {
            const std::string text = game->windowText(window);
            std::smatch found;
            if (std::regex_search(text, found, change))
                return std::stoi(found[1].str());
        }
        return 0;
    }

    JourneyGame* game = nullptr;
};

// ---- A held bounty -------------------------------------------------------------------------------------------

// The bounty on a pirate, as a save keeps a running mission in the player's ship element (at the easiest difficulty
// the mission pays its credit reward as it is). The test hull "wornRaider" is worth 150 on a kill and has a hull a
// single hit breaks, so that one shot of the player's guns decides the fight.
constexpr int bountyReward = 400;
constexpr int raiderBounty = 150;

std::string bountyStartMap()
{
    const std::string mission = "     <generatedMission>\n          <missionType attr1=\"bounty_hunt_pirate\"/>\n"
                                "          <missionLocation attr1=\"Lone Raider\"/>\n"
                                "          <missionOriginLocation attr1=\"Fort Halden\"/>\n"
                                "          <creditReward attr1=\"" +
                                std::to_string(bountyReward) +
                                "\"/>\n          <missionDifficulty attr1=\"very_easy\"/>\n"
                                "          <overworldMissionID attr1=\"1\"/>\n     </generatedMission>";
    return StartMap()
        .playerHolds(mission)
        .add("<ship_Object>\n     <objectID attr1=\"wornRaider\"/>\n     <name attr1=\"Lone Raider\"/>\n"
             "     <displayName attr1=\"Jackal\"/>\n     <position x=\"1250\" y=\"0\" z=\"149.5\"/>\n"
             "     <faction attr1=\"pirates\"/>\n     <bDiscovered attr1=\"1\"/>\n</ship_Object>\n")
        .str();
}

TEST_F(Journeys, AHeldBountyPaysTheKillAndTheMissionAndTheSaveKeepsThePurse)
{
    ASSERT_TRUE(game->newGame(bountyStartMap()));
    ASSERT_EQ(game->purse(), startCredits);
    ASSERT_EQ(savedPlayerValue(game->quickSave(), "missionType"), "bounty_hunt_pirate") << "the player holds no bounty";

    intoSpace();
    ASSERT_NE(spaceObject("Lone Raider"), nullptr) << "the pirate is not in space";
    ASSERT_TRUE(destroyWithGuns("Lone Raider")) << "the pirate was not destroyed";

    backOnMap();
    const int paid = startCredits + raiderBounty + bountyReward;
    EXPECT_EQ(game->purse(), paid);
    EXPECT_NE(game->windowText("Overworld/unifiedHealthAndTime/CreditsFrame/CreditsFrame/txtCredits")
                  .find(std::to_string(paid)),
              std::string::npos)
        << "the map shows " << game->windowText("Overworld/unifiedHealthAndTime/CreditsFrame/CreditsFrame/txtCredits");

    const std::string save = game->quickSave();
    EXPECT_EQ(savedPlayerValue(save, "credits"), std::to_string(paid));
    EXPECT_EQ(save.find("<generatedMission>"), std::string::npos) << "the player still holds the bounty";
    EXPECT_EQ(save.find("\"Lone Raider\""), std::string::npos) << "the save keeps the pirate";

    ASSERT_TRUE(game->loadLastSave());
    EXPECT_EQ(game->purse(), paid);
    EXPECT_EQ(savedPlayerValue(game->quickSave(), "credits"), std::to_string(paid));
}

// ---- A scripted mission of the map -----------------------------------------------------------------------------

// The test errand (tests/journeys/content) waits at the Orin Wreckage for three seconds and pays 700.
constexpr int errandReward = 700;

TEST_F(Journeys, AScriptedMapMissionPaysEndsAndIsNotReplayed)
{
    const std::string map = StartMap().playerAt(700, -1100).add("<hiddenMission attr1=\"journeyErrand\"/>\n").str();
    ASSERT_TRUE(game->newGame(map));

    intoSpace();
    ASSERT_TRUE(game->stepUntil([this] { return hudMissionText().find("Errand") != std::string::npos; }, 100))
        << "the errand did not start at its place";
    EXPECT_TRUE(game->stepUntil([this] { return game->purse() == startCredits + errandReward; }, 200))
        << "the errand's reward is not in the purse: " << game->purse();
    // A mission ends three seconds after its reward, once its closing shots would have played.
    game->step(static_cast<int>(4000.0 / JourneyGame::stepMilliseconds));

    // The errand's place holds the player until its ship is clear of the place's arrival distance.
    backOnMapFrom(clearOfThePlace());
    EXPECT_EQ(game->purse(), startCredits + errandReward);
    const std::string save = game->quickSave();
    EXPECT_EQ(savedPlayerValue(save, "completedMissionID"), "journeyErrand") << "the map mission is not over";

    // Its place again: the errand does not start over.
    intoSpace();
    EXPECT_FALSE(game->stepUntil([this] { return hudMissionText().find("Errand") != std::string::npos; }, 100))
        << "the errand was replayed";
    backOnMapFrom(clearOfThePlace());
    EXPECT_EQ(game->purse(), startCredits + errandReward);
}

// ---- Permits -------------------------------------------------------------------------------------------------

// The test mission (tests/journeys/content) in the Halden Belt withdraws the tactical view on arrival and gives it
// back four seconds later.
TEST_F(Journeys, ATriggerWithdrawsTheTacticalViewAndGivesItBack)
{
    const std::string map = StartMap().playerAt(1350, 750).add("<hiddenMission attr1=\"journeyPermits\"/>\n").str();
    ASSERT_TRUE(game->newGame(map));
    intoSpace();
    ASSERT_TRUE(game->stepUntil([this] { return hudMissionText().find("withdrawn") != std::string::npos; }, 100))
        << "the permit mission did not start at its place";

    game->command(CommonCommand::Tactical);
    game->step(2);
    EXPECT_NE(game->windowText("HUD/txtGui").find("Tactical not available"), std::string::npos)
        << "no refusal shown: '" << game->windowText("HUD/txtGui") << "'";
    if (game->game().getGameMode() != GameMode::Ship) {
        ADD_FAILURE() << "the tactical key was accepted while withdrawn";
        game->command(CommonCommand::Tactical);
        ASSERT_TRUE(game->stepUntil([this] { return game->game().getGameMode() == GameMode::Ship; }, 40));
    }

    ASSERT_TRUE(game->stepUntil([this] { return hudMissionText().find("restored") != std::string::npos; }, 200))
        << "the permit was not given back";
    game->command(CommonCommand::Tactical);
    EXPECT_TRUE(game->stepUntil([this] { return game->game().getGameMode() == GameMode::Tactical; }, 20))
        << "the tactical key was refused once permitted";
}

// ---- Credits both ways in space ------------------------------------------------------------------------------

// A pirate without guns (the test hull) and a courier close by the player's ship; with the best standing among
// pirates the courier gives in to any demand.
std::string commsStartMap()
{
    const auto ship = [](const std::string& id, const std::string& name, const std::string& faction, int x) {
        return "<ship_Object>\n     <objectID attr1=\"" + id + "\"/>\n     <name attr1=\"" + name +
               "\"/>\n     <displayName attr1=\"" + name + "\"/>\n     <position x=\"" + std::to_string(x) +
               "\" y=\"0\" z=\"150\"/>\n     <faction attr1=\"" + faction +
               "\"/>\n     <bDiscovered attr1=\"1\"/>\n</ship_Object>\n";
    };
    return StartMap()
        .playerHolds("     <pirateReputation attr1=\"100\"/>")
        .add(ship("wornRaider", "Toll Raider", "pirates", 1252) + ship("hornet", "Slow Courier", "civilians", 1248))
        .str();
}

TEST_F(Journeys, PayingAPirateInSpaceCostsCreditsAndACourierThatPaysAddsThem)
{
    ASSERT_TRUE(game->newGame(commsStartMap()));
    intoSpace();
    ASSERT_NE(spaceObject("Toll Raider"), nullptr);
    ASSERT_NE(spaceObject("Slow Courier"), nullptr);

    const int before = game->purse();
    const int paid = sayTo("Toll Raider", "btnGivePayment");
    ASSERT_LT(paid, 0) << "the payment shows no credits leaving";
    EXPECT_EQ(game->purse(), before + paid) << "the payment cost nothing";

    const int afterPaying = game->purse();
    const int received = sayTo("Slow Courier", "btnDemandPayment");
    ASSERT_GT(received, 0) << "the courier's payment shows no credits";
    EXPECT_EQ(game->purse(), afterPaying + received) << "the courier's credits are not in the purse";

    backOnMap();
    EXPECT_EQ(game->purse(), before + paid + received);
}

// ---- Encounters from the map -----------------------------------------------------------------------------------

// A map ship of the test hull beside the player's ship, with its element's extra lines (an order).
std::string mapShip(const std::string& name, const std::string& faction, float x, float z,
                    const std::string& extra = "")
{
    return "<ship_Object>\n     <objectID attr1=\"wornRaider\"/>\n     <name attr1=\"" + name +
           "\"/>\n     <displayName attr1=\"" + name + "\"/>\n     <position x=\"" + std::to_string(x) +
           "\" y=\"0\" z=\"" + std::to_string(z) + "\"/>\n     <faction attr1=\"" + faction +
           "\"/>\n     <bDiscovered attr1=\"1\"/>\n" + extra + "</ship_Object>\n";
}

// The player's ship waits inside Fort Halden's reach (70 map units from the fort, whose arrival distance is 50)
// and a pirate with an attack order on it starts 6 map units away.
TEST_F(Journeys, APirateReachingThePlayerStartsAnEncounterThatOnlyTheFortsDistanceLets)
{
    const std::string attack = "     <currentOverworldCommand>\n          <commandType attr1=\"attack_ship\"/>\n"
                               "          <goToObject attr1=\"Player Ship\"/>\n     </currentOverworldCommand>\n";
    ASSERT_TRUE(
        game->newGame(StartMap().playerAt(1270, 300).add(mapShip("Ambusher", "pirates", 1276, 300, attack)).str()));
    // Nothing but the pirate's arrival takes the game into space.
    ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps)) << "the pirate never struck";
    ASSERT_NE(spaceObject("Ambusher"), nullptr) << "the pirate is not in the encounter";
    ASSERT_NE(spaceObject("Fort Halden"), nullptr) << "the encounter is not the fort's";
    ASSERT_TRUE(destroyWithGuns("Ambusher")) << "the pirate was not destroyed";

    // The fort stands at the space origin; 2000 space units from it are 20 map units, short of its 50.
    Ship* player = game->game().getWorld()->getQueries().getPlayerShip();
    player->setPosition(Ogre::Vector3(0, 0, 2000));
    game->command(CommonCommand::Overworld);
    game->step(2);
    EXPECT_TRUE(game->isInSpace()) << "space was left too close to the fort";
    EXPECT_NE(game->windowText("HUD/txtGui").find("More distance required"), std::string::npos)
        << "no refusal shown: '" << game->windowText("HUD/txtGui") << "'";

    backOnMapFrom(Ogre::Vector3(0, 0, 6000));
    EXPECT_TRUE(game->isOnMap());
}

// The player's attack from the map: the pirate is selected and the selection's order button clicked; the player's ship
// flies to it and space is built around both.
TEST_F(Journeys, ThePlayerAttacksAMapShipAndSpaceIsBuiltAroundBoth)
{
    ASSERT_TRUE(game->newGame(StartMap().add(mapShip("Quarry", "pirates", 1250, 158)).str()));
    auto& mode = dynamic_cast<OverworldMode&>(*game->map());
    ShipOverworldObject* quarry = mode.map().registry().findShipByName("Quarry");
    ASSERT_NE(quarry, nullptr);
    mode.selection().selectByKind(*quarry);
    game->step();
    ASSERT_TRUE(game->click("Overworld/SelectionControl/btnGoTo"));
    ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps)) << "no encounter started";
    EXPECT_NE(spaceObject("Quarry"), nullptr) << "the attacked ship is not in space";
    EXPECT_NE(game->game().getWorld()->getQueries().getPlayerShip(), nullptr);
}

// The map's time compression (the game's time dilation) starts a moment after the map shows; space starts at the
// normal pace.
TEST_F(Journeys, TimeDilationStartedOnTheMapIsOffInSpace)
{
    ASSERT_TRUE(game->newGame());
    ASSERT_TRUE(game->stepUntil([this] { return game->game().isTimeDilationActive(); }, 60))
        << "the map never started its time compression";
    intoSpace();
    game->step(2);
    EXPECT_FALSE(game->game().getTimeDilation().isEngaged());
    EXPECT_FLOAT_EQ(game->game().getScaledFrameTime(), static_cast<float>(JourneyGame::stepMilliseconds / 1000.0))
        << "space runs slowed";
}

} // namespace
