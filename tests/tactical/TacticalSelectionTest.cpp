// Selection on the tactical map: clicks, rectangles, the command list and the ten groups, also across a
// gate travel.
#include "TacticalFixture.h"

#include "framework/Hash.h"
#include "ships/ShipWeapons.h"
#include "stations/Station.h"
#include "view/CameraMode.h"
#include "weapons/Turret.h"

#include <OGRE/OgreBillboardSet.h>

namespace {

using Proxies = TacticalSelection::Proxies;

// Drives the map's selection through simulated clicks and drags, through direct calls on the
// selection and through controller commands, then compares the master selection, the ship list,
// the groups and the sound cues. One picked object is held as the master and several ships as the
// ship list; where a test checks both, one of them is empty. Ships and stations live in the world,
// while the selection holds their map proxies, so expectations go through proxyOf. A modifier set
// with hold stays in force until the next hold, and cues pile up until a test clears them, so
// steps that depend on either have to reset it.
class TacticalSelectionTest : public TacticalFixture
{
protected:
    // The factory puts the station in the world, and handing it to the map afterwards gives it the
    // proxy that the selection works on. Without that second step proxyOf would have nothing to
    // return for it. The faction goes in as a hash, the same form setFactionById takes.
    Station* station(const std::string& name, const std::string& faction, const Ogre::Vector3& position)
    {
        Station* made = world->getFactories().createStation(nullptr, name, name, true, hashString("defenseStation01"),
                                                            Ogre::Quaternion::IDENTITY, position, hashString(faction));
        tactical->addObject(made);
        return made;
    }

    // Looks up one proxy for each object in the order given, so a comparison with a selection
    // checks the order as well as the members. An object the map has no proxy for leaves a null in
    // the list and is not skipped, which makes such a comparison fail visibly.
    Proxies proxiesOf(std::initializer_list<const PhysicalObject*> objects) const
    {
        Proxies list;
        for (const PhysicalObject* object : objects)
            list.push_back(proxyOf(object));
        return list;
    }

    TacticalSelection& selection() { return tactical->selection(); }
};

TEST_F(TacticalSelectionTest, AClickOnAShipMakesItTheMasterSelectionWithTheSelectCue)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    clickOn(own->getPosition());
    EXPECT_EQ(selection().master(), proxyOf(own));
    EXPECT_EQ(host->lastCue(), "selectCommon00");
    // A press on the map starts a selection rectangle, so the click has to end that mode again
    // even though the mouse did not travel between press and release.
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui);

    host->cues.clear();
    clickOn({600, 0, 600}); // empty space
    EXPECT_EQ(selection().master(), nullptr);
    EXPECT_EQ(host->lastCue(), "deSelectCommon00");
}

TEST_F(TacticalSelectionTest, ARectangleAroundOwnShipsAndAnOwnStationSelectsTheShips)
{
    Ship* first = ship("first", "player", {-200, 0, 0});
    Ship* second = ship("second", "player", {200, 0, 0});
    ship("enemy", "pirates", {0, 0, -100});
    station("ownStation", "player", {0, 0, 200});
    // The rectangle runs from -500 to 500 on x and z, so all four objects lie inside. Own ships
    // push out both the enemy and the own station, and because two ships remain they go into the
    // ship list and the master stays empty.
    drag({-500, 0, -500}, {500, 0, 500});
    EXPECT_EQ(selection().master(), nullptr);
    EXPECT_EQ(selection().ships(), proxiesOf({first, second}));
    EXPECT_EQ(host->lastCue(), "selectCommon00");
}

TEST_F(TacticalSelectionTest, WithoutOwnShipsABoxTakesTheSmallestOwnObjectElseTheSmallestOther)
{
    Station* ownStation = station("ownStation", "player", {0, 0, 200});
    Ship* small = ship("small", "pirates", {-300, 0, 0});
    Ship* large = ship("large", "pirates", {300, 0, 0});
    // Both pirates are of the fixture's default class, so the node's scale is what makes one of
    // them larger.
    proxyOf(large)->getNode()->setScale(4, 4, 4);
    // Ownership is looked at before size: the station is returned although two foreign ships
    // compete with it. In the next call no own object is left and size decides. The large ship
    // comes first in both lists, so the place in the list is not what picks the winner.
    EXPECT_EQ(selection().filterBoxSelection(proxiesOf({large, ownStation, small})), proxiesOf({ownStation}));
    EXPECT_EQ(selection().filterBoxSelection(proxiesOf({large, small})), proxiesOf({small}));
    EXPECT_TRUE(selection().filterBoxSelection({}).empty());

    // The z range ends at 100 and the station sits at 200, so the drag falls through to the rule
    // for foreign objects. The single survivor becomes the master and not a ship list of one.
    drag({-500, 0, -300}, {500, 0, 100}); // the two pirates only
    EXPECT_EQ(selection().master(), proxyOf(small));
}

TEST_F(TacticalSelectionTest, ShiftClickAddsASecondShipAndTogglesItOutAgain)
{
    Ship* first = ship("first", "player", {-300, 0, 0});
    Ship* second = ship("second", "player", {300, 0, 0});
    clickOn(first->getPosition());
    hold(TacticalModifier::Shift);
    clickOn(second->getPosition());
    // The first ship was the master until now. The shift-click moves it into the ship list and
    // puts the second behind it, hence this order.
    EXPECT_EQ(selection().ships(), proxiesOf({first, second}));
    host->cues.clear();
    clickOn(second->getPosition());
    EXPECT_TRUE(selection().ships().empty());
    EXPECT_EQ(selection().master(), proxyOf(first)) << "the one ship left becomes the master selection";
    // Taking the second ship out leaves a list of one, which is not kept as a list. The promotion
    // of the remaining ship sounds first, and the deselect cue of the click comes after it.
    EXPECT_EQ(host->cues, (std::vector<std::string>{"selectCommon00", "deSelectCommon00"}));
}

// A ship that leaves the sector leaves the group too; when one ship is left, it becomes the master selection
// with the select cue.
TEST_F(TacticalSelectionTest, TheLastShipLeftInAGroupBecomesTheMasterSelection)
{
    tactical->enter(nullptr, false);
    Ship* first = ship("first", "player", {-300, 0, 0});
    Ship* second = ship("second", "player", {0, 0, 0});
    Ship* third = ship("third", "player", {300, 0, 0});
    selection().applyBoxSelection(proxiesOf({first, second, third}), true, TacticalModifier::None);
    // Cleared after the group is made, so the silence checked below belongs to the removal of the
    // third ship alone.
    host->cues.clear();
    tactical->removeObject(third);
    // Three ships less one are still a group, so nothing is promoted and no cue sounds. The next
    // removal takes the list from two to one and triggers the promotion.
    EXPECT_EQ(selection().ships(), proxiesOf({first, second}));
    EXPECT_EQ(selection().master(), nullptr);
    EXPECT_TRUE(host->cues.empty());

    tactical->removeObject(first);
    EXPECT_TRUE(selection().ships().empty());
    EXPECT_EQ(selection().master(), proxyOf(second));
    EXPECT_EQ(host->cues, std::vector<std::string>{"selectCommon00"});
}

// A lone selected ship shows how high it flies; the ships of a group do not, until one is left alone again.
TEST_F(TacticalSelectionTest, OnlyAShipSelectedAloneShowsItsHeightLine)
{
    Ship* first = ship("first", "player", {-300, 0, 0});
    Ship* second = ship("second", "player", {300, 0, 0});
    selection().select(proxyOf(first), false);
    EXPECT_NE(proxyOf(first)->getHeightLine(), nullptr);

    selection().applyBoxSelection(proxiesOf({first, second}), true, TacticalModifier::None);
    ASSERT_EQ(selection().ships(), proxiesOf({first, second}));
    // The first ship had its line from being selected alone, so joining the group has to take it
    // away again. Both ships still count as selected, which means isSelected does not tell whether
    // a line is shown.
    for (const Ship* member : {first, second}) {
        EXPECT_TRUE(proxyOf(member)->isSelected()) << member->getName();
        EXPECT_EQ(proxyOf(member)->getHeightLine(), nullptr) << member->getName();
    }

    selection().removeSelectedShip(proxyOf(second), true);
    ASSERT_EQ(selection().master(), proxyOf(first));
    EXPECT_NE(proxyOf(first)->getHeightLine(), nullptr) << "the ship left alone is selected alone";
}

// A selected ship that changes sides stays selected on the same proxy, and an object reported changed without
// a proxy gets one.
// A turret of another side never becomes the master selection (it would take the player's orders): its carrier
// is selected instead. The player's own turret is selected itself.
TEST_F(TacticalSelectionTest, AForeignTurretSelectsItsCarrierAndAnOwnTurretItself)
{
    Ship* raider = ship("raider", "pirates", {800, 0, 0}, "bastion01");
    Ship* own = ship("own", "player", {0, 0, 0}, "bastion01");
    for (Ship* carrier : {raider, own}) {
        SCOPED_TRACE(carrier->getName());
        const std::vector<Turret*> turrets = carrier->weapons().getArmedTurrets();
        // The check is fatal because front on an empty vector is undefined.
        ASSERT_FALSE(turrets.empty());
        TacticalObject* turret = tactical->objects().findOrCreateTurret(*turrets.front(), *proxyOf(carrier));
        selection().select(turret, true);
        EXPECT_EQ(selection().master(), carrier == raider ? proxyOf(raider) : turret);
        EXPECT_EQ(host->lastCue(), "selectCommon00");
        // Keeps the raider's selection out of the round for the own ship.
        selection().clearSelection();
    }
}

TEST_F(TacticalSelectionTest, AShipThatChangesSidesKeepsItsProxyAndItsSelection)
{
    Ship* turncoat = ship("turncoat", "player", {0, 0, 0});
    selection().select(proxyOf(turncoat), false);
    // Taken before the change of sides and compared afterwards. Selections and groups hold proxy
    // pointers, so the proxy has to be updated in place.
    const Ogre::Entity* entity = proxyOf(turncoat)->getEntity();
    turncoat->setFactionById(hashString("pirates"));
    tactical->refreshObject(turncoat);
    ASSERT_EQ(selection().master(), proxyOf(turncoat));
    EXPECT_TRUE(proxyOf(turncoat)->isSelected());
    // Fatal, since the next line reads through the pointer.
    ASSERT_NE(proxyOf(turncoat)->getSelectionMarkerSet(), nullptr);
    EXPECT_EQ(proxyOf(turncoat)->getSelectionMarkerSet()->getNumBillboards(), 1u) << "the selection mark is kept";
    EXPECT_EQ(proxyOf(turncoat)->getEntity(), entity) << "the proxy is not rebuilt";

    // Unlike ship, addShip leaves the new ship without a proxy, so the refresh has to act as a
    // late add.
    Ship* unseen = addShip("hornet", "unseen", "pirates", {300, 0, 0});
    ASSERT_EQ(proxyOf(unseen), nullptr);
    tactical->refreshObject(unseen);
    EXPECT_NE(proxyOf(unseen), nullptr);
}

// The camera that follows a ship changing sides lets go of it and looks over the map from where it is.
TEST_F(TacticalSelectionTest, TheCameraLetsGoOfAFollowedShipThatChangesSides)
{
    Ship* turncoat = ship("turncoat", "player", {300, 0, 0});
    selection().select(proxyOf(turncoat), false);
    tactical->executeCommand(TacticalCommand::Follow);
    // The camera hangs on the ship's node once it has arrived, so its flight is run to the end
    // first. If it were not attached by then, the check after the change of sides would prove
    // nothing.
    cameraArrives(proxyOf(turncoat)->getNode());
    ASSERT_EQ(tactical->currentCamera().parentNode(), proxyOf(turncoat)->getNode());
    turncoat->setFactionById(hashString("pirates"));
    tactical->refreshObject(turncoat);
    EXPECT_NE(tactical->currentCamera().parentNode(), proxyOf(turncoat)->getNode());
    EXPECT_EQ(tactical->currentCamera().getMode(), CameraMode::Map);
}

TEST_F(TacticalSelectionTest, ShiftClickOnTheSelectedOwnShipSelectsEveryOwnShipOfItsClass)
{
    Ship* first = ship("first", "player", {-300, 0, 0});
    Ship* second = ship("second", "player", {300, 0, 0});
    Ship* frigate = ship("frigate", "player", {0, 0, 400}, "bastion01");
    ship("hostile", "pirates", {0, 0, -400});
    // The cases below mean something only if the two classes differ; with equal classes the
    // frigate would count among the others.
    ASSERT_NE(first->getShipClass(), frigate->getShipClass());

    struct Case
    {
        Ship* clicked;
        Proxies ships;
        const char* why;
    };
    const std::vector<Case> cases = {
        {first, proxiesOf({first, second}), "the own ships of its class, not the foreign one"},
        {frigate, {}, "the only own ship of its class stays the master selection"},
    };
    for (const Case& c : cases) {
        // Each case begins with no selection and no modifier, so the first click picks a single
        // ship and the second, with shift, is the one under test.
        selection().clearSelection();
        hold(TacticalModifier::None);
        clickOn(c.clicked->getPosition());
        hold(TacticalModifier::Shift);
        clickOn(c.clicked->getPosition());
        EXPECT_EQ(selection().ships(), c.ships) << c.why;
        // An empty expected list stands for the case where the clicked ship stays master.
        // Otherwise the list replaces the master.
        EXPECT_EQ(selection().master(), c.ships.empty() ? proxyOf(c.clicked) : nullptr) << c.why;
    }
}

TEST_F(TacticalSelectionTest, ShiftClickOnASelectedForeignShipKeepsIt)
{
    Ship* hostile = ship("hostile", "pirates", {-300, 0, 0});
    // A second ship of the same side and class. With own ships this click would take both; here it
    // neither widens the selection nor drops it.
    ship("wing", "pirates", {300, 0, 0});
    clickOn(hostile->getPosition());
    hold(TacticalModifier::Shift);
    clickOn(hostile->getPosition());
    EXPECT_EQ(selection().master(), proxyOf(hostile));
    EXPECT_TRUE(selection().ships().empty());
}

TEST_F(TacticalSelectionTest, ShiftClickTakesALoneObjectWithoutSelectingItButAShipBesideAStationIsSelected)
{
    Ship* own = ship("own", "player", {-300, 0, 0});
    Station* ownStation = station("ownStation", "player", {300, 0, 0});
    struct Case
    {
        const PhysicalObject* before; // the master selection before the shift-click; null for none
        const PhysicalObject* clicked;
        const PhysicalObject* after;
        const char* why;
    };
    const std::vector<Case> cases = {
        {nullptr, own, nullptr, "nothing selected: the shift-click on a ship is taken and selects nothing"},
        {nullptr, ownStation, nullptr, "nothing selected: the same for a station"},
        {own, ownStation, own, "a ship selected: a station is not a ship, the click is taken"},
        {ownStation, own, own, "a station selected: a ship is neither toggled nor added, so it is selected"},
    };
    for (const Case& c : cases) {
        selection().clearSelection();
        if (c.before)
            selection().select(proxyOf(c.before), false);
        host->cues.clear();
        hold(TacticalModifier::Shift);
        clickOn(c.clicked->getPosition());
        EXPECT_EQ(selection().master(), c.after ? proxyOf(c.after) : nullptr) << c.why;
        EXPECT_TRUE(selection().ships().empty()) << c.why;
        // A cue sounds exactly when the master changes: the first three cases end as they began
        // and stay silent, the last goes from the station to the ship.
        EXPECT_EQ(host->cues.empty(), c.after == c.before) << c.why;
    }
}

TEST_F(TacticalSelectionTest, TheCommandListIsTheShipSelectionOrTheOwnMasterShip)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    Ship* enemy = ship("enemy", "pirates", {500, 0, 0});
    selection().select(proxyOf(enemy), false);
    EXPECT_FALSE(selection().hasCommandList());
    selection().select(proxyOf(own), false);
    // The enemy could be master but gave nothing to command. The list is read only after this
    // check has passed.
    ASSERT_TRUE(selection().hasCommandList());
    EXPECT_EQ(selection().commandList(), proxiesOf({own}));
}

TEST_F(TacticalSelectionTest, GroupKeysStoreRecallAndThenCentreTheCamera)
{
    Ship* first = ship("first", "player", {-400, 0, 0});
    Ship* second = ship("second", "player", {400, 0, 200});
    drag({-600, 0, -300}, {600, 0, 400});
    // The group commands follow one another from group 0, so adding 2 gives the one for group 2. A
    // value inserted between them would shift this.
    tactical->executeCommand(static_cast<TacticalCommand>(static_cast<int>(TacticalCommand::DesignateGroup0) + 2));
    EXPECT_EQ(selection().group(2), proxiesOf({first, second}));

    selection().clearSelection();
    tactical->executeCommand(static_cast<TacticalCommand>(static_cast<int>(TacticalCommand::SelectGroup0) + 2));
    EXPECT_EQ(selection().ships(), proxiesOf({first, second}));

    // The second press leaves the selection and sends the camera to the group's centre.
    const auto centre = selection().selectGroup(2);
    ASSERT_TRUE(centre.has_value());
    // The midpoint of the two ships: x is (-400 + 400) / 2 = 0 and z is (0 + 200) / 2 = 100,
    // compared within one unit.
    EXPECT_TRUE(centre->positionEquals(Ogre::Vector3(0, 0, 100), 1.0f)) << *centre;
    EXPECT_EQ(selection().ships(), proxiesOf({first, second}));
}

TEST_F(TacticalSelectionTest, AnEmptyGroupClearsTheSelectionAndStoringNothingKeepsTheGroup)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    selection().select(proxyOf(own), false);
    selection().storeGroup(1);
    selection().clearSelection();
    selection().storeGroup(1); // nothing selected
    EXPECT_EQ(selection().group(1), proxiesOf({own}));

    selection().select(proxyOf(own), false);
    selection().selectGroup(3);
    EXPECT_TRUE(selection().isEmpty());

    // A stored group of one ship comes back as the master selection, not as a ship list.
    selection().selectGroup(1);
    EXPECT_EQ(selection().master(), proxyOf(own));
}

TEST_F(TacticalSelectionTest, GroupsComeBackWithAShipThatTravelsThroughAGate)
{
    Ship* traveller = ship("traveller", "player", {0, 0, 0});
    selection().select(proxyOf(traveller), false);
    selection().storeGroup(4);
    selection().storeGroup(7);
    // The numbers have to be read while the ship is still on the map, because its removal takes it
    // out of both groups.
    const std::vector<int> recorded = tactical->getSelectionGroups(traveller);
    EXPECT_EQ(recorded, (std::vector<int>{4, 7}));

    tactical->removeObject(traveller);
    EXPECT_TRUE(selection().group(4).empty());
    EXPECT_TRUE(selection().group(7).empty());

    // Made again out of the gate; the record's numbers outside 0-9 are ignored.
    tactical->restoreSelectionGroups(traveller, {4, 7, 10, -1, 12});
    EXPECT_EQ(selection().group(4), proxiesOf({traveller}));
    EXPECT_EQ(selection().group(7), proxiesOf({traveller}));
    // Reading the groups back gives 4 and 7 alone, so the ignored numbers leave no trace in the
    // next record.
    EXPECT_EQ(tactical->getSelectionGroups(traveller), recorded);
}

TEST_F(TacticalSelectionTest, TheCombatShipsKeySelectsEveryOwnCombatShip)
{
    Ship* fighter = ship("fighter", "player", {-300, 0, 0});
    Ship* other = ship("other", "player", {300, 0, 0});
    // Of the same class as the two own ships, so its absence from the result shows that the owner
    // counts.
    ship("enemy", "pirates", {0, 0, 300});
    tactical->executeCommand(TacticalCommand::SelectNonCombatShips);
    tactical->executeCommand(static_cast<TacticalCommand>(static_cast<int>(TacticalCommand::SelectPlayer) + 4));
    EXPECT_EQ(selection().ships(), proxiesOf({fighter, other}));
}

} // namespace
