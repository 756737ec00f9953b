// The ability bar on the game's own layouts (CEGUI without a window): what the bar draws lands on the HUD's
// and the tactical view's windows, the buttons' clicks and hovers reach the bar from either view, and a bar
// that is gone hears nothing.

#include <gtest/gtest.h>

#include <CEGUI/CEGUI.h>

#include "data/ShipUpgrade_LibraryObject.h"
#include "flight/AbilityBarWindows.h"
#include "framework/GuiHelpers.h"
#include "framework/XmlDocument.h"
#include "platform/ParticleSystemManager.h"
#include "ships/AbilityBarOwner.h"
#include "ships/Ship.h"
#include "ships/ShipActiveUpgrade.h"
#include "ships/ShipActiveUpgradeHandler.h"
#include "support/GuiTestSystem.h"
#include "support/HeadlessOgre.h"
#include "world/WorldFactory.h"

#include <map>
#include <memory>

namespace {

// Plays the bar's owner: a test chooses the view with one flag and lists each ship's abilities in
// a map. Asking for a ship with no entry adds an empty list, so such a ship simply has no
// abilities.
class FittedOwner : public AbilityBarOwner
{
public:
    bool isTacticalMode() const override { return tactical; }
    std::vector<ShipUpgrade_LibraryObject*> getActiveUpgrades(Ship* ship) override { return fitted[ship]; }

    bool tactical = false;
    std::map<Ship*, std::vector<ShipUpgrade_LibraryObject*>> fitted;
};

// The GUI system is started once for the whole suite, so the windows outlive each test and keep
// whatever the last one left on them. That is why the destructor has to tidy up.
class AbilityBarWindowsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // This body runs before the members are destroyed, so the bar is dropped while the owner,
    // world and windows it refers to still exist.
    ~AbilityBarWindowsTest() override
    {
        // Back to the layouts' own state for the next test.
        bar.reset();
        // The buttons hold raw pointers to upgrades that are about to go, and the next test would
        // find them there.
        for (const char* root : {"HUD/Abilities", "Tactical/Abilities"})
            for (int slot = 0; slot < ShipActiveUpgradeHandler::slotCount; ++slot)
                getWindow(std::string(root) + "/btnAbility" + std::to_string(slot))->setUserData(nullptr);
    }

    // Armour boosts, or abilities of another kind: ten seconds' recharge, four seconds' duration.
    void fit(Ship* target, int count, const std::string& kind = "armor_boost")
    {
        // Numbering restarts at 0 with each call, so several calls for one ship give several
        // abilities called "Boost 0".
        for (int i = 0; i < count; ++i) {
            const std::string name = "Boost " + std::to_string(i);
            XmlDocument document;
            document.parse("<objectID attr1=\"" + name + "\"/><displayName attr1=\"" + name +
                               "\"/><upgradeType attr1=\"active\"/><shipActiveUpgradeType attr1=\"" + kind +
                               "\"/>"
                               "<rechargeTime attr1=\"10\"/><durationTime attr1=\"4\"/>",
                           "test upgrade");
            // The definitions are held by pointer, so the raw pointers given to the owner stay
            // valid when this vector grows.
            definitions.push_back(std::make_unique<ShipUpgrade_LibraryObject>(&document.document()));
            owner.fitted[target].push_back(definitions.back().get());
        }
    }

    static bool visible(const std::string& path) { return getWindow(path)->isVisible(); }
    static float progress(const std::string& path)
    {
        // The cast is unchecked, so the path must name a progress bar.
        return static_cast<CEGUI::ProgressBar*>(getWindow(path))->getProgress();
    }
    // Raises the event on the window directly, with no mouse involved. A hidden button therefore
    // gets it too, which the test of a ship switch relies on.
    static void fire(const std::string& path, const CEGUI::String& event)
    {
        CEGUI::WindowEventArgs args(getWindow(path));
        getWindow(path)->fireEvent(event, args);
    }

    HeadlessOgre engine;
    WorldFactory world{engine.sceneManager(), engine.sceneManager(), platform::ParticleSystemManager::getSingleton(),
                       nullptr, nullptr};
    std::vector<std::unique_ptr<ShipUpgrade_LibraryObject>> definitions; // outlive the ships' abilities
    Ship first{&world, "first", "First", nullptr, true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
    Ship second{&world, "second", "Second", nullptr, true, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, 0u};
    FittedOwner owner;
    AbilityBarWindows windows{nullptr};
    // Declared last because it refers to the owner, world and windows above. It is a pointer so
    // that the destructor can end it early.
    std::unique_ptr<ShipActiveUpgradeHandler> bar = std::make_unique<ShipActiveUpgradeHandler>(owner, world, windows);
};

TEST_F(AbilityBarWindowsTest, TheBarsShowTheShipsAbilitiesAndTheirTimers)
{
    EXPECT_FALSE(visible("HUD/Abilities"));
    EXPECT_FALSE(visible("Tactical/Abilities"));
    fit(&first, 2);
    bar->setShip(&first);
    for (const char* root : {"HUD/Abilities", "Tactical/Abilities"}) {
        const std::string path = root;
        EXPECT_TRUE(visible(path)) << path;
        EXPECT_TRUE(visible(path + "/btnAbility1")) << path;
        EXPECT_FALSE(visible(path + "/btnAbility2")) << path;
        // The button's user data is the upgrade itself; this is the link between a window and its
        // ability.
        EXPECT_EQ(getWindow(path + "/btnAbility1")->getUserData(), bar->getUpgrades()[1].get()) << path;
        EXPECT_TRUE(visible(path + "/btnAbility0/Selector")) << path;
        EXPECT_EQ(getWindowText(path + "/txtTooltip"), "Boost 0") << path;
    }
    // A new ability is ready after a twentieth of its recharge: half a second, of which a quarter has run.
    bar->update(0.125f);
    // After 0.125 of the 0.5 seconds, 0.375 are left. The bar shows them as a share of the full
    // ten seconds' recharge, so it stands at 0.0375.
    EXPECT_FLOAT_EQ(progress("HUD/Abilities/btnAbility0/progressRed"), 0.375f / 10);
    EXPECT_FLOAT_EQ(progress("Tactical/Abilities/btnAbility0/progressRed"), 0) << "the HUD draws in ship mode";
    // This second outlasts the half second of the start, so the key press that follows finds the
    // ability ready.
    bar->update(1);
    bar->activateByKey(1);
    bar->update(1);
    // One of the four seconds has run, which leaves 3 of 4.
    EXPECT_FLOAT_EQ(progress("HUD/Abilities/btnAbility1/progressGreen"), 3.0f / 4);
    EXPECT_EQ(getWindowText("HUD/Abilities/btnAbility1/txtText"), bar->getUpgrades()[1]->countdownText(3));
    // Switching the view sends the timers to the other bar. Another second has passed by then, so
    // 2 of 4 are left.
    owner.tactical = true;
    bar->update(1);
    EXPECT_FLOAT_EQ(progress("Tactical/Abilities/btnAbility1/progressGreen"), 2.0f / 4);
}

// Every button wears the icon of its ability's kind on both bars; a slot that loses its ability loses it.
TEST_F(AbilityBarWindowsTest, TheButtonsWearTheirAbilitiesIcons)
{
    // Five kinds fill slots 0 to 4 in this order, so kinds[slot] is the icon expected on that
    // slot.
    const char* const kinds[] = {"shield_recharge", "forward_speed", "trigger_gdrive", "armor_boost",
                                 "target_scramble"};
    for (const char* kind : kinds)
        fit(&first, 1, kind);
    fit(&second, 1, "front_shield");
    bar->setShip(&first);
    for (const char* root : {"HUD/Abilities", "Tactical/Abilities"})
        for (int slot = 0; slot < 5; ++slot) {
            const std::string icon = std::string(root) + "/btnAbility" + std::to_string(slot) + "/imgIcon";
            EXPECT_EQ(getWindow(icon)->getProperty("Image"), CEGUI::String("zlGUI_abilityIcons/") + kinds[slot])
                << icon;
        }
    // The second ship has a single ability: slot 0 must change its icon and slot 1 must give its
    // one up.
    bar->setShip(&second);
    EXPECT_EQ(getWindow("HUD/Abilities/btnAbility0/imgIcon")->getProperty("Image"), "zlGUI_abilityIcons/front_shield");
    EXPECT_EQ(getWindow("HUD/Abilities/btnAbility1/imgIcon")->getProperty("Image"), "");
}

TEST_F(AbilityBarWindowsTest, ClicksAndHoversOnEitherBarReachTheBar)
{
    fit(&first, 3);
    bar->setShip(&first);
    windows.connect(*bar);
    // New abilities are not ready at once; without this second the clicks would start nothing.
    bar->update(1);
    // The owner is in ship mode throughout, yet the tactical button works: clicks are taken from
    // both bars whatever the view.
    fire("Tactical/Abilities/btnAbility2", CEGUI::PushButton::EventClicked);
    EXPECT_TRUE(bar->getUpgrades()[2]->isActive());
    fire("HUD/Abilities/btnAbility1", CEGUI::PushButton::EventClicked);
    EXPECT_TRUE(bar->getUpgrades()[1]->isActive());
    EXPECT_FALSE(bar->getUpgrades()[0]->isActive());
    // Hovering over one bar changes the tooltip on both.
    fire("HUD/Abilities/btnAbility2", CEGUI::Window::EventMouseEntersArea);
    EXPECT_EQ(getWindowText("HUD/Abilities/txtTooltip"), "Boost 2");
    EXPECT_EQ(getWindowText("Tactical/Abilities/txtTooltip"), "Boost 2");
    // Leaving, even on the other bar, brings back the text of slot 0, the one shown when the ship
    // was set.
    fire("Tactical/Abilities/btnAbility2", CEGUI::Window::EventMouseLeavesArea);
    EXPECT_EQ(getWindowText("HUD/Abilities/txtTooltip"), "Boost 0");
}

TEST_F(AbilityBarWindowsTest, AfterASwitchOrADisconnectTheButtonsActOnNothing)
{
    fit(&first, 3);
    fit(&second, 1);
    bar->setShip(&first);
    windows.connect(*bar);
    // Ten seconds make the first ship's abilities ready, so one that stays inactive below was not
    // merely still charging.
    bar->update(10);
    bar->setShip(&second);
    EXPECT_FALSE(visible("HUD/Abilities/btnAbility2"));
    EXPECT_EQ(getWindow("HUD/Abilities/btnAbility2")->getUserData(), nullptr);
    // The handlers are still connected here. The click does nothing because the slot no longer
    // holds an ability of the ship that was left.
    fire("HUD/Abilities/btnAbility2", CEGUI::PushButton::EventClicked);
    EXPECT_FALSE(first.getActiveUpgrades()[2]->isActive());
    bar->update(10);
    windows.disconnect();
    // Slot 0 has an ability and it has had time to get ready, so what keeps it inactive is the
    // disconnect alone.
    fire("HUD/Abilities/btnAbility0", CEGUI::PushButton::EventClicked);
    EXPECT_FALSE(bar->getUpgrades()[0]->isActive());
}

} // namespace
