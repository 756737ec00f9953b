// The flight HUD's load boxes on a ship of a shipped definition that carries an ore rock and a docked ship: a click
// lets that load go with the confirm cue; a load the ship does not carry is denied.

#include "data/DefinitionSubRecords.h"
#include "data/Ship_LibraryObject.h"
#include "flight/ShipControlBoxClicks.h"
#include "flight/ShipControlBoxes.h"
#include "framework/Hash.h"
#include "objects/Dock.h"
#include "ships/ShipDocks.h"
#include "support/CombatWorld.h"
#include "support/GuiTestSystem.h"
#include "support/RecordingCues.h"
#include "support/ScopedDefinition.h"

namespace {

class ShipLoadBoxesTest : public CombatWorld
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }
};

DockRecord dockHolding(DockType type, const std::string& id)
{
    DockRecord dock;
    dock.dockType = static_cast<int>(type);
    dock.attachedID = hashString(id);
    dock.objectIDs = {dock.attachedID};
    return dock;
}

TEST_F(ShipLoadBoxesTest, AClickLetsTheCarriedLoadGoAndDeniesALoadNotCarried)
{
    ScopedDefinition<Ship_LibraryObject> definition(shipDefinition("hauler01"));
    definition->docks = {dockHolding(DockType::Ore, "asteroidOre01"), dockHolding(DockType::Ship, "fighterDrone01")};
    Ship* freighter = addShip("hauler01", "freighter", "player");
    freighter->getDocks().fillFromDefinition();
    ASSERT_TRUE(freighter->isCarryingOre());
    ASSERT_TRUE(freighter->isCarryingShips());
    RecordingCues cues;
    ShipControlBoxes boxes(&cues, [] {});
    boxes.setShip(freighter);

    clickBox(loadBoxes[1]);
    EXPECT_FALSE(freighter->isCarryingOre());
    clickBox(loadBoxes[2]);
    EXPECT_FALSE(freighter->isCarryingShips());
    clickBox(loadBoxes[0]);
    EXPECT_EQ(cues.played,
              (std::vector<InterfaceCue>{InterfaceCue::Confirm01, InterfaceCue::Confirm01, InterfaceCue::Deny00}));
}

} // namespace
