// A loaded ship takes up where it was: a ship saved mid-hop resumes its hop at its drive's stage, and a ship
// whose formation order was queued behind another is back in its lead's formation.

#include "AITestSupport.h"
#include "ai/Formation.h"
#include "ai/GravityDriveNode.h"
#include "ai/TravelToPositionNode.h"
#include "framework/XmlDocument.h"
#include "ships/ShipFormations.h"

#include <sstream>

namespace {

// Checks that a ship's AI orders survive a save and a load. Each test brings one ship into a
// state, takes its AI as text with saved(), and feeds that text through load() into a newly made
// ship in the same world. No update runs between the load and the checks, so what they see was
// settled by the load alone.
class LoadResumeTest : public AIWorld
{
protected:
    // The ship reads the element as a saved "aiManager".
    void load(Ship* ship, const std::string& element)
    {
        document = std::make_unique<XmlDocument>();
        document->parse("<ship>\n" + element + "</ship>\n", "saved ship");
        ship->getAIManager()->load(document->find("ship"));
    }
    static std::string saved(const Ship* ship)
    {
        std::ostringstream stream;
        ship->getAIManager()->save(stream);
        return stream.str();
    }

    // Kept by the fixture so the parsed tree outlives load(); the next load replaces it and frees
    // the earlier one.
    std::unique_ptr<XmlDocument> document;
};

TEST_F(LoadResumeTest, AShipLoadedMidHopResumesAtItsDrivesStage)
{
    hop(Ogre::Vector3(0, 0, -30000));
    Ship* traveller = aiShip("hornet", "Traveller", "pirates");
    traveller->getAIManager()->activate();
    traveller->getAIManager()->orderTravelToPosition(Ogre::Vector3(0, 0, -100000), false);
    traveller->getAIManager()->update(frameTime);
    const std::string element = saved(traveller);

    struct DriveCase
    {
        const char* name;
        bool starting;
        bool engaged;
        int stage;
    };
    // One saved text is loaded under three drive states, so the differing stages can only come
    // from the copy's drive: starting gives 2, engaged 3, neither 0.
    for (const DriveCase& drive : {DriveCase{"spooling up", true, false, 2}, DriveCase{"carried", false, true, 3},
                                   DriveCase{"idle", false, false, 0}}) {
        SCOPED_TRACE(drive.name);
        Ship* copy = aiShip("hornet", std::string("Copy ") + drive.name, "pirates");
        ScriptedDrive& controls = AIWorld::drive(copy);
        controls.starting = drive.starting;
        controls.engaged = drive.engaged;
        load(copy, element);
        const auto* travel = dynamic_cast<const TravelToPositionNode*>(copy->getAIManager()->getActiveNode());
        ASSERT_NE(travel, nullptr);
        ASSERT_NE(travel->getHopNode(), nullptr);
        EXPECT_EQ(travel->getHopNode()->getStage(), drive.stage);
    }
}

TEST_F(LoadResumeTest, AQueuedFormationOrderPutsTheLoadedShipBackInItsLeadsFormation)
{
    Ship* lead = armed("fighter", "Lead", "pirates", Ogre::Vector3(0, 0, -500));
    Ship* wing = armed("fighter", "Wing", "pirates");
    ShipAIManager& ai = *wing->getAIManager();
    ai.activate();
    ai.orderFormation(lead, false);
    ai.update(frameTime);
    // The wait becomes the active order at the next update and leaves the formation order queued,
    // which is the state to be saved.
    ai.orderWait(30, false, false);
    ai.update(frameTime);
    ASSERT_EQ(ai.getActiveNodeType(), AINodeType::Wait);
    const std::string element = saved(wing);

    Ship* copy = armed("fighter", "Copy", "pirates");
    load(copy, element);
    // With the wait active, the formation order is not the one running, so membership has to be
    // restored while it is still queued.
    ASSERT_EQ(copy->getAIManager()->getActiveNodeType(), AINodeType::Wait);
    const Formation* formation = lead->formations().getFormation();
    ASSERT_NE(formation, nullptr);
    EXPECT_TRUE(formation->contains(copy));
}

} // namespace
