// The ship's own keys of a hand-made sector file, read once the whole sector exists: what its docks and bays
// hold, its counts and flags, its formation, its target priorities and its order target.

#include "ai/Formation.h"
#include "framework/XmlDocument.h"
#include "objects/CargoBay.h"
#include "objects/CargoPod.h"
#include "objects/PodDock.h"
#include "ships/ShipDocks.h"
#include "support/CombatWorld.h"

namespace {

class ShipSectorElementTest : public CombatWorld
{
protected:
    // Hands the ship an element with these keys and reads it; returns the element left after the reading.
    XmlNode* load(Ship* ship, const std::string& keys)
    {
        document.parse("<ship_Object>" + keys + "</ship_Object>", "ship element");
        XmlNode* element = document.document().first_node("ship_Object");
        ship->setXmlNode(element);
        ship->loadElement();
        return element;
    }

    CargoPod* pod(const std::string& name)
    {
        CargoPod* made = world->addCargoPod(name, name, Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, 30),
                                            hashString("orePod"), hashString("neutral"));
        int amount = 5;
        made->addCargo(made->getCargoType(), amount, 1);
        return made;
    }

    static int childCount(const XmlNode* element, const char* key)
    {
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
    XmlNode* left = load(hauler, R"(<podDock><carriedPodName v="second"/></podDock>)"
                                 R"(<podDock><carriedPodName v="first"/></podDock>)"
                                 R"(<podDock><carriedPodName v="third"/></podDock>)"
                                 R"(<cargoBay><food v="40"/></cargoBay><cargoBay><food v="90"/></cargoBay>)");

    const ShipDocks& docks = hauler->getDocks();
    EXPECT_EQ(docks.getPodDocks()[0]->getPod(), second);
    EXPECT_EQ(docks.getPodDocks()[1]->getPod(), first);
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
    const Case cases[] = {
        {"", 0, false},
        {R"(<cargoPodCount v="3"/><bTemporaryTransport v="1"/>)", 3, true},
        {R"(<cargoPodCount v="3"/><CargoPodCount v="5"/>)", 5, false},
        {R"(<CargoPodCount v="0"/><cargoPodCount v="7"/>)", 0, false},
        {R"(<bTemporaryTransport v="0"/>)", 0, false},
    };
    for (const Case& c : cases) {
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
    load(hornet, R"(<bCanUseGravityDrivePlayerToggle v="1"/><bCanUseGravityDriveNonPlayerToggle v="0"/>)");
    EXPECT_TRUE(hornet->canUseGravityDriveAsPlayer());
    EXPECT_FALSE(hornet->canUseGravityDriveAsNonPlayer());

    Ship* untouched = addShip("hornet", "untouched", "player");
    load(untouched, "");
    EXPECT_FALSE(untouched->canUseGravityDriveAsPlayer());
    EXPECT_TRUE(untouched->canUseGravityDriveAsNonPlayer());

    // A definition without a drive: the shipped ones all carry one.
    Ship_LibraryObject* definition = shipDefinition("hauler01");
    definition->bGravityDrive = false;
    Ship* hauler = addShip("hauler01", "hauler", "neutral");
    definition->bGravityDrive = true;
    ASSERT_EQ(hauler->getGravityDrive(), nullptr);
    load(hauler, R"(<bCanUseGravityDrivePlayerToggle v="1"/><bCanUseGravityDriveNonPlayerToggle v="0"/>)");
    EXPECT_FALSE(hauler->canUseGravityDriveAsPlayer());
    EXPECT_TRUE(hauler->canUseGravityDriveAsNonPlayer());
}

TEST_F(ShipSectorElementTest, AShipThatCountsAgainstTheUnitCapRaisesItsClassCount)
{
    constexpr int frigate = 8;
    const int before = world->getShipCountOfClass(frigate);
    load(addShip("bastion01", "counted", "player"), R"(<bCountsAgainstUnitCap v="1"/>)");
    EXPECT_EQ(world->getShipCountOfClass(frigate), before + 1);
    Ship* free = addShip("bastion01", "free", "player");
    load(free, R"(<bCountsAgainstUnitCap v="0"/>)");
    EXPECT_EQ(world->getShipCountOfClass(frigate), before + 1);
    EXPECT_FALSE(free->countsAgainstUnitCap());
}

TEST_F(ShipSectorElementTest, LeadShipMakesOrRetypesTheFormation)
{
    constexpr int line = 1;
    constexpr int wedge = 4;
    Ship* lead = addShip("hornet", "lead", "player");
    load(lead, "<leadShip/>");
    ASSERT_NE(lead->getFormation(), nullptr);
    EXPECT_EQ(lead->getFormation()->getType(), line);

    Formation* formation = lead->getFormation();
    load(lead, R"(<leadShip><formationType v="wedge"/></leadShip>)");
    EXPECT_EQ(lead->getFormation(), formation) << "a ship that leads already keeps its formation";
    EXPECT_EQ(formation->getType(), wedge);

    Ship* loner = addShip("hornet", "loner", "player");
    load(loner, R"(<formationType v="wedge"/>)");
    EXPECT_EQ(loner->getFormation(), nullptr);
}

TEST_F(ShipSectorElementTest, TargetPriorityListReplacesTheDefinitionsAndMapsUnknownClassesToOne)
{
    Ship* ship = addShip("hornet", "picky", "player");
    const std::vector<int> fromDefinition = ship->getTargetPriorityList();
    ASSERT_FALSE(fromDefinition.empty());
    load(ship, "<targetPriorityList><targetClass v='frigate'/><targetClass v='barge'/></targetPriorityList>");
    EXPECT_EQ(ship->getTargetPriorityList(), (std::vector<int>{8, 1}));

    Ship* plain = addShip("hornet", "plain", "player");
    load(plain, "");
    EXPECT_EQ(plain->getTargetPriorityList(), fromDefinition);
}

TEST_F(ShipSectorElementTest, TargetGivesAnOrderOnlyWhenItNamesAnObject)
{
    Ship* raider = addShip("hornet", "raider", "pirates", Ogre::Vector3(0, 0, -500));
    Ship* hunter = addShip("hornet", "hunter", "player");
    load(hunter, R"(<target v="nobody"/><bDirectCommand v="1"/>)");
    EXPECT_EQ(hunter->getTarget(), nullptr);

    load(hunter, R"(<target v="raider"/><bDirectCommand v="1"/>)");
    EXPECT_EQ(hunter->getTarget(), raider) << "with its AI off, the order on the object targets it";
}

TEST_F(ShipSectorElementTest, TheElementIsReadOnce)
{
    Ship* ship = addShip("hauler01", "hauler", "neutral");
    load(ship, R"(<cargoPodCount v="3"/>)");
    EXPECT_EQ(ship->getXmlNode(), nullptr);
    ship->loadElement(); // no element any more: nothing changes, nothing is touched
    EXPECT_EQ(ship->getCargoPodCount(), 3);
}

} // namespace
