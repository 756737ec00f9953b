#pragma once
// A random player on the whole game: from a seed it plays, step after step, an action a player could take in the
// mode on show, on frames as long as a fast machine's or a slow one's, and after every step checks what must hold
// whatever the player did. The first broken check ends the run with the seed and the steps played, enough to play
// it again.
#include <random>
#include <string>
#include <vector>

#include "framework/Random.h"
#include "journeys/JourneyGame.h"
#include "journeys/LogLines.h"
#include "journeys/PlayerInvariants.h"
#include "journeys/PlayerView.h"

class RandomPlayer
{
public:
    RandomPlayer(JourneyGame& game, unsigned seed);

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
    // A crossing since the save before it changed no account by itself.
    void checkCrossing(const std::string& before);

    std::string save();
    bool openDockedScreen(const std::string& screen);
    bool clickRandomListItem(const std::string& listPath);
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
    PlayerView view;
    PlayerInvariants invariants;
    std::vector<std::string> steps;
    std::string detail;
    double frame = JourneyGame::stepMilliseconds;
    // The first save of a New Game after the first one of the process, which every New Game must match.
    static std::string& firstNewGameSave()
    {
        static std::string save;
        return save;
    }
    bool failed = false;
};
