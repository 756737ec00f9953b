#pragma once
// What must hold whatever a player did, checked after each step of a random player: the ship on the map and in
// space, the credits shown, credits moving only by a logged event, a crossing and a simulator battle changing no
// account, finite positions, the HUD's speed within the ship's top speed.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class JourneyGame;
class PlayerView;

class PlayerInvariants
{
public:
    // Told of each broken check: the check, and what broke it.
    using Report = std::function<void(const std::string& check, const std::string& what)>;

    PlayerInvariants(JourneyGame& game, const PlayerView& view, Report report)
        : game(game), view(view), report(std::move(report))
    {}

    // The purse as it stands becomes the one the next step starts from (after a load or a New Game, which move
    // it without an account's event).
    void takePurse();
    // The checks after a step played on frames of that length, with the lines the game logged in it.
    void checkAfterStep(const std::vector<std::string>& lines, double frameMilliseconds);
    // A crossing (between map, space, dock and simulator) changes none of the player's accounts by itself: the
    // saves before and after it, and the lines logged between them.
    void checkCrossing(const std::string& before, const std::string& after, const std::vector<std::string>& lines);
    // A simulator battle leaves the campaign as it found it: the saves before and after it.
    void checkSimulatorBattle(const std::string& before, const std::string& after);

private:
    void checkShipIsShown();
    void checkShownCredits(double frameMilliseconds);
    void checkMotion();
    void checkCreditsMovedByEvents(const std::vector<std::string>& lines);

    JourneyGame& game;
    const PlayerView& view;
    Report report;
    int lastPurse = 0;
};
