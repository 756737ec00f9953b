/*
 * Tests the shipyard screen together with real Shipyard and Base objects, while a recording host
 * stands in for sounds, messages, the camera and the ship counts. Tests open the screen, which
 * chooses a shipyard and fills the lists, then fire window events and look at the shipyard's
 * queues, the base's stock and the window texts. Resource, queue and class lines are read after
 * refreshShipyardScreen(), which also refills the build list after enough time has passed. The
 * fixture adds three ship classes to the shared library and takes them out again, so these records
 * must outlive any shipyard that has them queued.
 */
#include "tactical/screens/ShipyardScreen.h"
#include "data/DataLibrary.h"
#include "data/DefinitionLabels.h"
#include "data/Faction.h"
#include "data/ShipClass.h"
#include "data/Ship_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "objects/PhysicalObject.h"
#include "stations/Base.h"
#include "stations/Shipyard.h"
#include "support/CombatWorld.h"
#include "support/GuiTestSystem.h"
#include "support/XmlRecord.h"
#include "tactical/screens/ShipyardScreenHost.h"
#include "world/WorldFactory.h"

#include <gtest/gtest.h>

#include <map>

namespace shipyardScreen {
namespace {

const std::string buildList = "Shipyard/Main/listForBuild";
const std::string queueList = "Shipyard/Main/listBuildQueue";

class RecordingHost : public ShipyardScreenHost
{
public:
    void playCue(InterfaceCue cue) override { cues.push_back(cue); }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    // Keeps only the address, so the record must stay in the library while a test looks at it.
    void showShipModel(const Ship_LibraryObject& ship) override { shownModel = &ship; }
    std::vector<Shipyard*> playerShipyards() override { return shipyards; }
    // The first entry counts as the nearest, so a test moves the camera simply by reordering the
    // list. An empty list means no shipyard is near.
    Shipyard* findShipyardNearCamera() override { return shipyards.empty() ? nullptr : shipyards.front(); }
    // Looking up a class that no test has set inserts it with 0, so such a class has neither ships
    // nor a cap.
    int shipCountOfClass(int shipClass) override { return counts[shipClass]; }
    int shipCapOfClass(int shipClass) override { return caps[shipClass]; }
    void selectBaseOfShipyard(Shipyard& shipyard) override { baseSelectedFor = &shipyard; }
    void followShipyard(Shipyard& shipyard) override { followed = &shipyard; }
    int count(InterfaceCue cue) const { return static_cast<int>(std::count(cues.begin(), cues.end(), cue)); }

    std::vector<InterfaceCue> cues;
    std::vector<std::string> messages;
    // The host does not own these. The fixture or the test that made a shipyard keeps it alive.
    std::vector<Shipyard*> shipyards;
    std::map<int, int> counts;
    std::map<int, int> caps;
    Shipyard* baseSelectedFor = nullptr;
    Shipyard* followed = nullptr;
    const Ship_LibraryObject* shownModel = nullptr;
};

// Copies the row texts into plain strings, so that a whole list can be compared at once, order
// included, and the result survives a later refill.
std::vector<std::string> rows(const std::string& path)
{
    std::vector<std::string> texts;
    const auto* list = static_cast<CEGUI::Listbox*>(getWindow(path));
    for (std::size_t i = 0; i < list->getItemCount(); ++i)
        texts.push_back(list->getListboxItemFromIndex(i)->getText().c_str());
    return texts;
}

// The cast is not checked at run time, so the path has to name a list box.
CEGUI::Listbox* listbox(const std::string& path)
{
    return static_cast<CEGUI::Listbox*>(getWindow(path));
}

void click(const std::string& path)
{
    CEGUI::WindowEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(CEGUI::PushButton::EventClicked, args);
}

void mouseEvent(const std::string& path, const CEGUI::String& event)
{
    CEGUI::MouseEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(event, args);
}

// Ships of three classes, a base that pays for them and two station shipyards of the player.
class ShipyardScreenTest : public CombatWorld
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    void SetUp() override
    {
        // The arguments are class, build time, ore and crew. The third ship costs 5000 ore against
        // the base's 1000, which makes it the one that can't be paid for.
        addShip("testWasp", "fighter", 2, 100, 5);
        addShip("testGuard", "corvette", 3, 300, 5);
        addShip("testHauler", "transport", 1, 5000, 1);
        // The player's side owns no base here; a reward's bonus lets it build these classes.
        for (ShipClass shipClass : {ShipClass::Fighter, ShipClass::Corvette, ShipClass::Transport})
            world->getFleet().addShipCapBonus(shipClassCode(shipClass), 5);
        // Gives the base 40 crew of 60, and 1000 each of energy and ore. The texts and refunds in
        // the tests are worked out from these numbers.
        base.setCrewCapacity(60);
        base.addResources(1000, 0, 1000, 40);
        yard = makeYard("North Yard");
        host.shipyards = {yard.get()};
    }

    void TearDown() override
    {
        yard.reset();
        // The library is shared beyond this fixture, so the three records are taken off its end
        // again. The 3 must match the number of addShip() calls in SetUp(). The shipyard goes
        // first because its queue was given pointers to these records.
        library().ships.resize(library().ships.size() - 3);
    }

    // Builds the record from XML text. The id is used as the name too, while the displayed name
    // gets "The " in front, which lets the tests tell whether a window uses the one or the other.
    // Energy 10 and health 250 are the same for all ships. The id goes into the XML as it is, so
    // it must not contain quotes or markup.
    void addShip(const std::string& id, const std::string& shipClass, float buildTime, int ore, int crew)
    {
        library().ships.push_back(makeRecord<Ship_LibraryObject>(
            "<objectID attr1=\"" + id + "\"/><name attr1=\"" + id + "\"/><displayName attr1=\"The " + id +
            "\"/><shipClass attr1=\"" + shipClass + "\"/><buildTime attr1=\"" + std::to_string(buildTime) +
            "\"/><ore attr1=\"" + std::to_string(ore) + "\"/><energy attr1=\"10\"/><crew attr1=\"" +
            std::to_string(crew) + "\"/><health attr1=\"250\"/><descriptionText attr1=\"Fast.\"/>"));
    }
    // Finds a record by the hash of its id. The screen's rows hold the same pointers, so tests can
    // compare them directly.
    const Ship_LibraryObject* ship(const std::string& id) { return library().getShip(hashString(id)); }

    // The shipyards made here share one station, base and world and differ only in name, so a
    // check can tell them apart by name or address. The caller owns the result.
    std::unique_ptr<Shipyard> makeYard(const std::string& name)
    {
        std::vector<std::uint32_t> ids;
        for (const char* id : {"testWasp", "testGuard", "testHauler"})
            ids.push_back(hashString(id));
        return std::make_unique<Shipyard>(&station, &base, world.get(), &player, 20, ids, name);
    }

    Base base{"base"};
    Faction player{nullptr, 0, hashString("player")};
    PhysicalObject station{
        nullptr, "yard", "Yard", ObjectType::Station, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY};
    // Declared after the base, the faction and the station it points to, so that it is destroyed
    // before them.
    std::unique_ptr<Shipyard> yard;
    RecordingHost host;
    ShipyardScreen screen{host};
};

} // namespace

TEST_F(ShipyardScreenTest, EveryWindowOfTheSheetExists)
{
    std::vector<std::string> paths = {"Shipyard/Main/txtShipyardName",
                                      "Shipyard/Main/txtPopulation",
                                      "Shipyard/Main/txtEnergy",
                                      "Shipyard/Main/txtOre",
                                      queueList,
                                      buildList,
                                      "Shipyard/Main/btnBuild",
                                      "Shipyard/Main/btnRepeat",
                                      "Shipyard/Main/btnCancel",
                                      "Shipyard/Main/btnCancelAll",
                                      "Shipyard/Shipyards",
                                      "Shipyard/Shipyards/lstShipyards",
                                      "Shipyard/ShipBuildInfo",
                                      "Shipyard/txtMouseOver"};
    // Takes the windows from the screen's own table, so a class line added there is checked
    // without a change here.
    for (const ShipyardScreen::ClassLine& line : ShipyardScreen::classLines)
        paths.push_back(line.window);
    for (const char* info : {"imgShipClass", "txtShip", "txtType", "txtCrew", "txtEnergy", "txtOre", "txtTime",
                             "txtHealth", "txtSpeed", "editText", "rttImage"})
        paths.push_back(std::string("Shipyard/ShipBuildInfo/") + info);
    for (const char* button : {"btnReturn", "btnBase", "btnBuild", "btnCommandShip", "btnResearch", "btnFormation",
                               "btnShipSwitch", "btnShipMode", "btnHelp"})
        paths.push_back(std::string("Shipyard/") + button);
    for (const std::string& path : paths)
        EXPECT_NE(findWindowByPath(path), nullptr) << path;
}

TEST_F(ShipyardScreenTest, OpeningTakesTheShipyardNearTheCameraOrIsRefused)
{
    host.shipyards.clear();
    // Clears the root window first, so that finding it still null proves that the refused call
    // showed nothing.
    guiContext().setRootWindow(nullptr);
    EXPECT_FALSE(screen.openShipyardScreen());
    EXPECT_EQ(host.count(InterfaceCue::Deny00), 1);
    EXPECT_EQ(host.messages, std::vector<std::string>{"[colour='FFFF0000']No shipyard to build ships at..."});
    EXPECT_EQ(guiContext().getRootWindow(), nullptr) << "the refused screen was shown";

    host.shipyards = {yard.get()};
    ASSERT_TRUE(screen.openShipyardScreen());
    // The one message is the refusal from before, as the list was not cleared.
    EXPECT_EQ(host.messages.size(), 1u) << "an opened screen says nothing";
    EXPECT_EQ(screen.getSelectionShipyard(), yard.get());
    EXPECT_EQ(host.baseSelectedFor, yard.get());
    EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot("Shipyard"));
    // Nothing is chosen in the build list yet, so there are no details to show. The list of
    // shipyards stays hidden too, as there is only one to choose from.
    EXPECT_FALSE(getWindow("Shipyard/ShipBuildInfo")->isVisible());
    EXPECT_FALSE(getWindow("Shipyard/Shipyards")->isVisible());
    EXPECT_EQ(rows(buildList), (std::vector<std::string>{"testWasp", "testGuard", "testHauler"}));
    // Each row carries its ship record as user data. The screen needs this to find the ship, as
    // the row shows only the name.
    EXPECT_EQ(listbox(buildList)->getListboxItemFromIndex(0)->getUserData(), ship("testWasp"));

    // A selection shipyard is kept even when another one is nearer.
    auto second = makeYard("South Yard");
    // The new shipyard comes first and so counts as the nearer one. The screen must still keep its
    // earlier choice, and with two shipyards the list now appears.
    host.shipyards = {second.get(), yard.get()};
    ASSERT_TRUE(screen.openShipyardScreen());
    EXPECT_EQ(screen.getSelectionShipyard(), yard.get());
    EXPECT_TRUE(getWindow("Shipyard/Shipyards")->isVisible());
    EXPECT_EQ(rows("Shipyard/Shipyards/lstShipyards"), (std::vector<std::string>{"South Yard", "North Yard"}));
    EXPECT_EQ(listbox("Shipyard/Shipyards/lstShipyards")->getFirstSelectedItem()->getUserData(), yard.get());
}

TEST_F(ShipyardScreenTest, ResourcesWithTheQueuesDemand)
{
    ASSERT_TRUE(screen.openShipyardScreen());
    screen.refreshShipyardScreen(0.1f);
    EXPECT_EQ(getWindowText("Shipyard/Main/txtShipyardName"), "Shipyard: North Yard");
    EXPECT_EQ(getWindowText("Shipyard/Main/txtPopulation"), "40/60");
    EXPECT_EQ(getWindowText("Shipyard/Main/txtEnergy"), "1000");

    yard->addToQueue(ship("testWasp"), false);
    yard->addToQueue(ship("testGuard"), false);
    screen.refreshShipyardScreen(0.1f);
    // Demand is the sum over the queue: 5 + 5 crew, 10 + 10 energy and 100 + 300 ore. The amounts
    // in stock are unchanged, since queueing alone takes nothing from the base.
    EXPECT_EQ(getWindowText("Shipyard/Main/txtPopulation"), "40/60 Demand: 10");
    EXPECT_EQ(getWindowText("Shipyard/Main/txtEnergy"), "1000 Demand: 20");
    EXPECT_EQ(getWindowText("Shipyard/Main/txtOre"), "1000 Demand: 400");

    // Without a base there is no stock to read, so all three lines must fall back to "N/A".
    yard->setBase(nullptr);
    screen.refreshShipyardScreen(0.1f);
    for (const char* line : {"Shipyard/Main/txtPopulation", "Shipyard/Main/txtEnergy", "Shipyard/Main/txtOre"})
        EXPECT_EQ(getWindowText(line), "N/A");

    // With no shipyard chosen, the refresh reports false instead of reading one.
    screen.selectShipyard(nullptr, false);
    EXPECT_FALSE(screen.refreshShipyardScreen(0.1f));
}

TEST_F(ShipyardScreenTest, QueueRowsMergeRunsOfOneShip)
{
    ASSERT_TRUE(screen.openShipyardScreen());
    yard->addToQueue(ship("testWasp"), false);
    // Starts the first ship before the others are queued, so it appears as the one being built. Of
    // its build time of 2, 0.504 has passed, and the 1.496 left is shown as 1.5.
    yard->update(0.5f);
    yard->update(0.004f);
    // Three equal ships in a row become one line with the count 3. The last testGuard stands
    // apart, behind a testWasp, and so gets its own line without a count. Merging by ship alone
    // would lose the build order.
    for (const char* id : {"testGuard", "testGuard", "testGuard", "testWasp", "testGuard"})
        yard->addToQueue(ship(id), false);
    yard->addToRepeatQueue(ship("testHauler"));
    screen.refreshShipyardScreen(0.1f);

    // The class names come from the same function as the data layer's labels, so the test does not
    // depend on their wording.
    const std::string corvette = shipClassDisplayName(shipClassCode(ShipClass::Corvette));
    const std::string fighter = shipClassDisplayName(shipClassCode(ShipClass::Fighter));
    EXPECT_EQ(rows(queueList),
              (std::vector<std::string>{"testWasp - 1.5", "testGuard - " + corvette + " - 3", "testWasp - " + fighter,
                                        "testGuard - " + corvette, "testHauler - Repeat"}));
}

TEST_F(ShipyardScreenTest, ClassLinesShowCountAgainstCap)
{
    const int frigate = shipClassCode(ShipClass::Frigate);
    const int fighter = shipClassCode(ShipClass::Fighter);
    const int corvette = shipClassCode(ShipClass::Corvette);
    // Each hidden line has a different cause: fighters have 3 ships but a cap of 0, and corvettes
    // have a cap of 8 but no ships. Only the frigates have both, and show 2/5.
    host.counts = {{frigate, 2}, {fighter, 3}, {corvette, 0}};
    host.caps = {{frigate, 5}, {fighter, 0}, {corvette, 8}};
    ASSERT_TRUE(screen.openShipyardScreen());
    screen.refreshShipyardScreen(0.1f);
    EXPECT_TRUE(getWindow("Shipyard/Main/txtFrigates")->isVisible());
    EXPECT_EQ(getWindowText("Shipyard/Main/txtFrigates"), "Frigates: 2/5");
    EXPECT_FALSE(getWindow("Shipyard/Main/txtFighters")->isVisible());
    EXPECT_FALSE(getWindow("Shipyard/Main/txtCorvettes")->isVisible());
}

TEST_F(ShipyardScreenTest, ChosenShipShowsItsDetailsAndIsChosenAgainAfterTheRefill)
{
    ASSERT_TRUE(screen.openShipyardScreen());
    EXPECT_EQ(static_cast<CEGUI::ListboxTextItem*>(listbox(buildList)->getListboxItemFromIndex(0))
                  ->getTextColours()
                  .d_top_left.getGreen(),
              1.0f);
    // The third row is the ship whose 5000 ore the base can't pay, and it is drawn paler than the
    // full colour.
    EXPECT_FLOAT_EQ(static_cast<CEGUI::ListboxTextItem*>(listbox(buildList)->getListboxItemFromIndex(2))
                        ->getTextColours()
                        .d_top_left.getAlpha(),
                    0.7f);
    host.cues.clear();

    // Changing the selection is enough to fill in the details and play the cue; no click is fired.
    listbox(buildList)->setItemSelectState(std::size_t(1), true);
    EXPECT_TRUE(getWindow("Shipyard/ShipBuildInfo")->isVisible());
    EXPECT_EQ(getWindowText("Shipyard/ShipBuildInfo/txtShip"), "Ship: The testGuard");
    ASSERT_NE(host.shownModel, nullptr);
    EXPECT_EQ(host.shownModel->displayName, "The testGuard");
    EXPECT_EQ(getWindowText("Shipyard/ShipBuildInfo/txtType"),
              "Class: " + shipClassDisplayName(shipClassCode(ShipClass::Corvette)));
    EXPECT_EQ(getWindowText("Shipyard/ShipBuildInfo/txtCrew"), "5");
    EXPECT_EQ(getWindowText("Shipyard/ShipBuildInfo/txtOre"), "300");
    EXPECT_EQ(getWindowText("Shipyard/ShipBuildInfo/txtTime"), "3");
    EXPECT_EQ(getWindowText("Shipyard/ShipBuildInfo/txtHealth"), "250");
    // The line break is added by CEGUI, whose multi-line edit box always ends its text with one.
    EXPECT_EQ(getWindowText("Shipyard/ShipBuildInfo/editText"), "Fast.\n");
    EXPECT_EQ(host.count(InterfaceCue::GoToPoint), 1);

    // Two seconds in all must not refill the list yet, but 2.5 must. The refill makes new rows, so
    // the screen has to choose the same ship again, and that selection plays the cue a second
    // time.
    screen.refreshShipyardScreen(1.0f);
    screen.refreshShipyardScreen(1.0f);
    EXPECT_EQ(host.count(InterfaceCue::GoToPoint), 1);
    screen.refreshShipyardScreen(0.5f);
    EXPECT_EQ(host.count(InterfaceCue::GoToPoint), 2);
    EXPECT_EQ(listbox(buildList)->getFirstSelectedItem()->getUserData(), ship("testGuard"));
}

TEST_F(ShipyardScreenTest, OrderButtonsReachTheShipyard)
{
    ASSERT_TRUE(screen.openShipyardScreen());
    host.cues.clear();
    // With no ship chosen the button must do nothing, not even play a cue.
    click("Shipyard/Main/btnBuild");
    EXPECT_TRUE(yard->getQueue().empty());
    EXPECT_TRUE(host.cues.empty());

    // The index is written as a size_t because a plain 0 could also mean a null item pointer,
    // which would make the call ambiguous.
    listbox(buildList)->setItemSelectState(std::size_t(0), true);
    click("Shipyard/Main/btnBuild");
    // A double click on the list orders the ship just as the build button does, which gives two
    // entries. Pressing repeat twice still leaves a single entry in the repeat queue.
    mouseEvent(buildList, CEGUI::Window::EventMouseDoubleClick);
    click("Shipyard/Main/btnRepeat");
    click("Shipyard/Main/btnRepeat");
    EXPECT_EQ(yard->getQueue().size(), 2u);
    EXPECT_EQ(yard->getRepeatQueue().size(), 1u);

    // Cancelling takes from the repeat queue first and leaves the two ordinary entries alone.
    click("Shipyard/Main/btnCancel");
    EXPECT_TRUE(yard->getRepeatQueue().empty());
    EXPECT_EQ(yard->getQueue().size(), 2u);
    click("Shipyard/Main/btnCancelAll");
    EXPECT_TRUE(yard->getQueue().empty());

    // With nothing queued, cancelling stops the ship being built and gives its costs back.
    yard->addToQueue(ship("testGuard"), false);
    // The costs are taken when building starts: 1000 - 300 leaves 700 ore, which cancelling then
    // gives back in full.
    yard->update(0.1f);
    ASSERT_EQ(yard->getJobs().size(), 1u);
    EXPECT_EQ(base.getResource(Base::Ore), 700);
    click("Shipyard/Main/btnCancel");
    EXPECT_TRUE(yard->getJobs().empty());
    EXPECT_EQ(base.getResource(Base::Ore), 1000);
    // One cue for choosing the ship and one for each of the seven orders after it: build, double
    // click, repeat twice, cancel, cancel all and cancel. The first press without a choice adds
    // none.
    EXPECT_EQ(host.count(InterfaceCue::GoToPoint), 8);
}

TEST_F(ShipyardScreenTest, ChoosingAnotherShipyardFromTheList)
{
    auto second = makeYard("South Yard");
    host.shipyards = {yard.get(), second.get()};
    ASSERT_TRUE(screen.openShipyardScreen());
    host.cues.clear();

    // Selecting a row here is only the first half. The screen changes shipyard on the click that
    // follows.
    listbox("Shipyard/Shipyards/lstShipyards")->setItemSelectState(std::size_t(1), true);
    mouseEvent("Shipyard/Shipyards/lstShipyards", CEGUI::Window::EventMouseClick);
    EXPECT_EQ(screen.getSelectionShipyard(), second.get());
    EXPECT_EQ(host.baseSelectedFor, second.get());
    EXPECT_EQ(getWindowText("Shipyard/Main/txtShipyardName"), "Shipyard: South Yard");
    EXPECT_EQ(host.count(InterfaceCue::GoToPoint), 1);

    mouseEvent("Shipyard/Shipyards/lstShipyards", CEGUI::Window::EventMouseDoubleClick);
    EXPECT_EQ(host.followed, second.get());

    // A click that leaves no row selected must not drop the shipyard. The screen selects the
    // current one again and plays no cue, so the count stays at 1.
    listbox("Shipyard/Shipyards/lstShipyards")->clearAllSelections();
    mouseEvent("Shipyard/Shipyards/lstShipyards", CEGUI::Window::EventMouseClick);
    EXPECT_EQ(listbox("Shipyard/Shipyards/lstShipyards")->getFirstSelectedItem()->getUserData(), second.get());
    EXPECT_EQ(host.count(InterfaceCue::GoToPoint), 1);
}

} // namespace shipyardScreen
