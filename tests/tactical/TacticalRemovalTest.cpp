// What an object's removal takes with it, shown or not: the focus ship, the selection and command list,
// every group entry whatever the faction, the ability bar's link, the build placeholder and the markers
// (only the controller's own).
#include "TacticalFixture.h"

#include "data/Station_LibraryObject.h"
#include "framework/Hash.h"
#include "ships/AbilityBarOwner.h"
#include "ships/AbilityBarView.h"
#include "ships/ShipActiveUpgradeHandler.h"
#include "stations/Station.h"
#include "tactical/MarkerTacticalObject.h"

namespace {

// Puts the proxies of ships and stations into the places that refer to them, takes the objects
// away and looks for leftovers. These places hold plain pointers to proxies, so an entry that
// outlived its proxy would dangle. Proxies exist whether or not the map is open, so removal has to
// work in both states. The stubs for the ability bar's view and owner answer with nothing, which
// lets a real ShipActiveUpgradeHandler be linked without a GUI. Markers follow their own path, by
// pointer in the object list or by handle through the controller.
class QuietView : public AbilityBarView
{
public:
    void setProgress(const std::string&, float) override {}
    void setText(const std::string&, const std::string&) override {}
    void setVisible(const std::string&, bool) override {}
    void setAlpha(const std::string&, float) override {}
    void setButtonAbility(const std::string&, ShipActiveUpgrade*) override {}
    // setButtonAbility() stores nothing in this stub, so null is the answer that fits it.
    ShipActiveUpgrade* getButtonAbility(const std::string&) const override { return nullptr; }
    void playDeny() override {}
    void playSelect() override {}
    void playRepair() override {}
};

class BareOwner : public AbilityBarOwner
{
public:
    bool isTacticalMode() const override { return true; }
    // Without upgrades the bar has nothing to offer, and only its link to the controller is under
    // test.
    std::vector<ShipUpgrade_LibraryObject*> getActiveUpgrades(Ship*) override { return {}; }
};

class TacticalRemovalTest : public TacticalFixture
{
protected:
    TacticalSelection& selection() { return tactical->selection(); }
};

TEST_F(TacticalRemovalTest, RemovingTheFocusShipWhileTheMapIsClosedClearsFocusCommandsAndAbilityBar)
{
    Ship* flown = ship("flown", "player", {0, 0, 0});
    Ship* wing = ship("wing", "player", {300, 0, 0});
    // Owner and view are declared before the handler that refers to them, so they are destroyed
    // after it. The controller outlives all three, which is one more reason why its link to the
    // handler has to be gone by the end.
    BareOwner owner;
    QuietView view;
    ShipActiveUpgradeHandler bar(owner, *world, view);
    bar.setShip(flown);
    tactical->setShipActiveUpgradeHandler(&bar);
    tactical->setFocusShip(flown);
    ASSERT_EQ(tactical->getFocusShip(), proxyOf(flown));
    // Both ships go into the command list, so the removal has to take out one entry and keep the
    // other: {flown, wing} becomes {wing}.
    selection().applyBoxSelection({proxyOf(flown), proxyOf(wing)}, true, TacticalModifier::None);
    ASSERT_TRUE(selection().hasCommandList());
    // Makes sure that the removal below really runs with the map closed.
    ASSERT_FALSE(tactical->isActive());

    tactical->removeObject(flown);
    EXPECT_EQ(tactical->getFocusShip(), nullptr);
    EXPECT_EQ(tactical->getAbilityHandler(), nullptr);
    EXPECT_EQ(selection().commandList(), TacticalSelection::Proxies{proxyOf(wing)});
    EXPECT_EQ(selection().ships(), TacticalSelection::Proxies{proxyOf(wing)});
    EXPECT_EQ(proxyOf(flown), nullptr);
}

TEST_F(TacticalRemovalTest, GroupEntriesGoWhateverTheShipsFactionHasBecome)
{
    Ship* turncoat = ship("turncoat", "player", {0, 0, 0});
    selection().select(proxyOf(turncoat), false);
    selection().storeGroup(5);
    ASSERT_EQ(selection().group(5).size(), 1u);
    // The faction changes after the group was stored, so a removal that cleaned the groups only
    // for player ships would miss this entry.
    turncoat->setFactionById(hashString("pirates"));
    tactical->removeObject(turncoat);
    EXPECT_TRUE(selection().group(5).empty());
    EXPECT_EQ(selection().master(), nullptr);
    // The group's key then selects nothing instead of a deleted proxy.
    selection().selectGroup(5);
    EXPECT_TRUE(selection().isEmpty());
}

TEST_F(TacticalRemovalTest, TheBuildPlaceholderLetsGoOnExitAndWhenItsBaseGoes)
{
    const Station_LibraryObject& platform = *library().getStation(hashString("defenseStation01"));
    Ship* base = ship("base", "player", {0, 0, 0}); // any object stands in for the base it builds for
    tactical->placeholder().setUp(platform, *base);
    // The selection is the placeholder, not the base, so removing the base has to end the
    // selection of a different object as well.
    selection().select(&tactical->placeholder(), false);
    tactical->removeObject(base);
    EXPECT_FALSE(tactical->placeholder().isPlacing());
    EXPECT_EQ(tactical->placeholder().getVolume(), nullptr);
    EXPECT_EQ(selection().master(), nullptr);

    Ship* other = ship("other", "player", {0, 0, 0});
    tactical->placeholder().setUp(platform, *other);
    // This time the base stays on the map, and leaving the mode alone has to end the placing.
    tactical->enter(nullptr, false);
    tactical->exit();
    EXPECT_FALSE(tactical->placeholder().isPlacing());
    EXPECT_EQ(tactical->placeholder().getBase(), nullptr);
}

TEST_F(TacticalRemovalTest, RemoveMarkerActsOnlyOnTheControllersOwnMarkers)
{
    // The object list takes ownership through the unique_ptr and hands back a plain pointer. That
    // pointer is valid only until removeMarker() succeeds, so it is not used afterwards.
    TacticalObject* listed =
        tactical->objects().addMarker(std::make_unique<MarkerTacticalObject>(*tactical, Ogre::Vector3(0, 0, 0)));
    // This marker lives on the stack and was never added. Were the list to delete it, it would be
    // destroyed twice.
    MarkerTacticalObject stranger(*tactical, Ogre::Vector3(100, 0, 0));
    EXPECT_FALSE(tactical->objects().removeMarker(&stranger));
    EXPECT_FALSE(tactical->objects().removeMarker(nullptr));
    EXPECT_EQ(tactical->objects().markers().size(), 1u);
    EXPECT_TRUE(tactical->objects().removeMarker(listed));
    EXPECT_TRUE(tactical->objects().markers().empty());
}

TEST_F(TacticalRemovalTest, ParkedShipsComeBackAfterAMapChangeAndTheRestGoes)
{
    Ship* travelling = ship("travelling", "player", {0, 0, 0});
    Station* staying =
        world->getFactories().createStation(nullptr, "staying", "staying", true, hashString("defenseStation01"),
                                            Ogre::Quaternion::IDENTITY, {500, 0, 0}, hashString("pirates"));
    tactical->addObject(staying);
    // Kept for comparison: restoring has to bring back this same proxy object, not a new one for
    // the same ship.
    TacticalObject* proxy = proxyOf(travelling);
    selection().select(proxyOf(staying), false);
    // Parking hides the ship's proxy from the lookup but keeps it alive, while the station's proxy
    // goes for good, and the selection with it.
    tactical->parkProxies(true, false);
    EXPECT_EQ(proxyOf(travelling), nullptr);
    EXPECT_EQ(selection().master(), nullptr); // the deleted station's proxy is not kept
    tactical->restoreParkedProxies();
    EXPECT_EQ(proxyOf(travelling), proxy);
    EXPECT_EQ(proxyOf(staying), nullptr);
}

} // namespace

// A mission's markers come and go by their handles; a handle never removes another marker, also after the
// map cleared its own.
TEST_F(TacticalRemovalTest, MissionMarkersComeAndGoByTheirHandles)
{
    // The caller chooses the handles and later removes by them.
    tactical->addMarker(1, Ogre::Vector3(10, 0, 0));
    tactical->addMarker(2, Ogre::Vector3(20, 0, 0));
    ASSERT_EQ(tactical->objects().markers().size(), 2u);
    tactical->removeMarker(1);
    ASSERT_EQ(tactical->objects().markers().size(), 1u);
    // Handle 1 stood for the marker at x = 10, so the one left at index 0 has to be the marker at
    // x = 20.
    EXPECT_EQ(static_cast<const MarkerTacticalObject&>(*tactical->objects().markers()[0]).getMarkerPosition(),
              Ogre::Vector3(20, 0, 0));
    // Handle 1 has just been used up; 0, -1 and 99 were never given out.
    for (int unknown : {1, 0, -1, 99})
        tactical->removeMarker(unknown);
    EXPECT_EQ(tactical->objects().markers().size(), 1u);

    // Clears the list directly instead of through removeMarker(2), so handle 2 is stale when
    // marker 3 becomes the only entry. Removing by handle 2 must not take marker 3.
    tactical->objects().clear();
    tactical->addMarker(3, Ogre::Vector3(30, 0, 0));
    tactical->removeMarker(2);
    EXPECT_EQ(tactical->objects().markers().size(), 1u) << "the cleared marker's handle names nothing";
    tactical->removeMarker(3);
    EXPECT_TRUE(tactical->objects().markers().empty());
}
