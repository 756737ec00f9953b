/*
 * Holds the game to rules that no step may break, and passes each broken one to the report
 * callback as a pair of texts before going on. checkAfterStep runs the per-step checks against the
 * live game, while checkCrossing and checkSimulatorBattle compare two saves handed in by the
 * caller, read through Ledger. The one value kept between calls is lastPurse, so takePurse has to
 * run before the first step and after anything that moves the purse without an account event.
 */
#include "journeys/PlayerInvariants.h"

#include <OgreVector.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <utility>

#include "data/Ship_LibraryObject.h"
#include "game/GameState.h"
#include "journeys/JourneyGame.h"
#include "journeys/PlayerView.h"
#include "journeys/SaveLedger.h"
#include "overworld/Overworld.h"
#include "overworld/OverworldMode.h"
#include "overworld/objects/ships/PlayerOverworldObject.h"
#include "ships/Ship.h"
#include "world/WorldFactory.h"
#include "world/WorldQueries.h"

namespace {

// The game time a screen that just showed may take to fill in its texts: a docked screen fills in its frame once
// its fade is over.
constexpr double settleMilliseconds = 1500.0;

} // namespace

// lastPurse starts at 0, so without this call a first step with 500 credits and no account event
// would be reported as 0 -> 500.
void PlayerInvariants::takePurse()
{
    lastPurse = game.purse();
}

// checkShownCredits may play further frames while it waits, so the two checks after it see the
// game as it stands after those frames.
void PlayerInvariants::checkAfterStep(const std::vector<std::string>& lines, double frameMilliseconds)
{
    checkShipIsShown();
    checkShownCredits(frameMilliseconds);
    checkMotion();
    checkCreditsMovedByEvents(lines);
}

void PlayerInvariants::checkShipIsShown()
{
    // The order of the tests matters: mapMode() is only dereferenced once the game is known to be
    // on the map.
    if (game.isOnMap() && game.isWindowShown("Overworld") && !view.mapMode()->map().getPlayerShip())
        report("the player's ship is on the map", "the map shows without it");
    if (game.isInSpace() && !game.game().getWorld()->getQueries().getPlayerShip())
        report("the player's ship is in space", "space shows without it");
}

void PlayerInvariants::checkShownCredits(double frameMilliseconds)
{
    // The credits frame of the screen on show (the map's panel, the docked screen's), once a screen that just
    // showed had its few frames to fill in.
    const auto shownFrame = [this]() -> std::string {
        // Asked again on every frame of the wait, because the screen on show can change while the
        // frames play.
        const Where now = view.where();
        if (now == Where::Map)
            return "Overworld/unifiedHealthAndTime/CreditsFrame/CreditsFrame/txtCredits";
        if (now == Where::Docked)
            return view.shownDockedScreen() + "/UnifiedFrame/CreditsFrame/txtCredits";
        return "";
    };
    static const std::regex number("-?[0-9]+");
    // None means there is nothing to compare: no credits frame for this screen, a hidden one, or a
    // text without digits. The first whole number counts, sign included, so "Credits: -250" gives
    // -250.
    const auto shownAmount = [&](const std::string& frame) -> std::optional<int> {
        std::smatch shown;
        const std::string text = game.windowText(frame);
        if (frame.empty() || !game.isWindowShown(frame) || !std::regex_search(text, shown, number))
            return std::nullopt;
        return std::stoi(shown.str());
    };
    // Steps until the shown amount matches or there is none to compare. The limit turns the
    // settling time into frames: at 16 ms, 1500 / 16 is cut to 93, plus 1 makes 94. The added
    // frame keeps the limit above zero for very long frames; the frame length itself must be above
    // zero.
    if (game.stepUntil(
            [&] {
                const std::optional<int> amount = shownAmount(shownFrame());
                return !amount || *amount == game.purse();
            },
            static_cast<int>(settleMilliseconds / frameMilliseconds) + 1))
        return;
    const std::string frame = shownFrame();
    report("the credits shown are the account's",
           frame + " shows '" + game.windowText(frame) + "', the account holds " + std::to_string(game.purse()));
}

void PlayerInvariants::checkMotion()
{
    if (game.isOnMap() && view.mapMode()->map().getPlayerShip()) {
        const Ogre::Vector3 at = view.mapMode()->map().getPlayerShip()->getPosition();
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z))
            report("positions and speeds are finite", "the map ship stands at a position that is not a number");
    }
    if (!game.isInSpace())
        return;
    const Ship* player = game.game().getWorld()->getQueries().getPlayerShip();
    if (!player)
        return;
    const Ogre::Vector3 at = player->getPosition();
    const Ogre::Vector3 velocity = player->getLinearVelocity();
    // The squared lengths catch what isNaN lets through: an infinite component makes the sum
    // infinite.
    if (!at.isNaN() && !velocity.isNaN() && std::isfinite(at.squaredLength()) &&
        std::isfinite(velocity.squaredLength())) {
        // The fastest a ship flies: while its gravity drive carries it, the drive's travel or spool-up speed;
        // otherwise its cruise speed pushed on by the afterburner. A tenth more for the frame in which the speed
        // control takes the excess back.
        const bool drive = player->isGravityDriveActive() || player->isGravityDriveEngaged();
        const float afterburner = player->hasAfterburner() ? player->getShipDefinition()->afterburnerMultiplier : 0;
        // With a maximum speed of 100 and an afterburner multiplier of 0.5 the limit is 100 * 1.5
        // * 1.1 = 165; without an afterburner it is 110.
        const float top = (drive ? std::max(player->getGravityDriveTravelSpeed(), player->getGravityDriveSpeed())
                                 : player->getMaxSpeed() * (1.0f + afterburner)) *
                          1.1f;
        // The speed tested is the one the HUD prints. strtod reads the leading number and ignores
        // what follows it, a text with no leading number counts as 0 and passes, and the absolute
        // value covers negative readings.
        const std::string shown = game.windowText("HUD/Thrusters/txtFR");
        if (game.isWindowShown("HUD/Thrusters/txtFR") && !shown.empty() &&
            std::abs(std::strtod(shown.c_str(), nullptr)) > top)
            report("speeds stay within the ship's top speed",
                   "the HUD shows " + shown + ", the ship's top is " + std::to_string(top) + " m/s; the " +
                       player->getShipDefinition()->objectID + " flies at " +
                       std::to_string(player->getLocalLinearVelocity().z) + " m/s" + (drive ? " on its drive" : ""));
        return;
    }
    report("positions and speeds are finite", "the player's ship in space is at or moves at a speed not a number");
}

void PlayerInvariants::checkCreditsMovedByEvents(const std::vector<std::string>& lines)
{
    const int purse = game.purse();
    // The new purse is stored even when the change is then reported, so one unexplained move from
    // 500 to 450 is reported once and the next step starts from 450.
    const int before = std::exchange(lastPurse, purse);
    if (purse == before)
        return;
    // One account event in the step is enough to explain the change; its amount is not compared.
    for (const std::string& line : lines)
        if (isAccountEvent(line))
            return;
    report("credits change only by a logged event",
           std::to_string(before) + " -> " + std::to_string(purse) + " with nothing logged to move them");
}

void PlayerInvariants::checkCrossing(const std::string& before, const std::string& after,
                                     const std::vector<std::string>& lines)
{
    if (before.empty() || after.empty())
        return;
    // An account event between the two saves accounts for a difference by itself, so the crossing
    // is then not judged at all.
    for (const std::string& line : lines)
        if (isAccountEvent(line))
            return;
    const std::string difference = Ledger::of(after).differenceFrom(Ledger::of(before));
    if (!difference.empty())
        report("a crossing alone changes no account", difference);
}

// Takes no log lines, unlike checkCrossing: an account event during the battle excuses nothing. If
// either save is empty, nothing is reported.
void PlayerInvariants::checkSimulatorBattle(const std::string& before, const std::string& after)
{
    const std::string difference = Ledger::of(after).differenceFrom(Ledger::of(before));
    if (!before.empty() && !after.empty() && !difference.empty())
        report("a simulator battle leaves the campaign as it was", difference);
}
