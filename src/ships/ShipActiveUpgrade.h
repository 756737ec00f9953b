#pragma once
// One ability of one ship, built from an active ship upgrade definition: a duration timer that runs while
// it is active, a recharge timer that runs while it is not, two buttons (one in each ability bar) that show
// them, and its kind's effect on the ship. This class holds what every kind shares; create picks the kind.
// - A new ability is ready after a twentieth of its recharge time.
// - Activating an active ability switches it off; activating one that is not ready is refused with the
//   deny cue, except when a load restores it.
// - Switched off early, the recharge is scaled by the share of the active phase that was used, so that an
//   ability switched off just before its end recharges almost as long as one that ran out.
// - Stepped by the bar while the bar's ship is its ship, else by its ship; works without a bar.
// - The common activation plays the definition's active sound at the ship (named the definition's identifier
//   + " active sound" + the ship's name); the end of the active phase fades it over half a second.

#include "framework/XmlRead.h"
#include "ships/OwnedSound.h"

#include <OgreColourValue.h>

#include <iosfwd>
#include <memory>
#include <string>

class AbilityBarLink;
class ObjectSoundLink;
class PhysicalObject;
class Ship;
class ShipUpgrade_LibraryObject;

class ShipActiveUpgrade
{
public:
    // The definition's "shipActiveUpgradeType" codes.
    enum class Kind {
        ShieldRecharge = 0,
        ForwardSpeed = 1,
        ReverseSpeed = 2,
        TriggerGravityDrive = 3,
        ArmorBoost = 4,
        FrontShield = 5,
        RightShield = 6,
        RearShield = 7,
        AbilityRecharge = 8,
        AbilityTimeExtender = 9,
        TargetScramble = 10,
        NoTarget = 11,
    };
    // The recharge left after setRechargeShort.
    static constexpr float shortRecharge = 0.1f;

    // The ability of the definition's kind; null for kinds that make none (rear shield, time extender, none).
    static std::unique_ptr<ShipActiveUpgrade> create(Ship& ship, AbilityBarLink* bar, int slot,
                                                     ShipUpgrade_LibraryObject* definition);

    ShipActiveUpgrade(Ship& ship, AbilityBarLink* bar, int slot, ShipUpgrade_LibraryObject* definition);
    virtual ~ShipActiveUpgrade();
    ShipActiveUpgrade(const ShipActiveUpgrade&) = delete;
    ShipActiveUpgrade& operator=(const ShipActiveUpgrade&) = delete;

    virtual void update(float frameTime);
    virtual void updateActive(float frameTime);
    // check: refuse when not ready (the bar's activations); a load activates without it.
    virtual void activate(bool check);
    virtual bool isReady() const;
    virtual void deactivate();
    // Forgets the loaded target object when it leaves the world, so that a later save names no dead object.
    virtual void onObjectRemoved(PhysicalObject* object);
    virtual void setRechargeShort();
    // Draws this ability's button in the tactical bar or in the flight bar.
    virtual void updateButton(bool tactical);
    // The name, with the recharge (colour red) or the time left (green) when there is one.
    virtual std::string getTooltip(Ogre::ColourValue& colour);
    virtual void save(std::ostream& stream) const;
    // Reads an "upgrade" element written by save.
    virtual void load(const XmlNode* element);

    const std::string& getName() const { return name; }
    ShipUpgrade_LibraryObject* getDefinition() const { return definition; }
    Ship& getShip() const { return ship; }
    int getSlot() const { return slot; }
    bool isActive() const { return active; }
    float getRechargeTimer() const { return rechargeTimer; }
    float getDurationTimer() const { return durationTimer; }
    PhysicalObject* getTargetObject() const { return targetObject; }
    AbilityBarLink* getBar() const { return bar; }
    void setBar(AbilityBarLink* value) { bar = value; }
    void showSelector();
    void hideSelector();
    // Empties both bars' progress and text of this ability's button.
    void clearButtons();

    // "HUD/Abilities/btnAbility" + slot, or the tactical bar's.
    static std::string buttonPath(bool tactical, int slot);
    // Rounded up to tenths, six significant digits: 2.31 shows as 2.4.
    static std::string countdownText(float seconds);

protected:
    // The common activation: true when it started.
    bool tryActivate(bool check);
    // The common end of the active phase.
    void finish();
    // The refusal of an activation while not ready.
    void deny();
    ObjectSoundLink* soundLink() const;

    ShipUpgrade_LibraryObject* definition;
    Ship& ship;
    AbilityBarLink* bar;
    std::string name;
    float rechargeTimer;
    float durationTimer;
    bool active = false;
    std::string tooltip;
    PhysicalObject* targetObject = nullptr;
    int slot;

private:
    OwnedSound activeSound;

    void attachButtons();
    void setSelectorVisible(bool visible);
};
