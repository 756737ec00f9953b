// A random player on the whole game: from a seed it plays, step after step, an action a player could take in the
// mode on show, on frames as long as a fast machine's or a slow one's, and after every step checks what must hold
// whatever the player did. The first broken check ends the run with the seed and the steps played, enough to play
// it again (KESTRAVA_SOAK_SEED=<seed> KESTRAVA_SOAK_SEEDS=1 KESTRAVA_SOAK_STEPS=<steps>).
//
// KESTRAVA_SOAK_SEEDS (seeds played, from KESTRAVA_SOAK_SEED on) and KESTRAVA_SOAK_STEPS (steps of each) make
// the run longer than the few short seeds a test run plays.
#include <gtest/gtest.h>

#include <CEGUI/CEGUI.h>
#include <OgreLog.h>
#include <OgreLogManager.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/Ship_LibraryObject.h"
#include "flight/ShipController.h"
#include "framework/GuiHelpers.h"
#include "framework/Random.h"
#include "framework/WindowPath.h"
#include "game/GameMode.h"
#include "game/GameState.h"
#include "game/StrategicMap.h"
#include "journeys/JourneyGame.h"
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

// ---- The run's length ------------------------------------------------------------------------------------------

// A test run plays a few short seeds, about a minute in all; the soak variables make it longer.
constexpr int defaultSeeds = 3;
constexpr int defaultSteps = 20;
constexpr unsigned firstDefaultSeed = 1;

int environmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// The engine log's lines while the player plays: what the game says it did.
class LogLines : public Ogre::LogListener
{
public:
    LogLines() { Ogre::LogManager::getSingleton().getDefaultLog()->addListener(this); }
    ~LogLines() override
    {
        if (Ogre::LogManager* manager = Ogre::LogManager::getSingletonPtr())
            manager->getDefaultLog()->removeListener(this);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel /*level*/, bool /*maskDebug*/,
                       const Ogre::String& /*logName*/, bool& /*skip*/) override
    {
        lines.push_back(message);
    }
    // The lines since the last take.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
    const std::vector<std::string>& peek() const { return lines; }

private:
    std::vector<std::string> lines;
};

// ---- What a save says of the player's game ----------------------------------------------------------------------

// The values a save holds for each of the player's accounts: credits, standings, permits, the fleet, the holds.
// A save's other lines (times, the map's moving ships) change as the game runs and are not the player's account.
struct Ledger
{
    std::map<std::string, std::string> values;

    static Ledger of(const std::string& save);
    // The first account that differs from the other's, as "name: before -> after"; empty when none.
    std::string differenceFrom(const Ledger& before) const;
};

std::string allMatches(const std::string& text, const std::regex& pattern)
{
    std::string found;
    for (std::sregex_iterator at(text.begin(), text.end(), pattern); at != std::sregex_iterator(); ++at)
        found += (*at)[at->size() > 1 ? 1 : 0].str() + ";";
    return found;
}

// The player's ship element of a save (the fleet's ships nested inside it); empty when none.
std::string savedPlayerShip(const std::string& save)
{
    const std::size_t flag = save.find("<bPlayer attr1=\"1\"/>");
    if (flag == std::string::npos)
        return "";
    const std::size_t open = save.rfind("\n<ship_Object>", flag);
    const std::size_t close = save.find("\n</ship_Object>", flag);
    return open == std::string::npos || close == std::string::npos ? "" : save.substr(open, close - open);
}

// What of a save is the player's game: the standings with every faction, and the player's ship with what it holds
// (credits, permits, the missions accepted, the fleet, the holds, its position). The rest of the map draws its
// own looks and timers anew as it runs.
std::string playersPart(const std::string& save)
{
    return allMatches(save, std::regex("<faction>[\\s\\S]*?</faction>")) + savedPlayerShip(save);
}

Ledger Ledger::of(const std::string& save)
{
    const std::string player = savedPlayerShip(save);
    Ledger ledger;
    ledger.values["player's ship"] = player.empty() ? "none" : "saved";
    ledger.values["credits"] = allMatches(player, std::regex("<credits attr1=\"([-0-9]+)\"/>"));
    ledger.values["standings"] =
        allMatches(save, std::regex("<factionID attr1=\"[^\"]*\"/>\\s*<playerFactionScore attr1=\"[-0-9.]+\"/>"));
    ledger.values["permits"] = allMatches(save, std::regex("<b[A-Za-z]*Permitted attr1=\"[^\"]*\"/>"));
    ledger.values["fleet"] = allMatches(player, std::regex("<objectID attr1=\"([^\"]*)\"/>"));
    ledger.values["holds"] = allMatches(player, std::regex("<cargo[A-Za-z]* attr1=\"[^\"]*\"/>"));
    ledger.values["missions"] = allMatches(save, std::regex("<missionType attr1=\"([^\"]*)\"/>"));
    return ledger;
}

std::string Ledger::differenceFrom(const Ledger& before) const
{
    for (const auto& [name, value] : values) {
        const auto was = before.values.find(name);
        const std::string old = was == before.values.end() ? "" : was->second;
        if (old != value)
            return name + ": " + old + " -> " + value;
    }
    return "";
}

// The first line where two saves differ beyond what a frame or two of play moves (a number within a hundredth
// of itself, or half a unit); empty when they hold the same game.
std::string firstDifference(const std::string& first, const std::string& second)
{
    static const std::regex number("-?[0-9]+(\\.[0-9]+)?(e[-+]?[0-9]+)?");
    std::istringstream a(first);
    std::istringstream b(second);
    std::string lineA;
    std::string lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB)
            return "";
        const std::string where = "line " + std::to_string(line) + ": '" + (moreA ? lineA : "(end)") + "' became '" +
                                  (moreB ? lineB : "(end)") + "'";
        if (moreA != moreB || std::regex_replace(lineA, number, "#") != std::regex_replace(lineB, number, "#"))
            return where;
        std::sregex_iterator numberA(lineA.begin(), lineA.end(), number);
        std::sregex_iterator numberB(lineB.begin(), lineB.end(), number);
        for (; numberA != std::sregex_iterator(); ++numberA, ++numberB) {
            const double valueA = std::stod(numberA->str());
            const double valueB = std::stod(numberB->str());
            if (std::abs(valueA - valueB) > 0.5 + 0.01 * std::abs(valueA))
                return where;
        }
    }
}

// The lines of the logged steps that tell of an event moving the player's accounts: a purchase, a sale, a hire,
// a fitting, a repair, a reward, a bounty, a ransom, an upkeep.
bool isAccountEvent(const std::string& line)
{
    static const std::regex event("bought|sold|hired|dismissed|fitted|removed|repaired|reward|bounty|paid|ransom|"
                                  "upkeep");
    return std::regex_search(line, event);
}

// ---- The player ----------------------------------------------------------------------------------------------------

enum class Where { Map, Space, Docked, Elsewhere, Anywhere };

const char* whereName(Where where)
{
    switch (where) {
    case Where::Map:
        return "map";
    case Where::Space:
        return "space";
    case Where::Docked:
        return "docked";
    case Where::Elsewhere:
        return "elsewhere";
    case Where::Anywhere:
        return "anywhere";
    }
    return "";
}

// How far on the map a base is within reach of a flight of at most that many steps.
constexpr float baseInReach = 250.0f;
constexpr int flightSteps = 800;
// The frame of a fast machine, for the save's round trip.
constexpr double fastFrame = 16.0;
// The game time a screen that just showed may take to fill in its texts: a docked screen fills in its frame once
// its fade is over.
constexpr double settleMilliseconds = 1500.0;
// Steps a mode change may take: loading a map or a sector and the fades after it.
constexpr int crossingSteps = 400;
// The docked screens, each a layout root with the same row of buttons to the others.
const std::vector<std::string> dockedScreens = {"DockedMain",   "DockedShipPurchase", "DockedCommerce",
                                                "DockedHangar", "DockedCurrentShip",  "DockedMission"};

class RandomPlayer;

struct Action
{
    const char* name;
    Where where;
    void (RandomPlayer::*play)();
};

class RandomPlayer
{
public:
    RandomPlayer(JourneyGame& game, unsigned seed) : game(game), seed(seed), random(seed) {}

    // Plays the steps; the first broken check ends the run with a failure naming the seed and the steps.
    void play(int steps);

    // The actions, each in the mode it is taken in.
    void orderOntoObject();
    void orderOntoPoint();
    void mapIntoSpace();
    void mapScreens();
    void timeCompression();
    void waitAWhile();
    void flyToABaseAndDock();
    void thrust();
    void turn();
    void fire();
    void target();
    void autopilot();
    void tacticalAndBack();
    void spaceBackToMap();
    void dockAtABase();
    void buyShip();
    void tradeCargo();
    void hireOrDismiss();
    void acceptMission();
    void cancelMission();
    void upgrade();
    void simulatorInAndOut();
    void launch();
    void leaveAScreen();
    void quickSave();
    void saveAndLoad();
    void newGame();

private:
    Where where() const;
    bool inSimulator() const;
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(double share) { return std::uniform_real_distribution<double>(0, 1)(random) < share; }
    double frameLength();
    void useFrame(double milliseconds)
    {
        frame = milliseconds;
        game.setStepMilliseconds(milliseconds);
    }
    // The game seeds its own random source from the clock whenever a game starts or loads; the run's seed and
    // step take its place, so that a seed plays the same game again.
    void reseedTheGame() { seedRandom(seed * 10007u + static_cast<unsigned>(steps.size())); }
    void note(const std::string& text) { detail += (detail.empty() ? "" : ", ") + text; }

    // A broken check fails the run with the seed and the steps that led to it.
    void broken(const std::string& check, const std::string& what);
    void checkAfterStep();
    void checkShipIsShown();
    void checkShownCredits();
    void checkMotion();
    void checkCreditsMovedByEvents(const std::vector<std::string>& lines);
    // A crossing (between map, space, dock and simulator) changes none of the player's accounts by itself.
    void checkCrossing(const std::string& before, const std::vector<std::string>& lines);

    std::string save();
    OverworldMode* mapMode() const;
    std::string shownDockedScreen() const;
    bool openDockedScreen(const std::string& screen);
    bool clickRandomListItem(const std::string& listPath);
    std::vector<MapOverworldObject*> objectsInView() const;
    std::optional<Ogre::Vector2> windowPoint(const MapOverworldObject& object) const;
    bool waitForMode(Where wanted);
    // Out of a simulator battle as a player leaves it, through the in-game menu's Exit Simulator; true once docked.
    bool leaveTheSimulator();
    bool orderOnto(MapOverworldObject& object);
    // Whether a line the game logged since the step began holds the text.
    bool loggedSince(const std::string& text) const;

    JourneyGame& game;
    unsigned seed;
    std::mt19937 random;
    LogLines log;
    std::vector<std::string> steps;
    std::string detail;
    double frame = JourneyGame::stepMilliseconds;
    int lastPurse = 0;
    // The first save of a New Game after the first one of the process, which every New Game must match.
    static std::string& firstNewGameSave()
    {
        static std::string save;
        return save;
    }
    bool failed = false;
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
    lastPurse = game.purse();
    for (int step = 1; step <= stepCount && !failed; ++step) {
        const Where now = where();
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
        checkAfterStep();
    }
    game.setStepMilliseconds(JourneyGame::stepMilliseconds);
}

Where RandomPlayer::where() const
{
    if (game.isOnMap() && game.isWindowShown("Overworld"))
        return Where::Map;
    if (game.isInSpace() && game.game().getGameMode() == GameMode::Ship)
        return Where::Space;
    if (game.isDocked() && !shownDockedScreen().empty())
        return Where::Docked;
    return Where::Elsewhere;
}

bool RandomPlayer::inSimulator() const
{
    const StrategicMap* map = game.game().getOverworld();
    return map && map->isSimulator();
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

// ---- Checks after every step --------------------------------------------------------------------------------------

void RandomPlayer::checkAfterStep()
{
    const std::vector<std::string> lines = log.take();
    checkShipIsShown();
    checkShownCredits();
    checkMotion();
    checkCreditsMovedByEvents(lines);
}

void RandomPlayer::checkShipIsShown()
{
    if (game.isOnMap() && game.isWindowShown("Overworld") && !mapMode()->map().getPlayerShip())
        broken("the player's ship is on the map", "the map shows without it");
    if (game.isInSpace() && !game.game().getWorld()->getQueries().getPlayerShip())
        broken("the player's ship is in space", "space shows without it");
}

void RandomPlayer::checkShownCredits()
{
    // The credits frame of the screen on show (the map's panel, the docked screen's), once a screen that just
    // showed had its few frames to fill in.
    const auto shownFrame = [this]() -> std::string {
        const Where now = where();
        if (now == Where::Map)
            return "Overworld/unifiedHealthAndTime/CreditsFrame/CreditsFrame/txtCredits";
        if (now == Where::Docked)
            return shownDockedScreen() + "/UnifiedFrame/CreditsFrame/txtCredits";
        return "";
    };
    static const std::regex number("-?[0-9]+");
    const auto shownAmount = [&](const std::string& frame) -> std::optional<int> {
        std::smatch shown;
        const std::string text = game.windowText(frame);
        if (frame.empty() || !game.isWindowShown(frame) || !std::regex_search(text, shown, number))
            return std::nullopt;
        return std::stoi(shown.str());
    };
    if (game.stepUntil(
            [&] {
                const std::optional<int> amount = shownAmount(shownFrame());
                return !amount || *amount == game.purse();
            },
            static_cast<int>(settleMilliseconds / frame) + 1))
        return;
    const std::string frame = shownFrame();
    broken("the credits shown are the account's",
           frame + " shows '" + game.windowText(frame) + "', the account holds " + std::to_string(game.purse()));
}

void RandomPlayer::checkMotion()
{
    if (game.isOnMap() && mapMode()->map().getPlayerShip()) {
        const Ogre::Vector3 at = mapMode()->map().getPlayerShip()->getPosition();
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z))
            broken("positions and speeds are finite", "the map ship stands at a position that is not a number");
    }
    if (!game.isInSpace())
        return;
    const Ship* player = game.game().getWorld()->getQueries().getPlayerShip();
    if (!player)
        return;
    const Ogre::Vector3 at = player->getPosition();
    const Ogre::Vector3 velocity = player->getLinearVelocity();
    if (!at.isNaN() && !velocity.isNaN() && std::isfinite(at.squaredLength()) &&
        std::isfinite(velocity.squaredLength())) {
        // The fastest a ship flies: while its gravity drive carries it, the drive's travel or spool-up speed;
        // otherwise its cruise speed pushed on by the afterburner. A tenth more for the frame in which the speed
        // control takes the excess back.
        const bool drive = player->isGravityDriveActive() || player->isGravityDriveEngaged();
        const float afterburner = player->hasAfterburner() ? player->getShipDefinition()->afterburnerMultiplier : 0;
        const float top = (drive ? std::max(player->getGravityDriveTravelSpeed(), player->getGravityDriveSpeed())
                                 : player->getMaxSpeed() * (1.0f + afterburner)) *
                          1.1f;
        const std::string shown = game.windowText("HUD/Thrusters/txtFR");
        if (game.isWindowShown("HUD/Thrusters/txtFR") && !shown.empty() &&
            std::abs(std::strtod(shown.c_str(), nullptr)) > top)
            broken("speeds stay within the ship's top speed",
                   "the HUD shows " + shown + ", the ship's top is " + std::to_string(top) + " m/s; the " +
                       player->getShipDefinition()->objectID + " flies at " +
                       std::to_string(player->getLocalLinearVelocity().z) + " m/s" + (drive ? " on its drive" : ""));
        return;
    }
    broken("positions and speeds are finite", "the player's ship in space is at or moves at a speed not a number");
}

void RandomPlayer::checkCreditsMovedByEvents(const std::vector<std::string>& lines)
{
    const int purse = game.purse();
    const int before = std::exchange(lastPurse, purse);
    if (purse == before)
        return;
    for (const std::string& line : lines)
        if (isAccountEvent(line))
            return;
    broken("credits change only by a logged event",
           std::to_string(before) + " -> " + std::to_string(purse) + " with nothing logged to move them");
}

void RandomPlayer::checkCrossing(const std::string& before, const std::vector<std::string>& lines)
{
    const std::string after = save();
    if (before.empty() || after.empty())
        return;
    for (const std::string& line : lines)
        if (isAccountEvent(line))
            return;
    const std::string difference = Ledger::of(after).differenceFrom(Ledger::of(before));
    if (!difference.empty())
        broken("a crossing alone changes no account", difference);
}

// ---- Helpers -----------------------------------------------------------------------------------------------------

std::string RandomPlayer::save()
{
    return game.quickSave();
}

OverworldMode* RandomPlayer::mapMode() const
{
    return dynamic_cast<OverworldMode*>(game.map());
}

// The docked sheet the GUI shows: its root (a sheet left behind stays visible, but not the root).
std::string RandomPlayer::shownDockedScreen() const
{
    const CEGUI::Window* root = guiContext().getRootWindow();
    if (!game.isDocked() || !root)
        return "";
    const std::string name = root->getName().c_str();
    return std::find(dockedScreens.begin(), dockedScreens.end(), name) != dockedScreens.end() ? name : "";
}

// The docked screen through its button in the row every other docked screen shows; true once it shows.
bool RandomPlayer::openDockedScreen(const std::string& screen)
{
    static const std::map<std::string, std::string> buttons = {
        {"DockedMain", "btnDockedMain"}, {"DockedShipPurchase", "btnPurchaseShip"}, {"DockedCommerce", "btnCommerce"},
        {"DockedHangar", "btnHangar"},   {"DockedCurrentShip", "btnCurrentShip"},   {"DockedMission", "btnMissions"},
        {"Simulator", "btnSimulation"}};
    const std::string shown = shownDockedScreen();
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

std::optional<Ogre::Vector2> RandomPlayer::windowPoint(const MapOverworldObject& object) const
{
    const Ogre::Vector3 clip = mapMode()->getViewProjection() * object.getPosition();
    if (std::abs(clip.x) > 0.9f || std::abs(clip.y) > 0.9f)
        return std::nullopt;
    return Ogre::Vector2((clip.x + 1.0f) / 2.0f, (1.0f - clip.y) / 2.0f);
}

std::vector<MapOverworldObject*> RandomPlayer::objectsInView() const
{
    std::vector<MapOverworldObject*> shown;
    for (MapOverworldObject* object : mapMode()->map().lists().all())
        if (object->isDiscovered() && object != mapMode()->map().getPlayerShip() && windowPoint(*object))
            shown.push_back(object);
    return shown;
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
    return game.stepUntil([&] { return where() == wanted; }, crossingSteps);
}

bool RandomPlayer::leaveTheSimulator()
{
    // The escape key opens the menu only once a fade or a battle's own screen is out of the way.
    return game.openInGameMenu() && game.click("InGameMenu/btnExitSimulator") && waitForMode(Where::Docked);
}

// ---- The map's actions -------------------------------------------------------------------------------------------

void RandomPlayer::orderOntoObject()
{
    const std::vector<MapOverworldObject*> shown = objectsInView();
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
    const Ogre::Vector2 point = *windowPoint(object);
    game.clickAt(point.x, point.y, 3);
    if (loggedSince("ordered onto " + object.getDisplayName()))
        return true;
    mapMode()->selection().selectByKind(object);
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
    checkCrossing(before, log.take());
}

void RandomPlayer::mapScreens()
{
    const std::vector<MapOverworldObject*> shown = objectsInView();
    if (shown.empty())
        return note("nothing in view");
    const MapOverworldObject& object = *shown[static_cast<std::size_t>(uniform(0, static_cast<int>(shown.size()) - 1))];
    const Ogre::Vector2 point = *windowPoint(object);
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
    const PlayerOverworldObject* player = mapMode()->map().getPlayerShip();
    std::vector<MapOverworldObject*> bases;
    for (BaseOverworldObject* base : mapMode()->map().lists().bases)
        if (base->isDiscovered() && windowPoint(*base) && player &&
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
            const PlayerOverworldObject* player = mapMode() ? mapMode()->map().getPlayerShip() : nullptr;
            return where() != Where::Map ||
                   (player && player->getPosition().distance(base.getPosition()) < base.getArrivalDistance() * 1.1f);
        },
        flightSteps);
    if (!arrived || where() != Where::Map) {
        const PlayerOverworldObject* player = mapMode() ? mapMode()->map().getPlayerShip() : nullptr;
        return note(arrived ? "met something on the way"
                            : "did not arrive: " +
                                  std::to_string(player ? player->getPosition().distance(base.getPosition()) : -1) +
                                  " from it, arrival " + std::to_string(base.getArrivalDistance()));
    }
    mapIntoSpace();
    if (where() == Where::Space)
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
    if (where() != Where::Map) {
        note("stays: " + game.windowText("HUD/txtGui"));
        return;
    }
    checkCrossing(before, log.take());
}

void RandomPlayer::dockAtABase()
{
    // The approach is not the player's business here: the ship is put out on a base's docking axis, facing its bay,
    // and flies in under its own thrust.
    WorldFactory* world = game.game().getWorld();
    Ship* player = world ? world->getQueries().getPlayerShip() : nullptr;
    if (!player || inSimulator() || !mapMode())
        return note("no ship to dock");
    PhysicalObject* base = nullptr;
    for (const BaseOverworldObject* mapBase : mapMode()->map().lists().bases)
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
    checkCrossing(before, log.take());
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
    for (int round = uniform(0, 5); round > 0 && inSimulator() && where() == Where::Space; --round)
        (this->*(chance(0.5) ? &RandomPlayer::fire : &RandomPlayer::thrust))();
    if (inSimulator() ? !leaveTheSimulator() : !waitForMode(Where::Docked))
        return note("not back at the dock");
    const std::string after = save();
    const std::string difference = Ledger::of(after).differenceFrom(Ledger::of(before));
    if (!before.empty() && !after.empty() && !difference.empty())
        broken("a simulator battle leaves the campaign as it was", difference);
}

void RandomPlayer::launch()
{
    const std::string before = save();
    log.take();
    const std::string screen = shownDockedScreen();
    if (screen.empty() || !game.click(screen + "/btnUndock") || !waitForMode(Where::Space))
        return note("no launch");
    checkCrossing(before, log.take());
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
    lastPurse = game.purse();
}

void RandomPlayer::newGame()
{
    useFrame(JourneyGame::stepMilliseconds);
    // The in-game menu offers no way to the main menu during a simulator battle, only back to the dock.
    if (inSimulator() && !leaveTheSimulator())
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
    lastPurse = game.purse();
    if (firstNewGameSave().empty()) {
        firstNewGameSave() = first;
        return;
    }
    const std::string difference = firstDifference(playersPart(firstNewGameSave()), playersPart(first));
    if (!difference.empty())
        broken("a New Game starts as the first one did", difference);
}

class RandomPlayerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        game = JourneyGame::get();
        if (!game)
            GTEST_SKIP() << "the whole game needs a display";
    }

    JourneyGame* game = nullptr;
};

} // namespace

TEST_F(RandomPlayerTest, SeededPlayersKeepEveryCheck)
{
    const int seeds = environmentNumber("KESTRAVA_SOAK_SEEDS", defaultSeeds);
    const int stepCount = environmentNumber("KESTRAVA_SOAK_STEPS", defaultSteps);
    const auto first = static_cast<unsigned>(environmentNumber("KESTRAVA_SOAK_SEED", firstDefaultSeed));
    for (unsigned seed = first; seed < first + static_cast<unsigned>(seeds); ++seed) {
        std::cout << "random player: seed " << seed << ", " << stepCount << " steps\n";
        RandomPlayer(*game, seed).play(stepCount);
        if (HasFailure())
            return;
    }
}

// Seeds that once broke a check, each played up to the step that broke it: seed 5 started a New Game at step 55
// from inside a simulator battle, whose menu has no way to the main menu; seed 3 saved in space at step 109 and
// its load gave the map ship the speed of its order in a place.
TEST_F(RandomPlayerTest, SeedsThatOnceBrokeACheckKeepEveryCheck)
{
    const std::vector<std::pair<unsigned, int>> replays = {{5, 55}, {3, 109}};
    for (const auto& [seed, stepCount] : replays) {
        std::cout << "random player: seed " << seed << ", " << stepCount << " steps\n";
        RandomPlayer(*game, seed).play(stepCount);
        if (HasFailure())
            return;
    }
}
