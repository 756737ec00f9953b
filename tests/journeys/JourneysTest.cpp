// Journeys through the whole game: the program's own start-up, modes and content, driven as a player drives
// them, checked by what a player sees.
#include "journeys/JourneyFixture.h"

namespace {

class JourneyEnvironment : public testing::Environment
{
public:
    void TearDown() override { JourneyGame::release(); }
};
[[maybe_unused]] const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new JourneyEnvironment);

// ---- A held bounty -------------------------------------------------------------------------------------------

// The bounty on a pirate, as a save keeps a running mission in the player's ship element (at the easiest difficulty
// the mission pays its credit reward as it is). The flight HUD and the tactical view hold its line while it runs. The
// test hull "wornRaider" is worth 150 on a kill and has a hull a single hit breaks, so that one shot of the player's
// guns decides the fight.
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
        .playerAt(openSpaceX, openSpaceZ)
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
    // The map's mission lines stand in the flight HUD's and the tactical view's mission texts, which the
    // scripted missions show.
    const std::string hudText = "HUD/txtMissionHUDText";
    const std::string tacticalText = "Tactical/txtMissionTacticalText";
    const auto holds = [this](const std::string& window, const std::string& line) {
        return game->windowText(window).find(line) != std::string::npos;
    };
    const std::string bountyLine = "Bounty: Eliminate target...";
    EXPECT_TRUE(holds(hudText, bountyLine)) << game->windowText(hudText);
    EXPECT_TRUE(holds(tacticalText, bountyLine)) << game->windowText(tacticalText);
    ASSERT_TRUE(destroyWithGuns("Lone Raider")) << "the pirate was not destroyed";
    EXPECT_TRUE(game->stepUntil([&] { return !holds(hudText, "Bounty") && !holds(tacticalText, "Bounty"); }, 100))
        << "the ended bounty's line stays: " << game->windowText(hudText) << " / " << game->windowText(tacticalText);

    backOnMap();
    const int paid = startCredits + raiderBounty + bountyReward;
    EXPECT_EQ(game->purse(), paid);
    // The map fades in from black with its GUI hidden, then shows the purse.
    const std::string credits = "Overworld/unifiedHealthAndTime/CreditsFrame/CreditsFrame/txtCredits";
    EXPECT_TRUE(
        game->stepUntil([&] { return game->windowText(credits).find(std::to_string(paid)) != std::string::npos; }, 200))
        << "the map shows " << game->windowText(credits);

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

// The map with the Halden Belt's event check held off for ten minutes: its arrival then starts a hidden mission
// there, not, at a random draw, the belt's event.
std::string withBeltEventHeldOff(std::string map)
{
    const std::string belt = "<name attr1=\"Halden Belt\"/>\n";
    const std::size_t at = map.find(belt);
    if (at != std::string::npos)
        map.insert(at + belt.size(), "     <eventCheckTimer attr1=\"600\"/>\n");
    return map;
}

// The test mission (tests/journeys/content) in the Halden Belt withdraws the tactical view on arrival and gives it
// back four seconds later.
TEST_F(Journeys, ATriggerWithdrawsTheTacticalViewAndGivesItBack)
{
    const std::string map =
        withBeltEventHeldOff(StartMap().playerAt(1350, 750).add("<hiddenMission attr1=\"journeyPermits\"/>\n").str());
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
        .playerAt(openSpaceX, openSpaceZ)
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

// ---- Docking from space -------------------------------------------------------------------------------------

// The player's ship where the shipped start map puts it, with a go-to order on Fort Halden as a click on the fort
// gives it; a courier run to the fort is held, and a hauler far off is hired (a transport with two pod docks:
// 1000 credits plus 500 for its second pod dock, less its own faction's reward bonus, none for a new player).
constexpr int courierReward = 350;
constexpr int haulerFee = 1000 + 500;
// The fort board's test errand (tests/journeys/content) that ends at the next docking.
constexpr int dockErrandReward = 250;
constexpr const char* boardList = "DockedMission/DockedMissionsFrame/lstMissions";

std::string dockingStartMap()
{
    const std::string courier = "     <generatedMission>\n          <missionType attr1=\"courier\"/>\n"
                                "          <missionLocation attr1=\"Fort Halden\"/>\n"
                                "          <missionOriginLocation attr1=\"Meridian Market\"/>\n"
                                "          <creditReward attr1=\"" +
                                std::to_string(courierReward) +
                                "\"/>\n          <missionDifficulty attr1=\"very_easy\"/>\n"
                                "          <overworldMissionID attr1=\"1\"/>\n     </generatedMission>";
    const std::string order = "     <currentOverworldCommand>\n          <commandType attr1=\"go_to_object\"/>\n"
                              "          <goToObject attr1=\"Fort Halden\"/>\n     </currentOverworldCommand>";
    return StartMap()
        .playerHolds(order + "\n" + courier)
        .add("<ship_Object>\n     <objectID attr1=\"hauler01\"/>\n     <name attr1=\"Hired Hauler\"/>\n"
             "     <displayName attr1=\"Hauler\"/>\n     <position x=\"2100\" y=\"0\" z=\"-900\"/>\n"
             "     <faction attr1=\"player\"/>\n     <bDiscovered attr1=\"1\"/>\n"
             "     <bHiredByPlayer attr1=\"1\"/>\n</ship_Object>\n")
        .str();
}

TEST_F(Journeys, DockingFromSpacePaysHiredShipsWinsACourierRunEndsADockErrandWritesTheDockSaveAndOpensTheEditorsGuide)
{
    ASSERT_TRUE(game->newGame(dockingStartMap()));
    ASSERT_EQ(game->purse(), startCredits);
    // The map runs until the player's ship has reached the fort and its order is done.
    ASSERT_TRUE(game->stepUntil(
        [this] {
            game->step(20);
            const std::string save = game->quickSave();
            const auto [at, length] = playerElement(save);
            return at != std::string::npos &&
                   save.substr(at, length).find("<currentOverworldCommand>") == std::string::npos;
        },
        40))
        << "the player's ship did not reach the fort";
    intoSpace();

    // The fort the encounter was built at is in the view of the player's ship.
    PhysicalObject* fort = spaceObject("Fort Halden");
    ASSERT_NE(fort, nullptr) << "the fort is not in space";
    game->step(2);
    const Ogre::Camera* camera = game->game().getShipCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->isVisible(fort->getPosition())) << "the fort is not in the ship's view";

    // Coming from the start, the ship faces the fort's bay: the player targets the fort with the keys and flies
    // straight on into its docking area, as the Guide tells a new player.
    ASSERT_TRUE(targetByKey("Fort Halden")) << "the fort cannot be targeted";
    ASSERT_TRUE(game->stepUntil([this] { return game->isDocked(); }, flyInSteps))
        << "flying on from the start did not take the ship into the fort's bay";
    dockedScreensShow();

    // The courier run is won and paid, the hired hauler's upkeep is taken.
    const int expected = startCredits - haulerFee + courierReward;
    EXPECT_EQ(game->purse(), expected);
    EXPECT_TRUE(dockedScreenShows(expected))
        << "the docked screen shows " << game->windowText("DockedMain/UnifiedFrame/CreditsFrame/txtCredits");

    // The last-dock autosave names the fort the player docked at.
    const std::filesystem::path autosave = game->newestFile("Save/Autosave");
    ASSERT_FALSE(autosave.empty()) << "no last-dock autosave";
    EXPECT_NE(autosave.filename().string().find("LastDock"), std::string::npos) << autosave;
    std::ifstream file(autosave);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(savedPlayerValue(text, "dockedBase"), "Fort Halden");
    EXPECT_EQ(savedPlayerValue(text, "credits"), std::to_string(expected));
    EXPECT_EQ(text.find("<missionType attr1=\"courier\"/>"), std::string::npos) << "the courier run is still held";

    // The fort's board offers the test errand that ends at the next docking (tests/journeys/content); the player
    // takes it, launches, and docks again: the errand is paid and leaves the mission list, and the hauler's upkeep
    // is taken once more.
    ASSERT_TRUE(game->click("DockedMain/btnMissions"));
    ASSERT_TRUE(game->stepUntil([this] { return game->clickListItem(boardList, "Dock Errand"); }, 100))
        << "the board does not offer the errand";
    ASSERT_TRUE(game->click("DockedMission/Mission/btnAccept"));
    game->step(2);
    ASSERT_TRUE(game->click("DockedMission/btnDockedMain"));
    EXPECT_TRUE(game->stepUntil([this] { return missionRowsShow("Dock Errand"); }, 100)) << "the errand is not held";
    ASSERT_TRUE(game->click("DockedMain/btnUndock"));
    ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps)) << "no launch into space";
    dockAtTheFort();
    const int again = expected - haulerFee + dockErrandReward;
    EXPECT_EQ(game->purse(), again);
    EXPECT_TRUE(dockedScreenShows(again));
    EXPECT_FALSE(missionRowsShow("Dock Errand")) << "the errand is still held";

    // Docked, the Guide opens on its general page; the simulator's battle editor opens over the docked game, and
    // its Guide button opens the Guide on the battle editor's own topic, not on the page it showed last. The Guide
    // and the editor close back to the docked screens.
    ASSERT_TRUE(game->click("DockedMain/btnHelp"));
    ASSERT_TRUE(guideShows("General Info/Guide:")) << "the docked Guide shows " << guideHeader();
    closeGuide();
    ASSERT_TRUE(game->click("DockedMain/btnSimulation"));
    ASSERT_TRUE(game->stepUntil([this] { return game->click("Simulator/btnBattleEditor"); }, 100))
        << "the simulator screen shows no battle editor button";
    ASSERT_TRUE(game->stepUntil([this] { return game->click("InstantEditor/Main/btnGuide"); }, modeChangeSteps))
        << "the battle editor did not open";
    ASSERT_TRUE(guideShows("Instant Action Mode:")) << "the editor's Guide shows " << guideHeader();
    EXPECT_NE(game->windowText("GuideMain/TopicWindow/MainText").find("Place ships and stations"), std::string::npos)
        << "the battle editor's topic is not the one shown";
    closeGuide();
    ASSERT_TRUE(game->stepUntil([this] { return game->click("InstantEditor/Main/btnExit"); }, 100));
    ASSERT_TRUE(game->stepUntil([this] { return game->click("InstantEditor/Exit/btnYes"); }, 100));
    EXPECT_TRUE(game->stepUntil([this] { return game->isSheetShown("DockedMain"); }, modeChangeSteps))
        << "the editor did not close";
}

// ---- An escort to the fort ----------------------------------------------------------------------------------

// The player's ship at Fort Halden beside a hauler it escorts there, bound for the fort with its trade run; the
// escort mission names the hauler.
constexpr int escortReward = 450;

std::string escortStartMap()
{
    const std::string mission = "     <generatedMission>\n          <missionType attr1=\"escort\"/>\n"
                                "          <missionLocation attr1=\"Escorted Hauler\"/>\n"
                                "          <missionOriginLocation attr1=\"Meridian Market\"/>\n"
                                "          <missionDestinationLocation attr1=\"Fort Halden\"/>\n"
                                "          <creditReward attr1=\"" +
                                std::to_string(escortReward) +
                                "\"/>\n          <missionDifficulty attr1=\"very_easy\"/>\n"
                                "          <bMissionOverworldPrepared attr1=\"1\"/>\n"
                                "          <overworldMissionID attr1=\"1\"/>\n     </generatedMission>";
    return StartMap()
        .playerAt(1200, 330)
        .playerHolds(mission)
        .add("<ship_Object>\n     <objectID attr1=\"hauler01\"/>\n     <name attr1=\"Escorted Hauler\"/>\n"
             "     <displayName attr1=\"Hauler\"/>\n     <position x=\"1200\" y=\"0\" z=\"332\"/>\n"
             "     <faction attr1=\"tsf\"/>\n     <bDiscovered attr1=\"1\"/>\n"
             "     <currentOverworldCommand>\n          <commandType attr1=\"transport_go_to_base\"/>\n"
             "          <goToObject attr1=\"Fort Halden\"/>\n     </currentOverworldCommand>\n"
             "</ship_Object>\n")
        .str();
}

TEST_F(Journeys, AnEscortedHaulerDockingAtTheFortInSpaceWinsTheEscortAndPaysIt)
{
    ASSERT_TRUE(game->newGame(escortStartMap()));
    ASSERT_EQ(game->purse(), startCredits);
    intoSpace();
    ASSERT_NE(spaceObject("Escorted Hauler"), nullptr) << "the hauler is not in space";
    ASSERT_TRUE(hopIsOver()) << "the hop into the encounter did not end";
    // The player's ship waits where it is; the hauler flies its run into the fort's bay.
    const Ogre::Vector3 spot = game->game().getWorld()->getQueries().getPlayerShip()->getPosition();
    const bool paid = game->stepUntil(
        [&] {
            holdPlayerAt(spot);
            return game->purse() != startCredits;
        },
        flyInSteps * 2);
    ASSERT_TRUE(paid) << "the escort was never paid; the hauler is "
                      << (spaceObject("Escorted Hauler") ? "still in space" : "gone from space");
    EXPECT_EQ(game->purse(), startCredits + escortReward);
    EXPECT_EQ(spaceObject("Escorted Hauler"), nullptr) << "the hauler did not leave space into the fort";
    backOnMapFrom(clearOfThePlace());
    const std::string save = game->quickSave();
    EXPECT_EQ(save.find("<missionType attr1=\"escort\"/>"), std::string::npos) << "the escort is still held";
}

// ---- Cargo between space and the map ---------------------------------------------------------------------

// The player's hauler beside Fort Halden, a loose food pod with 8 units close by.
std::string cargoStartMap()
{
    return withHauler(StartMap()
                          .playerAt(1200, 330)
                          .add("<cargoPod_Object>\n     <objectID attr1=\"foodPod\"/>\n"
                               "     <name attr1=\"Loose Food\"/>\n     <position x=\"1200\" y=\"0\" z=\"331\"/>\n"
                               "     <faction attr1=\"civilians\"/>\n     <bDiscovered attr1=\"1\"/>\n"
                               "     <cargoAmount attr1=\"8\"/>\n</cargoPod_Object>\n")
                          .str());
}

TEST_F(Journeys, APodPickedUpInSpaceIsInTheMapHoldAfterwards)
{
    ASSERT_TRUE(game->newGame(cargoStartMap()));
    intoSpace();
    ASSERT_NE(spaceObject("Loose Food"), nullptr) << "the pod is not in space";

    // The pod is targeted with the keys, put just ahead of the hauler, and the hauler thrusts into it.
    ASSERT_TRUE(targetByKey("Loose Food")) << "the pod cannot be targeted";
    const bool taken = thrustIntoPod("Loose Food");
    ASSERT_TRUE(taken) << "the hauler did not take the pod aboard";

    backOnMap(clearOfThePlace());
    const std::string save = game->quickSave();
    const auto [at, length] = playerElement(save);
    ASSERT_NE(at, std::string::npos);
    const std::string player = save.substr(at, length);
    EXPECT_NE(player.find("<objectID attr1=\"foodPod\"/>"), std::string::npos) << "the hold has no food pod";
    EXPECT_NE(player.find("<cargoAmount attr1=\"8\"/>"), std::string::npos) << player;
    EXPECT_EQ(save.find("\"Loose Food\""), std::string::npos) << "the pod is still loose on the map";
}

TEST_F(Journeys, AHoldsPodReleasedInSpaceIsAPodInSpaceAndLooseOnTheMapAfterwards)
{
    // The hauler beside Fort Halden holds a pod of 7 food.
    const std::string map =
        withHauler(StartMap()
                       .playerAt(1200, 330)
                       .playerHolds("     <cargoPod_Object>\n          <objectID attr1=\"foodPod\"/>\n"
                                    "          <cargoAmount attr1=\"7\"/>\n     </cargoPod_Object>")
                       .str());
    ASSERT_TRUE(game->newGame(map));
    intoSpace();
    const auto carried = [this] {
        const Ship* player = dynamic_cast<const Ship*>(game->game().getWorld()->getQueries().getPlayerShip());
        return player && player->isCarryingPods();
    };
    ASSERT_TRUE(carried()) << "the hold's pod is not at the hauler's pod dock";
    ASSERT_TRUE(hopIsOver()) << "the hop into the encounter did not end";

    // The player frees the cursor (Caps Lock, the mouse-GUI key) and lets the load go with the HUD's cargo box.
    game->pressKey(OIS::KC_CAPITAL);
    ASSERT_TRUE(game->stepUntil([this] { return game->click("HUD/ShipControls/imgFrame/chkCargoPod"); }, 20))
        << "the cargo box cannot be clicked";
    ASSERT_TRUE(game->stepUntil([&] { return !carried(); }, 40)) << "the pod was not let go";
    const std::vector<CargoPod*>& pods = game->game().getWorld()->getCargoPods();
    EXPECT_EQ(
        std::count_if(pods.begin(), pods.end(), [](CargoPod* pod) { return pod->getCargoBay().getAmount() == 7; }), 1)
        << "no pod of 7 food floats in space";

    backOnMap(clearOfThePlace());
    const std::string save = game->quickSave();
    const auto [saved, savedLength] = playerElement(save);
    ASSERT_NE(saved, std::string::npos);
    EXPECT_EQ(save.substr(saved, savedLength).find("<cargoPod_Object>"), std::string::npos)
        << "the pod is still in the hold";
    const std::string rest = save.substr(0, saved) + save.substr(saved + savedLength);
    EXPECT_NE(rest.find("<objectID attr1=\"foodPod\"/>"), std::string::npos) << "no loose food pod on the map";
    EXPECT_NE(rest.find("<cargoAmount attr1=\"7\"/>"), std::string::npos) << "the loose pod lost its food";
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
    // The leave key answers "Calculating overworld position..." until the encounter's leave countdown has run;
    // the player presses again until the distance itself is judged.
    Ship* player = game->game().getWorld()->getQueries().getPlayerShip();
    const auto refusedOrLeft = [this, player] {
        player->setPosition(Ogre::Vector3(0, 0, 2000));
        game->command(CommonCommand::Overworld);
        game->step(2);
        return !game->isInSpace() || game->windowText("HUD/txtGui").find("More distance required") != std::string::npos;
    };
    EXPECT_TRUE(game->stepUntil(refusedOrLeft, modeChangeSteps / 2));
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
    ASSERT_TRUE(game->newGame(
        StartMap().playerAt(openSpaceX, openSpaceZ).add(mapShip("Quarry", "pirates", openSpaceX, 158)).str()));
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

// The player flies a gunship, looks through its pulse turret (the turret key) and holds the trigger (the right
// button) on a pirate drone that stands in the barrel's line: the turret the player aims fires, and the drone is
// hit.
TEST_F(Journeys, ThePlayerAimsTheGunshipsTurretAndItsFireHitsADrone)
{
    ASSERT_TRUE(game->newGame(StartMap().playerAt(openSpaceX, openSpaceZ).playerFlies("lancer01").str()));
    intoSpace();
    ASSERT_TRUE(hopIsOver()) << "the hop into space did not end";
    WorldFactory* world = game->game().getWorld();
    Ship* player = world->getQueries().getPlayerShip();
    ASSERT_NE(player, nullptr);
    const std::string name = "Target Drone";
    const Ship* drone =
        world->getFactories().createShip(name, name, hashString("fighterDrone01"), false, Ogre::Quaternion::IDENTITY,
                                         player->getPosition() + Ogre::Vector3(0, 0, -2000), hashString("pirates"));
    ASSERT_NE(drone, nullptr);
    const float whole = drone->getHealth();
    game->pressKey(OIS::KC_F4);
    game->step();
    const Turret* turret = game->game().getShipController()->getCurrentTurret();
    ASSERT_NE(turret, nullptr) << "the turret key opened no turret view";
    const bool hit = game->stepUntil(
        [&] {
            PhysicalObject* target = spaceObject(name);
            if (!target)
                return true;
            if (target->getHealth() < whole)
                return true;
            player->setLinearVelocity(Ogre::Vector3::ZERO);
            target->setPosition(turret->getWorldPosition() +
                                turret->getBodyOrientation() * Ogre::Vector3(0, 0, -turretRange));
            target->setLinearVelocity(Ogre::Vector3::ZERO);
            game->holdMouseButton(3, true);
            game->step(4);
            game->holdMouseButton(3, false);
            return false;
        },
        20);
    EXPECT_TRUE(hit) << "twenty rounds of held fire in the turret view did not touch the drone";
}

// A map that is shown stands still at the slowed floor (0.01 after the new game's reset, with no slowing cue)
// until its time compression starts a moment later and lets the time recover.
TEST_F(Journeys, TheMapStandsAtTheSlowedFloorUntilItsTimeCompressionStarts)
{
    ASSERT_TRUE(game->newGame());
    game->step();
    const TimeDilation& dilation = game->game().getTimeDilation();
    EXPECT_TRUE(dilation.isEngaged());
    EXPECT_EQ(dilation.getPhase(), TimeDilation::Phase::Held);
    EXPECT_FLOAT_EQ(game->game().getScaledFrameTime(),
                    static_cast<float>(JourneyGame::stepMilliseconds / 1000.0) * 0.01f);
    ASSERT_TRUE(game->stepUntil([&dilation] { return dilation.getPhase() == TimeDilation::Phase::Recovering; }, 60))
        << "the map never started its time compression";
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

// ---- A pirate's kill-scout run ---------------------------------------------------------------------------------

// The player, wanted and in the pirates' best books, is docked at Blackwater Den; the pirates' field Ashfall Reach is
// full of the ships it breeds, so that the den wants it watched (a new map's field fills within a minute or two of
// map time; the journey does not wait for it).
std::string killScoutStartMap()
{
    std::string map = StartMap()
                          .playerAt(2900, -600)
                          .playerHolds("     <dockedBase attr1=\"Blackwater Den\"/>\n"
                                       "     <pirateReputation attr1=\"100\"/>\n     <wantedTimer attr1=\"600\"/>")
                          .str();
    const std::string reach = "<name attr1=\"Ashfall Reach\"/>\n";
    const std::size_t at = map.find(reach);
    if (at != std::string::npos)
        map.insert(at + reach.size(), "     <bForceSpawnField attr1=\"1\"/>\n");
    return map;
}

// The payment the docked mission screen shows for the mission on show; -1 when it shows none.
int shownPayment(const JourneyGame& game)
{
    static const std::regex payment("Payment: ([0-9]+)");
    const std::string text = game.windowText("DockedMission/Mission/editText");
    std::smatch found;
    return std::regex_search(text, found, payment) ? std::stoi(found[1].str()) : -1;
}

// Saves the running game, gives the player the standing with the faction in the save and loads it.
bool loadWithStanding(JourneyGame& game, const std::string& faction, int score)
{
    std::string save = game.quickSave();
    const std::regex standing("<factionID attr1=\"" + faction + "\"/>\\s*<playerFactionScore attr1=\"([-0-9]+)");
    std::smatch found;
    if (!std::regex_search(save, found, standing))
        return false;
    save.replace(static_cast<std::size_t>(found.position(1)), static_cast<std::size_t>(found.length(1)),
                 std::to_string(score));
    std::ofstream(game.newestFile("Save")) << save;
    return game.loadLastSave();
}

// The player's runs for the pirates, taken at Blackwater Den's board and flown on the map.
class PirateRuns : public Journeys
{
protected:
    void SetUp() override
    {
        Journeys::SetUp();
        if (!game)
            return;
        ASSERT_TRUE(game->newGame(killScoutStartMap())) << "the game did not start docked at the den";
        // A start map holds no standings: the player's best standing with the pirates comes from a save of the game.
        ASSERT_TRUE(loadWithStanding(*game, "pirates", 100)) << "the game did not load docked at the den";
        mode = &dynamic_cast<OverworldMode&>(*game->map());
        mapPlayer = mode->map().getPlayerShip();
    }

    // The den's board offers the run (by its title); the player lowers it to the easiest difficulty (a target
    // without shield or armour or escorts), reads its payment, takes it and launches, and flies back out to the map.
    // The payment shown; -1 when the run could not be taken.
    int takeRun(const std::string& title)
    {
        const bool offered = game->click("DockedMain/btnMissions") &&
                             game->stepUntil([&] { return game->clickListItem(boardList, title); }, 100) &&
                             game->stepUntil([this] { return game->isWindowShown("DockedMission/Mission"); }, 20);
        if (!offered) {
            ADD_FAILURE() << "the den's board offers no " << title;
            return -1;
        }
        for (int press = 0; press < 4 && game->click("DockedMission/Mission/btnDowngrade"); ++press)
            game->step();
        int payment = -1;
        if (!game->stepUntil([&] { return (payment = shownPayment(*game)) > 0; }, 20)) {
            ADD_FAILURE() << "the run shows no payment: " << game->windowText("DockedMission/Mission/editText");
            return -1;
        }
        if (!game->click("DockedMission/Mission/btnAccept")) {
            ADD_FAILURE() << "the run cannot be accepted";
            return -1;
        }
        game->step(2);
        const bool launched = game->click("DockedMission/btnDockedMain") && game->click("DockedMain/btnUndock") &&
                              game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps) && hopIsOver();
        if (!launched) {
            ADD_FAILURE() << "the run was not taken into space";
            return -1;
        }
        backOnMapFrom(clearOfThePlace());
        return payment;
    }
    // The one running mission of the type; null (and a failure) when there is not exactly one.
    Mission_LibraryObject* runningRun(MissionType type) const
    {
        const std::vector<Mission_LibraryObject*> runs = mapPlayer->missions().getMissionsOfType(type);
        EXPECT_EQ(runs.size(), 1u) << "the player does not run the mission";
        return runs.size() == 1 ? runs.front() : nullptr;
    }
    // The map object is selected and the selection's order button clicked (the map fades in from black with its
    // GUI hidden; the button can be clicked once it shows).
    bool orderTo(MapOverworldObject& object)
    {
        mode->selection().selectByKind(object);
        return game->stepUntil([this] { return game->click("Overworld/SelectionControl/btnGoTo"); }, 200);
    }
    // The run's one linked ship, when it is in space.
    const ShipOverworldObject* targetInSpace(const Mission_LibraryObject* run) const
    {
        const std::vector<MapOverworldObject*> linked = mode->map().generatedMissions().getMissionLinkedObjects(run);
        EXPECT_EQ(linked.size(), 1u) << "the run has no target, or more than one";
        const auto* ship = linked.size() == 1 ? dynamic_cast<const ShipOverworldObject*>(linked.front()) : nullptr;
        return ship && ship->getShip() ? ship : nullptr;
    }
    // The player finds the target with the target keys and destroys it; the run is then won and paid, and space is
    // left from the spot.
    void killAndBePaid(const std::string& target, MissionType type, int before, int payment,
                       const Ogre::Vector3& leaveFrom)
    {
        ASSERT_TRUE(targetByKey(target)) << target << " cannot be targeted";
        ASSERT_TRUE(hopIsOver());
        ASSERT_TRUE(destroyWithGuns(target, 60)) << target << " was not destroyed";
        EXPECT_TRUE(mapPlayer->missions().getMissionsOfType(type).empty()) << "the run is still held";
        EXPECT_EQ(game->purse(), before + payment) << "the run was not paid as the board said";
        backOnMapFrom(leaveFrom);
        EXPECT_EQ(game->purse(), before + payment);
    }

    OverworldMode* mode = nullptr;
    PlayerOverworldObject* mapPlayer = nullptr;
};

TEST_F(PirateRuns, AKillScoutRunIsWonInSpaceAtTheFieldAndPaid)
{
    const int before = game->purse();
    const int payment = takeRun("Kill Scout");
    ASSERT_GT(payment, 0);
    Mission_LibraryObject* run = runningRun(MissionType::KillScout);
    ASSERT_NE(run, nullptr);
    ASSERT_FALSE(run->goToPosition.empty()) << "the run has no route for its scout";
    const Ogre::Vector3 firstPoint = run->goToPosition.front();

    // The player sends the ship to the field on the map; space is entered once it is there.
    MapOverworldObject* reach = mode->map().registry().findObjectByName("Ashfall Reach");
    ASSERT_NE(reach, nullptr);
    ASSERT_TRUE(orderTo(*reach)) << "the field's go-to order cannot be given";
    ASSERT_TRUE(game->stepUntil([&] { return mapPlayer->getCommandKind() == OverworldCommandType::None; }, 3000))
        << "the player's ship did not reach the field";
    ASSERT_LE(mapPlayer->getPosition().distance(reach->getPosition()), reach->getRadius()) << "the order ended short";
    intoSpace();
    ASSERT_EQ(mapPlayer->getEncounterLink(), reach) << "the encounter is not the field's";

    // The scout stands where the run puts it, out along its route.
    const ShipOverworldObject* scout = targetInSpace(run);
    ASSERT_NE(scout, nullptr) << "the run's scout is not in space";
    EXPECT_LT(scout->getShip()->getPosition().distance(firstPoint * 1.5F), 200.0F)
        << "the scout is not at the start of its route";
    killAndBePaid(scout->getName(), MissionType::KillScout, before, payment, clearOfThePlace());
}

// The courier is sent once the player nears its base, heading home; the player attacks it on the map and space is
// built around both.
TEST_F(PirateRuns, AKillCourierRunIsWonOnTheCouriersWayHomeAndPaid)
{
    const int before = game->purse();
    const int payment = takeRun("Kill Courier");
    ASSERT_GT(payment, 0);
    Mission_LibraryObject* run = runningRun(MissionType::KillCourier);
    ASSERT_NE(run, nullptr);
    BaseOverworldObject* home = mode->map().registry().findBaseByName(run->missionLocation);
    ASSERT_NE(home, nullptr) << "the run names no base: " << run->missionLocation;

    ASSERT_TRUE(orderTo(*home)) << "the base's go-to order cannot be given";
    ASSERT_TRUE(game->stepUntil([&] { return run->bMissionOverworldPrepared; }, 4000))
        << "no courier was sent as the player neared " << home->getName();
    auto* courier = dynamic_cast<ShipOverworldObject*>(mode->map().registry().findObjectByName(run->missionLocation));
    ASSERT_NE(courier, nullptr) << "the run's target is no ship";
    EXPECT_EQ(courier->getCurrentTarget(), home) << "the courier is not heading home";

    ASSERT_TRUE(orderTo(*courier)) << "the courier cannot be attacked";
    ASSERT_TRUE(game->stepUntil([this] { return game->isInSpace(); }, modeChangeSteps)) << "no encounter started";
    ASSERT_EQ(targetInSpace(run), courier) << "the courier is not in space";
    // The courier's base, at the space origin, is an enemy of the wanted player: space is left out of its reach.
    killAndBePaid(courier->getName(), MissionType::KillCourier, before, payment, Ogre::Vector3(0, 0, 11000));
}

} // namespace

// ---- Loading over a running game -------------------------------------------------------------------------------

// Every object of the running map plays its detection ping (a named particle system in the map's scene).
void pingEveryMapObject(StrategicMap* map)
{
    auto* mode = dynamic_cast<OverworldMode*>(map);
    ASSERT_NE(mode, nullptr) << "no map runs";
    for (MapOverworldObject* object : mode->map().lists().all())
        object->playDetectionPing();
}

TEST_F(Journeys, ASaveLoadsFromTheInGameMenuOverAMapThatShowsItsPings)
{
    ASSERT_TRUE(game->newGame());
    ASSERT_FALSE(game->quickSave().empty());
    pingEveryMapObject(game->map());
    game->step(5);

    // The loaded map's objects bear the same names, and ping again.
    ASSERT_TRUE(game->loadLastSaveInGame()) << "the save did not load over the running game";
    pingEveryMapObject(game->map());
    game->step(5);
    EXPECT_TRUE(game->isOnMap());
    ASSERT_TRUE(game->loadLastSaveInGame()) << "the save did not load a second time";
}
