// A ship's place in formations, asked through the ship: who leads and who follows, the member count and type,
// the posture and turret commands a leader hands down, a member leaving, and a formation broken up.

#include "ships/ShipFormations.h"
#include "ai/Formation.h"
#include "ai/FormationList.h"
#include "ai/ShipAIManager.h"
#include "data/AIPosture.h"
#include "data/FormationType.h"
#include "ships/ShipWeapons.h"
#include "support/CombatWorld.h"
#include "weapons/Turret.h"

namespace {

// Builds one small scene and asks each ship about it through formations(): a leader with a line
// formation, its single member, and a loner outside it. Commands given to the leader should reach
// the member, while the same calls on the member or the loner should leave that formation alone. A
// ship can lead one formation and be a member of another at once, and several tests use this to
// build nested or circular links. Tests that drop the leader's link take the Formation pointer
// first, because the leader no longer gives access to it afterwards.
class ShipFormationsTest : public CombatWorld
{
protected:
    // The three ships come from the member initialisers below, so they exist before this body
    // runs. The formation is created before the member is added, since adding to a ship that leads
    // none would make a formation of the ship's default type instead of a line.
    ShipFormationsTest()
    {
        leader->formations().createFormation(lineFormation);
        leader->formations().addToFormation(member);
    }

    // A type whose members lead no sub-formations of their own.
    static constexpr FormationType lineFormation = FormationType::Line;

    // The three ships stand apart, so a slot position can be told from a ship's own position.
    Ship* leader = addShip("bastion01", "Leader", "player");
    Ship* member = addShip("hornet", "Member", "player", Ogre::Vector3(0, 0, 100));
    Ship* loner = addShip("hornet", "Loner", "player", Ogre::Vector3(0, 100, 0));
};

// Checks the questions from both sides, because some are symmetric and some are not.
// isInSameFormation looks at the formation the asked ship leads, so the leader says yes about the
// member and the member says no about the leader. sharesFormationLeader gives the same answer
// either way round.
TEST_F(ShipFormationsTest, LeaderAndMemberAnswerForEachOther)
{
    ASSERT_TRUE(leader->formations().hasFormation());
    EXPECT_EQ(leader->formations().getFormationType(), lineFormation);
    // The answers are all taken while the table is built, and the label names the failing row, as
    // a bare true or false would not.
    const struct
    {
        const char* label;
        bool answer;
        bool expected;
    } cases[] = {
        {"the member is a member", member->formations().isFormationMember(), true},
        {"the leader is no member", leader->formations().isFormationMember(), false},
        {"the member's leader", member->formations().getFormationLeader() == leader, true},
        {"the leader has no leader", leader->formations().getFormationLeader() == nullptr, true},
        {"the leader's formation holds the member", leader->formations().formationContains(member), true},
        {"a member's own formation is none", member->formations().formationContains(leader), false},
        {"in the same formation, seen from the leader", leader->formations().isInSameFormation(member), true},
        {"not from the member, which leads none", member->formations().isInSameFormation(leader), false},
        {"a loner is in none", leader->formations().isInSameFormation(loner), false},
        {"one leads the other, either way round", leader->formations().sharesFormationLeader(member), true},
        {"and the other way", member->formations().sharesFormationLeader(leader), true},
        {"a loner shares no leader", loner->formations().sharesFormationLeader(leader), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.answer, c.expected) << c.label;
    // The count leaves out the leader itself, so a formation of two ships reports 1.
    EXPECT_EQ(leader->formations().getFormationMemberCount(), 1);
    EXPECT_EQ(member->formations().getFormationMemberCount(), 0);
    EXPECT_EQ(member->formations().getFormationType(), FormationType::File) << "a ship that leads none";
    // A ship without a slot answers with its own position, so the call needs no formation to be
    // valid.
    EXPECT_TRUE(loner->formations().getFormationSlotWorldPosition().positionEquals(loner->getPosition()));
    EXPECT_FALSE(member->formations().getFormationSlotWorldPosition().positionEquals(member->getPosition()))
        << "a member's slot lies beside its leader";
}

// The ship passed in becomes the member and the ship asked becomes the leader. The fixture's
// leader already leads a formation, which does not keep it from joining this one as a member.
TEST_F(ShipFormationsTest, AddingToAShipWithoutAFormationMakesOneOfItsDefaultType)
{
    loner->formations().addToFormation(leader);
    ASSERT_TRUE(loner->formations().hasFormation());
    EXPECT_EQ(loner->formations().getFormationType(), loner->formations().getDefaultFormationType());
    EXPECT_EQ(leader->formations().getFormationLeader(), loner);
}

TEST_F(ShipFormationsTest, ACustomTypeAndSlotGoToTheFormation)
{
    EXPECT_FALSE(member->formations().isInCustomFormation());
    loner->formations().setFormationType(FormationType::Custom); // leads none: nothing happens
    leader->formations().setFormationType(FormationType::Custom);
    EXPECT_EQ(leader->formations().getFormationType(), FormationType::Custom);
    EXPECT_TRUE(member->formations().isInCustomFormation());
    // Read after the change to the custom type, so the distance measured below comes from the new
    // slot position alone and not from the change of type.
    const Ogre::Vector3 before = member->formations().getFormationSlotWorldPosition();
    member->formations().setFormationSlotPosition(Ogre::Vector3(0, 0, 500));
    EXPECT_GT(member->formations().getFormationSlotWorldPosition().distance(before), 100);
}

TEST_F(ShipFormationsTest, TheFormationNameIsTheLabelOfItsType)
{
    leader->formations().setFormationType(FormationType::Wedge);
    const struct
    {
        const char* label;
        Ship* ship;
        const char* name;
    } cases[] = {
        {"the leader, of the formation it leads", leader, "Wedge"},
        {"a member, of the formation it is in", member, "Wedge"},
        {"a ship in no formation", loner, "N/A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.ship->formations().getFormationName(), c.name) << c.label;
}

// The setters act on the formation the calling ship leads. The second round uses other values than
// the first, so a call that leaked through to the leader's formation would show in the last three
// checks.
TEST_F(ShipFormationsTest, TheCommandViewsPointFlagAndOptionReachOnlyAFormationTheShipLeads)
{
    const Ogre::Vector3 aim(10, 20, -800);
    leader->formations().setFormationOffset(aim);
    leader->formations().setFormationFlag(true);
    leader->formations().setFormationOption(true);
    const Formation* formation = leader->formations().getFormation();
    EXPECT_EQ(formation->getOffset(), aim);
    EXPECT_TRUE(formation->getFlag());
    EXPECT_TRUE(formation->getOption());

    member->formations().setFormationOffset(
        Ogre::Vector3(1, 2, 3)); // a member leads none: nothing reaches its leader's
    member->formations().setFormationFlag(false);
    member->formations().setFormationOption(false);
    loner->formations().setFormationOffset(Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(formation->getOffset(), aim);
    EXPECT_TRUE(formation->getFlag());
    EXPECT_TRUE(formation->getOption());
}

// The point is given in world space but kept relative to the leader, so the slot later moves with
// the leader's heading. In a line, or without a formation, the call changes nothing.
TEST_F(ShipFormationsTest, ACustomPositionPlacesTheSlotOnlyInACustomFormation)
{
    const Ogre::Vector3 point(300, 40, 250);
    const Ogre::Vector3 lineSlot = member->formations().getFormationSlotPosition();
    member->formations().setCustomFormationPosition(point);
    EXPECT_TRUE(member->formations().getFormationSlotPosition().positionEquals(lineSlot))
        << "a line keeps its own slots";

    leader->formations().setFormationType(FormationType::Custom);
    // Turned before the position is set, so that storing the point without undoing the leader's
    // rotation would be noticed.
    leader->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    member->formations().setCustomFormationPosition(point);
    EXPECT_TRUE(member->formations().getFormationSlotPosition().positionEquals(point, 1e-3f))
        << "the slot lies at the point, whichever way the leader faces";
    leader->setOrientation(Ogre::Quaternion::IDENTITY);
    // A turn of 90 degrees about Y takes (x, y, z) to (z, y, -x). Undoing it on (300, 40, 250)
    // gives the stored offset (-250, 40, 300), which appears unrotated once the leader faces its
    // first way again.
    EXPECT_TRUE(member->formations().getFormationSlotPosition().positionEquals(Ogre::Vector3(-250, 40, 300), 1e-3f))
        << "and turns with the leader";

    loner->formations().setCustomFormationPosition(point);
    EXPECT_TRUE(loner->formations().getFormationSlotPosition().positionEquals(loner->getPosition()));
}

// Clearing the link only makes the ship forget its formation. The formation object lives on with
// its member, which is why the pointer taken beforehand can still be used.
TEST_F(ShipFormationsTest, ClearingTheLinkLeavesTheFormationToTheList)
{
    Formation* led = leader->formations().getFormation();
    leader->formations().clearFormationLink();
    EXPECT_FALSE(leader->formations().hasFormation());
    EXPECT_EQ(leader->formations().getFormationName(), "N/A");
    EXPECT_TRUE(led->contains(member));
}

TEST_F(ShipFormationsTest, ALeadersPostureReachesItsMembers)
{
    // Picks a posture the member does not have yet, so that finding it afterwards proves it was
    // handed down. The loner is a hornet added in the same way as the member, and serves as the
    // one that must not change.
    const AIPosture posture =
        member->getAIPosture() == AIPosture::SearchAndDestroy ? AIPosture::Patrol : AIPosture::SearchAndDestroy;
    leader->setAIPosture(posture);
    EXPECT_EQ(leader->getAIPosture(), posture);
    EXPECT_EQ(member->getAIPosture(), posture);
    EXPECT_NE(loner->getAIPosture(), posture);
}

// Leading a formation takes precedence: a ship that is both leader and member stays where it is.
// The plain member does leave, and the leader's count drops from 1 to 0.
TEST_F(ShipFormationsTest, OnlyAMemberLeadingNoneLeavesIfMember)
{
    loner->formations().createFormation(lineFormation);
    loner->formations().addToFormation(leader); // the leader is now also a member of the loner's formation
    leader->formations().leaveFormationIfMember();
    EXPECT_TRUE(leader->formations().isFormationMember()) << "it leads a formation of its own";
    member->formations().leaveFormationIfMember();
    EXPECT_FALSE(member->formations().isFormationMember());
    EXPECT_EQ(leader->formations().getFormationMemberCount(), 0);
}

TEST_F(ShipFormationsTest, ADisbandedFormationIsGoneAfterTheListsUpdate)
{
    leader->formations().disbandFormation();
    // The results are asked for only after the list's update, so nothing is promised about the
    // state between the two calls. The fixture made just one formation, hence the empty list.
    world->getFormations()->update(0.1f);
    EXPECT_FALSE(member->formations().isFormationMember());
    EXPECT_TRUE(world->getFormations()->getFormations().empty());
}

// Joining happens in two stages. The call itself drops the link to the led formation and leaves
// the AI active; the ship is asked whether it is in formation with the loner only after the AI
// manager has run a frame.
TEST_F(ShipFormationsTest, JoiningAnotherFormationDropsTheLinkToTheOneLed)
{
    Formation* led = leader->formations().getFormation();
    leader->formations().joinFormationOf(loner);
    EXPECT_FALSE(leader->formations().hasFormation());
    EXPECT_TRUE(led->contains(member)) << "the formation itself is left as it was";
    EXPECT_TRUE(leader->isAIActive());
    leader->getAIManager()->update(1.0f / 60);
    EXPECT_TRUE(leader->isInFormationWith(loner));
    EXPECT_FALSE(leader->isInFormationWith(member));
    leader->setAIActive(false);
    EXPECT_FALSE(leader->isInFormationWith(loner)) << "no answer while the AI is off";
}

TEST_F(ShipFormationsTest, TheLeadersTurretCommandsReachItsMembersAndGoRoundACycleOnce)
{
    Ship* escort = addShip("bastion01", "Escort", "player", Ogre::Vector3(0, -100, 0));
    leader->formations().addToFormation(escort);
    // Without turrets the loops below would pass without checking anything, so an empty list stops
    // the test here.
    ASSERT_FALSE(escort->weapons().getTurrets().empty());
    leader->weapons().setWeaponsHold(true);
    EXPECT_TRUE(member->weapons().isWeaponsHold());
    EXPECT_TRUE(escort->weapons().isWeaponsHold());
    EXPECT_FALSE(loner->weapons().isWeaponsHold());
    leader->weapons().setTurretsDefensive(true);
    leader->weapons().setTurretsDefenseFire(true);
    for (const Turret* turret : escort->weapons().getTurrets()) {
        EXPECT_EQ(turret->getRole(), Turret::DefenseRole);
        EXPECT_TRUE(turret->getDefenseFireRequest());
    }
    // The escort now leads a formation that holds the leader: every command still ends.
    escort->formations().addToFormation(leader);
    // The links now run from leader to escort and back to the leader. A command passed on without
    // a stop would never return, so for the aim, which has no check of its own, returning is the
    // whole test. The two commands after it must also still arrive at the escort, turning true
    // back to false.
    leader->weapons().aimTurretsAt(Ogre::Vector3(10, 20, 30));
    leader->weapons().setTurretsDefenseFire(false);
    leader->weapons().setWeaponsHold(false);
    EXPECT_FALSE(escort->weapons().isWeaponsHold());
    for (const Turret* turret : escort->weapons().getTurrets())
        EXPECT_FALSE(turret->getDefenseFireRequest());
}

} // namespace
