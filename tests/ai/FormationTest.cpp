// Formations: the slots of each layout, the rank closing up, the lead handed on, the list's disbanding and
// hand-overs, and members flying to their slots behind a moving lead.

#include "ai/Formation.h"
#include "AITestSupport.h"
#include "ai/FormationList.h"
#include "ai/FormationMember.h"
#include "ai/FormationNode.h"
#include "ai/GravityDriveNode.h"
#include "data/FormationType.h"
#include "ships/GravityDrive.h"
#include "ships/ShipFormations.h"
#include "ships/ShipWeapons.h"

namespace {

// The tactical screen's formation list as the game state hears of it: "add", "remove" or "update" and the lead.
class TacticalListRecorder : public combat::QuietGameState
{
public:
    void formationListAdd(Ship* lead) override { calls.push_back("add " + lead->getName()); }
    void formationListRemove(Ship* lead) override { calls.push_back("remove " + lead->getName()); }
    void formationListUpdate(Ship* lead) override { calls.push_back("update " + lead->getName()); }

    std::vector<std::string> calls;
};

class FormationTest : public AIWorld
{
protected:
    Formation* formationOf(Ship* lead, FormationType type, int members)
    {
        lead->formations().createFormation(type);
        for (int i = 0; i < members; ++i) {
            Ship* member = aiShip("hornet", "Member " + std::to_string(i), "pirates",
                                  Ogre::Vector3(0, 0, 200.0f + 40.0f * static_cast<float>(i)));
            membersMade.push_back(member);
            lead->formations().getFormation()->addShip(member);
        }
        return lead->formations().getFormation();
    }
    std::vector<Ogre::Vector3> slots(const Formation& formation) const
    {
        std::vector<Ogre::Vector3> result;
        for (const auto& member : formation.getMembers())
            result.push_back(member->getSlot());
        return result;
    }
    // The member's formation order after its first frame behind a lead that stays put.
    FormationNode* formUp(Ship* member, Ship* lead)
    {
        member->orderFormUp(lead);
        world->update(frameTime);
        return dynamic_cast<FormationNode*>(member->getAIManager()->getActiveNode());
    }
    // A line formation with a hop object far ahead: one member settled in its slot, one (without a drive)
    // still flying to it.
    struct HopFormation
    {
        Ship* lead;
        Asteroid* stone;
        Ship* settled;
        Ship* straggler;
        FormationNode* near;
        FormationNode* far;
    };
    HopFormation hopFormation()
    {
        HopFormation made{};
        made.lead = aiShip("hornet", "Lead", "pirates");
        made.lead->formations().createFormation(FormationType::Line);
        made.stone = hop(Ogre::Vector3(0, 0, -60000));
        made.settled = aiShip("hornet", "Settled", "pirates", Ogre::Vector3(0, 0, 100));
        made.straggler = aiShip("hornet", "Straggler", "pirates", Ogre::Vector3(0, 0, 9000));
        made.straggler->getGravityDrive()->setEnabled(false);
        made.near = formUp(made.settled, made.lead);
        made.far = formUp(made.straggler, made.lead);
        return made;
    }
    std::vector<Ship*> membersMade;
};

TEST_F(FormationTest, SlotsFollowTheLayouts)
{
    const struct
    {
        FormationType type;
        std::vector<Ogre::Vector3> unitSlots; // in spacings
    } cases[] = {
        {FormationType::Line, {{1, 0, 0}, {-1, 0, 0}, {2, 0, 0}, {-2, 0, 0}, {3, 0, 0}}},
        {FormationType::X,
         {{1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {2, 2, 0}, {2, -2, 0}, {-2, -2, 0}, {-2, 2, 0}}},
        {FormationType::File, {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}}},
        {FormationType::Wedge, {{1, 0, 1}, {-1, 0, 1}, {2, 0, 2}}},
        {FormationType::RightLine, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
    };
    int index = 0;
    for (const auto& c : cases) {
        ++index;
        Ship* lead = aiShip("hornet", "Lead " + std::to_string(index), "pirates",
                            Ogre::Vector3(10000.0f * static_cast<float>(index), 0, 0));
        // Members join where they stand; keep them in joining order so that reassigning keeps the slots.
        lead->formations().createFormation(c.type);
        Formation* formation = lead->formations().getFormation();
        for (size_t i = 0; i < c.unitSlots.size(); ++i) {
            Ship* member =
                aiShip("hornet", "M" + std::to_string(index) + "." + std::to_string(i), "pirates", lead->getPosition());
            formation->addShip(member);
        }
        const float s = formation->getSpacing();
        EXPECT_FLOAT_EQ(s, 15 + 1.5f * lead->getMaxExtent());
        const std::vector<Ogre::Vector3> got = slots(*formation);
        ASSERT_EQ(got.size(), c.unitSlots.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i].positionEquals(c.unitSlots[i] * s, 0.001f))
                << static_cast<int>(c.type) << " member " << i + 1 << ": " << got[i];
    }
}

TEST_F(FormationTest, SnappingPlacesMembersInTheirSlotsButLeavesGravityDrivingOnesAlone)
{
    Ship* lead = aiShip("hornet", "Lead", "pirates");
    Formation* formation = formationOf(lead, FormationType::Line, 2);
    Ship* placed = membersMade[0];
    Ship* driving = membersMade[1];
    auto drive = std::make_unique<ScriptedDrive>(driving);
    drive->engaged = true;
    driving->getAIManager()->setMotion(std::move(drive));
    const Ogre::Vector3 before = driving->getPosition();
    ASSERT_FALSE(before.positionEquals(formation->getSlotPosition(driving), 1));

    formation->snapMembersToSlots();
    EXPECT_TRUE(placed->getPosition().positionEquals(formation->getSlotPosition(placed), 0.01f));
    EXPECT_EQ(driving->getPosition(), before);
}

TEST_F(FormationTest, ReformingSwitchesAMembersAIBackOnUnlessThePlayerFliesIt)
{
    Ship* lead = aiShip("hornet", "Lead", "pirates");
    Formation* formation = formationOf(lead, FormationType::Line, 2);
    Ship* resting = membersMade[0];
    Ship* flown = membersMade[1];
    for (Ship* member : membersMade)
        member->setAIActive(false);
    flown->setPlayerControlled(true);
    formation->reform();
    EXPECT_TRUE(resting->isAIActive());
    EXPECT_FALSE(flown->isAIActive());
}

TEST_F(FormationTest, AFileMemberSitsItsOwnDepthAndTheDepthAheadBehindItsSlot)
{
    Ship* lead = aiShip("hornet", "Lead", "pirates");
    Formation* formation = formationOf(lead, FormationType::File, 2);
    const float depth = lead->getSize().z; // every test ship has the same depth
    for (const auto& member : formation->getMembers())
        EXPECT_FLOAT_EQ(member->getSizeAdjust().z, 2 * depth) << "not cumulative";
}

TEST_F(FormationTest, RemovingAMemberClosesTheRank)
{
    Ship* lead = aiShip("hornet", "Lead", "pirates");
    Formation* formation = formationOf(lead, FormationType::File, 4);
    const std::vector<Ogre::Vector3> before = slots(*formation);
    Ship* second = formation->getMembers()[1]->getShip();
    Ship* third = formation->getMembers()[2]->getShip();
    Ship* fourth = formation->getMembers()[3]->getShip();
    world->removeObject(second, true, true);
    ASSERT_EQ(formation->getMembers().size(), 3u);
    EXPECT_EQ(formation->getMembers()[1]->getShip(), third);
    EXPECT_EQ(formation->getMembers()[1]->getSlot(), before[1]);
    EXPECT_EQ(formation->getMembers()[2]->getShip(), fourth);
    EXPECT_EQ(formation->getMembers()[2]->getSlot(), before[2]);
}

TEST_F(FormationTest, LosingTheLeadHandsTheFormationAndTheOrderToTheFirstMember)
{
    Ship* lead = aiShip("hornet", "Lead", "pirates");
    lead->setAIActive(true);
    const Ogre::Vector3 goal(0, 0, -5000);
    lead->orderGoToPosition(goal, true, false, false);
    Formation* formation = formationOf(lead, FormationType::Wedge, 3);
    for (Ship* member : membersMade)
        member->orderFormUp(lead);
    Ship* heir = formation->getMembers().front()->getShip();
    world->removeObject(lead, true, true);
    EXPECT_EQ(formation->getLeadShip(), heir);
    EXPECT_EQ(heir->formations().getFormation(), formation);
    EXPECT_EQ(formation->getMembers().size(), 2u);
    EXPECT_FALSE(formation->contains(heir));
    world->update(frameTime); // the copied order starts
    ASSERT_NE(heir->getAIManager()->getActiveNode(), nullptr);
    EXPECT_EQ(heir->getAIManager()->getActiveNodeType(), AINodeType::GoToPositions);
    for (const auto& member : formation->getMembers())
        EXPECT_EQ(
            static_cast<FormationNode*>(member->getShip()->getAIManager()->findNodeOfType(AINodeType::FormationFollow))
                ->getLead(),
            heir);
}

TEST_F(FormationTest, AnHeirTakingOverATravelOrderTakesTheOldLeadsDrivePermissionsToo)
{
    const struct
    {
        const char* name;
        bool travelToObject;
    } cases[] = {{"to a position", false}, {"to an object", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string label = c.name;
        Ship* lead = aiShip("hornet", "Lead " + label, "pirates");
        lead->setAIActive(true);
        const Ogre::Vector3 far(0, 0, -90000);
        if (c.travelToObject)
            lead->getAIManager()->orderTravelToObject(hop(far), false);
        else
            lead->getAIManager()->orderTravelToPosition(far, false);
        world->update(frameTime);
        lead->setCanUseGravityDrive(true);
        lead->setCanUseGravityDriveNonPlayer(false);
        lead->formations().createFormation(FormationType::Wedge);
        Ship* heir = aiShip("hornet", "Heir " + label, "pirates", Ogre::Vector3(0, 0, 200));
        Ship* wing = aiShip("hornet", "Wing " + label, "pirates", Ogre::Vector3(0, 0, 240));
        for (Ship* member : {heir, wing}) {
            lead->formations().getFormation()->addShip(member);
            member->orderFormUp(lead);
        }
        heir->setCanUseGravityDrive(false);
        heir->setCanUseGravityDriveNonPlayer(true);
        world->removeObject(lead, true, true);
        EXPECT_TRUE(heir->canUseGravityDriveAsPlayer());
        EXPECT_FALSE(heir->canUseGravityDriveAsNonPlayer());
    }
}

TEST_F(FormationTest, ALeadWithoutMembersDisbandsAtTheNextUpdate)
{
    Ship* lead = aiShip("hornet", "Lead", "pirates");
    lead->formations().createFormation(FormationType::Line);
    FormationList* list = world->getFormations();
    ASSERT_EQ(list->getFormations().size(), 1u);
    world->removeObject(lead, true, true);
    EXPECT_EQ(list->getFormations().size(), 1u) << "kept until the next update";
    EXPECT_TRUE(list->getFormations().front()->isMarkedForDisband());
    world->update(frameTime);
    EXPECT_TRUE(list->getFormations().empty());
}

TEST_F(FormationTest, AHandOverToARemovedLeaderIsDropped)
{
    Ship* top = aiShip("bastion01", "Top", "pirates");
    Ship* sub = aiShip("hornet", "Sub", "pirates", Ogre::Vector3(100, 0, 0));
    Ship* wing = aiShip("hornet", "Wing", "pirates", Ogre::Vector3(200, 0, 0));
    top->formations().createFormation(FormationType::Line);
    top->formations().getFormation()->addShip(sub);
    sub->formations().createFormation(FormationType::Line);
    sub->formations().getFormation()->addShip(wing);
    FormationList* list = world->getFormations();
    list->requestHandOver(sub->formations().getFormation());
    ASSERT_EQ(list->getHandOverCount(), 1u);
    world->removeObject(top, true, true);
    EXPECT_EQ(list->getHandOverCount(), 0u);
    world->update(frameTime);
    EXPECT_EQ(wing->getCurrentOrderType(), 39) << "nobody is ordered onto a removed leader";
}

TEST_F(FormationTest, MembersFlyToTheirSlotsBehindAMovingLead)
{
    Ship* lead = aiShip("bastion01", "Lead", "pirates");
    // Frigates parade by default, which nests ships of one class; a wedge keeps all three around the lead.
    lead->formations().createFormation(FormationType::Wedge);
    lead->orderGoToPosition(Ogre::Vector3(0, 0, -20000), true, false, false);
    std::vector<Ship*> members;
    for (int i = 0; i < 3; ++i) {
        members.push_back(aiShip("bastion01", "Wing " + std::to_string(i), "pirates",
                                 Ogre::Vector3(300.0f * static_cast<float>(i) - 300, 0, 1500)));
        members.back()->orderFormUp(lead);
    }
    ASSERT_NE(lead->formations().getFormation(), nullptr);
    EXPECT_EQ(lead->formations().getFormation()->getMembers().size(), 3u);
    frames(60 * 60);
    for (Ship* member : members) {
        auto* node = static_cast<FormationNode*>(member->getAIManager()->getActiveNode());
        ASSERT_NE(node, nullptr) << member->getName();
        EXPECT_EQ(node->getType(), AINodeType::FormationFollow);
        EXPECT_TRUE(node->isSettled()) << member->getName() << " is " << node->distanceToSlot() << " from its slot";
        EXPECT_TRUE(node->isIdle());
    }
    // A cancelled formation order takes the ship out of the formation; the rank closes up.
    members.front()->getAIManager()->clearOrders(false);
    EXPECT_FALSE(lead->formations().getFormation()->contains(members.front()));
    EXPECT_EQ(lead->formations().getFormation()->getMembers().size(), 2u);
}

TEST_F(FormationTest, SlotsLeadTheFormationByTheLeadsWorldVelocityWhicheverWayItFaces)
{
    // A lead turned to face +X and flying along +X: the slot is its own offset turned with the lead, moved on
    // by the velocity as it is (turning the velocity too would send the slot sideways).
    const Ogre::Quaternion facingEast(Ogre::Degree(-90), Ogre::Vector3::UNIT_Y);
    Ship* lead = aiShip("hornet", "Lead", "pirates", Ogre::Vector3::ZERO, facingEast);
    Formation* formation = formationOf(lead, FormationType::RightLine, 1);
    lead->setLinearVelocity(Ogre::Vector3(100, 0, 0));
    const FormationMember& member = *formation->getMembers().front();
    const Ogre::Vector3 expected = facingEast * member.getSlot() + Ogre::Vector3(100, 0, 0);
    EXPECT_TRUE(member.getSlotPosition().positionEquals(expected, 0.01f)) << member.getSlotPosition();
}

// Far from its slot a member flies there at cruise speed, and at 2.5 times cruise once more than 20 s of cruise
// flight away.
TEST_F(FormationTest, AMemberFarBehindCatchesUpAtTwoAndAHalfTimesCruise)
{
    const struct
    {
        float secondsAway;
        float cruiseShare;
    } cases[] = {{30, 2.5f}, {15, 1}};
    float x = 0;
    for (const auto& c : cases) {
        x += 100000;
        Ship* lead = aiShip("hornet", "Lead " + std::to_string(x), "pirates", Ogre::Vector3(x, 0, 0));
        lead->formations().createFormation(FormationType::Line);
        Ship* member = aiShip("hornet", "Member " + std::to_string(x), "pirates", Ogre::Vector3::ZERO);
        const float cruise = controls(member).getCruiseSpeed();
        member->setPosition(Ogre::Vector3(x, 0, c.secondsAway * cruise));
        FormationNode* node = formUp(member, lead);
        ASSERT_NE(node, nullptr);
        EXPECT_FALSE(node->isSettled());
        EXPECT_FLOAT_EQ(controls(member).getCommandedSpeed(), c.cruiseShare * cruise) << c.secondsAway << " s away";
    }
}

// A member far from a lead that stays put, 100 000 units ahead, weighs one catch-up hop to the hop object nearest
// the lead: taken only with an enabled drive, beyond 1.25 of the lead's arrival distance, and when hopping there
// and flying on at cruise speed beats flying straight.
TEST_F(FormationTest, AFarMemberHopsTowardItsLeadOnlyWhenTheDriveMakesItSooner)
{
    const struct
    {
        const char* label;
        float leadAhead;           // how far ahead of the member the lead sits
        Ogre::Vector3 hopFromLead; // +Z is toward the member
        bool driveEnabled;
        bool hops;
    } cases[] = {
        {"a hop near the lead", 100000, {0, 0, 8000}, true, true},
        {"drive switched off", 100000, {0, 0, 8000}, false, false},
        {"the only hop lies behind the member", 100000, {0, 0, 120000}, true, false},
        // A hop beside the lead would be sooner, but the lead is near enough to fly to.
        {"within 1.25 arrival distances of the lead", 6200, {2000, 0, 0}, true, false},
    };
    float x = 0;
    for (const auto& c : cases) {
        x += 1000000;
        Ship* lead = aiShip("hornet", std::string("Lead ") + c.label, "pirates", Ogre::Vector3(x, 0, -c.leadAhead));
        lead->formations().createFormation(FormationType::Line);
        Asteroid* stone = hop(Ogre::Vector3(x, 0, -c.leadAhead) + c.hopFromLead);
        Ship* member = aiShip("hornet", std::string("Member ") + c.label, "pirates", Ogre::Vector3(x, 0, 0));
        ScriptedDrive& controls = drive(member);
        member->getGravityDrive()->setEnabled(c.driveEnabled);
        FormationNode* node = formUp(member, lead);
        ASSERT_NE(node, nullptr) << c.label;
        ASSERT_GT(node->distanceToSlot(), node->getSlotTolerance()) << c.label;
        ASSERT_EQ(node->getHopNode() != nullptr, c.hops) << c.label;
        if (!c.hops)
            continue;
        EXPECT_EQ(node->getHopNode()->getTargetObject(), stone);
        // While the hop runs the slot is not steered for: the drive's spool-up speed is asked, not a catch-up.
        frames(3);
        EXPECT_EQ(controls.startedToward, stone);
        EXPECT_FLOAT_EQ(controls.getCommandedSpeed(), controls.getGravityDriveSpeed());
        // Within the hop's reach with the drive idle, the hop is over (on the frame after the one that measures
        // it) and the slot is flown for again.
        member->setPosition(stone->getPosition() + Ogre::Vector3(0, 0, 2000));
        frames(2);
        EXPECT_EQ(node->getHopNode(), nullptr);
        EXPECT_EQ(member->getAIManager()->getActiveNode(), node);
    }
}

TEST_F(FormationTest, AHopObjectRemovedMidHopEndsTheHopButNotTheFormationOrder)
{
    Ship* lead = aiShip("hornet", "Lead", "pirates", Ogre::Vector3(0, 0, -100000));
    lead->formations().createFormation(FormationType::Line);
    Asteroid* stone = hop(Ogre::Vector3(0, 0, -92000));
    Ship* member = aiShip("hornet", "Member", "pirates");
    drive(member);
    FormationNode* node = formUp(member, lead);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getHopNode(), nullptr);
    world->removeObject(stone, true, true);
    EXPECT_EQ(node->getHopNode(), nullptr);
    EXPECT_EQ(member->getAIManager()->getActiveNode(), node);
    EXPECT_TRUE(lead->formations().getFormation()->contains(member));
}

// Settled members hop with their formation; one still flying to its slot does not.
TEST_F(FormationTest, AFormationHopTakesOnlyItsSettledMembers)
{
    auto [lead, stone, settled, straggler, near, far] = hopFormation();
    ASSERT_TRUE(near && far);
    ASSERT_TRUE(near->isSettled());
    ASSERT_FALSE(far->isSettled());
    lead->formations().getFormation()->gravityDriveTo(stone);
    ASSERT_NE(near->getHopNode(), nullptr);
    EXPECT_EQ(near->getHopNode()->getTargetObject(), stone);
    EXPECT_EQ(far->getHopNode(), nullptr);
}

// A leader entering drive flight toward an object takes its settled members along; a flight without a
// destination passes nothing on.
TEST_F(FormationTest, ALeaderEnteringDriveFlightTakesItsSettledMembersAlong)
{
    auto [lead, stone, settled, straggler, near, far] = hopFormation();
    ASSERT_TRUE(near && far);
    ASSERT_TRUE(near->isSettled());
    lead->enterDriveFlight(nullptr, 900);
    EXPECT_EQ(near->getHopNode(), nullptr);
    lead->enterDriveFlight(stone, 900);
    ASSERT_NE(near->getHopNode(), nullptr);
    EXPECT_EQ(near->getHopNode()->getTargetObject(), stone);
    EXPECT_EQ(far->getHopNode(), nullptr);
}

// The ship's own call refuses while its AI is off, even though the settled order is still there.
TEST_F(FormationTest, AShipHopsWithItsFormationOnlyWhileItsAIRunsAndItIsSettled)
{
    auto [lead, stone, settled, straggler, near, far] = hopFormation();
    ASSERT_TRUE(near && far);
    ASSERT_TRUE(near->isSettled());

    EXPECT_FALSE(straggler->formations().formationGravityDriveTo(stone));
    EXPECT_EQ(far->getHopNode(), nullptr);

    settled->setAIActive(false);
    ASSERT_EQ(settled->getAIManager()->getActiveNode(), near);
    EXPECT_FALSE(settled->formations().formationGravityDriveTo(stone));
    EXPECT_EQ(near->getHopNode(), nullptr);

    settled->setAIActive(true);
    ASSERT_EQ(settled->getAIManager()->getActiveNode(), near);
    EXPECT_TRUE(settled->formations().formationGravityDriveTo(stone));
    ASSERT_NE(near->getHopNode(), nullptr);
    EXPECT_EQ(near->getHopNode()->getTargetObject(), stone);
}

TEST_F(FormationTest, TheTacticalListFollowsEachFormationsLeadButNotTheListsShutdown)
{
    TacticalListRecorder tactical;
    Ship* lead = aiShip("hornet", "Lead", "pirates");
    Ship* first = aiShip("hornet", "First", "pirates", Ogre::Vector3(0, 0, 200));
    Ship* second = aiShip("hornet", "Second", "pirates", Ogre::Vector3(0, 0, 400));
    Ship* other = aiShip("hornet", "Other", "pirates", Ogre::Vector3(5000, 0, 0));
    {
        FormationList list(&tactical);
        Formation* formation = list.createFormation(lead, FormationType::Custom);
        formation->addShip(first);
        formation->addShip(second);
        formation->setType(FormationType::Custom); // unchanged: no call
        formation->setType(FormationType::Wedge);
        list.onObjectRemoved(lead);   // the first member leads
        list.onObjectRemoved(first);  // then the second
        list.onObjectRemoved(second); // nobody is left to lead
        EXPECT_TRUE(formation->isMarkedForDisband());
        list.createFormation(other, FormationType::Line);
        EXPECT_EQ(tactical.calls,
                  (std::vector<std::string>{"add Lead", "update Lead", "remove Lead", "add First", "remove First",
                                            "add Second", "remove Second", "add Other"}));
        tactical.calls.clear();
    }
    EXPECT_TRUE(tactical.calls.empty()) << "no tactical calls while the list is destroyed";
    EXPECT_EQ(other->formations().getFormation(), nullptr);
}

// A ship holds one member record at a time and refers to it for as long as the record holds the ship: through
// joining, reassignment, leaving, a second formation and the formation's deletion.
TEST_F(FormationTest, AShipsMemberLinkFollowsItsRecord)
{
    auto linksHold = [](const Formation& formation) {
        for (const auto* records : {&formation.getMembers(), &formation.getSecondMembers()})
            for (const auto& record : *records)
                if (record->getShip()->formations().getFormationMember() != record.get())
                    return false;
        return true;
    };
    Ship* lead = aiShip("hornet", "Lead", "pirates");
    lead->formations().createFormation(FormationType::Line);
    Formation* formation = lead->formations().getFormation();
    const float s = formation->getSpacing();
    // The second to join stands in the first slot (+x) and the first in the second (-x): reassigning swaps them.
    Ship* left = aiShip("hornet", "Left", "pirates", Ogre::Vector3(-3 * s, 0, 0));
    Ship* right = aiShip("hornet", "Right", "pirates", Ogre::Vector3(3 * s, 0, 0));
    formation->addShip(left);
    formation->addShip(right);
    ASSERT_EQ(formation->getMembers()[0]->getShip(), right) << "reassigned to the nearest slots";
    EXPECT_TRUE(linksHold(*formation));
    EXPECT_EQ(right->formations().getFormationLeader(), lead);
    EXPECT_EQ(lead->formations().getFormationLeader(), nullptr) << "leading is not membership";

    // Joining another formation leaves the first, whose rank closes up.
    Ship* other = aiShip("hornet", "Other lead", "pirates", Ogre::Vector3(9000, 0, 0));
    other->formations().createFormation(FormationType::Line);
    other->formations().getFormation()->addShip(right);
    EXPECT_EQ(right->formations().getFormationLeader(), other);
    EXPECT_FALSE(formation->contains(right));
    ASSERT_EQ(formation->getMembers().size(), 1u);
    EXPECT_TRUE(linksHold(*formation));
    EXPECT_TRUE(linksHold(*other->formations().getFormation()));

    left->formations().leaveFormation();
    EXPECT_EQ(left->formations().getFormationMember(), nullptr);
    EXPECT_TRUE(formation->getMembers().empty());

    // A disbanded formation is deleted at the next update; its members hold no record afterwards.
    world->getFormations()->disbandFaction(other->getFaction());
    world->update(frameTime);
    EXPECT_EQ(right->formations().getFormationMember(), nullptr);
    EXPECT_EQ(right->formations().getFormationLeader(), nullptr);
}

} // namespace

TEST_F(FormationTest, TypeNames)
{
    const struct
    {
        int type;
        const char* name;
    } names[] = {{0, "File"}, {5, "V"}, {9, "Military Parade"}, {10, "Custom"}, {-1, "N/A"}};
    int index = 0;
    for (const auto& c : names) {
        ++index;
        Ship* lead = aiShip("hornet", "Named " + std::to_string(index), "pirates",
                            Ogre::Vector3(5000.0f * static_cast<float>(index), 0, 0));
        lead->formations().createFormation(formationTypeOf(c.type));
        EXPECT_EQ(lead->formations().getFormation()->getTypeName(), c.name) << c.type;
    }
}

// Hold fire given to a formation reaches every member, but not the lead.
TEST_F(FormationTest, HoldFireGivenToAFormationReachesEveryMemberButNotTheLead)
{
    const Ogre::Vector3 place(20000, 0, 0);
    Ship* lead = aiShip("monarch01", "Lead", "pirates", place);
    lead->formations().createFormation(FormationType::Line);
    Formation* formation = lead->formations().getFormation();
    for (int i = 0; i < 2; ++i)
        formation->addShip(aiShip("monarch01", "Member " + std::to_string(i), "pirates",
                                  place + Ogre::Vector3(0, 0, 3000.0f * static_cast<float>(i + 1))));
    formation->setTurretsFreeFire(true);
    ASSERT_EQ(formation->getMemberShips().size(), 2u);
    for (Ship* member : formation->getMemberShips())
        EXPECT_TRUE(member->weapons().isWeaponsHold()) << member->getName();
    EXPECT_FALSE(lead->weapons().isWeaponsHold());
}

// A lead told to hold fire passes it to its formation, and the members' own formations after them.
TEST_F(FormationTest, HoldingFireReachesNestedFormationsAndFreeingItDoesToo)
{
    Ship* top = aiShip("hornet", "Top", "pirates");
    Ship* middle = aiShip("hornet", "Middle", "pirates", Ogre::Vector3(0, 0, 200));
    Ship* bottom = aiShip("hornet", "Bottom", "pirates", Ogre::Vector3(0, 0, 400));
    top->formations().addToFormation(middle);
    middle->formations().addToFormation(bottom);
    top->weapons().setTurretsFreeFire(true);
    EXPECT_TRUE(middle->weapons().isWeaponsHold());
    EXPECT_TRUE(bottom->weapons().isWeaponsHold());
    top->weapons().setTurretsFreeFire(false);
    EXPECT_FALSE(middle->weapons().isWeaponsHold());
    EXPECT_FALSE(bottom->weapons().isWeaponsHold());
}

TEST_F(FormationTest, AMembersSlotCarriesItsSizeAdjustmentAndACustomSlotMovesOnlyInACustomFormation)
{
    Ship* lead = aiShip("hornet", "Lead", "pirates");
    FormationMember* member = formationOf(lead, FormationType::Line, 1)->getMembers().front().get();
    const float halfWidths = (lead->getSize().x + member->getShip()->getSize().x) / 2;
    member->setSlot(Ogre::Vector3(-50, 0, 0));
    EXPECT_EQ(member->getSlot(), Ogre::Vector3(-50, 0, 0));
    EXPECT_FLOAT_EQ(member->getSizeAdjust().x, -halfWidths) << "a slot on the left is pushed further left";
    member->getShip()->formations().setCustomFormationPosition(Ogre::Vector3(500, 0, 0));
    EXPECT_EQ(member->getSlot(), Ogre::Vector3(-50, 0, 0)) << "a line keeps its slots";

    // A custom formation whose lead at (1000, 0, 0) faces +X: a point 100 ahead of it and 20 up.
    Ship* customLead = aiShip("hornet", "Custom lead", "pirates", Ogre::Vector3(1000, 0, 0));
    customLead->setOrientation(Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_Y));
    Ship* follower = aiShip("hornet", "Follower", "pirates", Ogre::Vector3(1000, 0, 300));
    customLead->formations().createFormation(FormationType::Custom);
    customLead->formations().getFormation()->addShip(follower);
    follower->formations().setCustomFormationPosition(Ogre::Vector3(1100, 20, 0));
    EXPECT_TRUE(
        follower->formations().getFormationMember()->getSlot().positionEquals(Ogre::Vector3(0, 20, -100), 0.001f))
        << follower->formations().getFormationMember()->getSlot();
    EXPECT_EQ(follower->formations().getFormationMember()->getSizeAdjust(), Ogre::Vector3::ZERO);
    EXPECT_TRUE(
        follower->formations().getFormationSlotWorldPosition().positionEquals(Ogre::Vector3(1100, 20, 0), 0.001f));
}

TEST_F(FormationTest, AMemberLeavesRejoinsAndTakesTheLead)
{
    Ship* lead = aiShip("hornet", "Lead", "pirates");
    lead->setAIActive(true);
    lead->orderGoToPosition(Ogre::Vector3(0, 0, -5000), true, false, false);
    Formation* formation = formationOf(lead, FormationType::File, 3);
    for (Ship* member : membersMade)
        member->orderFormUp(lead);
    world->update(frameTime);
    const Ogre::Vector3 secondSlot = formation->getMembers()[1]->getSlot();

    // The first leaves: its order ends and the rank closes up.
    Ship* leaver = membersMade[0];
    formation->getMembers()[0]->leave();
    EXPECT_FALSE(formation->contains(leaver));
    EXPECT_EQ(leaver->formations().getFormationMember(), nullptr);
    world->update(frameTime);
    EXPECT_EQ(leaver->getAIManager()->findNodeOfType(AINodeType::FormationFollow), nullptr);
    ASSERT_EQ(formation->getMembers().size(), 2u);
    EXPECT_EQ(formation->getMembers()[1]->getSlot(), secondSlot);

    // A member kept waiting goes back to its slot at once.
    Ship* waiting = membersMade[1];
    waiting->orderWait(60, false, false);
    world->update(frameTime);
    ASSERT_EQ(waiting->getAIManager()->getActiveNodeType(), AINodeType::Wait);
    waiting->formations().getFormationMember()->rejoin();
    world->update(frameTime);
    EXPECT_EQ(waiting->getAIManager()->getActiveNodeType(), AINodeType::FormationFollow);

    // The last member takes the lead and the old lead's order; the old lead forms up on it.
    Ship* heir = membersMade[2];
    heir->formations().getFormationMember()->makeLead();
    EXPECT_EQ(formation->getLeadShip(), heir);
    EXPECT_EQ(heir->formations().getFormation(), formation);
    EXPECT_EQ(heir->formations().getFormationMember(), nullptr);
    EXPECT_EQ(lead->formations().getFormation(), nullptr);
    world->update(frameTime);
    EXPECT_EQ(heir->getAIManager()->getActiveNodeType(), AINodeType::GoToPositions);
    EXPECT_EQ(lead->getAIManager()->getActiveNodeType(), AINodeType::FormationFollow);
    EXPECT_TRUE(formation->contains(lead));
}
