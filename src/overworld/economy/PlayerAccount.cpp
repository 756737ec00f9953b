/*
 * Keeps the player's credits, pirate standing and wanted state, and turns fractional money into
 * whole credits. The fractional purses collect small amounts and, once one holds more than 1, pass
 * the whole part through addCredits or subtractCredits, so the simulator's freeze covers them too.
 * Kills feed the wanted timer and the crime count, and updateWantedTimer must run at each map step
 * to count the time down and reset that count.
 */
#include "overworld/economy/PlayerAccount.h"

#include "data/Faction.h"
#include "platform/UserStats.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float militaryKillSeconds = 120.0f;
constexpr float civilianKillSeconds = 60.0f;
constexpr float bountyHunterKillSeconds = 60.0f;

// Pays the whole part of a purse once it is strictly above 1; the fraction is dropped. 0 while below.
int takeWholePart(float& purse)
{
    // A purse of exactly 1.0 keeps collecting; one of 2.7 pays 2 and loses the 0.7.
    if (purse <= 1.0f)
        return 0;
    const int whole = static_cast<int>(purse);
    purse = 0.0f;
    return whole;
}

} // namespace

PlayerAccount::PlayerAccount(std::function<bool()> isSimulator, platform::UserStats* stats)
    : isSimulator(std::move(isSimulator)), stats(stats)
{}

void PlayerAccount::addCredits(int amount, bool countAsEarned)
{
    if (isSimulator())
        return;
    credits += amount;
    if (amount > 0 && countAsEarned) {
        totalCreditsMade += amount;
        setStat("creditsMade", amount);
    }
    // With 50 credits, adding -80 gives -30, which is raised to 0 here.
    credits = std::max(credits, 0);
}

void PlayerAccount::subtractCredits(int amount)
{
    if (!isSimulator())
        credits -= amount;
}

void PlayerAccount::addPirateReputation(int delta)
{
    pirateReputation = std::clamp(pirateReputation + delta, minPirateReputation, maxPirateReputation);
}

void PlayerAccount::addWantedTime(float seconds, float threshold)
{
    // With a threshold of 120, a timer at 130 stays as it is, while one at exactly 120 still
    // grows.
    if (threshold > 0.0f && wantedTimer > threshold)
        return;
    wantedTimer = std::min(wantedTimer + seconds, maxWantedTime);
}

std::string PlayerAccount::getWantedText() const
{
    // Both casts cut off fractions: 125.4 s gives 2 minutes and 5 seconds, shown as "02:05".
    const int minutes = static_cast<int>(wantedTimer / 60.0f);
    const int seconds = static_cast<int>(wantedTimer - 60.0f * static_cast<float>(minutes));
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02d:%02d", minutes, seconds);
    return "[colour='FFFF0000']Wanted:[colour='FFFFFFFF'] " + std::string(clock) + " - " + std::to_string(wantedLevel);
}

bool PlayerAccount::updateWantedTimer(float scaledDt)
{
    if (!isWanted()) {
        wantedLevel = 0;
        return false;
    }
    wantedTimer -= scaledDt;
    // With 0.01 s left, a step of 0.02 s ends below 0 and returns true; the next call takes the
    // branch above, which resets the level.
    return wantedTimer < 0.0f;
}

void PlayerAccount::recordKill(const Faction* faction, bool noPenalty)
{
    if (!faction)
        return;
    // Sent before the penalty check, so a kill without penalty still reaches the statistics.
    setStat("killCount", 1);
    if (noPenalty)
        return;
    switch (faction->getType()) {
    case FactionType::Military:
        // The threshold of 0 adds the time however long the player is wanted already; five such
        // kills fill the 600 s, while the level goes on rising.
        addWantedTime(militaryKillSeconds, 0.0f);
        ++wantedLevel;
        break;
    case FactionType::Civilian:
        addWantedTime(civilianKillSeconds, 0.0f);
        ++wantedLevel;
        break;
    case FactionType::BountyHunter:
        if (!isWanted())
            addWantedTime(bountyHunterKillSeconds, 0.0f);
        break;
    default:
        break;
    }
}

void PlayerAccount::addOwnDamageCharge(float amount)
{
    ownDamageCharge += amount;
    if (const int whole = takeWholePart(ownDamageCharge))
        subtractCredits(whole);
}

void PlayerAccount::addDamageCharge(float amount)
{
    damageCharge += amount;
    if (const int whole = takeWholePart(damageCharge))
        subtractCredits(whole);
}

void PlayerAccount::addCreditShare(float amount)
{
    creditShare += amount;
    // Earnings count towards the credits made. The purse is emptied before addCredits looks at the
    // simulator, so a whole part paid out during a simulation is gone.
    if (const int whole = takeWholePart(creditShare))
        addCredits(whole, true);
}

void PlayerAccount::clearFractionalMoney()
{
    ownDamageCharge = 0.0f;
    damageCharge = 0.0f;
    creditShare = 0.0f;
}

void PlayerAccount::setAchievement(const std::string& name)
{
    if (!stats)
        return;
    stats->setAchievement(name);
    stats->storeStats();
}

void PlayerAccount::setStat(const char* name, int value)
{
    if (!stats)
        return;
    stats->setStat(name, value);
    stats->storeStats();
}
