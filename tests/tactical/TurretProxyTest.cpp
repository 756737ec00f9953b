// Turret proxies on the tactical map: the turrets of a selected own ship come with the selection and go
// with the next one; turrets always shown come and go with their carrier's proxy; a removed carrier takes
// its turret proxies (and a selected one) along, and a parked ship keeps its own through a map change.
#include "TacticalFixture.h"

#include "data/Turret_LibraryObject.h"
#include "ships/ShipWeapons.h"
#include "support/ScopedDefinition.h"
#include "tactical/TurretTacticalObject.h"
#include "weapons/Turret.h"

namespace {

// Follows the turret proxies that the tactical map holds beside its ship proxies. Tests select
// through a carrier's proxy and then call showSelectionPanel, which brings the transient turrets
// in line with the selection; the helpers read the result from the map's turret list. Always-shown
// turrets depend on a flag in the turret definition, so those tests create the ship with addShip,
// set the flag and only then add the ship to the map. Later tests use the turrets as selections
// themselves: as masters, as members of a group, and as click targets that stand for their
// carrier.
class TurretProxyTest : public TacticalFixture
{
protected:
    // The carrier's turrets that have a model, in order.
    static std::vector<Turret*> armed(const Ship& ship) { return ship.weapons().getArmedTurrets(); }

    // Keeps the map's order and any duplicates, so comparing with armed() checks order and count
    // as well as membership.
    std::vector<Turret*> shownTurrets() const
    {
        std::vector<Turret*> shown;
        for (const auto& proxy : tactical->objects().turrets())
            shown.push_back(&proxy->getTurret());
        return shown;
    }
    // One entry per proxy, not per carrier: a ship with two shown turrets appears twice.
    std::vector<const TacticalObject*> parentsOfShown() const
    {
        std::vector<const TacticalObject*> parents;
        for (const auto& proxy : tactical->objects().turrets())
            parents.push_back(&proxy->getParent());
        return parents;
    }
    void selectAndShow(const Ship* ship)
    {
        tactical->selection().clearSelection();
        tactical->selection().select(proxyOf(ship), false);
        // Called directly, since this step adds and removes the transient turrets; the selection
        // alone is not relied on to do it.
        tactical->showSelectionPanel();
    }
};

TEST_F(TurretProxyTest, AnOwnShipsTurretsShowWhileItIsSelectedAndAForeignOnesNever)
{
    Ship* own = ship("own", "player", {0, 0, 0}, "bastion01");
    // The same definition as the own ship, so only the faction can explain why its turrets stay
    // hidden.
    Ship* hostile = ship("hostile", "pirates", {800, 0, 0}, "bastion01");
    ASSERT_GE(armed(*own).size(), 2u) << "the frigate needs turrets with a model";
    EXPECT_TRUE(tactical->objects().turrets().empty()) << "no turret is always shown";

    selectAndShow(own);
    EXPECT_EQ(shownTurrets(), armed(*own));
    // The expected value is the carrier's proxy repeated once per armed turret, for two turrets
    // {proxy, proxy}.
    EXPECT_EQ(parentsOfShown(), std::vector<const TacticalObject*>(armed(*own).size(), proxyOf(own)));
    // A second call with an unchanged selection must not add the turrets again.
    tactical->showSelectionPanel();
    EXPECT_EQ(shownTurrets().size(), armed(*own).size()) << "one proxy per turret";

    selectAndShow(hostile);
    EXPECT_TRUE(tactical->objects().turrets().empty()) << "the own ship's went, the foreign ship gets none";

    // Brings the turrets back first, so that clearing the selection has something to take away.
    selectAndShow(own);
    tactical->selection().clearSelection();
    tactical->showSelectionPanel();
    EXPECT_TRUE(tactical->objects().turrets().empty());
}

TEST_F(TurretProxyTest, ASelectedTurretKeepsItsSiblingsOnTheMapAndAnswersForItsCarrier)
{
    Ship* own = ship("own", "player", {0, 0, 0}, "bastion01");
    selectAndShow(own);
    // A borrowed pointer: the map's list owns the proxy, so it is valid only as long as the turret
    // stays shown.
    TurretTacticalObject* turret = tactical->objects().turrets().front().get();
    tactical->selection().select(turret, false);
    // The master is now a turret and no longer the ship. If only a selected ship kept its turrets,
    // this call would drop the very proxy that is selected.
    tactical->showSelectionPanel();
    EXPECT_EQ(shownTurrets(), armed(*own));
    EXPECT_EQ(tactical->selection().master(), turret);
    EXPECT_EQ(turret->getPhysicalObject(), own);
    EXPECT_EQ(turret->getInfoLines(), std::vector<std::string>{"Turret: " + proxyOf(own)->getName()});
}

// A right click on a hostile gives the selected turrets (one alone, or a group) that target, queued with shift;
// a right click on a turret of the hostile orders on its carrier.
TEST_F(TurretProxyTest, SelectedTurretsTakeTheClickedTargetAndATurretStandsForItsCarrier)
{
    Ship* own = ship("own", "player", {0, 0, 0}, "bastion01");
    Ship* raider = ship("raider", "pirates", {900, 0, 0});
    Ship* other = ship("other", "pirates", {-900, 0, 0});
    selectAndShow(own);
    TurretTacticalObject* first = tactical->objects().turrets()[0].get();
    TurretTacticalObject* second = tactical->objects().turrets()[1].get();
    tactical->selection().select(first, false);
    rightClickOn(raider->getPosition());
    EXPECT_EQ(first->getTurret().getTarget(), raider);
    EXPECT_NE(second->getTurret().getTarget(), raider) << "only the selected turret";
    EXPECT_EQ(host->lastCue(), "confirm02");

    // Held for the right click further down; clickSelect takes its modifier as an argument of its
    // own.
    hold(TacticalModifier::Shift);
    tactical->selection().clickSelect(second, TacticalModifier::Shift); // the master turret starts the group
    // Repeated on purpose: the click before leaves a group of {first}, and this one adds the
    // second turret, giving the size of 2 asserted next.
    tactical->selection().clickSelect(second, TacticalModifier::Shift);
    ASSERT_EQ(tactical->selection().turrets().size(), 2u);
    rightClickOn(other->getPosition());
    EXPECT_EQ(first->getTurret().getTarget(), raider) << "the queued target waits behind the first";
    // The same queued order acts at once here, because this turret had been given no target
    // before, while the first still has the raider.
    EXPECT_EQ(second->getTurret().getTarget(), other);

    // A fighter of the own side selected, the click lands on the hostile frigate's turret shown on the map.
    hold(TacticalModifier::None);
    Ship* frigate = addShip("bastion01", "frigate", "pirates", {0, 0, -900});
    ScopedDefinition<Turret_LibraryObject> shown(
        const_cast<Turret_LibraryObject*>(armed(*frigate).front()->getDefinition()));
    // Must be set before addObject, which makes the proxies of always-shown turrets as the carrier
    // arrives.
    shown->bAlwaysShowInTactical = true;
    tactical->addObject(frigate);
    Ship* wing = ship("wing", "player", {0, 0, 600});
    tactical->selection().clearSelection();
    tactical->selection().select(proxyOf(wing), false);
    // Relies on the frigate's turret having been added last; the assertion on its parent guards
    // that assumption.
    const TurretTacticalObject* frigateTurret = tactical->objects().turrets().back().get();
    ASSERT_EQ(&frigateTurret->getParent(), proxyOf(frigate));
    // Turrets are picked only near the camera: it comes down over the turret.
    tactical->currentCamera().placeAt(Ogre::Quaternion(Ogre::Degree(-90.0f), Ogre::Vector3::UNIT_X),
                                      frigateTurret->getPosition() + Ogre::Vector3(0, 300, 0));
    // The screen position is worked out after the camera has moved; one taken earlier would belong
    // to the old view.
    pointAt(screenOf(frigateTurret->getPosition()));
    // Makes sure that the click meets the turret and not the hull. A click on the frigate itself
    // would give the same target, and the test would pass without trying a turret.
    ASSERT_EQ(tactical->picker().pick(*tactical->getCurrentCamera(), screenOf(frigateTurret->getPosition())),
              frigateTurret);
    tactical->rightClick();
    settle();
    EXPECT_EQ(wing->getTarget(), frigate) << "the click on the turret ordered on its carrier";
}

TEST_F(TurretProxyTest, TurretsAlwaysShownComeWithTheCarrierAndStayThroughSelections)
{
    Ship* probe = addShip("bastion01", "probe", "player", {0, 0, -900});
    ASSERT_FALSE(armed(*probe).empty());
    Turret* first = armed(*probe).front();
    ScopedDefinition<Turret_LibraryObject> shown(const_cast<Turret_LibraryObject*>(first->getDefinition()));
    shown->bAlwaysShowInTactical = true;
    // The flag sits in the definition, so setting it through the first turret also covers others
    // that share that definition. The expected list is therefore collected by asking each turret,
    // not assumed to be one.
    std::vector<Turret*> always;
    for (Turret* turret : armed(*probe)) {
        if (turret->alwaysShowInTactical())
            always.push_back(turret);
    }
    tactical->addObject(probe);
    // Nothing has been selected yet, so these proxies can only come from adding the carrier.
    EXPECT_EQ(shownTurrets(), always);

    Ship* other = ship("other", "player", {900, 0, 0});
    selectAndShow(other);
    tactical->selection().clearSelection();
    tactical->showSelectionPanel();
    EXPECT_EQ(shownTurrets(), always) << "only transient turrets leave with a selection";
}

TEST_F(TurretProxyTest, ARemovedCarrierTakesItsTurretProxiesAndTheSelectedTurretAlong)
{
    Ship* own = ship("own", "player", {0, 0, 0}, "bastion01");
    // The control: same definition and side as the removed ship, and its proxy must outlast the
    // removal.
    Ship* wing = ship("wing", "player", {600, 0, 0}, "bastion01");
    selectAndShow(own);
    tactical->selection().select(tactical->objects().turrets().front().get(), false);
    tactical->removeObject(own);
    EXPECT_TRUE(tactical->objects().turrets().empty());
    // The selection pointed at a proxy that went with its carrier, so it has to be emptied too, or
    // it would keep a dangling pointer.
    EXPECT_EQ(tactical->selection().master(), nullptr);
    EXPECT_NE(proxyOf(wing), nullptr);
}

TEST_F(TurretProxyTest, AParkedShipKeepsItsProxyAndAlwaysShownTurretsThroughTheMapChange)
{
    Ship* travelling = addShip("bastion01", "travelling", "player", {0, 0, 0});
    ScopedDefinition<Turret_LibraryObject> shown(
        const_cast<Turret_LibraryObject*>(armed(*travelling).front()->getDefinition()));
    shown->bAlwaysShowInTactical = true;
    tactical->addObject(travelling);
    // Kept to compare addresses later: the same proxy object has to come back, not a new one for
    // the same ship.
    TacticalObject* proxy = proxyOf(travelling);
    const std::vector<Turret*> kept = shownTurrets();
    ASSERT_FALSE(kept.empty());
    // Taken after the kept list was recorded, this selection adds the ship's transient turrets,
    // which the map change has to drop again.
    selectAndShow(travelling);

    // The game state's map change, in its order.
    tactical->parkProxies(true, false);
    tactical->clearNavPoints();
    tactical->removeTransientTurretProxies();
    // The order matters here: the travelling ship's proxy has been parked already, so this clear
    // does not take it, and the restore below puts it back.
    tactical->clearWorldProxies();
    tactical->restoreParkedProxies();
    EXPECT_EQ(proxyOf(travelling), proxy);
    EXPECT_EQ(shownTurrets(), kept);
}

TEST_F(TurretProxyTest, ShiftClicksOnTurretsStartAndToggleATurretGroupOfTheOwnSidesTurretsOnly)
{
    Ship* own = ship("own", "player", {0, 0, 0}, "bastion01");
    // A foreign carrier whose first turret is always shown, so that it can be clicked beside the own ones.
    Ship* foreign = addShip("bastion01", "foreign", "pirates", {800, 0, 0});
    ScopedDefinition<Turret_LibraryObject> shown(
        const_cast<Turret_LibraryObject*>(armed(*foreign).front()->getDefinition()));
    shown->bAlwaysShowInTactical = true;
    tactical->addObject(foreign);
    selectAndShow(own);
    TacticalSelection::Proxies ownTurrets;
    TacticalObject* foreignTurret = nullptr;
    // Both carriers have turrets in the list, so they are told apart by parent and not by
    // position.
    for (const auto& proxy : tactical->objects().turrets()) {
        if (&proxy->getParent() == proxyOf(own))
            ownTurrets.push_back(proxy.get());
        else if (&proxy->getParent() == proxyOf(foreign))
            foreignTurret = proxy.get();
    }
    ASSERT_GE(ownTurrets.size(), 2u);
    ASSERT_NE(foreignTurret, nullptr);
    TacticalObject* first = ownTurrets[0];
    TacticalObject* second = ownTurrets[1];
    TacticalSelection& selection = tactical->selection();

    struct Step
    {
        TacticalObject* master; // selected alone first when set
        TacticalObject* clicked;
        // Null while a turret group exists: the former master has become a member of the group.
        TacticalObject* masterAfter;
        TacticalSelection::Proxies turrets;
        std::string cue;
        const char* why;
    };
    // The steps build on each other and cannot be reordered. The group runs {first}, {first,
    // second}, unchanged after the foreign click, {second}, and is empty in the last step, where
    // the foreign turret was selected beforehand.
    const std::vector<Step> steps = {
        {first,
         second,
         nullptr,
         {first},
         "selectCommon00",
         "the master turret starts the group, the clicked one not yet"},
        {nullptr, second, nullptr, {first, second}, "selectCommon00", "the clicked turret joins"},
        {nullptr, foreignTurret, nullptr, {first, second}, "", "a foreign carrier's turret stays out, silently"},
        {nullptr, first, nullptr, {second}, "deSelectCommon00", "a member leaves"},
        {foreignTurret,
         first,
         first,
         {},
         "selectCommon00",
         "a foreign turret selects its carrier, which starts no turret group: the own turret is selected alone"},
    };
    for (const Step& step : steps) {
        // Without a master the step carries on from the selection the previous one left.
        if (step.master)
            selection.select(step.master, false);
        // Cleared after the preparing selection, so that a cue from it is not taken for one of the
        // shift click.
        host->cues.clear();
        selection.clickSelect(step.clicked, TacticalModifier::Shift);
        EXPECT_EQ(selection.master(), step.masterAfter) << step.why;
        EXPECT_EQ(selection.turrets(), step.turrets) << step.why;
        EXPECT_EQ(host->lastCue(), step.cue) << step.why;
    }
}

} // namespace
