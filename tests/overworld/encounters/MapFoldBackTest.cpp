// Folding space back onto the map: a ship with its fleet, a base with the ships docked at it, a second fold,
// the far ships of a place, the map's losses while space runs (a fleet member, a listed ship, the player's
// ship, the pods a lost ship held, nothing in the simulator), and the return from space as a whole, also
// through the world's reports.
#include "overworld/MapShipFixture.h"

#include "data/CargoPod_LibraryObject.h"
#include "data/ObjectType.h"
#include "framework/Hash.h"
#include "objects/PhysicalObject.h"
#include "overworld/encounters/EncounterBuilder.h"
#include "overworld/encounters/MapFoldBack.h"
#include "overworld/objects/CargoPodOverworldObject.h"

#include <memory>
#include <vector>

namespace {

// An in-space object outside any world, standing where the test puts it.
class LinkedBody : public PhysicalObject
{
public:
    // The body belongs to no world, so the constructor makes its scene node itself, at the
    // position that the distance tests rely on.
    LinkedBody(Ship_LibraryObject* definition, Ogre::SceneManager* scene, const Ogre::Vector3& position)
        : PhysicalObject(nullptr, "body", "body", ObjectType::Ship, definition, position, Ogre::Quaternion::IDENTITY)
    {
        node = scene->getRootSceneNode()->createChildSceneNode(position);
    }
};

// Links map objects to in-space bodies by hand, folds them back through MapFoldBack, and looks at
// what remains on the map. A link has two sides, the pointer in the map object and the entry in
// the encounter list, and a fold has to remove both. The fixture owns the bodies, so they stay
// alive after a fold and a test can still change them to show that they are no longer read.
class MapFoldBackTest : public MapShipFixture
{
protected:
    // Adds the player to each test's map. It stands in the ship list too, so counts of that list
    // include it.
    MapFoldBackTest() { player = addPlayer(Ogre::Vector3::ZERO); }

    // Links the map object to a new in-space object with that health, as the encounter build does.
    LinkedBody* link(PhysicalOverworldObject& object, float health, const Ogre::Vector3& at = Ogre::Vector3::ZERO)
    {
        // Ownership stays in this vector; the map object and the encounter list get the raw
        // pointer.
        bodies.push_back(std::make_unique<LinkedBody>(fighter, ogre.sceneManager(), at));
        LinkedBody* body = bodies.back().get();
        body->setHealth(health);
        object.setPhysicalObject(body);
        // The second side of the link: lookups by body and the folding of a whole encounter go
        // through this list, not just through the object's own pointer.
        encounter().add(object, body, true);
        return body;
    }

    // A ship that joins the leader's fleet (the leader owns it from now on).
    ShipOverworldObject* addMember(ShipOverworldObject& leader, const std::string& name)
    {
        // The new ship is expected at the back of the map's list, which is why the next line can
        // take it out with pop_back. Nothing may be added in between. Left in both places, the
        // ship would belong to the map and to the leader.
        ShipOverworldObject* member = addShip(name, leader.getPosition(), "pirates");
        map->lists().ships.pop_back();
        leader.addToFleet(member);
        return member;
    }

    // Members are spread over groups, so the size of the fleet is the sum over the groups. The
    // leader is not counted.
    std::size_t fleetSize(const ShipOverworldObject& ship) const
    {
        std::size_t count = 0;
        for (const auto& group : ship.getFleetGroups())
            count += group.members.size();
        return count;
    }

    EncounterList& encounter() { return map->encounter().list(); }
    MapFoldBack& foldBack() { return map->foldBack(); }

    PlayerOverworldObject* player = nullptr;
    std::vector<std::unique_ptr<LinkedBody>> bodies;
};

TEST_F(MapFoldBackTest, AShipFoldsBackWithItsFleetSoNoMemberStaysLinkedInSpace)
{
    ShipOverworldObject* leader = addShip("raider", Ogre::Vector3(10, 0, 0), "pirates");
    ShipOverworldObject* first = addMember(*leader, "raider 2");
    ShipOverworldObject* second = addMember(*leader, "raider 3");
    link(*leader, 80.0f);
    link(*first, 30.0f);
    // A health below zero shows that a fold copies the value as it is and does not treat the
    // member as lost: the fleet still has two members at the end.
    link(*second, -5.0f);

    // Only the leader is passed in; the two members have to follow through its fleet.
    foldBack().detachFromSpace(*leader);

    for (ShipOverworldObject* ship : {leader, first, second}) {
        SCOPED_TRACE(ship->getName());
        EXPECT_EQ(ship->getLinkedPhysicalObject(), nullptr);
        EXPECT_FALSE(encounter().contains(ship));
    }
    EXPECT_FLOAT_EQ(leader->getHealth(), 80.0f);
    EXPECT_FLOAT_EQ(first->getHealth(), 30.0f);
    EXPECT_FLOAT_EQ(second->getHealth(), -5.0f); // copied unchanged, below zero included
    EXPECT_EQ(fleetSize(*leader), 2u);
}

TEST_F(MapFoldBackTest, ABaseFoldsBackWithTheShipsDockedAtItAndLetsGoOfTheEncounter)
{
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "outpost", Ogre::Vector3(40, 0, 0), 20.0f);
    ShipOverworldObject* docked = addShip("trader", base->getPosition());
    docked->setDocked(base);
    ShipOverworldObject* passing = addShip("passer", Ogre::Vector3(45, 0, 0));
    link(*base, 500.0f);
    link(*docked, 60.0f);
    link(*passing, 70.0f);
    player->setEncounterLink(base);
    // This ship is tied to the base's encounter but not docked, which separates two effects of the
    // fold: its encounter link is cleared, yet its in-space body stays.
    passing->setEncounterLink(base);

    foldBack().detachFromSpace(*base);

    EXPECT_EQ(base->getLinkedPhysicalObject(), nullptr);
    EXPECT_FLOAT_EQ(base->getHealth(), 500.0f);
    EXPECT_EQ(docked->getLinkedPhysicalObject(), nullptr);
    EXPECT_FLOAT_EQ(docked->getHealth(), 60.0f);
    EXPECT_EQ(player->getEncounterLink(), nullptr);
    EXPECT_EQ(passing->getEncounterLink(), nullptr);
    // An undocked ship near the base stays in space (the player has no in-space ship to be far from).
    EXPECT_NE(passing->getLinkedPhysicalObject(), nullptr);
}

TEST_F(MapFoldBackTest, ASecondFoldOfTheSameObjectChangesNothing)
{
    ShipOverworldObject* ship = addShip("raider", Ogre::Vector3(10, 0, 0), "pirates");
    LinkedBody* body = link(*ship, 40.0f);
    foldBack().detachFromSpace(*ship);
    // The body still exists and now differs from the ship. If the second fold read it again, the
    // ship's health would become 5 instead of staying at 42.
    body->setHealth(5.0f);
    ship->setHealth(42.0f);
    foldBack().detachFromSpace(*ship);
    EXPECT_FLOAT_EQ(ship->getHealth(), 42.0f);
}

TEST_F(MapFoldBackTest, OnlyTheShipsAtThePlaceThatFlewOutOfReachFoldBackWithIt)
{
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "outpost", Ogre::Vector3(0, 0, 0), 30.0f);
    // The player's body at the origin is the point from which the distances in space are measured.
    link(*player, 100.0f, Ogre::Vector3::ZERO);
    ShipOverworldObject* far = addShip("far", Ogre::Vector3(5, 0, 0));
    ShipOverworldObject* near = addShip("near", Ogre::Vector3(6, 0, 0));
    // In space this ship is farther off than the others, at 90000, but on the map it is 100 units
    // from a base of radius 30. It does not belong to the place, so it must stay linked.
    ShipOverworldObject* elsewhere = addShip("elsewhere", Ogre::Vector3(100, 0, 0));
    link(*far, 10.0f, Ogre::Vector3(40000, 0, 0)); // exactly the leave distance
    // One unit short of the limit. Together with the ship above it shows that the leave distance
    // itself already counts as out of reach.
    link(*near, 10.0f, Ogre::Vector3(39999, 0, 0));
    link(*elsewhere, 10.0f, Ogre::Vector3(0, 0, 90000));

    foldBack().detachFarShipsOfPlace(*base);

    EXPECT_EQ(far->getLinkedPhysicalObject(), nullptr);
    EXPECT_NE(near->getLinkedPhysicalObject(), nullptr);
    EXPECT_NE(elsewhere->getLinkedPhysicalObject(), nullptr);
    EXPECT_NE(player->getLinkedPhysicalObject(), nullptr);
}

TEST_F(MapFoldBackTest, AFleetMemberDestroyedInSpaceLeavesItsFleetAndTheMap)
{
    ShipOverworldObject* leader = addShip("raider", Ogre::Vector3(10, 0, 0), "pirates");
    ShipOverworldObject* lost = addMember(*leader, "raider 2");
    // A second member lets the test tell the removal of one ship from the loss of the whole fleet:
    // the size must fall from 2 to 1.
    addMember(*leader, "raider 3");
    link(*leader, 80.0f);
    LinkedBody* body = link(*lost, 0.0f);

    EXPECT_TRUE(foldBack().onSpaceObjectLeftWorld(body));

    EXPECT_EQ(fleetSize(*leader), 1u);
    // The encounter list must drop the body as well, or a later lookup would lead to a ship that
    // has left the map.
    EXPECT_EQ(encounter().findByPhysical(body), nullptr);
    EXPECT_EQ(map->registry().findShipByName("raider"), leader);
}

TEST_F(MapFoldBackTest, AListedShipDestroyedInSpaceLeavesTheMapAndThePlayersShipIsForgotten)
{
    ShipOverworldObject* ship = addShip("raider", Ogre::Vector3(10, 0, 0), "pirates");
    LinkedBody* shipBody = link(*ship, 0.0f);
    LinkedBody* playerBody = link(*player, 0.0f);

    EXPECT_TRUE(foldBack().onSpaceObjectLeftWorld(shipBody));
    EXPECT_EQ(map->registry().findShipByName("raider"), nullptr);
    // The one ship left is the player's, which the fixture added.
    EXPECT_EQ(map->lists().ships.size(), 1u);

    // Losing the player's ship has to clear two places: its entry in the ship list and the
    // separate playerShip pointer.
    EXPECT_TRUE(foldBack().onSpaceObjectLeftWorld(playerBody));
    EXPECT_EQ(map->lists().playerShip, nullptr);
    EXPECT_TRUE(map->lists().ships.empty());
}

// The hold keeps two pods; only food has a pod definition, so the energy pod is lost with the ship.
TEST_F(MapFoldBackTest, AShipLostInSpaceLeavesTheFoodPodOfItsHoldLooseOnTheMap)
{
    library.cargoPods.push_back(makeRecord<CargoPod_LibraryObject>(""));
    CargoPod_LibraryObject& foodPod = *library.cargoPods.back();
    foodPod.objectID = "foodPod";
    // The hash is filled in by hand next to the name, since this record is built in code. The two
    // must agree for a lookup by hash to find it.
    foodPod.objectIDHash = hashString("foodPod");
    // The definition holds 50 units while the pod in the hold has 40, so the amount checked below
    // shows which of the two is used.
    foodPod.cargoBay = {static_cast<int>(Commodity::Food), 50};
    ShipOverworldObject* ship = addShip("hauler", Ogre::Vector3(10, 0, 30), "pirates");
    // The values are the commodity, the amount, the credit cost and the price multiplier, and all
    // four must reach the loose pod unchanged.
    ship->hold().addPod({Commodity::Food, 40, 120, 1.25f});
    ship->hold().addPod({Commodity::Energy, 30, 0, 1.0f});
    LinkedBody* body = link(*ship, 0.0f);

    EXPECT_TRUE(foldBack().onSpaceObjectLeftWorld(body));

    ASSERT_EQ(map->lists().cargoPods.size(), 1u);
    const CargoPodOverworldObject* pod = map->lists().cargoPods.front();
    EXPECT_EQ(pod->getCargoType(), static_cast<int>(Commodity::Food));
    EXPECT_EQ(pod->getCargoAmount(), 40);
    EXPECT_EQ(pod->getCargoCreditCost(), 120);
    EXPECT_FLOAT_EQ(pod->getPriceMultiplier(), 1.25f);
    EXPECT_EQ(pod->getPosition(), Ogre::Vector3(10, 0, 30)) << "where the ship was";
    EXPECT_EQ(map->registry().findShipByName("hauler"), nullptr);
}

TEST_F(MapFoldBackTest, NothingIsLostInTheSimulatorOrForAnObjectTheMapDoesNotKnow)
{
    ShipOverworldObject* ship = addShip("raider", Ogre::Vector3(10, 0, 0), "pirates");
    LinkedBody* body = link(*ship, 0.0f);
    // Never linked to a map object, so the encounter list has no entry for it.
    LinkedBody stranger(fighter, ogre.sceneManager(), Ogre::Vector3::ZERO);
    EXPECT_FALSE(foldBack().onSpaceObjectLeftWorld(&stranger));
    EXPECT_FALSE(foldBack().onSpaceObjectLeftWorld(nullptr));
    // The body is linked and would count as a loss otherwise, so the refusal comes from the
    // simulator flag. It is set last to keep it out of the two checks above.
    map->frame().setSimulator(true);
    EXPECT_FALSE(foldBack().onSpaceObjectLeftWorld(body));
    EXPECT_EQ(map->registry().findShipByName("raider"), ship);
}

TEST_F(MapFoldBackTest, TheWorldsRemovalReportKeepsTheLastHealthOfALossAndTheBountyReportPays)
{
    ShipOverworldObject* leader = addShip("raider", Ogre::Vector3(10, 0, 0), "pirates");
    ShipOverworldObject* lost = addMember(*leader, "raider 2");
    addMember(*leader, "raider 3");
    LinkedBody* body = link(*lost, -20.0f);
    body->setFactionPointer(faction("pirates"));
    // The linked body uses the fighter definition, so this is the bounty for it: 100 credits at
    // the start plus 250 makes 350.
    fighter->creditsOnKill = 250;
    player->account().addCredits(100, false);

    // The bounty is reported while the body is still linked; the update report that follows takes
    // the ship out of its fleet.
    map->worldLink().payBounty(body);
    map->worldLink().onSpaceObjectUpdate(body);

    EXPECT_EQ(fleetSize(*leader), 1u);
    EXPECT_EQ(player->account().getCredits(), 350);
}

TEST_F(MapFoldBackTest, ReturningFromSpaceKeepsHealthEverywhereAndForgetsEveryLink)
{
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "outpost", Ogre::Vector3(40, 0, 0), 20.0f);
    ShipOverworldObject* leader = addShip("raider", Ogre::Vector3(10, 0, 0), "pirates");
    ShipOverworldObject* member = addMember(*leader, "raider 2");
    link(*base, 300.0f);
    link(*leader, 70.0f);
    link(*member, 15.0f);
    link(*player, 90.0f);
    leader->setEncounterLink(base);
    player->account().addCredits(100, false);
    // Less than a whole credit, so nothing is taken from the account yet and the fraction stays
    // pending.
    player->account().addDamageCharge(0.6f);

    // One call has to reach a base, a listed ship, a fleet member that is not in the map's ship
    // list, and the player.
    foldBack().returnFromSpace();

    EXPECT_FLOAT_EQ(base->getHealth(), 300.0f);
    EXPECT_FLOAT_EQ(leader->getHealth(), 70.0f);
    EXPECT_FLOAT_EQ(member->getHealth(), 15.0f);
    EXPECT_FLOAT_EQ(player->getHealth(), 90.0f);
    for (PhysicalOverworldObject* object : std::vector<PhysicalOverworldObject*>{base, leader, member, player})
        EXPECT_EQ(object->getLinkedPhysicalObject(), nullptr) << object->getName();
    EXPECT_EQ(leader->getEncounterLink(), nullptr);
    EXPECT_TRUE(encounter().members().empty());
    // The fraction left over from space was dropped: 0.6 more does not reach a whole credit.
    player->account().addDamageCharge(0.6f);
    EXPECT_EQ(player->account().getCredits(), 100);
}

TEST_F(MapFoldBackTest, ShipsStillWaitingToLaunchFromABaseTakeToTheMapOnTheWayBack)
{
    auto* base = addLandmark(map->lists().bases, MapObjectKind::Base, "market", Ogre::Vector3(40, 0, 0), 20.0f);
    ShipOverworldObject* hired = addShip("hired", base->getPosition());
    hired->setHiredByPlayer(true);
    // The order is given before the ship is queued, so the test can show that neither the wait at
    // the base nor the launch replaces it.
    hired->orderEscort(*player);
    // Queueing also docks the ship, as the assertion below confirms. No body is linked here: the
    // ship never appeared in space, so the return must find it through the base's queue.
    base->queueForLaunch(*hired);
    ASSERT_TRUE(hired->isDocked());

    foldBack().returnFromSpace();

    EXPECT_TRUE(base->getLaunchQueue().empty());
    EXPECT_FALSE(hired->isDocked());
    EXPECT_EQ(hired->getCommandKind(), OverworldCommandType::EscortShip) << "it keeps its order";
}

} // namespace
