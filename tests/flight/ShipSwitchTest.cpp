/*
 * Tests the ship-switch panel on a headless CEGUI and Ogre, with a real world behind it and a
 * recording host in place of the game. Each test gets a fresh fleet, opens the panel with rebuild,
 * fires clicks at windows by path, and passes time by calling update. What the panel asks of the
 * game comes back as strings and cues in the host, while what it shows is read from the windows
 * and the fleet list. The host's tactical flag picks between the two behaviours under test: taking
 * control of a ship, or highlighting and focusing it.
 */
#include "flight/ShipSwitch.h"
#include "data/DataLibrary.h"
#include "data/Faction.h"
#include "data/Ship_LibraryObject.h"
#include "flight/ShipSwitchHost.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "support/GuiTestSystem.h"
#include "support/HeadlessOgre.h"
#include "support/XmlRecord.h"
#include "world/WorldFactory.h"

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>

namespace shipSwitch {
namespace {

const std::string page = "ShipSwitch/Ships";
const std::string fighterButton = "ShipSwitch/ShipClassButtons/btnFighter";
const std::string switchButton = "ShipSwitch/Ships/btnShipSwitch";
// The numbers that the class names "fighter" and "frigate" in the ship records resolve to. The
// expected string "selectAll 2" depends on the first.
constexpr int fighterClass = 2;
constexpr int frigateClass = 8;

// Logs requests in the order they arrive without acting on them, so a test plays the game's part
// itself, for example by calling setControlledShip after a "control" entry. Ship mode is the
// negation of tactical, so exactly one of the two holds.
class RecordingSwitchHost : public ShipSwitchHost
{
public:
    bool isTacticalMode() const override { return tactical; }
    bool isShipMode() const override { return !tactical; }
    // Cues go to their own list, so comparing the whole of calls is not disturbed by sounds.
    void playCue(InterfaceCue cue) override { cues.push_back(cue); }
    void toggleShipSwitchFromPanel() override { calls.push_back("toggle"); }
    void enterShipMode(bool, bool) override { calls.push_back("enterShipMode"); }
    void enterTactical(bool) override { calls.push_back("enterTactical"); }
    void takeControlOf(Ship& ship) override { calls.push_back("control " + ship.getDisplayName()); }
    bool isTimeDilationActive() const override { return dilation; }
    // Starting and changing the dilation flip the flag, so a later isTimeDilationActive answers as
    // if the request had been carried out. The arguments are ignored: any change counts as the end
    // of the slowing.
    void startTimeDilation(float, bool) override
    {
        dilation = true;
        calls.push_back("startTimeDilation");
    }
    void changeTimeDilation(float, bool) override
    {
        dilation = false;
        calls.push_back("changeTimeDilation");
    }
    Ship* getSingleSelectedShip() override { return selected; }
    void highlightShip(Ship& ship) override { calls.push_back("highlight " + ship.getDisplayName()); }
    void showMasterSelection() override { calls.push_back("showMasterSelection"); }
    void selectAllShipsOfClass(int shipClass) override { calls.push_back("selectAll " + std::to_string(shipClass)); }
    void focusShip(Ship& ship) override { calls.push_back("focus " + ship.getDisplayName()); }
    void openManagementScreen(ManagementScreen screen) override
    {
        calls.push_back("open " + std::to_string(static_cast<int>(screen)));
    }

    bool tactical = false;
    bool dilation = false;
    Ship* selected = nullptr;
    std::vector<InterfaceCue> cues;
    std::vector<std::string> calls;
};

// Fires the event straight at the window, without a mouse position or hit test, so a hidden button
// would get it too.
void click(const std::string& path)
{
    CEGUI::WindowEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(CEGUI::PushButton::EventClicked, args);
}

// List rows listen for the plain window click, not the push button's event, and that one carries
// mouse arguments.
void clickRow(CEGUI::Window* row)
{
    CEGUI::MouseEventArgs args(row);
    row->fireEvent(CEGUI::Window::EventMouseClick, args);
}

// Three fighters and a frigate of the player, one pirate fighter, and the panel over them.
class ShipSwitchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // The records must be in the library before addShip looks them up: the objectID "fighter" is
    // what getShip(hashString("fighter")) finds. The world is given the library's address, so
    // library is declared ahead of world and outlives it.
    ShipSwitchTest()
    {
        for (const char* shipClass : {"fighter", "frigate"})
            library.ships.push_back(makeRecord<Ship_LibraryObject>(std::string("<objectID attr1=\"") + shipClass +
                                                                   "\"/><shipClass attr1=\"" + shipClass + "\"/>"));
        world =
            std::make_unique<WorldFactory>(ogre.sceneManager(), ogre.sceneManager(),
                                           platform::ParticleSystemManager::getSingleton(), nullptr, nullptr, &library);
    }

    // The side is given twice, as a hash to the constructor and as a pointer after insertion. The
    // fixture keeps only plain pointers to ships and deletes none itself.
    Ship* addShip(const char* shipClass, const std::string& name, Faction& side,
                  const Ogre::Vector3& position = Ogre::Vector3::ZERO)
    {
        auto* ship = new Ship(world.get(), name, name, library.getShip(hashString(shipClass)), false,
                              Ogre::Quaternion::IDENTITY, position, side.getIdentifierHash());
        world->insertObject(ship);
        ship->setFactionPointer(&side);
        return ship;
    }

    void SetUp() override
    {
        flown = addShip("fighter", "Flown", player);
        // Added before the closer ship on purpose for the sorting check: insertion order would
        // give 900 then 100, nearest first gives 100 then 900.
        far = addShip("fighter", "Far", player, Ogre::Vector3(0, 0, 900));
        near = addShip("fighter", "Near", player, Ogre::Vector3(0, 0, 100));
        frigate = addShip("frigate", "Bulwark", player, Ogre::Vector3(500, 0, 0));
        // At 50 it is closer to the flown ship than any other fighter, so a list that ignored
        // sides would show it in the second row.
        addShip("fighter", "Raider", pirates, Ogre::Vector3(0, 0, 50));
        flown->setPlayerShip(true);
        panel.setWorld(world.get());
        panel.setControlledShip(flown);
    }

    std::vector<std::string> rowTexts() const
    {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < panel.getFleetList().rowCount(); ++i)
            texts.push_back(panel.getFleetList().rowAt(i)->getText().c_str());
        return texts;
    }

    HeadlessOgre ogre;
    DataLibrary library;
    std::unique_ptr<WorldFactory> world;
    Faction player{nullptr, 0, hashString("player")};
    Faction pirates{nullptr, 8, hashString("pirates")};
    Ship* flown = nullptr;
    Ship* far = nullptr;
    Ship* near = nullptr;
    Ship* frigate = nullptr;
    RecordingSwitchHost host;
    // Declared after host because it is built on it, and so is destroyed first.
    ShipSwitch panel{host};
};

} // namespace

TEST_F(ShipSwitchTest, EveryWindowOfThePanelExists)
{
    std::vector<std::string> paths = {page,
                                      "ShipSwitch/Ships/ShipsContainer",
                                      "ShipSwitch/Ships/imgClass",
                                      "ShipSwitch/Ships/txtHeader",
                                      "ShipSwitch/Ships/prgsUnitCap/txtCounts",
                                      switchButton,
                                      "ShipSwitch/txtMouseOver"};
    for (const char* button : {"btnShipMode", "btnTactical", "btnFormation", "btnCommandShip", "btnShipyard",
                               "btnBuild", "btnBase", "btnResearch"})
        paths.push_back(std::string("ShipSwitch/") + button);
    for (const ShipSwitch::ClassButton& button : ShipSwitch::classButtons)
        paths.push_back(std::string(button.window) + "/prgsCounts/txtCounts");
    for (const std::string& path : paths)
        EXPECT_NE(findWindowByPath(path), nullptr) << path;
}

TEST_F(ShipSwitchTest, OpeningInShipModeShowsTheFlownShipsClassNearestFirst)
{
    panel.rebuild();
    EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot("ShipSwitch"));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"startTimeDilation"}));
    EXPECT_EQ(panel.getCurrentClass(), fighterClass);
    EXPECT_EQ(panel.getSelectedShip(), flown);
    EXPECT_TRUE(getWindow(page)->isVisible());
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Flown 100%  - current ship", "Near 100%", "Far 100%"}));
    EXPECT_EQ(getWindowText("ShipSwitch/Ships/txtHeader"), "FIGHTER CLASS SHIPS");
    // After an update the switch button is hidden, as the selected ship is the one already flown.
    panel.update(0.01f);
    EXPECT_FALSE(getWindow(switchButton)->isVisible());

    panel.closePanel();
    EXPECT_EQ(host.calls.back(), "changeTimeDilation");
    EXPECT_FALSE(getWindow(page)->isVisible());
    EXPECT_EQ(panel.getCurrentClass(), ShipSwitch::noClass);

    // A slowing that ran before the opening is left running.
    host.dilation = true;
    host.calls.clear();
    panel.rebuild();
    panel.closePanel();
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(ShipSwitchTest, ClassButtonsAndPageShowCountsAgainstTheCap)
{
    // The bonus makes sure the class has a cap above zero, which the division for the bar below
    // needs.
    world->getFleet().addShipCapBonus(frigateClass, 4);
    const int frigates = world->getFleet().getShipCountOfClass(frigateClass);
    const int cap = world->getShipCapOfClass(frigateClass);
    ASSERT_GT(cap, 0);
    panel.rebuild();

    EXPECT_EQ(getWindowText("ShipSwitch/ShipClassButtons/btnFrigate/prgsCounts/txtCounts"),
              "1 - " + std::to_string(frigates) + "/" + std::to_string(cap));
    EXPECT_FLOAT_EQ(getWindow("ShipSwitch/ShipClassButtons/btnFrigate")->getAlpha(), 1.0f);
    // The fixture has no carrier: an empty class is drawn at half alpha with a blank count.
    EXPECT_FLOAT_EQ(getWindow("ShipSwitch/ShipClassButtons/btnCarrier")->getAlpha(), 0.5f);
    EXPECT_EQ(getWindowText("ShipSwitch/ShipClassButtons/btnCarrier/prgsCounts/txtCounts"), "");

    click("ShipSwitch/ShipClassButtons/btnFrigate");
    EXPECT_EQ(panel.getCurrentClass(), frigateClass);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Bulwark 100%"}));
    EXPECT_EQ(host.cues, (std::vector<InterfaceCue>{InterfaceCue::Select}));
    const auto* bar = static_cast<CEGUI::ProgressBar*>(getWindow("ShipSwitch/Ships/prgsUnitCap"));
    // Both casts matter: as integers, a count below the cap would divide to 0.
    EXPECT_FLOAT_EQ(bar->getProgress(), static_cast<float>(frigates) / static_cast<float>(cap));

    // A class without ships hides the page.
    panel.showClassPage(14);
    EXPECT_FALSE(getWindow(page)->isVisible());
}

TEST_F(ShipSwitchTest, PickingARowTakesControlInShipMode)
{
    panel.rebuild();
    // Drops the startTimeDilation entry from opening, so the comparison below sees the pick alone.
    host.calls.clear();
    clickRow(panel.getFleetList().rowAt(2));
    panel.update(0.01f);
    EXPECT_EQ(panel.getSelectedShip(), far);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"control Far"}));
    // The host only logged the request, so Flown is still the controlled ship and the button stays
    // on offer for Far.
    EXPECT_TRUE(getWindow(switchButton)->isVisible());

    // Once the game state hands control over, the row says so from the next refresh on.
    panel.setControlledShip(far);
    panel.update(ShipSwitch::refreshPeriod);
    EXPECT_FALSE(getWindow(switchButton)->isVisible());
    // The refresh rewrites the texts but keeps the row order. Measured from Far at 900, nearest
    // first would be Far at 0, Near at 800, Flown at 900.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Flown 100%", "Near 100%", "Far 100%  - current ship"}));

    // Fighters are already on the page, so in ship mode the click is answered with the deny cue.
    click("ShipSwitch/ShipClassButtons/btnFighter");
    EXPECT_EQ(host.cues.back(), InterfaceCue::Deny00);
}

TEST_F(ShipSwitchTest, TacticalModeHighlightsFocusesAndSelectsTheClass)
{
    host.tactical = true;
    // In tactical mode the page opens on the class of the single selected ship, here 8, not on the
    // flown ship's 2.
    host.selected = frigate;
    panel.rebuild();
    EXPECT_EQ(panel.getCurrentClass(), frigateClass);
    // Opening in tactical mode does not start the time dilation.
    EXPECT_TRUE(host.calls.empty());

    // This first click only brings up the fighter page and logs no call, which is why the
    // highlight is the sole entry below.
    click("ShipSwitch/ShipClassButtons/btnFighter");
    clickRow(panel.getFleetList().rowAt(1));
    panel.update(0.01f);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"highlight Near"}));
    click(switchButton);
    EXPECT_EQ(host.calls.back(), "focus Near");

    // The fighter page is already showing, so this second click selects the whole class, where
    // ship mode would refuse.
    click(fighterButton);
    EXPECT_EQ(host.calls.back(), "selectAll 2");
    click("ShipSwitch/btnResearch");
    EXPECT_EQ(host.calls.back(), "open " + std::to_string(static_cast<int>(ManagementScreen::Research)));
    click("ShipSwitch/btnTactical");
    EXPECT_EQ(host.calls.back(), "toggle");
    click("ShipSwitch/btnShipMode");
    EXPECT_EQ(host.calls.back(), "enterShipMode");
}

TEST_F(ShipSwitchTest, RemovedShipsLeaveThePanel)
{
    panel.rebuild();
    clickRow(panel.getFleetList().rowAt(1));
    panel.update(0.01f);
    ASSERT_EQ(panel.getSelectedShip(), near);

    // Only the panel is told; the ship itself stays in the world. The panel has to drop both the
    // selection and the row on this call, with no update in between.
    panel.onObjectRemoved(near);
    EXPECT_EQ(panel.getSelectedShip(), nullptr);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Flown 100%  - current ship", "Far 100%"}));
    panel.onObjectRemoved(far);
    EXPECT_TRUE(getWindow(page)->isVisible());
    // With its last row gone the page closes and the class is reset, even though the player still
    // has a frigate.
    panel.onObjectRemoved(flown);
    EXPECT_FALSE(getWindow(page)->isVisible());
    EXPECT_EQ(panel.getCurrentClass(), ShipSwitch::noClass);
}

} // namespace shipSwitch
