#pragma once
// The player's purse and standing on the map: credits, the credits earned in all, the standing with pirates,
// the wanted state that follows crimes, the two permits that scripted missions switch, and the fractional
// money that hits in space accumulate.
//
// Rules the callers rely on:
// - While the docked simulator runs, credits do not change (adding or subtracting).
// - Adding never leaves the credits below 0 (a negative amount takes them to 0 at most); subtracting has no
//   lower bound, callers check that the player can pay. Only a positive amount counted as earned raises the
//   credits made and sets the "creditsMade" statistic to that amount.
// - The pirate reputation stays within -50..100.
// - The player is wanted while the wanted time is strictly above 0; it never exceeds 600 s. While not wanted the
//   crime count (wanted level) reads 0 at every step. The step that takes the time below 0 reports the end of
//   the wanted period once.
// - Each fractional purse pays out its whole part once it is strictly above 1 and drops the rest.
// Edge cases: a null faction records no kill; a threshold of 0 or less never blocks wanted time; a timer
// that ends exactly at 0 ends the period without the report.

#include "framework/XmlRead.h"

#include <functional>
#include <ostream>
#include <string>

class Faction;
namespace platform {
class UserStats;
}

class PlayerAccount
{
public:
    static constexpr float maxWantedTime = 600.0f;
    static constexpr int minPirateReputation = -50;
    static constexpr int maxPirateReputation = 100;

    // isSimulator tells whether the docked simulator freezes the purse; stats may be null (no statistics).
    PlayerAccount(std::function<bool()> isSimulator, platform::UserStats* stats);

    void addCredits(int amount, bool countAsEarned);
    void subtractCredits(int amount);
    int getCredits() const { return credits; }
    std::string getCreditsText() const { return std::to_string(credits); }
    int getTotalCreditsMade() const { return totalCreditsMade; }

    void addPirateReputation(int delta);
    int getPirateReputation() const { return pirateReputation; }

    // Adds wanted time unless a positive threshold is already exceeded.
    void addWantedTime(float seconds, float threshold);
    bool isWanted() const { return wantedTimer > 0.0f; }
    float getWantedTimer() const { return wantedTimer; }
    int getWantedLevel() const { return wantedLevel; }
    // "[colour='FFFF0000']Wanted:[colour='FFFFFFFF'] mm:ss - level".
    std::string getWantedText() const;
    // One step of the countdown; true on the step that ends the wanted period (the map's notice is due).
    bool updateWantedTimer(float scaledDt);
    // A kill of a ship of that faction: military and civilian kills add wanted time and count as crimes, a
    // bounty hunter's adds time only while the player is not wanted already.
    void recordKill(const Faction* faction, bool noPenalty);

    bool isShipChangePermitted() const { return shipChangePermitted; }
    void setShipChangePermitted(bool permitted) { shipChangePermitted = permitted; }
    bool isTacticalModePermitted() const { return tacticalModePermitted; }
    void setTacticalModePermitted(bool permitted) { tacticalModePermitted = permitted; }

    // Fractional money from space: damage to the player's own ship (the caller checks that the ship is in
    // space and damaged), damage to other ships, and earnings.
    void addOwnDamageCharge(float amount);
    void addDamageCharge(float amount);
    void addCreditShare(float amount);
    // Back on the map the fractions are dropped.
    void clearFractionalMoney();

    // Sets the achievement and stores the statistics; nothing without statistics.
    void setAchievement(const std::string& name);

    // The purse's keys in the player's save element (PlayerAccountSave.cpp), one level inside it: writeXml the
    // withdrawn permits, "credits", "totalCreditsMade" and "pirateReputation"; writeWantedXml, which the player's
    // missions stand between, while wanted "wantedTimer" and a positive "wantedLevel". Reading: a missing credit,
    // earning or reputation key gives 0 (taken as written, no clamping); a missing permit stays granted; the
    // wanted keys are read only when present.
    void writeXml(std::ostream& out, int level) const;
    void writeWantedXml(std::ostream& out, int level) const;
    void readXml(const XmlNode* element);

private:
    void setStat(const char* name, int value);

    std::function<bool()> isSimulator;
    platform::UserStats* stats;
    int credits = 0;
    int totalCreditsMade = 0;
    int pirateReputation = 0;
    float wantedTimer = -0.01f;
    int wantedLevel = 0;
    bool shipChangePermitted = true;
    bool tacticalModePermitted = true;
    float ownDamageCharge = 0.0f;
    float damageCharge = 0.0f;
    float creditShare = 0.0f;
};
