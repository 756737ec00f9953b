// Abilities: their timers and the recharge after switching off early, refusals, the buttons and tooltip,
// the saved element, and each kind's effect on its ship.

#include "ships/ShipActiveUpgrade.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "objects/HardShield.h"
#include "ships/AbilityBarLink.h"
#include "ships/ArmorBoostSAU.h"
#include "ships/GravityDrive.h"
#include "ships/ShieldSAU.h"
#include "ships/SpeedBoostSAU.h"
#include "support/CombatWorld.h"

#include <OgreEntity.h>

#include <map>
#include <sstream>

namespace {

// Records what the abilities draw and ask of their bar.
class RecordingBar : public AbilityBarLink
{
public:
    // The setters keep only the latest value for each window, so a test reads what the bar shows
    // now and not how it got there.
    void setProgress(const std::string& window, float fraction) override { progress[window] = fraction; }
    void setText(const std::string& window, const std::string& value) override { text[window] = value; }
    void setVisible(const std::string& window, bool visible) override { shown[window] = visible; }
    void attachButton(const std::string& window, ShipActiveUpgrade* ability) override { buttons[window] = ability; }
    void playDeny() override { ++denies; }
    void rechargeOthers(ShipActiveUpgrade* except) override { rechargedExcept = except; }
    void scrambleTargeting(Ship* ship) override { scrambled = ship; }

    std::map<std::string, float> progress;
    std::map<std::string, std::string> text;
    std::map<std::string, bool> shown;
    std::map<std::string, ShipActiveUpgrade*> buttons;
    int denies = 0;
    ShipActiveUpgrade* rechargedExcept = nullptr;
    Ship* scrambled = nullptr;
};

class ShipActiveUpgradeTest : public CombatWorld
{
protected:
    // Builds a definition whose id carries the number of definitions made before it, so the first
    // in a test is "ability0"; the saved element and the sound names below rely on that. The keys
    // are appended as they stand.
    ShipUpgrade_LibraryObject* upgrade(const std::string& kind, const std::string& keys = "")
    {
        XmlDocument document;
        document.parse("<objectID attr1=\"ability" + std::to_string(definitions.size()) +
                           "\"/><displayName attr1=\"Boost\"/><upgradeType attr1=\"active\"/>"
                           "<shipActiveUpgradeType attr1=\"" +
                           kind + "\"/>" + keys,
                       "test upgrade");
        // Held by pointer, so the address handed out stays valid when the vector grows.
        definitions.push_back(std::make_unique<ShipUpgrade_LibraryObject>(&document.document()));
        return definitions.back().get();
    }

    // Makes a new definition for each call and an ability on the fixture's ship and bar. The
    // result is null for kinds that make no ability.
    std::unique_ptr<ShipActiveUpgrade> ability(const std::string& kind, const std::string& keys = "", int slot = 0)
    {
        return ShipActiveUpgrade::create(*ship, &bar, slot, upgrade(kind, keys));
    }

    // Steps the ability until its recharge has run out.
    static void makeReady(ShipActiveUpgrade& subject)
    {
        // The limit of 10000 steps, or 1000 s, keeps an ability that never becomes ready from
        // hanging the test.
        for (int i = 0; i < 10000 && !subject.isReady(); ++i)
            subject.update(0.1f);
    }

    // The abilities are locals of the test bodies, so they are gone before the bar and the
    // definitions they were made with.
    RecordingBar bar;
    Ship* ship = addShip("hornet", "Hornet 1", "player");
    std::vector<std::unique_ptr<ShipUpgrade_LibraryObject>> definitions;
};

struct SwitchOffCase
{
    float activeFor; // seconds before switching off; 10 runs the full duration out
    float recharge;  // of a 20 s recharge, with a 10 s duration
};

// Switched off early the recharge follows the share of the duration used; the last tenth of a second left
// and a run-out both give the full recharge.
const SwitchOffCase switchOffCases[] = {{4, 8}, {1, 2}, {9.5f, 19}, {9.95f, 20}, {10.5f, 20}};

TEST_F(ShipActiveUpgradeTest, SwitchingOffEarlyRechargesForTheShareOfTheDurationUsed)
{
    for (const SwitchOffCase& c : switchOffCases) {
        SCOPED_TRACE(c.activeFor);
        auto subject = ability("shield_recharge", "<rechargeTime attr1=\"20\"/><durationTime attr1=\"10\"/>");
        makeReady(*subject);
        subject->activate(true);
        ASSERT_TRUE(subject->isActive());
        // Rounded and not cut off, because in floats 9.95 / 0.05 may come out just under 199 and
        // lose a step.
        const int frames = static_cast<int>(std::lround(c.activeFor / 0.05f));
        // Stops as soon as the run-out switches the ability off, so the steps left over in the
        // 10.5 s case do not eat into the recharge being checked.
        for (int i = 0; i < frames && subject->isActive(); ++i)
            subject->update(0.05f);
        if (subject->isActive())
            subject->activate(true); // a second activation switches it off
        EXPECT_FALSE(subject->isActive());
        // After 4 of 10 s the share is 0.4, and 0.4 * 20 gives 8. After 9.95 s the plain share
        // would give 19.9, which the tolerance rejects: with only 0.05 s left the full 20 applies.
        EXPECT_NEAR(subject->getRechargeTimer(), c.recharge, 0.02f);
        // The duration is full again right after the switch-off, ready for the next activation.
        EXPECT_FLOAT_EQ(subject->getDurationTimer(), 10);
    }
}

TEST_F(ShipActiveUpgradeTest, ANewAbilityIsReadyAfterATwentiethOfItsRechargeAndRefusesBefore)
{
    auto subject = ability("shield_recharge"); // default recharge 10 s
    EXPECT_FLOAT_EQ(subject->getRechargeTimer(), 0.5f);
    subject->activate(true);
    EXPECT_FALSE(subject->isActive());
    EXPECT_EQ(bar.denies, 1);
    // Halves and quarters are exact in floats, so two steps land on zero itself; the third step
    // below shows that the timer does not go negative.
    subject->update(0.25f);
    EXPECT_FALSE(subject->isReady());
    subject->update(0.25f);
    EXPECT_FLOAT_EQ(subject->getRechargeTimer(), 0);
    EXPECT_TRUE(subject->isReady());
    subject->update(0.25f);
    EXPECT_FLOAT_EQ(subject->getRechargeTimer(), 0);
}

TEST_F(ShipActiveUpgradeTest, ButtonsShowTheTimersRoundedUpToTenths)
{
    // Rounding to the nearest tenth would give 2.3. A whole number is shown without a decimal.
    EXPECT_EQ(ShipActiveUpgrade::countdownText(2.31f), "2.4");
    EXPECT_EQ(ShipActiveUpgrade::countdownText(12), "12");
    auto subject = ability("shield_recharge", "<rechargeTime attr1=\"20\"/><durationTime attr1=\"10\"/>", 3);
    EXPECT_EQ(bar.buttons["HUD/Abilities/btnAbility3"], subject.get());
    EXPECT_EQ(bar.buttons["Tactical/Abilities/btnAbility3"], subject.get());
    // The argument picks the bar: true writes to the tactical window, false to the HUD. A new
    // ability has 1 of its 20 s to wait, hence 0.05 and "1".
    subject->updateButton(true);
    EXPECT_FLOAT_EQ(bar.progress["Tactical/Abilities/btnAbility3/progressRed"], 0.05f);
    EXPECT_EQ(bar.text["Tactical/Abilities/btnAbility3/txtText"], "1");
    // Counted and not indexed, because indexing the map would insert an empty text and hide
    // whether one was written.
    EXPECT_EQ(bar.text.count("HUD/Abilities/btnAbility3/txtText"), 0u);
    // Leaves 0.05 s of the recharge, which rounding up would show as 0.1; under a tenth the text
    // is blank instead.
    subject->update(0.95f);
    subject->updateButton(false);
    EXPECT_EQ(bar.text["HUD/Abilities/btnAbility3/txtText"], ""); // under a tenth left
    makeReady(*subject);
    subject->activate(true);
    subject->update(2.5f);
    subject->updateButton(false);
    // 2.5 of the 10 s are used, so 7.5 s or 0.75 of the duration remain.
    EXPECT_FLOAT_EQ(bar.progress["HUD/Abilities/btnAbility3/progressGreen"], 0.75f);
    EXPECT_EQ(bar.text["HUD/Abilities/btnAbility3/txtText"], "7.5");
    Ogre::ColourValue colour = Ogre::ColourValue::White;
    EXPECT_EQ(subject->getTooltip(colour), "Boost - 7.5");
    EXPECT_EQ(colour, Ogre::ColourValue::Green);
    // Switching off clears the green progress on both bars at once, without another
    // updateButton().
    subject->deactivate();
    EXPECT_FLOAT_EQ(bar.progress["HUD/Abilities/btnAbility3/progressGreen"], 0);
    EXPECT_FLOAT_EQ(bar.progress["Tactical/Abilities/btnAbility3/progressGreen"], 0);
    // A quarter of the duration was used, so the recharge is 0.25 * 20 = 5 s, and the tooltip now
    // counts that in red.
    EXPECT_EQ(subject->getTooltip(colour), "Boost - 5");
    EXPECT_EQ(colour, Ogre::ColourValue::Red);
}

TEST_F(ShipActiveUpgradeTest, SavedFormsAndLoadingAnActiveAbilityWithoutTheReadinessCheck)
{
    auto subject = ability("no_target", "<rechargeTime attr1=\"20\"/><durationTime attr1=\"10\"/>");
    std::ostringstream recharging;
    subject->save(recharging);
    // A twentieth of the 20 s recharge. An ability that is not active saves this timer and no
    // active flag.
    EXPECT_NE(recharging.str().find("<rechargeTimer attr1=\"1\"/>"), std::string::npos) << recharging.str();
    EXPECT_EQ(recharging.str().find("bActive"), std::string::npos);

    // Still recharging, yet a loaded active state comes back active, with the kind's effect.
    XmlDocument saved;
    saved.parse("<upgrade><upgradeID attr1=\"ability0\"/><bActive attr1=\"1\"/><durationTimer attr1=\"4\"/>"
                "<targetName attr1=\"Hornet 1\"/></upgrade>",
                "saved ability");
    subject->load(saved.document().first_node("upgrade"));
    EXPECT_TRUE(subject->isActive());
    // The saved 4 s replace the full duration of 10.
    EXPECT_FLOAT_EQ(subject->getDurationTimer(), 4);
    EXPECT_EQ(subject->getTargetObject(), ship);
    EXPECT_TRUE(ship->isUntargetable());
    std::ostringstream active;
    subject->save(active);
    EXPECT_NE(active.str().find("<bActive attr1=\"1\"/>"), std::string::npos) << active.str();
    EXPECT_NE(active.str().find("<durationTimer attr1=\"4\"/>"), std::string::npos);
    EXPECT_NE(active.str().find("<targetName attr1=\"Hornet 1\"/>"), std::string::npos);
    // The two timers are never saved together: an active ability writes its duration and leaves
    // the recharge out.
    EXPECT_EQ(active.str().find("rechargeTimer"), std::string::npos);
    // A target that leaves the world is forgotten, so a later save names no dead object.
    subject->onObjectRemoved(ship);
    EXPECT_EQ(subject->getTargetObject(), nullptr);
    // The effect is on the ability's own ship and not on the target, so it is still undone after
    // the target was forgotten.
    subject->deactivate();
    EXPECT_FALSE(ship->isUntargetable());
}

TEST_F(ShipActiveUpgradeTest, KindsThatMakeNoAbility)
{
    for (const char* kind : {"rear_shield", "ability_time_extender", "unknown_kind"}) {
        SCOPED_TRACE(kind);
        // The factory answers null for these, so a caller has to check the result before using it.
        EXPECT_EQ(ability(kind), nullptr);
    }
}

TEST_F(ShipActiveUpgradeTest, ShieldRechargeAndGravityTriggerRefillTheShieldUpToItsMaximum)
{
    for (const char* kind : {"shield_recharge", "trigger_gdrive"}) {
        SCOPED_TRACE(kind);
        auto subject = ability(kind, "<durationTime attr1=\"5\"/>");
        makeReady(*subject);
        const float maxShield = ship->getMaxShield();
        ASSERT_GT(maxShield, 0);
        ship->setShield(0);
        // The same length as the update steps below, so that the ship and the ability agree on the
        // frame.
        ship->setFrameTime(0.1f);
        subject->activate(true);
        subject->update(0.1f);
        // Half of the maximum shield a second, so a step of 0.1 s adds a twentieth of it.
        EXPECT_FLOAT_EQ(ship->getShield(), maxShield * 0.5f * 0.1f);
        const float health = ship->getHealth();
        // Another 3 s would refill one and a half times the maximum; the shield stops at the
        // maximum and nothing spills over into the health.
        for (int i = 0; i < 30; ++i)
            subject->update(0.1f);
        EXPECT_FLOAT_EQ(ship->getShield(), maxShield);
        EXPECT_EQ(ship->getHealth(), health);
        // Checked for both kinds: despite its name, trigger_gdrive leaves the gravity drive alone.
        EXPECT_FALSE(ship->getGravityDrive()->isActive());
    }
}

TEST_F(ShipActiveUpgradeTest, ArmourBoostDoublesAndThenHalvesWhateverTheArmourIsAtTheEnd)
{
    auto subject = ability("armor_boost", "<durationTime attr1=\"5\"/><rechargeTime attr1=\"2\"/>");
    makeReady(*subject);
    ship->setArmour(40);
    subject->activate(true);
    EXPECT_FLOAT_EQ(ship->getArmour(), 80);
    // 6 s of steps outlast the 5 s duration, so the boost ends by itself and 80 is halved to 40.
    for (int i = 0; i < 60; ++i)
        subject->update(0.1f);
    EXPECT_FALSE(subject->isActive());
    EXPECT_FLOAT_EQ(ship->getArmour(), 40);
    makeReady(*subject);
    subject->activate(true);
    EXPECT_FLOAT_EQ(subject->getDurationTimer(), 5); // a second boost lasts the full duration too
    // Changed in the middle of the boost: the end halves the 60 it finds, giving 30, and does not
    // put back the 40 from before.
    ship->setArmour(60);
    subject->update(0.1f);
    subject->activate(true); // switched off: then found recharging, so refused
    EXPECT_FLOAT_EQ(ship->getArmour(), 30);
    EXPECT_EQ(bar.denies, 1);
}

TEST_F(ShipActiveUpgradeTest, SpeedBoostsPushAtTheMaximumSpeedUntilTheDriveEngagesOrTheShipIsDisabled)
{
    const float maxSpeed = ship->getMaxSpeed();
    // Forward is -z, so the forward boost has the negative sign.
    for (const auto& [kind, sign] : {std::pair<const char*, float>{"forward_speed", -1}, {"reverse_speed", 1}}) {
        SCOPED_TRACE(kind);
        auto subject = ability(kind, "<durationTime attr1=\"5\"/><particleSystemName attr1=\"boostGlow\"/>");
        makeReady(*subject);
        subject->activate(true);
        EXPECT_TRUE(ship->isBoosting());
        subject->update(0.1f);
        // The push is an acceleration of one maximum speed a second, so a step of 0.1 s asks for a
        // tenth of it.
        EXPECT_FLOAT_EQ(ship->getRequestedLinearChange().z, sign * maxSpeed * 0.1f);
        ship->setDisabled(true);
        // The boost notices the disabled ship in its update, so one more step is needed before it
        // ends.
        subject->update(0.1f);
        EXPECT_FALSE(subject->isActive());
        EXPECT_FALSE(ship->isBoosting());
        ship->setDisabled(false);
    }
    // The hornet's one aft engine carries the forward boost's effect; it has no fore engine.
    auto forward = ability("forward_speed", "<particleSystemName attr1=\"boostGlow\"/>");
    // The cast holds because the forward_speed and reverse_speed kinds are made as SpeedBoostSAU.
    EXPECT_EQ(static_cast<SpeedBoostSAU*>(forward.get())->getEffectCount(), 1u);
    auto reverse = ability("reverse_speed", "<particleSystemName attr1=\"boostGlow\"/>");
    EXPECT_EQ(static_cast<SpeedBoostSAU*>(reverse.get())->getEffectCount(), 0u);
    // An engaged gravity drive ends the boost.
    makeReady(*forward);
    forward->activate(true);
    ship->getGravityDrive()->hopToPosition(Ogre::Vector3(0, 0, -100000));
    forward->update(0.1f);
    EXPECT_FALSE(forward->isActive());
}

TEST_F(ShipActiveUpgradeTest, FrontAndRightShieldsSitOutsideTheMeshWhileActive)
{
    const Ogre::AxisAlignedBox& box = ship->getEntity()->getBoundingBox();
    // Measured from the middle of the box, where the hull ends at 0.5 of the size; 0.65 puts the
    // shield 0.15 of the size beyond it, toward -z for the front and +x for the right.
    for (const auto& [kind, side] :
         {std::pair<const char*, Ogre::Vector3>{"front_shield", Ogre::Vector3(0, 0, -0.65f * box.getSize().z)},
          {"right_shield", Ogre::Vector3(0.65f * box.getSize().x, 0, 0)}}) {
        SCOPED_TRACE(kind);
        auto subject = ability(kind, "<durationTime attr1=\"3\"/><shieldObjectID attr1=\"frontShield00\"/>");
        makeReady(*subject);
        subject->activate(true);
        auto* shield = static_cast<ShieldSAU*>(subject.get())->getShieldObject();
        ASSERT_NE(shield, nullptr);
        EXPECT_TRUE(shield->getOffset().positionEquals(box.getCenter() + side, 0.001f));
        // 4 s of steps outlast the 3 s duration. The shield object exists only while the ability
        // is active, so the pointer taken above must not be used after this.
        for (int i = 0; i < 40; ++i)
            subject->update(0.1f);
        EXPECT_EQ(static_cast<ShieldSAU*>(subject.get())->getShieldObject(), nullptr);
    }
}

TEST_F(ShipActiveUpgradeTest, BarWideKindsAskTheBarOnActivation)
{
    auto recharge = ability("ability_recharge");
    // Placed in slot 1 so that it does not take over the button of the ability in slot 0.
    auto scramble = ability("target_scramble", "", 1);
    makeReady(*recharge);
    makeReady(*scramble);
    recharge->activate(true);
    // The ability hands itself over as the exception, so the bar can leave it out when it
    // recharges the others.
    EXPECT_EQ(bar.rechargedExcept, recharge.get());
    scramble->activate(true);
    EXPECT_EQ(bar.scrambled, ship);
    // Without a bar (an ability kept by its ship) nothing is asked.
    auto alone = ShipActiveUpgrade::create(*ship, nullptr, 2, upgrade("ability_recharge"));
    makeReady(*alone);
    alone->activate(true);
    EXPECT_TRUE(alone->isActive());
}

TEST_F(ShipActiveUpgradeTest, ActivationSoundsAndTheirFadeAtTheEndTheSpeedBoostWithItsOwnAndTheArmourBoostSilent)
{
    combat::RecordingObjectSounds sounds;
    world->setObjectSoundLink(&sounds);
    const std::string keys = "<activeSoundID attr1=\"shieldUp00\"/><durationTime attr1=\"5\"/>";
    const std::string shieldUp = std::to_string(hashString("shieldUp00"));
    const std::string boostSound = std::to_string(hashString("ab-01"));
    // The second activation switches the ability off early, so one call covers both the start and
    // the end of its sound.
    const auto switchOnAndOff = [](ShipActiveUpgrade& subject) {
        makeReady(subject);
        subject.activate(true);
        EXPECT_TRUE(subject.isActive());
        subject.update(0.1f);
        subject.activate(true);
        EXPECT_FALSE(subject.isActive());
    };

    auto shield = ability("shield_recharge", keys); // "ability0"
    switchOnAndOff(*shield);
    // The name joins the definition's id and the ship's name. The boost's name below is built from
    // the ship and the display name instead.
    const std::string shieldName = "ability0 active soundHornet 1";
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"play " + shieldUp + " " + shieldName, "fade " + shieldName}));

    sounds.calls.clear();
    auto armour = ability("armor_boost", keys);
    switchOnAndOff(*armour);
    EXPECT_TRUE(sounds.calls.empty()) << "the armour boost plays no sound";

    auto boost = ability("forward_speed", keys);
    switchOnAndOff(*boost);
    const std::string boostName = "Hornet 1Boost speed boost sound";
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"play " + boostSound + " " + boostName, "fade " + boostName}))
        << "the boost sound, never the definition's active sound";

    sounds.calls.clear();
    // The releases come from destroying the abilities, in the order of these resets; the armour
    // boost made no sound and so adds no call between the other two.
    shield.reset();
    armour.reset();
    boost.reset();
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"release " + shieldName, "release " + boostName}));
}

} // namespace
