// The ability bar: selection round the ten slots, the first ability selected on arrival, activation by key
// and click, tooltips on hover, abilities going back to their ship on a switch and returning with their
// timers run on, who owns the abilities through every hand-over, and the incoming-missile list.

#include "ai/AINodeType.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "ships/AbilityBarOwner.h"
#include "ships/AbilityBarView.h"
#include "ships/ShipActiveUpgrade.h"
#include "ships/ShipActiveUpgradeHandler.h"
#include "support/CombatWorld.h"

#include <map>

namespace {

// Takes the place of the real windows and keeps the last value set for each window name, while
// cues collects the sounds in order. Reading a map with [] adds a default entry for a window never
// set, so tests that ask whether a window was written at all use count.
class RecordingView : public AbilityBarView
{
public:
    void setProgress(const std::string& window, float fraction) override { progress[window] = fraction; }
    void setText(const std::string& window, const std::string& value) override { text[window] = value; }
    void setVisible(const std::string& window, bool visible) override { shown[window] = visible; }
    void setAlpha(const std::string& window, float value) override { alpha[window] = value; }
    void setButtonAbility(const std::string& window, ShipActiveUpgrade* ability) override
    {
        abilities[window] = ability;
    }
    ShipActiveUpgrade* getButtonAbility(const std::string& window) const override
    {
        // Looks the window up without adding an entry, so an unknown button reads as empty.
        auto found = abilities.find(window);
        return found == abilities.end() ? nullptr : found->second;
    }
    void playDeny() override { cues.push_back("deny"); }
    void playSelect() override { cues.push_back("select"); }
    void playRepair() override { cues.push_back("repair"); }

    std::map<std::string, float> progress;
    std::map<std::string, std::string> text;
    std::map<std::string, bool> shown;
    std::map<std::string, float> alpha;
    // Plain pointers that own nothing; the bar or the ship owns the abilities.
    std::map<std::string, ShipActiveUpgrade*> abilities;
    std::vector<std::string> cues;
};

// Answers the bar's questions with values the test sets; a ship without an entry has no abilities
// fitted.
class FittedOwner : public AbilityBarOwner
{
public:
    bool isTacticalMode() const override { return tactical; }
    std::vector<ShipUpgrade_LibraryObject*> getActiveUpgrades(Ship* ship) override { return fitted[ship]; }

    bool tactical = false;
    std::map<Ship*, std::vector<ShipUpgrade_LibraryObject*>> fitted;
};

// Counts its deletions, so that an ability deleted twice or never shows.
class CountedAbility : public ShipActiveUpgrade
{
public:
    // The counter is held by reference, so it must outlive the ability, including one that is
    // deleted together with its ship.
    CountedAbility(Ship& ship, ShipUpgrade_LibraryObject* definition, int& deletions)
        : ShipActiveUpgrade(ship, nullptr, 0, definition), deletions(deletions)
    {}
    ~CountedAbility() override { ++deletions; }

    int& deletions;
};

class AbilityBarTest : public CombatWorld
{
protected:
    // Builds a definition from XML, with 10 s of recharge and 4 s of duration, which the timing
    // tests count on. The fixture keeps it in definitions, so the returned pointer stays good for
    // the whole test.
    ShipUpgrade_LibraryObject* upgrade(const std::string& name)
    {
        XmlDocument document;
        document.parse("<objectID attr1=\"" + name + "\"/><displayName attr1=\"" + name +
                           "\"/><upgradeType attr1=\"active\"/><shipActiveUpgradeType attr1=\"armor_boost\"/>"
                           "<rechargeTime attr1=\"10\"/><durationTime attr1=\"4\"/>",
                       "test upgrade");
        definitions.push_back(std::make_unique<ShipUpgrade_LibraryObject>(&document.document()));
        return definitions.back().get();
    }

    // The bar on the ship with that many abilities fitted.
    void fit(Ship* ship, int count)
    {
        // The number in each name equals the slot it lands in on a ship fitted once, which is what
        // the tooltip checks rely on.
        for (int i = 0; i < count; ++i)
            owner.fitted[ship].push_back(upgrade("Ability " + std::to_string(i)));
    }

    std::vector<std::unique_ptr<ShipUpgrade_LibraryObject>> definitions;
    RecordingView view;
    FittedOwner owner;
    Ship* first = addShip("hornet", "Hornet 1", "player");
    Ship* second = addShip("hornet", "Hornet 2", "player", Ogre::Vector3(0, 0, 100));
    // Declared last so that it is destroyed first, while the view, the owner and the definitions
    // it works with still exist.
    std::unique_ptr<ShipActiveUpgradeHandler> bar = std::make_unique<ShipActiveUpgradeHandler>(owner, *world, view);
};

TEST_F(AbilityBarTest, TheFirstAbilityIsSelectedOnArrivalAndSelectionWrapsRoundTheUsedSlots)
{
    EXPECT_FALSE(view.shown["HUD/Abilities"]);
    fit(first, 3);
    bar->setShip(first);
    EXPECT_EQ(bar->getSelectedSlot(), 0);
    // Arriving on a ship with abilities selects one and gives exactly one cue.
    EXPECT_EQ(view.cues, std::vector<std::string>{"select"});
    EXPECT_TRUE(view.shown["HUD/Abilities/btnAbility0/Selector"]);
    EXPECT_EQ(view.text["HUD/Abilities/txtTooltip"], "Ability 0");
    EXPECT_TRUE(view.shown["Tactical/Abilities"]);
    bar->selectNext();
    bar->selectNext();
    EXPECT_EQ(bar->getSelectedSlot(), 2);
    // Only slots 0 to 2 are used, so the step after 2 goes to 0 and passes over 3 to 9.
    bar->selectNext();
    EXPECT_EQ(bar->getSelectedSlot(), 0);
    EXPECT_FALSE(view.shown["HUD/Abilities/btnAbility2/Selector"]);
    bar->selectPrevious();
    EXPECT_EQ(bar->getSelectedSlot(), 2);
    bar->selectPrevious();
    bar->selectPrevious();
    EXPECT_EQ(bar->getSelectedSlot(), 0);
    // The tooltip is written to both bars, whichever mode is current.
    EXPECT_EQ(view.text["Tactical/Abilities/txtTooltip"], "Ability 0");
}

TEST_F(AbilityBarTest, AnEmptyBarDeniesSelection)
{
    bar->setShip(first);
    bar->selectNext();
    // With no used slot to stop at, the selection ends on 9, the last of the ten, and the deny cue
    // sounds. Going back from there ends on 0.
    EXPECT_EQ(bar->getSelectedSlot(), 9);
    EXPECT_EQ(view.cues, std::vector<std::string>{"deny"});
    bar->selectPrevious();
    EXPECT_EQ(bar->getSelectedSlot(), 0);
}

TEST_F(AbilityBarTest, KeysClicksAndTheSelectionFireTheirSlotAndEmptySlotsDoNothing)
{
    fit(first, 6);
    bar->setShip(first);
    first->setArmour(10);
    bar->update(10); // past the first recharge
    // Six abilities fill slots 0 to 5, so key 7 points at an empty one and the armour must stay at
    // 10.
    bar->activateByKey(7);
    EXPECT_FLOAT_EQ(first->getArmour(), 10);
    bar->activateByKey(2);
    EXPECT_TRUE(bar->getUpgrades()[2]->isActive());
    bar->onAbilityClicked(3);
    EXPECT_TRUE(bar->getUpgrades()[3]->isActive());
    // The selection has not moved since arrival: neither the key nor the click changed it from
    // slot 0.
    bar->activateSelected();
    EXPECT_TRUE(bar->getUpgrades()[0]->isActive());
    EXPECT_FLOAT_EQ(first->getArmour(), 80);
    bar->onAbilityClicked(8);
    // Neither the activations nor the tries on empty slots add a cue.
    EXPECT_EQ(view.cues.size(), 1u); // the first selection's cue only
}

TEST_F(AbilityBarTest, TheBarDrawsTheBarOfTheCurrentMode)
{
    fit(first, 1);
    bar->setShip(first);
    bar->update(0.1f);
    // Asks with count, since [] would create the very entry whose absence is being checked. Button
    // texts are written for the current mode's bar alone.
    EXPECT_EQ(view.text.count("Tactical/Abilities/btnAbility0/txtText"), 0u);
    EXPECT_NE(view.text.count("HUD/Abilities/btnAbility0/txtText"), 0u);
    owner.tactical = true;
    bar->update(0.1f);
    EXPECT_NE(view.text.count("Tactical/Abilities/btnAbility0/txtText"), 0u);
}

TEST_F(AbilityBarTest, HoverShowsTheHoveredNameThenTheSelectedOne)
{
    fit(first, 3);
    bar->setShip(first);
    // Hovering changes the tooltip but not the selection, so leaving can bring back the name of
    // slot 0.
    bar->onAbilityMouseEnter(2);
    EXPECT_EQ(view.text["HUD/Abilities/txtTooltip"], "Ability 2");
    bar->onAbilityMouseLeave();
    EXPECT_EQ(view.text["HUD/Abilities/txtTooltip"], "Ability 0");
}

TEST_F(AbilityBarTest, AbilitiesStayWithTheirShipAndComeBackWithTheirTimersRunOn)
{
    fit(first, 2);
    fit(second, 1);
    bar->setShip(first);
    // A plain pointer, kept to recognise the same object after its ownership has moved to the ship
    // and back.
    ShipActiveUpgrade* kept = bar->getUpgrades()[0].get();
    bar->update(1);
    kept->activate(true);
    ASSERT_TRUE(kept->isActive());
    bar->setShip(second);
    ASSERT_EQ(bar->getUpgrades().size(), 1u);
    EXPECT_EQ(first->getActiveUpgrades().size(), 2u);
    // While the ship holds it, the ability must not point to a bar that no longer shows it.
    EXPECT_EQ(kept->getBar(), nullptr);
    // The first ship steps its own abilities: the one left active ends by its duration.
    for (int i = 0; i < 50; ++i)
        first->update(0.1f);
    // The 50 steps of 0.1 s make 5 s, more than the ability's duration of 4 s.
    EXPECT_FALSE(kept->isActive());
    bar->setShip(first);
    // The same object returns: the bar takes back what the ship stored and does not build a new
    // ability from the fitted list, which would lose the timers.
    EXPECT_EQ(bar->getUpgrades()[0].get(), kept);
    // Ownership has moved over to the bar, so the ship's own list must be empty, or two owners
    // would delete the same ability.
    EXPECT_TRUE(first->getActiveUpgrades().empty());
    EXPECT_EQ(view.abilities["HUD/Abilities/btnAbility0"], kept);
    EXPECT_EQ(kept->getBar(), bar.get());
}

TEST_F(AbilityBarTest, ASwitchToAShipWithFewerAbilitiesEmptiesTheHigherButtons)
{
    fit(first, 3);
    fit(second, 1);
    bar->setShip(first);
    // Lets the first ship's abilities recharge, so that a click wrongly reaching one would really
    // start it.
    bar->update(10);
    bar->setShip(second);
    // The second ship fills slot 0 alone, so slots 1 and 2 must be empty; one is checked on each
    // bar.
    for (const char* button : {"HUD/Abilities/btnAbility2", "Tactical/Abilities/btnAbility1"}) {
        EXPECT_EQ(view.getButtonAbility(button), nullptr) << button;
        EXPECT_FALSE(view.shown[button]) << button;
    }
    EXPECT_EQ(view.getButtonAbility("HUD/Abilities/btnAbility0"), bar->getUpgrades()[0].get());
    EXPECT_TRUE(view.shown["HUD/Abilities/btnAbility0"]);
    // A click on the emptied button reaches nothing, least of all the first ship's ready ability there.
    bar->onAbilityClicked(2);
    EXPECT_FALSE(first->getActiveUpgrades()[2]->isActive());
}

TEST_F(AbilityBarTest, AShipStoresEachAbilityOnceAndReleasesThemWithoutDeletingAny)
{
    int deletions = 0;
    ShipUpgrade_LibraryObject* definition = upgrade("Counted");
    auto* a = new CountedAbility(*first, definition, deletions);
    auto* b = new CountedAbility(*first, definition, deletions);
    auto* c = new CountedAbility(*first, definition, deletions);
    std::vector<std::unique_ptr<ShipActiveUpgrade>> handed;
    handed.emplace_back(a);
    handed.emplace_back(b);
    first->storeActiveUpgrades(std::move(handed));
    // a comes again, once before and once after a new one: it is held already and stays held once.
    handed.clear();
    // Three unique_ptrs now claim a: the ship's and two here. The ship must let go of the repeats
    // without deleting them, or a would be freed while still held.
    handed.emplace_back(a);
    handed.emplace_back(c);
    handed.emplace_back(a);
    first->storeActiveUpgrades(std::move(handed));
    ASSERT_EQ(first->getActiveUpgrades().size(), 3u);
    // What was held keeps its order and the new ability goes to the end.
    EXPECT_EQ(first->getActiveUpgrades()[0].get(), a);
    EXPECT_EQ(first->getActiveUpgrades()[1].get(), b);
    EXPECT_EQ(first->getActiveUpgrades()[2].get(), c);
    EXPECT_EQ(deletions, 0);

    std::vector<std::unique_ptr<ShipActiveUpgrade>> taken = first->releaseActiveUpgrades();
    EXPECT_TRUE(first->getActiveUpgrades().empty());
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_EQ(deletions, 0);
    // Given back, they go with their ship, each once.
    first->storeActiveUpgrades(std::move(taken));
    // Removing the ship deletes it and the abilities it holds. The count of 3 is one for each of
    // a, b and c; a second delete would raise it.
    world->removeShip(first);
    EXPECT_EQ(deletions, 3);
}

TEST_F(AbilityBarTest, AbilitiesAreDeletedOnceWhoeverHoldsThemWhenTheirShipGoes)
{
    fit(first, 2);
    fit(second, 2);
    bar->setShip(first);
    bar->setShip(second);
    bar->setShip(first);
    // The bar's ship leaves the world: its abilities go back to it and it deletes them with itself.
    bar->onObjectRemoved(first);
    EXPECT_EQ(bar->getShip(), nullptr);
    EXPECT_TRUE(bar->getUpgrades().empty());
    EXPECT_EQ(first->getActiveUpgrades().size(), 2u);
    world->removeShip(first);
    // The bar holds the second ship's abilities when it goes first; the ship then has none left to delete.
    bar->setShip(second);
    ASSERT_EQ(bar->getUpgrades().size(), 2u);
    EXPECT_TRUE(second->getActiveUpgrades().empty());
    // The abilities were made for a ship that still exists here, so the bar deletes them before
    // that ship goes.
    bar.reset();
    world->removeShip(second);
}

TEST_F(AbilityBarTest, UpdateWithoutAShipRunsNoTimer)
{
    fit(first, 1);
    bar->setShip(first);
    // Read while the bar still holds the ability; setShip(nullptr) then hands it to the ship,
    // whose own update is not called, so any change would come from the bar.
    const float recharge = bar->getUpgrades()[0]->getRechargeTimer();
    bar->setShip(nullptr);
    bar->update(0.1f);
    EXPECT_FLOAT_EQ(first->getActiveUpgrades()[0]->getRechargeTimer(), recharge);
}

TEST_F(AbilityBarTest, IncomingMissilesAreTrackedUntilRemoved)
{
    bar->setShip(first);
    Ship* chaser = addShip("hornet", "Chaser", "pirates", Ogre::Vector3(0, 0, 500));
    // The target is what makes the bar track an object: it must be the bar's own ship.
    chaser->setTargetDirect(first);
    bar->trackObject(chaser);
    bar->trackObject(second); // targets nothing
    EXPECT_EQ(bar->getIncomingMissiles(), std::vector<PhysicalObject*>{chaser});
    bar->onObjectRemoved(chaser); // not a missile: kept
    EXPECT_EQ(bar->getIncomingMissiles().size(), 1u);
}

TEST_F(AbilityBarTest, ScramblingMakesAHostileLetTheShipGo)
{
    const int attack = static_cast<int>(AINodeType::Attack);
    Ship* chaser = addShip("hornet", "Chaser", "pirates", Ogre::Vector3(0, 0, 500));
    chaser->setAIActive(true);
    chaser->orderAttackTarget(first, false);
    // Gives the AI a step to take up the order, so that attacking is its current order before the
    // scramble.
    world->update(0.02f);
    ASSERT_EQ(chaser->getCurrentOrderType(), attack);
    bar->scrambleTargeting(first);
    // Checks just that the attack has ended; what the chaser does next is left open.
    EXPECT_NE(chaser->getCurrentOrderType(), attack);
}

} // namespace
