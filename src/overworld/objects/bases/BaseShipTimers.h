#pragma once
// The count-downs of a base's ship life: the primary and secondary ship launches, the quiet time after an
// answered distress call, the spacing of launches from its station, the attack cool-down that keeps defend-base
// missions apart and the scouting cool-down. All times are in seconds; the ship timers and cool-downs run on the
// map's scaled time, the launch spacing on the real frame time.
//
// Rules the base relies on:
// - A ship timer that runs out is due only while no defence alert is up; the primary timer is reset to 30 s
//   before its action, the secondary one is set by its action (left below zero it is due again next step).
// - The cool-downs stop at the first step that takes them to zero or below.
// Edge cases: a launch is allowed at the step the launch timer is already at zero or below, never in the step
// that runs it down.
#include "framework/XmlRead.h"

#include <iosfwd>

class BaseShipTimers
{
public:
    static constexpr float primaryPeriod = 30.0f;
    static constexpr float distressQuietSeconds = 20.0f;
    static constexpr float launchSpacingSeconds = 5.0f;
    static constexpr float alertAttackCooldown = 200.0f;
    static constexpr float scoutCooldownSeconds = 300.0f;

    // Draws the first launch times (5 to 14 s and 10 to 19 s) and the attack cool-down (0 to 179 s).
    BaseShipTimers();

    struct Due
    {
        bool primary = false;
        bool secondary = false;
    };
    // Runs both ship timers down.
    Due stepShips(float scaledDt);
    // Runs the scouting, attack and distress cool-downs down.
    void stepCooldowns(float scaledDt);
    // True when the station may launch its next ship now; otherwise runs the spacing down.
    bool launchReady(float dt);
    void startLaunchSpacing() { launchTimer = launchSpacingSeconds; }
    void setLaunchTimer(float seconds) { launchTimer = seconds; }
    float getLaunchTimer() const { return launchTimer; }

    void setPrimary(float seconds) { primary = seconds; }
    void setSecondary(float seconds) { secondary = seconds; }
    float getPrimary() const { return primary; }
    float getSecondary() const { return secondary; }

    bool isIgnoringDistress() const { return distress > 0.0f; }
    void markDistressAnswered() { distress = distressQuietSeconds; }
    float getDistressTimer() const { return distress; }

    void raiseDefenceAlert();
    void endDefenceAlert();
    bool isDefenceAlert() const { return defenceAlert; }
    bool canOfferDefendMission() const;
    float getLastBaseAttackTimer() const { return lastBaseAttack; }

    void markScouted() { scoutCooldown = scoutCooldownSeconds; }
    bool isScoutCoolingDown() const { return scoutCooldown > 0.0f; }

    // "basePrimaryShipTimer", "baseSecondaryShipTimer", "distressSignalTimer", each only when above zero.
    void writeShipXml(std::ostream& out, unsigned level) const;
    // "lastBaseAttackTimer" only when above zero.
    void writeAttackXml(std::ostream& out, unsigned level) const;
    // The four keys, each only when present.
    void readXml(const XmlNode* element);

private:
    float primary;
    float secondary;
    float distress = 0.0f;
    float lastBaseAttack;
    float launchTimer = 0.0f;
    float scoutCooldown = 0.0f;
    bool defenceAlert = false;
};
