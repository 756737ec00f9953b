/*
 * Runs a base's launch timers and cool-downs down and saves the ones still above zero. The base
 * passes in the step time and gets back which launches are due; the launching itself is left to
 * it. The defence alert ties the two sides together: while it is up both launches are held back,
 * and raising or ending it also rewrites the attack cool-down.
 */
#include "overworld/objects/bases/BaseShipTimers.h"

#include "framework/Random.h"
#include "framework/XmlWrite.h"

namespace {

// Below this attack cool-down a defend-base mission may be offered.
constexpr float defendMissionOpen = 0.1f;

void writePositive(std::ostream& out, const char* key, float value, unsigned level)
{
    // A timer at or below zero leaves no key, so after loading it keeps the value it had before
    // readXml, such as the constructor's draw.
    if (value > 0.0f)
        writeXmlReal(out, key, value, level);
}

void readIfPresent(const XmlNode* element, const char* key, float& value)
{
    if (const XmlNode* child = findChild(element, key))
        value = readXmlReal(child);
}

void countDown(float& timer, float scaledDt)
{
    if (timer > 0.0f)
        timer -= scaledDt;
}

} // namespace

BaseShipTimers::BaseShipTimers()
    : primary(static_cast<float>(randomIntRange(5, 10))), secondary(static_cast<float>(randomIntRange(10, 10))),
      lastBaseAttack(static_cast<float>(randomInt(180)))
{}

BaseShipTimers::Due BaseShipTimers::stepShips(float scaledDt)
{
    Due due;
    primary -= scaledDt;
    // During an alert the timer goes on falling without a reset, so the launch is due on the first
    // step after the alert ends.
    if (primary <= 0.0f && !defenceAlert) {
        primary = primaryPeriod;
        due.primary = true;
    }
    secondary -= scaledDt;
    due.secondary = secondary <= 0.0f && !defenceAlert;
    return due;
}

void BaseShipTimers::stepCooldowns(float scaledDt)
{
    if (scoutCooldown >= 0.0f)
        scoutCooldown -= scaledDt;
    countDown(lastBaseAttack, scaledDt);
    countDown(distress, scaledDt);
}

bool BaseShipTimers::launchReady(float dt)
{
    // The spacing is not restarted here; until the caller does that, every further call returns
    // true.
    if (launchTimer <= 0.0f)
        return true;
    launchTimer -= dt;
    return false;
}

void BaseShipTimers::raiseDefenceAlert()
{
    defenceAlert = true;
    lastBaseAttack = alertAttackCooldown;
}

void BaseShipTimers::endDefenceAlert()
{
    // Replaces whatever is left of the alert's 200 s by 120 to 149 s.
    lastBaseAttack = static_cast<float>(randomIntRange(120, 30));
    defenceAlert = false;
}

bool BaseShipTimers::canOfferDefendMission() const
{
    return lastBaseAttack < defendMissionOpen;
}

void BaseShipTimers::writeShipXml(std::ostream& out, unsigned level) const
{
    writePositive(out, "basePrimaryShipTimer", primary, level);
    writePositive(out, "baseSecondaryShipTimer", secondary, level);
    writePositive(out, "distressSignalTimer", distress, level);
}

void BaseShipTimers::writeAttackXml(std::ostream& out, unsigned level) const
{
    writePositive(out, "lastBaseAttackTimer", lastBaseAttack, level);
}

void BaseShipTimers::readXml(const XmlNode* element)
{
    if (!element)
        return;
    readIfPresent(element, "basePrimaryShipTimer", primary);
    readIfPresent(element, "baseSecondaryShipTimer", secondary);
    readIfPresent(element, "distressSignalTimer", distress);
    readIfPresent(element, "lastBaseAttackTimer", lastBaseAttack);
}
