// A ship's place in formations, asked through the ship: who leads and who follows, the member count and type,
// the posture and turret commands a leader hands down, a member leaving, and a formation broken up.

#include "ai/Formation.h"
#include "ai/FormationList.h"
#include "ai/ShipAIManager.h"
#include "data/AIPosture.h"
#include "data/FormationType.h"
#include "support/CombatWorld.h"
#include "weapons/Turret.h"

namespace {

class ShipFormationsTest : public CombatWorld
{
protected:
    ShipFormationsTest()
    {
        leader->createFormation(lineFormation);
        leader->addToFormation(member);
    }

    // A type whose members lead no sub-formations of their own.
    static constexpr FormationType lineFormation = FormationType::Line;

    Ship* leader = addShip("bastion01", "Leader", "player");
    Ship* member = addShip("hornet", "Member", "player", Ogre::Vector3(0, 0, 100));
    Ship* loner = addShip("hornet", "Loner", "player", Ogre::Vector3(0, 100, 0));
};

TEST_F(ShipFormationsTest, LeaderAndMemberAnswerForEachOther)
{
    ASSERT_TRUE(leader->hasFormation());
    EXPECT_EQ(leader->getFormationType(), lineFormation);
    const struct
    {
        const char* label;
        bool answer;
        bool expected;
    } cases[] = {
        {"the member is a member", member->isFormationMember(), true},
        {"the leader is no member", leader->isFormationMember(), false},
        {"the member's leader", member->getFormationLeader() == leader, true},
        {"the leader has no leader", leader->getFormationLeader() == nullptr, true},
        {"the leader's formation holds the member", leader->formationContains(member), true},
        {"a member's own formation is none", member->formationContains(leader), false},
        {"in the same formation, seen from the leader", leader->isInSameFormation(member), true},
        {"not from the member, which leads none", member->isInSameFormation(leader), false},
        {"a loner is in none", leader->isInSameFormation(loner), false},
        {"one leads the other, either way round", leader->sharesFormationLeader(member), true},
        {"and the other way", member->sharesFormationLeader(leader), true},
        {"a loner shares no leader", loner->sharesFormationLeader(leader), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.answer, c.expected) << c.label;
    EXPECT_EQ(leader->getFormationMemberCount(), 1);
    EXPECT_EQ(member->getFormationMemberCount(), 0);
    EXPECT_EQ(member->getFormationType(), FormationType::File) << "a ship that leads none";
    EXPECT_TRUE(loner->getFormationSlotWorldPosition().positionEquals(loner->getPosition()));
    EXPECT_FALSE(member->getFormationSlotWorldPosition().positionEquals(member->getPosition()))
        << "a member's slot lies beside its leader";
}

TEST_F(ShipFormationsTest, AddingToAShipWithoutAFormationMakesOneOfItsDefaultType)
{
    loner->addToFormation(leader);
    ASSERT_TRUE(loner->hasFormation());
    EXPECT_EQ(loner->getFormationType(), loner->getDefaultFormationType());
    EXPECT_EQ(leader->getFormationLeader(), loner);
}

TEST_F(ShipFormationsTest, ACustomTypeAndSlotGoToTheFormation)
{
    EXPECT_FALSE(member->isInCustomFormation());
    loner->setFormationType(FormationType::Custom); // leads none: nothing happens
    leader->setFormationType(FormationType::Custom);
    EXPECT_EQ(leader->getFormationType(), FormationType::Custom);
    EXPECT_TRUE(member->isInCustomFormation());
    const Ogre::Vector3 before = member->getFormationSlotWorldPosition();
    member->setFormationSlotPosition(Ogre::Vector3(0, 0, 500));
    EXPECT_GT(member->getFormationSlotWorldPosition().distance(before), 100);
}

TEST_F(ShipFormationsTest, TheFormationNameIsTheLabelOfItsType)
{
    leader->setFormationType(FormationType::Wedge);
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
        EXPECT_EQ(c.ship->getFormationName(), c.name) << c.label;
}

TEST_F(ShipFormationsTest, TheCommandViewsPointFlagAndOptionReachOnlyAFormationTheShipLeads)
{
    const Ogre::Vector3 aim(10, 20, -800);
    leader->setFormationOffset(aim);
    leader->setFormationFlag(true);
    leader->setFormationOption(true);
    const Formation* formation = leader->getFormation();
    EXPECT_EQ(formation->getOffset(), aim);
    EXPECT_TRUE(formation->getFlag());
    EXPECT_TRUE(formation->getOption());

    member->setFormationOffset(Ogre::Vector3(1, 2, 3)); // a member leads none: nothing reaches its leader's
    member->setFormationFlag(false);
    member->setFormationOption(false);
    loner->setFormationOffset(Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(formation->getOffset(), aim);
    EXPECT_TRUE(formation->getFlag());
    EXPECT_TRUE(formation->getOption());
}

TEST_F(ShipFormationsTest, ACustomPositionPlacesTheSlotOnlyInACustomFormation)
{
    const Ogre::Vector3 point(300, 40, 250);
    const Ogre::Vector3 lineSlot = member->getFormationSlotPosition();
    member->setCustomFormationPosition(point);
    EXPECT_TRUE(member->getFormationSlotPosition().positionEquals(lineSlot)) << "a line keeps its own slots";

    leader->setFormationType(FormationType::Custom);
    leader->setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    member->setCustomFormationPosition(point);
    EXPECT_TRUE(member->getFormationSlotPosition().positionEquals(point, 1e-3f))
        << "the slot lies at the point, whichever way the leader faces";
    leader->setOrientation(Ogre::Quaternion::IDENTITY);
    EXPECT_TRUE(member->getFormationSlotPosition().positionEquals(Ogre::Vector3(-250, 40, 300), 1e-3f))
        << "and turns with the leader";

    loner->setCustomFormationPosition(point);
    EXPECT_TRUE(loner->getFormationSlotPosition().positionEquals(loner->getPosition()));
}

TEST_F(ShipFormationsTest, ClearingTheLinkLeavesTheFormationToTheList)
{
    Formation* led = leader->getFormation();
    leader->clearFormationLink();
    EXPECT_FALSE(leader->hasFormation());
    EXPECT_EQ(leader->getFormationName(), "N/A");
    EXPECT_TRUE(led->contains(member));
}

TEST_F(ShipFormationsTest, ALeadersPostureReachesItsMembers)
{
    const AIPosture posture =
        member->getAIPosture() == AIPosture::SearchAndDestroy ? AIPosture::Patrol : AIPosture::SearchAndDestroy;
    leader->setAIPosture(posture);
    EXPECT_EQ(leader->getAIPosture(), posture);
    EXPECT_EQ(member->getAIPosture(), posture);
    EXPECT_NE(loner->getAIPosture(), posture);
}

TEST_F(ShipFormationsTest, OnlyAMemberLeadingNoneLeavesIfMember)
{
    loner->createFormation(lineFormation);
    loner->addToFormation(leader); // the leader is now also a member of the loner's formation
    leader->leaveFormationIfMember();
    EXPECT_TRUE(leader->isFormationMember()) << "it leads a formation of its own";
    member->leaveFormationIfMember();
    EXPECT_FALSE(member->isFormationMember());
    EXPECT_EQ(leader->getFormationMemberCount(), 0);
}

TEST_F(ShipFormationsTest, ADisbandedFormationIsGoneAfterTheListsUpdate)
{
    leader->disbandFormation();
    world->getFormations()->update(0.1f);
    EXPECT_FALSE(member->isFormationMember());
    EXPECT_TRUE(world->getFormations()->getFormations().empty());
}

TEST_F(ShipFormationsTest, JoiningAnotherFormationDropsTheLinkToTheOneLed)
{
    Formation* led = leader->getFormation();
    leader->joinFormationOf(loner);
    EXPECT_FALSE(leader->hasFormation());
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
    leader->addToFormation(escort);
    ASSERT_FALSE(escort->getTurrets().empty());
    leader->setWeaponsHold(true);
    EXPECT_TRUE(member->isWeaponsHold());
    EXPECT_TRUE(escort->isWeaponsHold());
    EXPECT_FALSE(loner->isWeaponsHold());
    leader->setTurretsDefensive(true);
    leader->setTurretsDefenseFire(true);
    for (const Turret* turret : escort->getTurrets()) {
        EXPECT_EQ(turret->getRole(), Turret::DefenseRole);
        EXPECT_TRUE(turret->getDefenseFireRequest());
    }
    // The escort now leads a formation that holds the leader: every command still ends.
    escort->addToFormation(leader);
    leader->aimTurretsAt(Ogre::Vector3(10, 20, 30));
    leader->setTurretsDefenseFire(false);
    leader->setWeaponsHold(false);
    EXPECT_FALSE(escort->isWeaponsHold());
    for (const Turret* turret : escort->getTurrets())
        EXPECT_FALSE(turret->getDefenseFireRequest());
}

} // namespace
