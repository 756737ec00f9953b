#include "journeys/RandomPlayer.h"

#include <CEGUI/CEGUI.h>

#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "flight/ShipController.h"
#include "framework/GuiHelpers.h"
#include "framework/WindowPath.h"
#include "game/GameMode.h"
#include "game/GameState.h"
#include "game/StrategicMap.h"
#include "journeys/SaveLedger.h"
#include "objects/PhysicalObject.h"
#include "overworld/MapObjectLists.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldMode.h"
#include "overworld/objects/MapOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "overworld/screens/MapSelection.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

namespace {

// How far on the map a base is within reach of a flight of at most that many steps.
constexpr float baseInReach = 250.0f;
constexpr int flightSteps = 800;
// The frame of a fast machine, for the save's round trip.
constexpr double fastFrame = 16.0;
// Steps a mode change may take: loading a map or a sector and the fades after it.
constexpr int crossingSteps = 400;

struct Action
{
    const char* name;
    Where where;
    void (RandomPlayer::*play)();
};

// The actions, each in the mode where a player takes it.
const std::vector<Action>& actions()
{
    static const std::vector<Action> table = {
        {"order onto an object", Where::Map, &RandomPlayer::orderOntoObject},
        {"order onto a point", Where::Map, &RandomPlayer::orderOntoPoint},
        {"into space (shift+Return)", Where::Map, &RandomPlayer::mapIntoSpace},
        {"open and close a screen", Where::Map, &RandomPlayer::mapScreens},
        {"time compression", Where::Map, &RandomPlayer::timeCompression},
        {"wait", Where::Map, &RandomPlayer::waitAWhile},
        {"fly to a base and dock", Where::Map, &RandomPlayer::flyToABaseAndDock},
        {"thrust", Where::Space, &RandomPlayer::thrust},
        {"turn", Where::Space, &RandomPlayer::turn},
        {"fire", Where::Space, &RandomPlayer::fire},
        {"target", Where::Space, &RandomPlayer::target},
        {"autopilot", Where::Space, &RandomPlayer::autopilot},
        {"tactical and back", Where::Space, &RandomPlayer::tacticalAndBack},
        {"back to the map (shift+Return)", Where::Space, &RandomPlayer::spaceBackToMap},
        {"dock at a base", Where::Space, &RandomPlayer::dockAtABase},
        {"wait", Where::Space, &RandomPlayer::waitAWhile},
        {"buy a ship", Where::Docked, &RandomPlayer::buyShip},
        {"buy or sell cargo", Where::Docked, &RandomPlayer::tradeCargo},
        {"hire or dismiss", Where::Docked, &RandomPlayer::hireOrDismiss},
        {"accept a mission", Where::Docked, &RandomPlayer::acceptMission},
        {"cancel a mission", Where::Docked, &RandomPlayer::cancelMission},
        {"upgrade", Where::Docked, &RandomPlayer::upgrade},
        {"simulator in and out", Where::Docked, &RandomPlayer::simulatorInAndOut},
        {"launch", Where::Docked, &RandomPlayer::launch},
        {"leave the screen", Where::Elsewhere, &RandomPlayer::leaveAScreen},
        {"quick save", Where::Anywhere, &RandomPlayer::quickSave},
        {"save and load", Where::Anywhere, &RandomPlayer::saveAndLoad},
        {"new game", Where::Anywhere, &RandomPlayer::newGame},
    };
    return table;
}

} // namespace

RandomPlayer::RandomPlayer(JourneyGame& game, unsigned seed)
    : game(game), seed(seed), random(seed), view(game),
      invariants(game, view, [this](const std::string& check, const std::string& what) { broken(check, what); })
{}

// ---- Playing -----------------------------------------------------------------------------------------------------

double RandomPlayer::frameLength()
{
    // Mostly a fast machine's frames, now and then a loaded one's, seldom a crawling one's.
    const double share = std::uniform_real_distribution<double>(0, 1)(random);
    if (share < 0.7)
        return uniform(16, 60);
    if (share < 0.9)
        return uniform(60, 250);
    return uniform(250, 700);
}

void RandomPlayer::play(int stepCount)
{
    game.setStepMilliseconds(JourneyGame::stepMilliseconds);
    newGame();
    log.take();
    invariants.takePurse();
    for (int step = 1; step <= stepCount && !failed; ++step) {
        const Where now = view.where();
        std::vector<const Action*> open;
        for (const Action& action : actions())
            if (action.where == now || (action.where == Where::Anywhere && now != Where::Elsewhere))
                open.push_back(&action);
        const Action& action = *open[static_cast<std::size_t>(uniform(0, static_cast<int>(open.size()) - 1))];
        useFrame(frameLength());
        detail.clear();
        std::ostringstream line;
        line << "step " << step << " (" << whereName(now) << ", " << frame << " ms): " << action.name;
        steps.push_back(line.str());
        (this->*action.play)();
        if (!detail.empty())
            steps.back() += " [" + detail + "]";
        // Each step goes out as it is played, for the record and for a long run's progress: a sanitizer's
        // report ends the process in the middle of the next one.
        std::cout << "  " << steps.back() << std::endl;
        invariants.checkAfterStep(log.take(), frame);
    }
    game.setStepMilliseconds(JourneyGame::stepMilliseconds);
}

void RandomPlayer::broken(const std::string& check, const std::string& what)
{
    if (failed)
        return;
    std::ostringstream report;
    report << "seed " << seed << ": " << check << ": " << what << "\n";
    for (const std::string& step : steps)
        report << "  " << step << "\n";
    ADD_FAILURE() << report.str();
    failed = true;
}

void RandomPlayer::checkCrossing(const std::string& before)
{
    const std::vector<std::string> lines = log.take();
    invariants.checkCrossing(before, save(), lines);
}

// ---- Helpers -----------------------------------------------------------------------------------------------------

std::string RandomPlayer::save()
{
    return game.quickSave();
}

// The docked screen through its button in the row every other docked screen shows; true once it shows.
bool RandomPlayer::openDockedScreen(const std::string& screen)
{
    static const std::map<std::string, std::string> buttons = {
        {"DockedMain", "btnDockedMain"}, {"DockedShipPurchase", "btnPurchaseShip"}, {"DockedCommerce", "btnCommerce"},
        {"DockedHangar", "btnHangar"},   {"DockedCurrentShip", "btnCurrentShip"},   {"DockedMission", "btnMissions"},
        {"Simulator", "btnSimulation"}};
    const std::string shown = view.shownDockedScreen();
    if (shown == screen)
        return true;
    if (shown.empty() || !game.click(shown + "/" + buttons.at(screen)))
        return false;
    game.step(2);
    return true;
}

bool RandomPlayer::clickRandomListItem(const std::string& listPath)
{
    const auto* list = dynamic_cast<const CEGUI::Listbox*>(findWindowByPath(listPath));
    if (!list || !list->isEffectiveVisible() || list->getItemCount() == 0)
        return false;
    const std::size_t index = static_cast<std::size_t>(uniform(0, static_cast<int>(list->getItemCount()) - 1));
    const std::string text = list->getListboxItemFromIndex(index)->getText().c_str();
    note("'" + text + "'");
    return game.clickListItem(listPath, text);
}

bool RandomPlayer::loggedSince(const std::string& text) const
{
    for (const std::string& line : log.peek())
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

bool RandomPlayer::waitForMode(Where wanted)
{
    return game.stepUntil([&] { return view.where() == wanted; }, crossingSteps);
}

bool RandomPlayer::leaveTheSimulator()
{
    // The escape key opens the menu only once a fade or a battle's own screen is out of the way.
    return game.openInGameMenu() && game.click("InGameMenu/btnExitSimulator") && waitForMode(Where::Docked);
}

// ---- The map's actions -------------------------------------------------------------------------------------------

void RandomPlayer::orderOntoObject()
{
    const std::vector<MapOverworldObject*> shown = view.objectsInView();
    if (shown.empty())
        return note("nothing in view");
    orderOnto(*shown[static_cast<std::size_t>(uniform(0, static_cast<int>(shown.size()) - 1))]);
    game.step(uniform(1, 20));
}

bool RandomPlayer::orderOnto(MapOverworldObject& object)
{
    // The order button on the object; where the pointer's pick misses it (its marker is drawn a little off its
    // place), the object selected as a click on its name would and the selection's GO TO pressed.
    note(object.getDisplayName());
    const Ogre::Vector2 point = *view.windowPoint(object);
    game.clickAt(point.x, point.y, 3);
    if (loggedSince("ordered onto " + object.getDisplayName()))
        return true;
    view.mapMode()->selection().selectByKind(object);
    // The selection's panel shows a moment after the selection.
    if (game.stepUntil([this] { return game.click("Overworld/SelectionControl/btnGoTo"); }, 20))
        return true;
    note("no order");
    return false;
}

void RandomPlayer::orderOntoPoint()
{
    const double x = uniform(20, 80) / 100.0;
    const double y = uniform(25, 75) / 100.0;
    note(std::to_string(x) + " " + std::to_string(y));
    // The order button starts the go-to marker, the select button confirms the route.
    game.clickAt(x, y, 3);
    game.step();
    game.clickAt(x, y, 1);
    game.step(uniform(1, 20));
}

void RandomPlayer::mapIntoSpace()
{
    const std::string before = save();
    log.take();
    game.strokeKeys("shift+Return");
    if (!waitForMode(Where::Space))
        return note("no space: " + game.windowText("Overworld/txtStatus"));
    checkCrossing(before);
}

void RandomPlayer::mapScreens()
{
    const std::vector<MapOverworldObject*> shown = view.objectsInView();
    if (shown.empty())
        return note("nothing in view");
    const MapOverworldObject& object = *shown[static_cast<std::size_t>(uniform(0, static_cast<int>(shown.size()) - 1))];
    const Ogre::Vector2 point = *view.windowPoint(object);
    note(object.getDisplayName());
    game.clickAt(point.x, point.y, 1);
    game.step(2);
    const bool details = chance(0.5);
    const std::string open = details ? "Overworld/Selection/btnDetails" : "Overworld/SelectionControl/btnBaseInfo";
    const std::string back = details ? "OverworldDetails/btnBack" : "OverworldBaseInfo/BaseFrame/btnBack";
    if (!game.click(open))
        return note("no " + open);
    game.step(uniform(2, 20));
    if (!game.stepUntil([&] { return game.click(back); }, 40))
        note("no way back from " + open);
    game.step(2);
}

void RandomPlayer::timeCompression()
{
    game.command(CommonCommand::TimeDilation);
    game.step(uniform(1, 30));
}

void RandomPlayer::waitAWhile()
{
    game.step(uniform(1, 40));
}

void RandomPlayer::flyToABaseAndDock()
{
    // The player picks a base in view and orders the ship onto it, waits on the map for the ship to arrive, goes
    // into space there and docks.
    const PlayerOverworldObject* player = view.mapMode()->map().getPlayerShip();
    std::vector<MapOverworldObject*> bases;
    for (BaseOverworldObject* base : view.mapMode()->map().lists().bases)
        if (base->isDiscovered() && view.windowPoint(*base) && player &&
            player->getPosition().distance(base->getPosition()) < baseInReach)
            bases.push_back(base);
    if (bases.empty())
        return note("no base in reach");
    MapOverworldObject& base = *bases[static_cast<std::size_t>(uniform(0, static_cast<int>(bases.size()) - 1))];
    if (!orderOnto(base))
        return;
    if (!game.game().isTimeDilationActive())
        game.command(CommonCommand::TimeDilation);
    const bool arrived = game.stepUntil(
        [&] {
            const PlayerOverworldObject* player = view.mapMode() ? view.mapMode()->map().getPlayerShip() : nullptr;
            return view.where() != Where::Map ||
                   (player && player->getPosition().distance(base.getPosition()) < base.getArrivalDistance() * 1.1f);
        },
        flightSteps);
    if (!arrived || view.where() != Where::Map) {
        const PlayerOverworldObject* player = view.mapMode() ? view.mapMode()->map().getPlayerShip() : nullptr;
        return note(arrived ? "met something on the way"
                            : "did not arrive: " +
                                  std::to_string(player ? player->getPosition().distance(base.getPosition()) : -1) +
                                  " from it, arrival " + std::to_string(base.getArrivalDistance()));
    }
    mapIntoSpace();
    if (view.where() == Where::Space)
        dockAtABase();
}

// ---- Space's actions ---------------------------------------------------------------------------------------------

void RandomPlayer::thrust()
{
    const std::vector<std::string> keys = {"w", "s", "Tab", "a", "d", "q", "e"};
    const std::string key = keys[static_cast<std::size_t>(uniform(0, static_cast<int>(keys.size()) - 1))];
    note(key);
    game.holdKey(key, true);
    game.step(uniform(1, 30));
    game.holdKey(key, false);
}

void RandomPlayer::turn()
{
    // The pointer off the window's centre steers the ship; a roll key rolls it.
    if (chance(0.5)) {
        const std::string key = chance(0.5) ? "c" : "z";
        note(key);
        game.holdKey(key, true);
        game.step(uniform(1, 20));
        game.holdKey(key, false);
        return;
    }
    const double x = uniform(10, 90) / 100.0;
    const double y = uniform(10, 90) / 100.0;
    note(std::to_string(x) + " " + std::to_string(y));
    game.movePointer(x, y);
    game.step(uniform(1, 20));
    game.movePointer(0.5, 0.5);
}

void RandomPlayer::fire()
{
    game.holdMouseButton(3, true);
    game.step(uniform(1, 20));
    game.holdMouseButton(3, false);
}

void RandomPlayer::target()
{
    game.pressKey(chance(0.5) ? OIS::KC_COMMA : OIS::KC_T);
    game.step();
}

void RandomPlayer::autopilot()
{
    game.command(CommonCommand::AutoPilot);
    game.step(uniform(1, 40));
}

void RandomPlayer::tacticalAndBack()
{
    game.command(CommonCommand::Tactical);
    game.step(uniform(2, 20));
    if (game.game().getGameMode() == GameMode::Tactical) {
        game.command(CommonCommand::Tactical);
        game.stepUntil([this] { return game.game().getGameMode() != GameMode::Tactical; }, 40);
    } else {
        note("refused: " + game.windowText("HUD/txtGui"));
    }
}

void RandomPlayer::spaceBackToMap()
{
    const std::string before = save();
    log.take();
    game.strokeKeys("shift+Return");
    game.step(20);
    if (view.where() != Where::Map) {
        note("stays: " + game.windowText("HUD/txtGui"));
        return;
    }
    checkCrossing(before);
}

void RandomPlayer::dockAtABase()
{
    // The approach is not the player's business here: the ship is put out on a base's docking axis, facing its bay,
    // and flies in under its own thrust.
    WorldFactory* world = game.game().getWorld();
    Ship* player = world ? world->getQueries().getPlayerShip() : nullptr;
    if (!player || view.inSimulator() || !view.mapMode())
        return note("no ship to dock");
    PhysicalObject* base = nullptr;
    for (const BaseOverworldObject* mapBase : view.mapMode()->map().lists().bases)
        if ((base = world->getQueries().findObjectByName(mapBase->getName())))
            break;
    if (!base)
        return note("no base in space");
    note(base->getName());
    player->setLinearVelocity(Ogre::Vector3::ZERO);
    player->setOrientation(base->getOrientation() * Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y));
    player->setPosition(base->getPosition() + base->getOrientation() * Ogre::Vector3(0, 0, -450));
    const std::string before = save();
    log.take();
    const bool docked = game.stepUntil(
        [this] {
            game.holdKey("w", !game.isDocked());
            return game.isDocked();
        },
        crossingSteps);
    game.holdKey("w", false);
    if (!docked || !waitForMode(Where::Docked))
        return note("did not dock");
    checkCrossing(before);
}

// ---- The docked screens' actions ---------------------------------------------------------------------------------

void RandomPlayer::buyShip()
{
    if (!openDockedScreen("DockedShipPurchase") || !clickRandomListItem("DockedShipPurchase/MainFrame/lstShips"))
        return note("nothing on sale");
    game.step();
    game.click(chance(0.5) ? "DockedShipPurchase/ShipInfo/btnPurchase"
                           : "DockedShipPurchase/ShipInfo/btnPurchaseFleet");
    game.step(2);
}

void RandomPlayer::tradeCargo()
{
    if (!openDockedScreen("DockedCommerce"))
        return note("no commerce");
    const std::vector<std::string> goods = {"Energy", "Food", "Ore", "Weapons", "Narcotics"};
    const std::string button = std::string(chance(0.5) ? "btnBuy" : "btnSell") +
                               goods[static_cast<std::size_t>(uniform(0, static_cast<int>(goods.size()) - 1))];
    note(button);
    for (int times = uniform(1, 3); times > 0; --times) {
        game.click("DockedCommerce/MainFrame/" + button);
        game.step();
    }
}

void RandomPlayer::hireOrDismiss()
{
    if (!openDockedScreen("DockedCommerce") || !clickRandomListItem("DockedCommerce/ShipList/lstShips"))
        return note("no one to hire");
    game.step();
    game.click(chance(0.7) ? "DockedCommerce/MainFrame/btnHire" : "DockedCommerce/MainFrame/btnDismiss");
    game.step(2);
}

void RandomPlayer::acceptMission()
{
    if (!openDockedScreen("DockedMission") || !clickRandomListItem("DockedMission/DockedMissionsFrame/lstMissions"))
        return note("no mission offered");
    game.step();
    game.click("DockedMission/Mission/btnAccept");
    game.step(2);
}

void RandomPlayer::cancelMission()
{
    if (!openDockedScreen("DockedMain"))
        return;
    const std::string row = "DockedMain/txtMission" + std::to_string(uniform(1, 3)) + "/btnCancelMission";
    if (!game.click(row))
        return note("no mission held there");
    note(row);
    game.step(2);
}

void RandomPlayer::upgrade()
{
    if (!openDockedScreen("DockedCurrentShip"))
        return note("no ship screen");
    const std::vector<std::string> kinds = {"btnWeapons", "btnEngineering", "btnPropulsion", "btnOther"};
    game.click("DockedCurrentShip/UpgradeList/" +
               kinds[static_cast<std::size_t>(uniform(0, static_cast<int>(kinds.size()) - 1))]);
    game.step();
    if (!clickRandomListItem("DockedCurrentShip/UpgradeList/ListBox"))
        return note("no upgrade offered");
    game.step();
    game.click("DockedCurrentShip/ShipUpgrade/btnAddUpgrade");
    game.step(2);
}

void RandomPlayer::simulatorInAndOut()
{
    const std::string before = save();
    const std::string battles = "Simulator/Main/tabCtrl/Main/lstSimulator";
    // The simulator's screen fades in.
    if (!openDockedScreen("Simulator") || !game.stepUntil([&] { return game.isWindowShown(battles); }, 40))
        return note("no simulator");
    if (!clickRandomListItem(battles)) {
        game.click("Simulator/btnClose");
        return note("no battle listed");
    }
    game.step();
    if (!game.click("Simulator/btnStartBattle") || !waitForMode(Where::Space)) {
        game.click("Simulator/btnClose");
        return note("no battle");
    }
    // A short fight, then out through the in-game menu.
    for (int round = uniform(0, 5); round > 0 && view.inSimulator() && view.where() == Where::Space; --round)
        (this->*(chance(0.5) ? &RandomPlayer::fire : &RandomPlayer::thrust))();
    if (view.inSimulator() ? !leaveTheSimulator() : !waitForMode(Where::Docked))
        return note("not back at the dock");
    invariants.checkSimulatorBattle(before, save());
}

void RandomPlayer::launch()
{
    const std::string before = save();
    log.take();
    const std::string screen = view.shownDockedScreen();
    if (screen.empty() || !game.click(screen + "/btnUndock") || !waitForMode(Where::Space))
        return note("no launch");
    checkCrossing(before);
}

void RandomPlayer::leaveAScreen()
{
    // Whatever shows over the game (the in-game menu, a mission's screen, comms): the way out a player takes.
    note(std::to_string(static_cast<int>(game.game().getGameMode())));
    if (!game.click("InGameMenu/btnResume") && !game.click("Comms/RightFrame/btnClose"))
        game.pressKey(OIS::KC_ESCAPE);
    game.step(uniform(1, 10));
}

// ---- At any time --------------------------------------------------------------------------------------------------

void RandomPlayer::quickSave()
{
    if (save().empty())
        note("no save written");
}

void RandomPlayer::saveAndLoad()
{
    // The round trip on a fast machine's frames, so that what moves on between the load and the second save
    // stays within the numbers' tolerance.
    useFrame(fastFrame);
    // A game saved in space comes back on the map, where the player's ship turns to its course and takes the speed
    // its order gives it there at once (a tenth of it inside a place): its heading and speed are the two things a
    // load from space does not give back as written.
    const bool fromSpace = game.isInSpace();
    const std::string written = save();
    if (written.empty())
        return note("no save written");
    if (!game.loadLastSaveInGame())
        return broken("a save loads", "the save did not load from the in-game menu");
    reseedTheGame();
    const std::string reread = save();
    const auto compared = [fromSpace](const std::string& text) {
        static const std::regex headingAndSpeed("\n *<(orientation|momentumVector) [^>]*/>");
        return fromSpace ? std::regex_replace(playersPart(text), headingAndSpeed, "") : playersPart(text);
    };
    const std::string difference = firstDifference(compared(written), compared(reread));
    if (!difference.empty())
        broken("a save and its load give back the same game", difference);
    invariants.takePurse();
}

void RandomPlayer::newGame()
{
    useFrame(JourneyGame::stepMilliseconds);
    // The in-game menu offers no way to the main menu during a simulator battle, only back to the dock.
    if (view.inSimulator() && !leaveTheSimulator())
        return broken("a simulator battle can be left",
                      "no dock after Exit Simulator; the game is in mode " +
                          std::to_string(static_cast<int>(game.game().getGameMode())));
    if (!game.newGame()) {
        broken("a New Game starts", "no map after New Game; the game is in mode " +
                                        std::to_string(static_cast<int>(game.game().getGameMode())) +
                                        (game.isWindowShown("Overworld") ? ", the map shows" : ""));
        return;
    }
    reseedTheGame();
    const std::string first = save();
    invariants.takePurse();
    if (firstNewGameSave().empty()) {
        firstNewGameSave() = first;
        return;
    }
    const std::string difference = firstDifference(playersPart(firstNewGameSave()), playersPart(first));
    if (!difference.empty())
        broken("a New Game starts as the first one did", difference);
}
