// The tactical controller's management screens on the game's own layouts (the GUI without a window): the
// hangar panel of the selected ship, the fleet screen opened and closed over the fleet panel, the command
// ship screen with its lists and trading frame, the shipyard screen reached from the navigation bar, a platform
// placed from the build screen and built from the selection panel, and the screens opened from the fleet panel
// surviving the end of the fade.
#include "TacticalFixture.h"

#include "data/DataLibrary.h"
#include "data/ShipUpgrade_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/GuiHelpers.h"
#include "framework/Hash.h"
#include "framework/WindowPath.h"
#include "game/ShipSwitchPanel.h"
#include "objects/CargoPod.h"
#include "objects/Gate.h"
#include "ships/AbilityBarOwner.h"
#include "ships/AbilityBarView.h"
#include "ships/ShipActiveUpgrade.h"
#include "ships/ShipActiveUpgradeHandler.h"
#include "stations/AsteroidBase.h"
#include "stations/Base.h"
#include "stations/Hangar.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Shipyard.h"
#include "stations/Station.h"
#include "stations/TransferPlatform.h"
#include "support/GuiTestSystem.h"
#include "tactical/NavTacticalObject.h"

#include <CEGUI/CEGUI.h>

#include <functional>

namespace managementScreens {
namespace {

// Fills the view that an ability handler needs and ignores what is reported to it. No button holds
// an ability, hence the null result, so the tests here depend on the handler's abilities and not
// on a bar.
class QuietView : public AbilityBarView
{
public:
    void setProgress(const std::string&, float) override {}
    void setText(const std::string&, const std::string&) override {}
    void setVisible(const std::string&, bool) override {}
    void setAlpha(const std::string&, float) override {}
    void setButtonAbility(const std::string&, ShipActiveUpgrade*) override {}
    ShipActiveUpgrade* getButtonAbility(const std::string&) const override { return nullptr; }
    void playDeny() override {}
    void playSelect() override {}
    void playRepair() override {}
};

// The least an ability handler needs from its owner: it reports tactical mode and offers no
// upgrades, so a handler has just the abilities that handlerFor() adds.
class BareOwner : public AbilityBarOwner
{
public:
    bool isTacticalMode() const override { return true; }
    std::vector<ShipUpgrade_LibraryObject*> getActiveUpgrades(Ship*) override { return {}; }
};

// Stands in for the fleet panel and logs the four calls whose order the tests compare. The other
// calls are accepted silently, so they do not disturb that comparison.
class RecordingPanel : public ShipSwitchPanel
{
public:
    void setControlledShip(Ship*) override {}
    void rebuild() override { calls.push_back("rebuild"); }
    void closePanel() override { calls.push_back("closePanel"); }
    void clearSelection() override { calls.push_back("clearSelection"); }
    void update(float) override { calls.push_back("update"); }
    void onObjectRemoved(PhysicalObject*) override {}
    void setWorld(WorldFactory*) override {}
    void setTactical(TacticalMode*) override {}
    void setAutoPause(bool) override {}
    std::vector<std::string> calls;
};

// Sends the event straight to the window, whether or not its sheet is the one showing. Tests use
// this to press a navigation button that belongs to another screen's layout.
void fire(const std::string& path, const CEGUI::String& event = CEGUI::PushButton::EventClicked)
{
    CEGUI::WindowEventArgs args(getWindow(path));
    getWindow(path)->fireEvent(event, args);
}

float progressOf(const std::string& path)
{
    return static_cast<CEGUI::ProgressBar*>(getWindow(path))->getProgress();
}

CEGUI::Listbox* listbox(const std::string& path)
{
    return static_cast<CEGUI::Listbox*>(getWindow(path));
}

class ManagementScreensTest : public TacticalFixture
{
protected:
    static void SetUpTestSuite() { GuiTestSystem::start(); }
    static void TearDownTestSuite() { GuiTestSystem::stop(); }

    // The mode is entered here, after the fixture's constructors, so every test begins on the main
    // tactical screen.
    void SetUp() override { tactical->enter(nullptr, false); }
    // The controller is taken down while the world, the view and the owner still exist. Derived
    // members are destroyed before the base class, so leaving this to the base would let the
    // controller outlive them.
    ~ManagementScreensTest() override { tactical.reset(); }

    // Enough frames for at least one periodic refresh of the open screen.
    void refresh()
    {
        for (int frame = 0; frame < 3; ++frame)
            tactical->update(1.0f / 20.0f);
    }

    Station* station(const std::string& name, const std::string& definition, const Ogre::Vector3& position,
                     Base* parent = nullptr)
    {
        // The platform belongs to the player and may have no parent base. It has to be added to
        // the controller as well, since creating it in the world does not yet give it a proxy to
        // select.
        Station* made = world->getFactories().createStation(parent, name, name, true, hashString(definition),
                                                            Ogre::Quaternion::IDENTITY, position, hashString("player"));
        tactical->addObject(made);
        return made;
    }

    // A handler for the ship with the first active abilities of the shipped library.
    std::unique_ptr<ShipActiveUpgradeHandler> handlerFor(Ship* ship, std::size_t abilities)
    {
        auto handler = std::make_unique<ShipActiveUpgradeHandler>(owner, *world, view);
        handler->setShip(ship);
        for (const auto& definition : world->getLibrary()->shipUpgrades) {
            // The count is checked before an ability is added, so a request for 0 gives a handler
            // with a ship and no abilities. If the library holds fewer active abilities than asked
            // for, the handler has just those.
            if (handler->getUpgrades().size() == abilities)
                break;
            if (definition->upgradeType == ShipUpgrade_LibraryObject::activeUpgradeType)
                handler->addUpgrade(definition.get());
        }
        return handler;
    }

    std::vector<std::string> rows(const std::string& path) const
    {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < listbox(path)->getItemCount(); ++i)
            texts.push_back(listbox(path)->getListboxItemFromIndex(i)->getText().c_str());
        return texts;
    }

    QuietView view;
    BareOwner owner;
};

const std::string hangarFrame = "Tactical/Hangar";

// The pointer takes its hover image over an object and its arrow again off it.
TEST_F(ManagementScreensTest, ThePointerShowsItsHoverImageOverAnObjectWhileItIsFree)
{
    Ship* own = ship("own", "player", {0, 0, 0});
    // The cursor may have no image at all, which is read as an empty name so that the searches
    // below still work.
    const auto image = [] {
        const CEGUI::Image* shown = guiContext().getMouseCursor().getImage();
        return shown ? std::string(shown->getName().c_str()) : std::string();
    };
    pointAt(screenOf(own->getPosition()));
    refresh();
    EXPECT_NE(image().find("mouseCursorOver"), std::string::npos) << image();

    // This spot is far from the ship, so the pointer is over empty map and must lose the hover
    // image again.
    pointAt(screenOf({-800, 0, 800}));
    refresh();
    EXPECT_EQ(image().find("mouseCursorOver"), std::string::npos) << image();
}

TEST_F(ManagementScreensTest, EveryWindowOfTheHangarPanelAndTheCommandShipScreenExists)
{
    for (const char* path : {"Tactical/Hangar",
                             "Tactical/Hangar/prgsLaunched",
                             "Tactical/Hangar/prgsLaunched/txtLaunched",
                             "Tactical/Hangar/prgsDocked",
                             "Tactical/Hangar/prgsDocked/txtDocked",
                             "Tactical/Hangar/prgsBuild",
                             "Tactical/Hangar/chkAutoLaunch",
                             "Tactical/Hangar/btnLaunch",
                             "Tactical/Hangar/btnLaunchAll",
                             "CommandShip/frmMain/ButtonsFrame/btnWeapons",
                             "CommandShip/frmMain/ButtonsFrame/btnEngineering",
                             "CommandShip/frmMain/ButtonsFrame/btnPropulsion",
                             "CommandShip/frmMain/ButtonsFrame/btnTech",
                             "CommandShip/frmMain/ButtonsFrame/lstWeapons",
                             "CommandShip/frmMain/ButtonsFrame/lstEngineering",
                             "CommandShip/frmMain/ButtonsFrame/lstPropulsion",
                             "CommandShip/frmMain/ButtonsFrame/lstTech",
                             "CommandShip/frmMain/ButtonsFrame/txtHeader",
                             "CommandShip/frmMain/txtStatus",
                             "CommandShip/frmMain/lstUpgradeQueue",
                             "CommandShip/frmMain/btnCancel",
                             "CommandShip/frmMain/btnFollow",
                             "CommandShip/frmMain/btnSwitchTo",
                             "CommandShip/frmUpgrade",
                             "CommandShip/frmUpgrade/txtName",
                             "CommandShip/frmUpgrade/btnUpgrade",
                             "CommandShip/frmTrading",
                             "CommandShip/frmTrading/txtDistance",
                             "CommandShip/frmTrading/txtOre",
                             "CommandShip/frmTrading/txtEnergy",
                             "CommandShip/frmTrading/txtPodLaunchTimer",
                             "CommandShip/frmTrading/chkAutoTarget",
                             "CommandShip/frmTrading/btnRequestEnergy",
                             "CommandShip/frmTrading/btnRequestOre",
                             "CommandShip/txtNoTradingStation",
                             "CommandShip/txtMouseOver",
                             "ShipSwitch/btnHelp"})
        EXPECT_NE(findWindowByPath(path), nullptr) << path;
    // The panels must exist once the mode is entered, while the hangar frame stays hidden because
    // no carrier is selected yet.
    ASSERT_NE(tactical->getHangarPanel(), nullptr);
    ASSERT_NE(tactical->getCommandShipScreen(), nullptr);
    ASSERT_NE(tactical->getNavigation(), nullptr);
    EXPECT_FALSE(getWindow(hangarFrame)->isVisible());
}

TEST_F(ManagementScreensTest, TheSelectedCarriersHangarShowsItsCraftAndItsButtonsReachIt)
{
    Ship* carrier = ship("ark", "player", Ogre::Vector3::ZERO, "ark01");
    Hangar* hangar = carrier->getHangar();
    ASSERT_NE(hangar, nullptr);
    tactical->selection().select(proxyOf(carrier), false);
    refresh();
    // Asserted before the rest because the texts and bars below make sense just while the panel is
    // linked to this very hangar.
    ASSERT_EQ(tactical->getHangarPanel()->getHangar(), hangar);
    EXPECT_TRUE(getWindow(hangarFrame)->isVisible());
    const float maxFighters = 6.0f; // the carrier bay's definition
    EXPECT_EQ(getWindowText("Tactical/Hangar/prgsLaunched/txtLaunched"), "LAUNCHED 0");
    EXPECT_FLOAT_EQ(progressOf("Tactical/Hangar/prgsLaunched"), 0.0f);
    EXPECT_EQ(getWindowText("Tactical/Hangar/prgsDocked/txtDocked"),
              "DOCKED " + std::to_string(hangar->getDockedCount()));
    // The bar shows a share of the capacity: 3 docked out of 6 would read 0.5. The text next to it
    // gives the plain count.
    EXPECT_FLOAT_EQ(progressOf("Tactical/Hangar/prgsDocked"), hangar->getDockedCount() / maxFighters);
    // Whether a craft is being built depends on the bay's state at this moment. During a build the
    // bar shows its progress, so the full reading is checked just for an idle bay.
    if (!hangar->isBuilding()) {
        EXPECT_FLOAT_EQ(progressOf("Tactical/Hangar/prgsBuild"), 1.0f) << "nothing built reads as full";
    }

    // A launch button asks even with auto-launch off; unticking the box turns the hangar's flag off.
    setCheckboxSelected("Tactical/Hangar/chkAutoLaunch", false);
    EXPECT_FALSE(hangar->isAutoLaunch());
    fire("Tactical/Hangar/btnLaunch");
    // The button leaves a request on the hangar and does not launch by itself, so the test looks
    // at the request flags and not at the launched count.
    EXPECT_TRUE(hangar->isLaunchRequested());
    fire("Tactical/Hangar/btnLaunchAll");
    EXPECT_TRUE(hangar->isLaunchAllRequested());
    EXPECT_EQ(host->lastCue(), "goToPoint00");

    // Another carrier with auto-launch on ticks the box and leaves both flags as they were.
    Ship* other = ship("ark two", "player", {500, 0, 0}, "ark01");
    tactical->selection().select(proxyOf(other), false);
    refresh();
    EXPECT_TRUE(isCheckboxSelected("Tactical/Hangar/chkAutoLaunch"));
    EXPECT_TRUE(other->getHangar()->isAutoLaunch());
    EXPECT_FALSE(hangar->isAutoLaunch());

    // A carrier that leaves the world takes the panel's link along; no button acts on it afterwards.
    tactical->removeObject(other);
    EXPECT_EQ(tactical->getHangarPanel()->getHangar(), nullptr);
    EXPECT_FALSE(getWindow(hangarFrame)->isVisible());
}

TEST_F(ManagementScreensTest, TheShipSwitchCommandOpensTheFleetScreenAndClosesItAgain)
{
    RecordingPanel panel;
    tactical->setShipSwitch(&panel);
    tactical->toggleShipSwitch();
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::ShipSwitch);
    EXPECT_EQ(tactical->getGuideTopic(), 3);
    EXPECT_EQ(host->lastCue(), "tacticalMenuEnter00");
    refresh();
    // The cue from opening is dropped here, so an empty list afterwards proves that closing by the
    // command is silent. Leaving by Escape, further down, does play the return cue.
    host->cues.clear();
    tactical->toggleShipSwitch();
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(tactical->getGuideTopic(), 2);
    EXPECT_TRUE(host->cues.empty()) << "closing by the command plays nothing";
    // The three frames of refresh() reach the panel as one update, since the open screen is
    // refreshed periodically and not every frame.
    EXPECT_EQ(panel.calls, (std::vector<std::string>{"rebuild", "update", "closePanel"}));

    fire("Tactical/btnShipSwitch");
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::ShipSwitch);
    EXPECT_TRUE(tactical->escapePressed());
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(host->lastCue(), "tacticalReturn00");
    // The panel lives on this test's stack, so it is detached before the test ends. The controller
    // is destroyed later and would otherwise keep a pointer to a dead panel.
    tactical->setShipSwitch(nullptr);
}

// A click on empty map leaves the screen the way its kind asks: the base, shipyard and command ship screens close
// with the return cue, the build screen gives way to the main one without it, and the fleet screen stays while the
// fleet list and the map both let go of what they had picked.
TEST_F(ManagementScreensTest, AClickOnEmptyMapLeavesTheOpenScreenByItsKind)
{
    // Each screen of the table needs its own object to open at all: this base for the base and
    // build screens, the yard for the shipyard screen and the flagship's handler for the command
    // ship screen.
    AsteroidBase* rock =
        world->getFactories().createAsteroidBase("Rock", "Rock", hashString("asteroidBase01"),
                                                 Ogre::Quaternion::IDENTITY, {0, 0, -600}, true, hashString("player"));
    tactical->addObject(rock);
    station("yard", "shipyardStation01", {0, 0, 600});
    Ship* flagship = ship("flagship", "player", {600, 0, 0}, "ark01");
    auto handler = handlerFor(flagship, 1);
    tactical->setShipActiveUpgradeHandler(handler.get());
    // A spot away from every object placed above, so the click hits nothing but the map.
    const Ogre::Vector3 empty(-700, 0, 700);
    const struct
    {
        const char* name;
        std::function<void()> open;
        TacticalScreen opened;
        std::string cue;
    } cases[] = {
        {"base", [this] { tactical->openBaseScreen(); }, TacticalScreen::Base, "tacticalReturn00"},
        {"shipyard", [this] { tactical->openShipyardScreen(); }, TacticalScreen::Shipyard, "tacticalReturn00"},
        {"command ship", [this] { tactical->openCommandShipScreen(); }, TacticalScreen::CommandShip,
         "tacticalReturn00"},
        {"build", [this] { tactical->openBuildScreen(); }, TacticalScreen::Build, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_EQ(tactical->getScreen(), c.opened);
        // Opening a screen plays a cue of its own. With the list emptied, the last cue is the one
        // from the click, and an empty text means that none was played.
        host->cues.clear();
        clickOn(empty);
        EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
        EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot("Tactical"));
        EXPECT_EQ(host->lastCue(), c.cue);
    }

    RecordingPanel panel;
    tactical->setShipSwitch(&panel);
    tactical->selection().select(proxyOf(flagship), false);
    tactical->openShipSwitch();
    // Opening the fleet screen has already called the panel. Emptying the calls leaves the single
    // "clearSelection" that the click must cause.
    panel.calls.clear();
    clickOn(empty);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::ShipSwitch);
    EXPECT_EQ(panel.calls, std::vector<std::string>{"clearSelection"});
    EXPECT_EQ(tactical->selection().master(), nullptr);
    tactical->setShipSwitch(nullptr);
    tactical->setShipActiveUpgradeHandler(nullptr);
}

TEST_F(ManagementScreensTest, TheCommandShipScreenIsRefusedWithoutACommandShip)
{
    fire("Tactical/btnCommandShip");
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(host->lastCue(), "deny00");

    // A handler whose ship is gone counts as no handler.
    ShipActiveUpgradeHandler handler(owner, *world, view);
    tactical->setShipActiveUpgradeHandler(&handler);
    host->cues.clear();
    tactical->openCommandShipScreen();
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(host->lastCue(), "deny00");
    tactical->setShipActiveUpgradeHandler(nullptr);
}

TEST_F(ManagementScreensTest, TheCommandShipScreenListsTheAbilitiesAndLeavesWhenTheShipIsGone)
{
    Ship* flagship = ship("flagship", "player", Ogre::Vector3::ZERO, "ark01");
    auto handler = handlerFor(flagship, 3);
    // The button is dimmed while no command ship is known and gets its full alpha as soon as a
    // handler with a ship is set.
    EXPECT_LT(getWindow("Tactical/btnCommandShip")->getAlpha(), 1.0f);
    tactical->setShipActiveUpgradeHandler(handler.get());
    EXPECT_FLOAT_EQ(getWindow("Tactical/btnCommandShip")->getAlpha(), 1.0f) << "the command ship is known";
    tactical->setFocusShip(flagship);
    // This is the button of the research sheet, though the main screen is open. It shows that the
    // navigation buttons of the other layouts lead to the same place.
    fire("Research/btnCommandShip");
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::CommandShip);
    EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot("CommandShip"));
    EXPECT_FALSE(getWindow("CommandShip/frmMain/btnSwitchTo")->isVisible()) << "the focus is on the command ship";
    std::vector<std::string> names;
    for (const auto& ability : handler->getUpgrades())
        names.push_back(ability->getName());
    // These abilities belong under tech, so the weapons list stays empty. The screen nevertheless
    // starts on the weapons category, as its header tells.
    EXPECT_EQ(rows("CommandShip/frmMain/ButtonsFrame/lstTech"), names);
    EXPECT_TRUE(rows("CommandShip/frmMain/ButtonsFrame/lstWeapons").empty());
    EXPECT_EQ(getWindowText("CommandShip/frmMain/ButtonsFrame/txtHeader"), "CATEGORY: WEAPONS");

    fire("CommandShip/frmMain/ButtonsFrame/btnTech");
    EXPECT_EQ(getWindowText("CommandShip/frmMain/ButtonsFrame/txtHeader"), "CATEGORY: TECH");
    // The chosen category's own button is disabled while the others stay usable, so the button
    // state also marks which list is open.
    EXPECT_TRUE(isWindowDisabled("CommandShip/frmMain/ButtonsFrame/btnTech"));
    EXPECT_FALSE(isWindowDisabled("CommandShip/frmMain/ButtonsFrame/btnWeapons"));
    // A library without active abilities would leave the list empty, and then there is no row 0 to
    // select.
    if (!names.empty()) {
        listbox("CommandShip/frmMain/ButtonsFrame/lstTech")->setItemSelectState(std::size_t(0), true);
        EXPECT_TRUE(getWindow("CommandShip/frmUpgrade")->isVisible());
        EXPECT_EQ(getWindowText("CommandShip/frmUpgrade/txtName"), names.front());
    }

    // No transfer platform: the trading frame gives way to its notice.
    refresh();
    EXPECT_FALSE(getWindow("CommandShip/frmTrading")->isVisible());
    EXPECT_TRUE(getWindow("CommandShip/txtNoTradingStation")->isVisible());

    // Taking the ship from the handler stands for the command ship being gone. The open screen
    // notices it at its next refresh, returns to the main screen and plays the return cue.
    handler->setShip(nullptr);
    host->cues.clear();
    refresh();
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main) << "a handler without a ship is no handler";
    EXPECT_EQ(host->lastCue(), "tacticalReturn00");
    tactical->setShipActiveUpgradeHandler(nullptr);
}

TEST_F(ManagementScreensTest, TheNearerTransferPlatformTradesWithTheCommandShip)
{
    Ship* flagship = ship("flagship", "player", Ogre::Vector3::ZERO, "ark01");
    // No abilities are needed for trading, so the handler serves just to make the flagship known
    // as the command ship.
    auto handler = handlerFor(flagship, 0);
    tactical->setShipActiveUpgradeHandler(handler.get());
    Base stock("depot");
    // The first amount is energy and the third is ore, which is why the frame shows 500 for energy
    // and 300 for ore.
    stock.addResources(500, 0, 300, 0);
    // The far platform is added first, so the right answer cannot come from taking the first one
    // found. At 4000 against 1000 units the second one has to win.
    station("far platform", "transferPlatform01", {0, 0, 4000}, &stock);
    Station* near = station("near platform", "transferPlatform01", {0, 0, 1000}, &stock);
    tactical->openCommandShipScreen();
    refresh();
    ASSERT_EQ(tactical->getCommandShipScreen()->getTradingStation(), near);
    EXPECT_TRUE(getWindow("CommandShip/frmTrading")->isVisible());
    EXPECT_EQ(getWindowText("CommandShip/frmTrading"), "Station: near platform");
    EXPECT_EQ(getWindowText("CommandShip/frmTrading/txtDistance"), "Distance: 1000");
    EXPECT_EQ(getWindowText("CommandShip/frmTrading/txtOre"), "300");
    EXPECT_EQ(getWindowText("CommandShip/frmTrading/txtEnergy"), "500");

    // Counted beforehand because the test looks for the increase: two requests in a row add one
    // pod, and the second is turned down while the first still cools down.
    const std::size_t podsBefore = world->getCargoPods().size();
    fire("CommandShip/frmTrading/btnRequestOre");
    fire("CommandShip/frmTrading/btnRequestEnergy");
    ASSERT_EQ(world->getCargoPods().size(), podsBefore + 1) << "the second request falls in the cool-down";
    EXPECT_EQ(world->getCargoPods().back()->getTarget(), flagship) << "a pod heads for the command ship";
    tactical->setShipActiveUpgradeHandler(nullptr);
}

TEST_F(ManagementScreensTest, TheShipyardScreenIsReachedFromTheBarAndLeftByReturnWithoutAShipyard)
{
    fire("Tactical/btnShipyard");
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(host->lastCue(), "deny00");

    Station* yard = station("yard", "shipyardStation01", {0, 0, 800});
    fire("Tactical/btnShipyard");
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Shipyard);
    // The screen takes the player's shipyard by itself, although no station was selected before
    // the button was pressed.
    EXPECT_EQ(tactical->getShipyardScreen()->getSelectionShipyard(), yard->getShipyard());
    EXPECT_EQ(tactical->getGuideTopic(), 4);
    refresh();
    EXPECT_EQ(getWindowText("Shipyard/Main/txtShipyardName"), "Shipyard: " + yard->getShipyard()->getName());

    fire("Shipyard/btnReturn");
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(host->lastCue(), "tacticalReturn00");
    EXPECT_EQ(tactical->getShipyardScreen()->getSelectionShipyard(), nullptr)
        << "leaving with nothing selected drops the shipyard";

    fire("Tactical/btnShipyard");
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Shipyard);
    // Removing the station does not close the screen at once here. The next periodic refresh finds
    // the shipyard missing and goes back to the main screen.
    tactical->removeObject(yard);
    refresh();
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main) << "the shipyard's station left the world";
}

// The player's bases outside the sector build ships too: while the player's gate stands, their shipyards join the
// shipyard screen's list after the sector's bases.
TEST_F(ManagementScreensTest, TheShipyardListTakesTheBasesOutsideTheSectorWhileThePlayersGateStands)
{
    AsteroidBase* home =
        world->getFactories().createAsteroidBase("home", "home", hashString("asteroidBase01"),
                                                 Ogre::Quaternion::IDENTITY, {0, 0, -2000}, true, hashString("player"));
    tactical->addObject(home);
    // Fills the world's list of bases outside the sector. One is expected, so its shipyard can be
    // compared by pointer with the second row of the list later on.
    world->createOutOfSectorBases();
    ASSERT_EQ(world->getOutOfSectorBases().size(), 1u);
    Shipyard* away = world->getOutOfSectorBases().front()->getShipyard();
    ASSERT_NE(away, nullptr);
    tactical->openShipyardScreen();
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Shipyard);
    // With a single shipyard there is nothing to choose from, so the whole list frame stays
    // hidden.
    EXPECT_FALSE(getWindow("Shipyard/Shipyards")->isVisible()) << "without the gate only the sector's base builds";
    fire("Shipyard/btnReturn");

    Gate* gate = world->getFactories().createGate("Home", "Home", hashString("player"), {0, 0, 3000},
                                                  Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
    tactical->addObject(gate);
    ASSERT_EQ(world->getPlayerGate(), gate);
    // The screen is opened again after the gate was added, so the list is put together anew with
    // both shipyards.
    tactical->openShipyardScreen();
    EXPECT_TRUE(getWindow("Shipyard/Shipyards")->isVisible());
    CEGUI::Listbox* shipyards = listbox("Shipyard/Shipyards/lstShipyards");
    ASSERT_EQ(shipyards->getItemCount(), 2u);
    // The rows carry the shipyard itself as user data. Comparing the pointers fixes the order: the
    // sector's base first, the one outside after it.
    EXPECT_EQ(shipyards->getListboxItemFromIndex(0)->getUserData(), home->getShipyard());
    EXPECT_EQ(shipyards->getListboxItemFromIndex(1)->getUserData(), away);
}

// A fade that covers the screen holds the open screen: its Return leaves it only once the view shows again.
// Entering the mode hides a navigation tooltip that a button left shown.
TEST_F(ManagementScreensTest, ACoveringFadeHoldsTheOpenScreenAndEnteringHidesTheNavigationTooltip)
{
    station("yard", "shipyardStation01", {0, 0, 800});
    fire("Tactical/btnShipyard");
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Shipyard);
    host->screenCovered = true;
    // The click does reach the button while the view is covered, but the screen and its sheet must
    // stay. The same click works as soon as the cover is gone.
    fire("Shipyard/btnReturn");
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Shipyard);
    EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot("Shipyard"));
    host->screenCovered = false;
    fire("Shipyard/btnReturn");
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);

    // Only the entering event is sent and never a leaving one, so the tooltip is still showing
    // when the mode is left. Nothing but the entering of the mode can hide it.
    fire("Tactical/btnShipyard", CEGUI::Window::EventMouseEntersArea);
    ASSERT_TRUE(getWindow("Tactical/txtNavTooltip")->isVisible());
    tactical->exit();
    tactical->enter(nullptr, false);
    EXPECT_FALSE(getWindow("Tactical/txtNavTooltip")->isVisible());
}

TEST_F(ManagementScreensTest, TheBaseAndBuildButtonsAreRefusedWithoutABase)
{
    // The buttons come from two different sheets and lead to two screens, yet they share one rule:
    // without a base the player stays on the main screen and hears the deny cue.
    for (const char* button : {"Tactical/btnBase", "Shipyard/btnBase", "Tactical/btnBuild"}) {
        host->cues.clear();
        fire(button);
        EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main) << button;
        EXPECT_EQ(host->lastCue(), "deny00") << button;
    }
}

TEST_F(ManagementScreensTest, ThePlatformChosenOnTheBuildScreenIsPlacedAndBuiltFromTheSelectionPanel)
{
    AsteroidBase* rock =
        world->getFactories().createAsteroidBase("Rock", "Rock", hashString("asteroidBase01"),
                                                 Ogre::Quaternion::IDENTITY, {0, 0, -2000}, true, hashString("player"));
    tactical->addObject(rock);
    const Station_LibraryObject* defence = world->getLibrary()->getStation(hashString("defenseStation01"));
    // The base has to know the platform as friendly before the build list offers it. The stock
    // below covers the price, so the placement is not refused for lack of resources.
    rock->registerFriendly(defence);
    rock->getBase().addResources(5000, 5000, 5000, 0);

    fire("Tactical/btnBuild");
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Build);
    EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot("Build"));
    // The row is the bare name without a count, since no such platform stands yet.
    ASSERT_EQ(rows("Build/Main/listForBuild"), std::vector<std::string>{defence->name});
    listbox("Build/Main/listForBuild")->setItemSelectState(std::size_t(0), true);
    EXPECT_TRUE(getWindow("Build/BuildInfo")->isVisible());
    fire("Build/Main/btnPlaceScaffold");
    PlaceholderTacticalObject& placeholder = tactical->placeholder();
    ASSERT_TRUE(placeholder.isPlacing());
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Build) << "the screen stays until the player leaves it";

    fire("Build/btnReturn");
    // Enters the placement directly, in place of a click on the placeholder, so this test does not
    // depend on the camera or on where the placeholder lies on the screen.
    tactical->enterPlacementMode();
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Placement);
    EXPECT_EQ(guiContext().getRootWindow(), findLayoutRoot("MoveObject"));
    refresh();
    EXPECT_EQ(getWindowText("MoveObject/Selection/txtName"), "Defense Platform");
    EXPECT_NE(getWindowText("MoveObject/txtDistanceMsg").find("Distance to base"), std::string::npos);
    tactical->releasePlaceholder();
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_TRUE(getWindow("Tactical/MasterSelection")->isVisible());
    // After the release the placeholder is the selected object, and the selection panel's first
    // two buttons become the way to build it or to give it up.
    EXPECT_EQ(getWindowText("Tactical/MasterSelection/btnButton1"), "Build");
    EXPECT_EQ(getWindowText("Tactical/MasterSelection/btnButton2"), "Cancel");

    // Wherever it started, a spot the distance rule allows, clear of everything.
    placeholder.turnBy(0);
    // Moves outwards in steps of 10 until the distance rule is met. The allowed range is hundreds
    // of units wide, so no step can jump over it, and the bound of 5000 ends the loop if no spot
    // is ever valid.
    for (float step = 0; !placeholder.isDistanceValid() && step < 5000; step += 10) {
        placeholder.setPosition(rock->getPosition() + Ogre::Vector3(0, 0, step));
        placeholder.onMoved();
    }
    ASSERT_TRUE(placeholder.isDistanceValid());
    // Lets the controller run some frames after the last move, so the button acts on an up-to-date
    // placement.
    refresh();
    fire("Tactical/MasterSelection/btnButton1");
    ASSERT_EQ(rock->getBuiltStations().size(), 1u);
    // A successful build ends the placing and takes the placeholder out of the selection, so the
    // same platform cannot be built twice with another click.
    EXPECT_FALSE(placeholder.isPlacing());
    EXPECT_EQ(tactical->selection().master(), nullptr);
    EXPECT_EQ(host->lastCue(), "goToPoint00");
}

TEST_F(ManagementScreensTest, AScreenOpenedFromTheFleetPanelOutlastsTheEndOfTheFade)
{
    station("yard", "shipyardStation01", {0, 0, 800});
    tactical->openManagementScreen(ManagementScreen::Shipyard);
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Shipyard);
    // The first call stands for the end of the fade and is absorbed once, because the screen was
    // opened from the fleet panel. The second call finds nothing left to absorb and closes the
    // screen as usual.
    tactical->clearGuiHoverOrCancel();
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Shipyard);
    tactical->clearGuiHoverOrCancel();
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
}

const std::string selectionPreview = "Tactical/MasterSelection/rttImage";

TEST_F(ManagementScreensTest, TheSelectionPreviewOfAnOwnShipyardOpensItsScreenOnce)
{
    Station* yard = station("yard", "shipyardStation01", {0, 0, 800});
    tactical->selection().select(proxyOf(yard), false);
    fire(selectionPreview, CEGUI::Window::EventMouseClick);
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Shipyard);
    EXPECT_EQ(tactical->getShipyardScreen()->getSelectionShipyard(), yard->getShipyard());

    // Emptied so that the second click can be shown to do nothing: neither the screen changes nor
    // is a cue played.
    host->cues.clear();
    fire(selectionPreview, CEGUI::Window::EventMouseClick);
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Shipyard);
    EXPECT_TRUE(host->cues.empty()) << "the open screen is not opened again";
}

TEST_F(ManagementScreensTest, TheSelectionPreviewOfAnOwnAsteroidBaseStepsThroughItsScreens)
{
    AsteroidBase* rock =
        world->getFactories().createAsteroidBase("Rock", "Rock", hashString("asteroidBase01"),
                                                 Ogre::Quaternion::IDENTITY, {0, 0, -2000}, true, hashString("player"));
    tactical->addObject(rock);
    ASSERT_NE(rock->getShipyard(), nullptr);
    tactical->selection().select(proxyOf(rock), false);
    // The same click moves on by one screen each time, and the fourth returns to the first, so the
    // list covers a full round.
    const std::vector<TacticalScreen> steps = {TacticalScreen::Base, TacticalScreen::Build, TacticalScreen::Shipyard,
                                               TacticalScreen::Base};
    for (TacticalScreen expected : steps) {
        fire(selectionPreview, CEGUI::Window::EventMouseClick);
        EXPECT_EQ(tactical->getScreen(), expected) << static_cast<int>(expected);
    }
    // The base and the shipyard links must both still point to the selected rock after the round,
    // although each screen keeps its own link.
    EXPECT_EQ(tactical->getBaseHost()->getSelectionBase(), &rock->getBase());
    EXPECT_EQ(tactical->getShipyardScreen()->getSelectionShipyard(), rock->getShipyard());
}

TEST_F(ManagementScreensTest, TheSelectionPreviewOfAnOwnGateWithoutAShipyardTogglesItWithinRange)
{
    Gate* gate = world->getFactories().createGate("gate", "Gate", hashString("player"), {0, 0, 0},
                                                  Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
    // The gate gets a destination before it is asked whether it can be activated. Without that
    // condition the clicks below could not switch it on.
    gate->setLinkedMapName("next");
    ASSERT_TRUE(gate->canBeActivated());
    tactical->addObject(gate);
    Ship* flown = ship("flown", "player", {0, 0, 2000});
    // The range is measured from the ship in focus, so it has to be set. At 2000 units the click
    // is refused and at 1000 it works, so the limit lies somewhere between.
    tactical->setFocusShip(flown);
    tactical->selection().select(proxyOf(gate), false);

    fire(selectionPreview, CEGUI::Window::EventMouseClick);
    EXPECT_EQ(gate->getState(), GateState::Inactive) << "2000 units away";
    EXPECT_EQ(host->lastCue(), "deny01");

    flown->setPosition({0, 0, 1000});
    fire(selectionPreview, CEGUI::Window::EventMouseClick);
    EXPECT_EQ(gate->getState(), GateState::Outbound);
    fire(selectionPreview, CEGUI::Window::EventMouseClick);
    // The check is merely that the gate is no longer outbound, since switching off need not bring
    // it to its resting state at once.
    EXPECT_NE(gate->getState(), GateState::Outbound) << "a second click switches it off again";
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
}

TEST_F(ManagementScreensTest, AScreenThatOpensKeepsOnlyTheSelectionItActsOn)
{
    Station* yard = station("yard", "shipyardStation01", {0, 0, 800});
    Station* other = station("other yard", "shipyardStation01", {0, 0, -800});
    Ship* own = ship("own", "player", {800, 0, 0});
    Ship* wing = ship("wing", "player", {-800, 0, 0});
    Ship* hostile = ship("hostile", "pirates", {1600, 0, 0});
    // The link to the station's shipyard is updated between selecting and opening, so the screen
    // opens for exactly this station and not for whichever shipyard it would pick itself.
    const auto openShipyardOf = [&](Station* station) {
        tactical->selection().select(proxyOf(station), false);
        tactical->updateSelectionShipyard();
        tactical->openShipyardScreen();
    };

    struct Case
    {
        const char* what;
        std::function<void()> open;
        // The expected single selection, or null if none may remain. A kept group has no master
        // either, so the number of ships beside it tells a group from an empty selection.
        TacticalObject* master;
        std::size_t ships;
    };
    const std::vector<Case> cases = {
        {"the shipyard screen of the selected station", [&] { openShipyardOf(yard); }, proxyOf(yard), 0},
        {"the shipyard screen of another station",
         [&] {
             // Opening and leaving the first yard's screen keeps the link to that yard. The other
             // yard is then selected without updating the link, so the screen opens for the first
             // one and must drop the selection that does not belong to it.
             openShipyardOf(yard);
             tactical->cancelOrderMode(false, false);
             tactical->selection().select(proxyOf(other), false);
             tactical->openShipyardScreen();
         },
         nullptr, 0},
        {"the formation manager with an own ship",
         [&] {
             tactical->selection().select(proxyOf(own), false);
             tactical->openFormationManager();
         },
         proxyOf(own), 0},
        {"the fleet screen with a foreign ship",
         [&] {
             tactical->selection().select(proxyOf(hostile), false);
             tactical->openShipSwitch();
         },
         nullptr, 0},
        {"the formation manager with a group",
         [&] {
             tactical->selection().applyBoxSelection({proxyOf(own), proxyOf(wing)}, true, TacticalModifier::None);
             tactical->openFormationManager();
         },
         nullptr, 2},
        {"the shipyard screen with a group",
         [&] {
             openShipyardOf(yard);
             tactical->cancelOrderMode(false, false);
             tactical->selection().applyBoxSelection({proxyOf(own), proxyOf(wing)}, true, TacticalModifier::None);
             tactical->openShipyardScreen();
         },
         nullptr, 0},
    };
    for (const Case& c : cases) {
        // Screen, selection and shipyard link are all reset, because a link left by one case would
        // decide which shipyard the next case opens.
        tactical->cancelOrderMode(false, false);
        tactical->selection().clearSelection();
        tactical->clearSelectionLinks();
        c.open();
        EXPECT_EQ(tactical->selection().master(), c.master) << c.what;
        EXPECT_EQ(tactical->selection().ships().size(), c.ships) << c.what;
    }
}

TEST_F(ManagementScreensTest, AMarkerSelectedWhenAScreenOpensGoesAndTheScreensLinksStay)
{
    Station* yard = station("yard", "shipyardStation01", {0, 0, 800});
    // The link to the yard is made first and the nav point selected afterwards, so the screen
    // opens with a marker selected and an older link that it has to keep.
    tactical->selection().select(proxyOf(yard), false);
    tactical->updateSelectionShipyard();
    pointAt({0.5f, 0.5f});
    tactical->createNavPoint();
    tactical->selectNavPoint(0);
    ASSERT_NE(tactical->selection().master(), nullptr);
    tactical->openShipyardScreen();
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::Shipyard);
    EXPECT_EQ(tactical->selection().master(), nullptr);
    EXPECT_EQ(tactical->getShipyardScreen()->getSelectionShipyard(), yard->getShipyard());
}

TEST_F(ManagementScreensTest, TheSelectionPreviewOfANavPointPicksItUpAndTheReleaseSetsItDown)
{
    pointAt({0.5f, 0.5f});
    tactical->createNavPoint();
    tactical->selectNavPoint(0);
    // The cast proves that the selected object really is a nav point, and the pointer is kept
    // because later checks follow this same object through the move.
    auto* nav = dynamic_cast<NavTacticalObject*>(tactical->selection().master());
    ASSERT_NE(nav, nullptr);
    fire(selectionPreview, CEGUI::Window::EventMouseClick);
    ASSERT_EQ(tactical->getScreen(), TacticalScreen::MoveObject);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Move);
    EXPECT_EQ(getWindowText("Tactical/MasterSelection/txtName"), "Nav Marker # 1");
    EXPECT_TRUE(getWindow("MoveObject/txtDistanceMsg")->isVisible());
    // A nav marker has no collision volume to report on, so its sheet uses the distance line for
    // the position and hides the physics line.
    EXPECT_FALSE(getWindow("MoveObject/txtPhysicsMsg")->isVisible());

    // While it moves, the sheet shows where it is, six significant digits per coordinate.
    nav->setPosition(Ogre::Vector3(1234.5678f, -0.5f, 100000.0f));
    refresh();
    EXPECT_EQ(getWindowText("MoveObject/txtDistanceMsg"), "Position: X: 1234.57 Y: -0.5 Z: 100000");

    // With the camera looking down, a pointer motion to the right must mean a growing x. The
    // update that follows lets the view take effect before the motion is sent.
    lookDown();
    const Ogre::Vector3 before = nav->getPosition();
    tactical->update(0.1f);
    PointerMotion motion;
    motion.relativeX = 50.0f;
    tactical->mouseMoved(motion);
    EXPECT_GT(nav->getPosition().x - before.x, 0.0f) << "to the right of a camera looking down";

    tactical->releaseNavPoint();
    EXPECT_EQ(tactical->getScreen(), TacticalScreen::Main);
    EXPECT_EQ(tactical->getMouseMode(), TacticalMouseMode::Gui);
    EXPECT_EQ(tactical->selection().master(), nav);
    // The release stores the place where the marker was set down as its nav position, so the point
    // it marks and the place where it is drawn agree again.
    EXPECT_EQ(nav->getNavPosition(), nav->getPosition());
}

} // namespace
} // namespace managementScreens
