/*
 * Runs the shared life cycle of a ship's timed ability: recharge, active phase, recharge again.
 * create turns the definition's code into a concrete kind, and the base constructor ties the new
 * ability to its buttons. From then on update counts down one timer at a time, tryActivate starts
 * the active phase, and expiry, switching off or destruction while active all lead to finish,
 * which works out the next recharge. The active flag selects the timer that runs, what
 * updateButton draws and what save writes. Both the bar and the ship's world may be null.
 */
#include "ships/ShipActiveUpgrade.h"

#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/XmlWrite.h"
#include "ships/AbilityBarLink.h"
#include "ships/AbilityRechargeSAU.h"
#include "ships/ArmorBoostSAU.h"
#include "ships/NoTargetSAU.h"
#include "ships/ShieldHealthRechargeSAU.h"
#include "ships/ShieldSAU.h"
#include "ships/Ship.h"
#include "ships/SpeedBoostSAU.h"
#include "ships/TargetScrambleSAU.h"
#include "world/WorldFactory.h"

#include <cmath>
#include <sstream>

namespace {

constexpr float firstRechargeShare = 0.05f;
constexpr float finishedThreshold = 0.1f;
constexpr unsigned upgradeLevel = 1;
constexpr float activeSoundFade = 0.5f;

const std::string& barPrefix(bool tactical)
{
    static const std::string hud = "HUD";
    static const std::string tacticalPrefix = "Tactical";
    return tactical ? tacticalPrefix : hud;
}

std::string plainNumber(float value)
{
    std::ostringstream text;
    // Six digits hide float noise: 24 * 0.1f is slightly above 2.4 but prints as 2.4.
    text.precision(6);
    text << value;
    return text.str();
}

} // namespace

std::unique_ptr<ShipActiveUpgrade> ShipActiveUpgrade::create(Ship& ship, AbilityBarLink* bar, int slot,
                                                             ShipUpgrade_LibraryObject* definition)
{
    if (!definition)
        return nullptr;
    // Codes without a case of their own end in default, so callers must be ready for null.
    switch (static_cast<Kind>(definition->shipActiveUpgradeType)) {
    case Kind::ShieldRecharge:
        return std::make_unique<ShieldHealthRechargeSAU>(ship, bar, slot, definition);
    case Kind::ForwardSpeed:
        return std::make_unique<ForwardThrustSAU>(ship, bar, slot, definition);
    case Kind::ReverseSpeed:
        return std::make_unique<ReverseThrustSAU>(ship, bar, slot, definition);
    case Kind::TriggerGravityDrive:
        return std::make_unique<TriggerGravityDriveSAU>(ship, bar, slot, definition);
    case Kind::ArmorBoost:
        return std::make_unique<ArmorBoostSAU>(ship, bar, slot, definition);
    case Kind::FrontShield:
        return std::make_unique<FrontShieldSAU>(ship, bar, slot, definition);
    case Kind::RightShield:
        return std::make_unique<RightShieldSAU>(ship, bar, slot, definition);
    case Kind::AbilityRecharge:
        return std::make_unique<AbilityRechargeSAU>(ship, bar, slot, definition);
    case Kind::TargetScramble:
        return std::make_unique<TargetScrambleSAU>(ship, bar, slot, definition);
    case Kind::NoTarget:
        return std::make_unique<NoTargetSAU>(ship, bar, slot, definition);
    default:
        return nullptr;
    }
}

// The definition must not be null, since the initialisers read it at once; create filters that
// out. With a recharge time of 60 the first wait is 60 * 0.05 = 3 seconds. The ship's name in the
// sound's name keeps two ships with the same upgrade apart.
ShipActiveUpgrade::ShipActiveUpgrade(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition)
    : definition(definition), ship(ship), bar(bar), name(definition->displayName),
      rechargeTimer(definition->rechargeTime * firstRechargeShare), durationTimer(definition->durationTime), slot(slot),
      activeSound(definition->objectID + " active sound" + ship.getName(), definition->activeSoundID)
{
    attachButtons();
}

ShipActiveUpgrade::~ShipActiveUpgrade()
{
    // Derived parts are already gone here, so only the base ending runs, and a kind must undo its
    // own effect in its own destructor. The ship and the definition must still be alive, because
    // finish reads both.
    ShipActiveUpgrade::deactivate();
    activeSound.release(soundLink());
    clearButtons();
}

std::string ShipActiveUpgrade::buttonPath(bool tactical, int slot)
{
    return barPrefix(tactical) + "/Abilities/btnAbility" + std::to_string(slot);
}

std::string ShipActiveUpgrade::countdownText(float seconds)
{
    return plainNumber(std::ceil(seconds * 10) * 0.1f);
}

void ShipActiveUpgrade::update(float frameTime)
{
    // The step that ends the active phase does not also shorten the recharge; that starts counting
    // with the next update.
    if (active)
        updateActive(frameTime);
    else if (rechargeTimer > 0)
        rechargeTimer -= frameTime;
}

void ShipActiveUpgrade::updateActive(float frameTime)
{
    durationTimer -= frameTime;
    if (durationTimer <= 0)
        deactivate();
}

void ShipActiveUpgrade::activate(bool check)
{
    tryActivate(check);
}

bool ShipActiveUpgrade::isReady() const
{
    return !active && rechargeTimer <= 0;
}

void ShipActiveUpgrade::deactivate()
{
    if (active)
        finish();
}

void ShipActiveUpgrade::onObjectRemoved(PhysicalObject* object)
{
    if (object == targetObject)
        targetObject = nullptr;
}

void ShipActiveUpgrade::setRechargeShort()
{
    rechargeTimer = shortRecharge;
}

bool ShipActiveUpgrade::tryActivate(bool check)
{
    // This comes before the readiness test and ignores check, so even activate(false) switches a
    // running ability off. The false result tells a caller that no active phase began.
    if (active) {
        deactivate();
        return false;
    }
    if (check && !isReady()) {
        deny();
        return false;
    }
    active = true;
    activeSound.play(soundLink(), ship.getNode());
    return true;
}

ObjectSoundLink* ShipActiveUpgrade::soundLink() const
{
    // Null while the ship is in no world; the callers hand that null on to activeSound.
    return ship.getWorld() ? ship.getWorld()->getObjectSoundLink() : nullptr;
}

void ShipActiveUpgrade::deny()
{
    if (bar)
        bar->playDeny();
}

void ShipActiveUpgrade::finish()
{
    if (bar) {
        // Once inactive, updateButton no longer touches the green bar, so it has to be emptied
        // here in both ability bars.
        bar->setProgress(buttonPath(false, slot) + "/progressGreen", 0);
        bar->setProgress(buttonPath(true, slot) + "/progressGreen", 0);
    }
    // With a duration of 10 and a recharge of 60, switching off with 7.5 seconds left gives 60 *
    // 2.5 / 10 = 15. A remainder of 0.1 or less counts as run out, which also covers a timer that
    // the last step pushed below zero. The duration timer may be refilled only after this
    // calculation.
    const float fullDuration = definition->durationTime;
    // Deliberately by the share used, not the share left: a short burst then recharges fast, rather than
    // switching off early costing more waiting than running the ability out.
    if (durationTimer > finishedThreshold && fullDuration > 0)
        rechargeTimer = definition->rechargeTime * (fullDuration - durationTimer) / fullDuration;
    else
        rechargeTimer = definition->rechargeTime;
    durationTimer = fullDuration;
    active = false;
    activeSound.fade(soundLink(), activeSoundFade);
    targetObject = nullptr;
}

// Runs only during construction; setBar swaps the pointer without attaching anything.
void ShipActiveUpgrade::attachButtons()
{
    if (!bar)
        return;
    for (bool tactical : {false, true}) {
        bar->attachButton(buttonPath(tactical, slot), this);
        bar->setVisible("HUD/Abilities", true);
        bar->setVisible("Tactical/Abilities", true);
    }
}

void ShipActiveUpgrade::clearButtons()
{
    if (!bar)
        return;
    for (bool tactical : {false, true}) {
        const std::string button = buttonPath(tactical, slot);
        bar->setProgress(button + "/progressGreen", 0);
        bar->setProgress(button + "/progressRed", 0);
        bar->setText(button + "/txtText", "");
    }
}

void ShipActiveUpgrade::showSelector()
{
    setSelectorVisible(true);
}

void ShipActiveUpgrade::hideSelector()
{
    setSelectorVisible(false);
}

void ShipActiveUpgrade::setSelectorVisible(bool visible)
{
    if (!bar)
        return;
    for (bool tactical : {false, true})
        bar->setVisible(buttonPath(tactical, slot) + "/Selector", visible);
}

void ShipActiveUpgrade::updateButton(bool tactical)
{
    if (!bar)
        return;
    const std::string button = buttonPath(tactical, slot);
    if (active) {
        // A zero duration shows an empty bar rather than dividing by zero.
        const float fullDuration = definition->durationTime;
        bar->setProgress(button + "/progressGreen", fullDuration > 0 ? durationTimer / fullDuration : 0);
        bar->setText(button + "/txtText", countdownText(durationTimer));
        return;
    }
    // A finished recharge normally ends a little below zero, and from then on the button is left
    // alone. Exactly zero is still drawn, as an empty bar without text.
    if (rechargeTimer < 0)
        return;
    const float fullRecharge = definition->rechargeTime;
    bar->setProgress(button + "/progressRed", fullRecharge > 0 ? rechargeTimer / fullRecharge : 0);
    bar->setText(button + "/txtText", rechargeTimer < finishedThreshold ? "" : countdownText(rechargeTimer));
}

// The colour is written only when a time is shown, so the caller must set its default beforehand.
// Times are not rounded up to tenths as on the button: 2.31 stays 2.31.
std::string ShipActiveUpgrade::getTooltip(Ogre::ColourValue& colour)
{
    tooltip = name;
    if (rechargeTimer > 0) {
        tooltip = name + " - " + plainNumber(rechargeTimer);
        colour = Ogre::ColourValue::Red;
    } else if (active && durationTimer > 0) {
        colour = Ogre::ColourValue::Green;
        tooltip = name + " - " + plainNumber(durationTimer);
    }
    return tooltip;
}

void ShipActiveUpgrade::save(std::ostream& stream) const
{
    writeXmlOpenTag(stream, "upgrade", upgradeLevel);
    writeXmlString(stream, "upgradeID", definition->objectID, upgradeLevel + 1);
    // Only the running timer is stored. An active ability needs no recharge value, because finish
    // computes a new one when the phase ends.
    if (!active) {
        writeXmlReal(stream, "rechargeTimer", rechargeTimer, upgradeLevel + 1);
    } else {
        writeXmlBool(stream, "bActive", true, upgradeLevel + 1);
        writeXmlReal(stream, "durationTimer", durationTimer, upgradeLevel + 1);
        if (targetObject)
            writeXmlString(stream, "targetName", targetObject->getName(), upgradeLevel + 1);
    }
    writeXmlOpenTag(stream, "/upgrade", upgradeLevel);
}

void ShipActiveUpgrade::load(const XmlNode* element)
{
    if (!readChildXmlBool(element, "bActive")) {
        rechargeTimer = readChildXmlReal(element, "rechargeTimer");
        return;
    }
    // Goes through the virtual activate so that the kind can apply its effect again. It must be
    // called on an inactive ability, or it would switch it off. The saved time is read afterwards
    // and replaces the full duration.
    activate(false);
    durationTimer = readChildXmlReal(element, "durationTimer");
    const std::string targetName = readChildXmlString(element, "targetName");
    // Looking up a saved target needs the ship to be in a world already, with the target findable
    // there by name.
    targetObject = targetName.empty() ? nullptr : ship.getWorld()->getQueries().findObjectByName(targetName);
}
