// The ship's own keys of a hand-made sector file, read once the whole sector exists: what its docks and bays
// hold, its counts and flags, its formation, its target priorities and its order target.

#include "ai/AINode.h"
#include "ai/Formation.h"
#include "ai/ShipAIManager.h"
#include "data/AIPosture.h"
#include "data/FormationType.h"
#include "framework/XmlDocument.h"
#include "objects/CargoBay.h"
#include "objects/CargoPod.h"
#include "objects/PodDock.h"
#include "ships/ShipDocks.h"
#include "ships/ShipFormations.h"
#include "support/CombatWorld.h"

#include <sstream>

namespace {

// Hands ships hand-written elements and checks the state they take from them. load() parses the
// keys, gives the element to the ship and has it read; the element it returns shows what the
// reading left behind. Objects are named in the keys by their names alone, so a test creates pods,
// enemies and escorts before it calls load(). The fixture has one document for all loads, so a
// returned element is meant to be examined before the next load.
class ShipSectorElementTest : public CombatWorld
{
protected:
    // Hands the ship an element with these keys and reads it; returns the element left after the reading.
    XmlNode* load(Ship* ship, const std::string& keys)
    {
        // The document is a member because the returned element lives in it; with a local one the
        // caller would get a dangling pointer.
        document.parse("<ship_Object>" + keys + "</ship_Object>", "ship element");
        XmlNode* element = document.document().first_node("ship_Object");
        // The node must be set first, as loadElement() reads from it and lets go of it afterwards.
        // Each load therefore hands over a new one.
        ship->setXmlNode(element);
        ship->loadElement();
        return element;
    }

    CargoPod* pod(const std::string& name)
    {
        // The pod enters the world under this name, which is how a dock element finds it.
        CargoPod* made =
            world->getFactories().addCargoPod(name, name, Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 30),
                                              hashString("orePod"), hashString("neutral"));
        int amount = 5;
        made->addCargo(made->getCargoType(), amount, 1);
        return made;
    }

    static int childCount(const XmlNode* element, const char* key)
    {
        // Both steps filter by the key, so other children don't count and an absent key gives 0.
        // The element itself must not be null.
        int count = 0;
        for (const XmlNode* child = element->first_node(key); child; child = child->next_sibling(key))
            ++count;
        return count;
    }

    XmlDocument document;
};

TEST_F(ShipSectorElementTest, DocksAndBaysReadTheirElementsInOrderAndSurplusElementsStay)
{
    Ship* hauler = addShip("hauler01", "hauler", "neutral"); // two pod docks, one food bay
    CargoPod* first = pod("first");
    CargoPod* second = pod("second");
    pod("third");
    // The elements name the pods in another order than they were made, which shows that the docks
    // fill by the order of the elements: dock 0 gets "second" and dock 1 gets "first".
    XmlNode* left = load(hauler, R"(<podDock><carriedPodName v="second"/></podDock>)"
                                 R"(<podDock><carriedPodName v="first"/></podDock>)"
                                 R"(<podDock><carriedPodName v="third"/></podDock>)"
                                 R"(<cargoBay><food v="40"/></cargoBay><cargoBay><food v="90"/></cargoBay>)");

    const ShipDocks& docks = hauler->getDocks();
    EXPECT_EQ(docks.getPodDocks()[0]->getPod(), second);
    EXPECT_EQ(docks.getPodDocks()[1]->getPod(), first);
    // The one bay takes the first element's 40 and not the 90 of the second, which stays behind in
    // the element.
    EXPECT_EQ(*docks.getCargoBays()[0]->getCounter(1), 40);
    EXPECT_EQ(childCount(left, "podDock"), 1) << "the third pod dock element is left unread";
    EXPECT_EQ(readChildXmlString(findChild(left, "podDock"), "carriedPodName"), "third");
    EXPECT_EQ(childCount(left, "cargoBay"), 1);
}

TEST_F(ShipSectorElementTest, CountsAndFlags)
{
    struct Case
    {
        const char* keys;
        int podCount;
        bool temporary;
    };
    // When both spellings of the count are there, the one with the capital C wins, whichever
    // stands first. Its presence decides, not its value: 0 beats 7 in the fourth row.
    const Case cases[] = {
        {"", 0, false},
        {R"(<cargoPodCount v="3"/><bTemporaryTransport v="1"/>)", 3, true},
        {R"(<cargoPodCount v="3"/><CargoPodCount v="5"/>)", 5, false},
        {R"(<CargoPodCount v="0"/><cargoPodCount v="7"/>)", 0, false},
        {R"(<bTemporaryTransport v="0"/>)", 0, false},
    };
    for (const Case& c : cases) {
        // A new ship for each row starts from the defaults, so nothing read in one row can show in
        // the next; the keys in the name keep the names apart.
        Ship* ship = addShip("hauler01", std::string("hauler ") + c.keys, "neutral");
        load(ship, c.keys);
        EXPECT_EQ(ship->getCargoPodCount(), c.podCount) << c.keys;
        EXPECT_EQ(ship->isTemporaryTransport(), c.temporary) << c.keys;
    }
}

TEST_F(ShipSectorElementTest, GravityDriveTogglesApplyOnlyToAShipWithADriveAndOnlyWhenPresent)
{
    Ship* hornet = addShip("hornet", "hornet", "player");
    ASSERT_NE(hornet->getGravityDrive(), nullptr);
    // Both values are the opposite of what a new ship has, so each toggle shows its effect. The
    // untouched ship below keeps the defaults, off for the player and on for the others.
    load(hornet, R"(<bCanUseGravityDrivePlayerToggle v="1"/><bCanUseGravityDriveNonPlayerToggle v="0"/>)");
    EXPECT_TRUE(hornet->canUseGravityDriveAsPlayer());
    EXPECT_FALSE(hornet->canUseGravityDriveAsNonPlayer());

    Ship* untouched = addShip("hornet", "untouched", "player");
    load(untouched, "");
    EXPECT_FALSE(untouched->canUseGravityDriveAsPlayer());
    EXPECT_TRUE(untouched->canUseGravityDriveAsNonPlayer());

    // A definition without a drive: the shipped ones all carry one.
    Ship_LibraryObject* definition = shipDefinition("hauler01");
    // Ships are built from this shared definition, so the flag is off only while the hauler is
    // made and goes back on at once for those that follow.
    definition->bGravityDrive = false;
    Ship* hauler = addShip("hauler01", "hauler", "neutral");
    definition->bGravityDrive = true;
    ASSERT_EQ(hauler->getGravityDrive(), nullptr);
    load(hauler, R"(<bCanUseGravityDrivePlayerToggle v="1"/><bCanUseGravityDriveNonPlayerToggle v="0"/>)");
    EXPECT_FALSE(hauler->canUseGravityDriveAsPlayer());
    // Differs from a ship with a drive, whose non-player flag starts on.
    EXPECT_FALSE(hauler->canUseGravityDriveAsNonPlayer()) << "without a drive both flags stay unset";
}

TEST_F(ShipSectorElementTest, AShipThatCountsAgainstTheUnitCapRaisesItsClassCount)
{
    constexpr int frigate = 8;
    // Taken before the ship is added, so the check is on the difference and ships already counted
    // don't matter.
    const int before = world->getFleet().getShipCountOfClass(frigate);
    load(addShip("bastion01", "counted", "player"), R"(<bCountsAgainstUnitCap v="1"/>)");
    EXPECT_EQ(world->getFleet().getShipCountOfClass(frigate), before + 1);
    Ship* free = addShip("bastion01", "free", "player");
    // The same kind of ship with the key at 0 leaves the count at before + 1, so it is the key and
    // not the ship's creation that raises it.
    load(free, R"(<bCountsAgainstUnitCap v="0"/>)");
    EXPECT_EQ(world->getFleet().getShipCountOfClass(frigate), before + 1);
    EXPECT_FALSE(free->countsAgainstUnitCap());
}

TEST_F(ShipSectorElementTest, LeadShipMakesOrRetypesTheFormation)
{
    constexpr FormationType line = FormationType::Line;
    constexpr FormationType wedge = FormationType::Wedge;
    Ship* lead = addShip("hornet", "lead", "player");
    // An empty element is enough to make the ship a leader, and with no type given the formation
    // is a line.
    load(lead, "<leadShip/>");
    ASSERT_NE(lead->formations().getFormation(), nullptr);
    EXPECT_EQ(lead->formations().getFormation()->getType(), line);

    // Kept to compare addresses: the second reading must change the type of this same object and
    // not put a new formation in its place.
    Formation* formation = lead->formations().getFormation();
    load(lead, R"(<leadShip><formationType v="wedge"/></leadShip>)");
    EXPECT_EQ(lead->formations().getFormation(), formation) << "a ship that leads already keeps its formation";
    EXPECT_EQ(formation->getType(), wedge);

    Ship* loner = addShip("hornet", "loner", "player");
    // The type stands outside a leadShip element here, and by itself it makes no formation.
    load(loner, R"(<formationType v="wedge"/>)");
    EXPECT_EQ(loner->formations().getFormation(), nullptr);
}

TEST_F(ShipSectorElementTest, TargetPriorityListReplacesTheDefinitionsAndMapsUnknownClassesToOne)
{
    Ship* ship = addShip("hornet", "picky", "player");
    // A copy, so it can still be compared once other ships have been loaded.
    const std::vector<int> fromDefinition = ship->getTargetPriorityList();
    ASSERT_FALSE(fromDefinition.empty());
    load(ship, "<targetPriorityList><targetClass v='frigate'/><targetClass v='barge'/></targetPriorityList>");
    // The list keeps the order of the elements. "frigate" becomes 8, and the unknown "barge" still
    // takes its place, as 1, instead of being dropped.
    EXPECT_EQ(ship->getTargetPriorityList(), (std::vector<int>{8, 1}));

    Ship* plain = addShip("hornet", "plain", "player");
    load(plain, "");
    EXPECT_EQ(plain->getTargetPriorityList(), fromDefinition);
}

TEST_F(ShipSectorElementTest, TargetGivesAnOrderOnlyWhenItNamesAnObject)
{
    Ship* raider = addShip("hornet", "raider", "pirates", Ogre::Vector3(0, 0, -500));
    Ship* hunter = addShip("hornet", "hunter", "player");
    // The direct command flag is set in both readings, so the only difference is whether the named
    // object exists.
    load(hunter, R"(<target v="nobody"/><bDirectCommand v="1"/>)");
    EXPECT_EQ(hunter->getTarget(), nullptr);

    load(hunter, R"(<target v="raider"/><bDirectCommand v="1"/>)");
    EXPECT_EQ(hunter->getTarget(), raider) << "with its AI off, the order on the object targets it";
}

TEST_F(ShipSectorElementTest, TheElementIsReadOnce)
{
    Ship* ship = addShip("hauler01", "hauler", "neutral");
    load(ship, R"(<cargoPodCount v="3"/>)");
    // The ship drops its pointer after reading, which is what makes the second loadElement() call
    // below harmless.
    EXPECT_EQ(ship->getXmlNode(), nullptr);
    ship->loadElement(); // no element any more: nothing changes, nothing is touched
    EXPECT_EQ(ship->getCargoPodCount(), 3);
}

TEST_F(ShipSectorElementTest, TheAIManagersElementRestoresItsSwitchesOrdersAndTargetLists)
{
    Ship* ship = addShip("hauler01", "hauler", "neutral");
    Ship* pirate = addShip("hauler01", "raider", "pirates", Ogre::Vector3(0, 0, 900));
    Ship* escorted = addShip("hauler01", "escorted", "neutral", Ogre::Vector3(300, 0, 0));
    // Holds one active order and four queued ones, of which only the idle order can be rebuilt.
    // Both the target list and the queued orders name a "nobody" that isn't in the world.
    XmlNode* left = load(ship, R"(<aiManager><bIsActive v="1"/><bDeActivateOnComplete v="1"/>)"
                               R"(<aiPosture v="patrol"/>)"
                               R"(<activeAINode><aiNodeType v="go_to_position"/><goToPosition x="10" y="0" z="-40"/>)"
                               R"(</activeAINode>)"
                               R"(<aiNode><aiNodeType v="patrol_object"/><patrolObject v="nobody"/></aiNode>)"
                               R"(<aiNode><aiNodeType v="evade_object"/></aiNode>)"
                               R"(<aiNode><v/></aiNode>)"
                               R"(<aiNode><aiNodeType v="idle"/></aiNode>)"
                               R"(<enemyTargetQueue v="raider"/><enemyTargetQueue v="nobody"/>)"
                               R"(<friendlyGuardList v="escorted"/></aiManager>)");
    const ShipAIManager& ai = *ship->getAIManager();
    EXPECT_TRUE(ai.isActive());
    EXPECT_TRUE(ai.isDeactivateOnComplete());
    EXPECT_EQ(ai.getPosture(), AIPosture::Patrol);
    ASSERT_NE(ai.getActiveNode(), nullptr);
    EXPECT_EQ(ai.getActiveNode()->getType(), AINodeType::GoToPosition);
    ASSERT_EQ(ai.getQueue().size(), 1u) << "an unknown object, a type not rebuilt and no type give no order";
    EXPECT_EQ(ai.getQueue().front()->getType(), AINodeType::Idle);
    // The unknown name is left out of the list rather than kept as a null entry.
    EXPECT_EQ(ai.getEnemyQueue(), std::deque<PhysicalObject*>{pirate});
    EXPECT_EQ(ai.copyGuardList(), std::vector<PhysicalObject*>{escorted});
    const XmlNode* manager = findChild(left, "aiManager");
    // All four order elements are gone, including the three that gave no order: the reading uses
    // up an element whether or not it can make something of it. The same goes for the two target
    // names.
    EXPECT_EQ(childCount(manager, "aiNode"), 0);
    EXPECT_EQ(childCount(manager, "enemyTargetQueue"), 0);

    std::ostringstream written;
    ai.save(written);
    // The manager writes its values under attr1, while the keys read above use v. Each line is
    // looked for separately, so the test doesn't depend on their order.
    for (const char* line :
         {R"(<bIsActive attr1="1"/>)", R"(<bDeActivateOnComplete attr1="1"/>)", R"(<aiPosture attr1="patrol"/>)",
          R"(<enemyTargetQueue attr1="raider"/>)", R"(<friendlyGuardList attr1="escorted"/>)", "</aiManager>"})
        EXPECT_NE(written.str().find(line), std::string::npos) << line << " in " << written.str();
}

TEST_F(ShipSectorElementTest, AnInactiveManagerReadsNoOrdersButItsTargetLists)
{
    Ship* ship = addShip("hauler01", "hauler", "neutral");
    Ship* pirate = addShip("hauler01", "raider", "pirates", Ogre::Vector3(0, 0, 900));
    // No bIsActive key is given, so the manager stays inactive and skips both the active and the
    // queued order, while the raider still enters its enemy queue.
    load(ship, R"(<aiManager><aiPosture v="nonsense"/>)"
               R"(<activeAINode><aiNodeType v="idle"/></activeAINode><aiNode><aiNodeType v="idle"/></aiNode>)"
               R"(<enemyTargetQueue v="raider"/></aiManager>)");
    const ShipAIManager& ai = *ship->getAIManager();
    EXPECT_FALSE(ai.isActive());
    EXPECT_FALSE(ai.hasOrders());
    EXPECT_EQ(ai.getPosture(), AIPosture::Defend) << "a posture not in the table";
    EXPECT_EQ(ai.getEnemyQueue(), std::deque<PhysicalObject*>{pirate});
}

} // namespace
