/*
 * Moves the game from one sector to another and checks what the move does to the world and its
 * controllers. A test enters space, asks for the change by a direct request or by flying a ship
 * through a linked gate, and lets the next game.update(16) carry out the whole load. The shared
 * events log is cleared just before that frame where the order of steps matters; elsewhere the
 * world is queried for the ships, stations and bases that arrived. The last test covers the other
 * way out of a sector, the switch from space to the overworld, and needs no sector file.
 */
#include "flight/ShipController.h"
#include "game/SectorFixture.h"
#include "objects/Gate.h"
#include "ships/Ship.h"
#include "stations/AsteroidBase.h"
#include "stations/Station.h"
#include "view/ScreenEffectManager.h"

namespace {

using SectorChange = SectorFixture;

// The gates stand so far apart that the nearer one tells which gate a ship came out of, wherever
// exactly it appears.
const Ogre::Vector3 westGate(0, 0, 0);
const Ogre::Vector3 eastGate(200000, 0, 0);

// The steps of a sector change that the recording doubles see: the loading screen, the sounds and the frame
// rendered before it, and the calls into the tactical controller.
EventLog sectorChangeSteps(const EventLog& events)
{
    // Searching with rfind from position 0 matches a prefix only, so "ship switch: tactical set"
    // is dropped although it contains "tactical". Order and repeats are kept: two reports of the
    // same loading bar value stay two entries.
    EventLog steps;
    for (const std::string& entry : events)
        if (entry.rfind("tactical: ", 0) == 0 || entry.rfind("loading ", 0) == 0 || entry == "sounds stopped" ||
            entry == "frame rendered")
            steps.push_back(entry);
    return steps;
}

float distanceToGate(Ship* ship, const Ogre::Vector3& gate)
{
    return ship->getPosition().distance(gate);
}

// Adds a sector to travel to, and helpers that step the game through the departure, the fade and
// the arrival.
class SectorChangeWithFiles : public SectorChange
{
protected:
    // Written in the constructor so that the file exists before a test body asks for the map
    // "second". The gate names "west" and "east" are what linked gate names and findGateByName
    // refer to.
    SectorChangeWithFiles()
    {
        folder.write("Data/MainGame/second.xml",
                     "<?xml version=\"1.0\"?>\n" + gateElement("west", westGate.x) + gateElement("east", eastGate.x));
    }
    // The ship enters the gate and flies far enough out of it to leave the sector.
    void passThrough(Ship* traveller, Gate* gate)
    {
        // The expected answer is false even though the ship does go in; the departure is completed
        // by the steps below. A failed ASSERT here leaves only this helper, not the calling test,
        // so a caller that depends on the travel has to check its result.
        ASSERT_FALSE(world().getGateTravel().tryEnterGate(traveller, gate, true));
        // Placing the ship 5000 units out by hand spares the frames of flight. The short world
        // update then lets the world act on the new position; the new sector is not loaded until
        // the caller's next game.update.
        traveller->setPosition(gate->getPosition() + Ogre::Vector3(0, 0, 5000));
        traveller->detachNode();
        world().update(0.01f);
    }
    void runUntilFadedIn()
    {
        // Bounded so that a fade that never ends cannot hang the test: 120 frames of 16 ms are
        // 1.92 s. Reaching the bound is not reported as a failure.
        for (int frame = 0; frame < 120 && shell.screenEffects()->isFading(); ++frame)
            game.update(16);
    }
    // Frames until the player's ship is out in the new sector after the fade into it.
    void runUntilInWorld(const std::string& shipName)
    {
        // At most 600 frames of 16 ms, or 9.6 s, and none if the ship is already out. Running out
        // of frames is silent, so the caller must check isInWorld afterwards.
        for (int frame = 0; frame < 600 && !isInWorld(shipName); ++frame)
            game.update(16);
    }
};

TEST_F(SectorChangeWithFiles, AMapChangeParksTheTravellersProxiesAroundTheLoad)
{
    enterSpaceAsPlayer();
    playerShip("own", true);
    // Only requests the change. Clearing the log after it leaves just the steps of the frame that
    // performs it.
    game.requestMapChange("second", true, false);
    events.clear();
    game.update(16);
    // The order is the point: the proxies are parked before clearWorldProxies and restored after
    // the new sector's gates have been added, so the clearing does not take them. The list must
    // match exactly, including the repeated 0.3 and the bar's return from 0.6 to 0.4.
    EXPECT_EQ(sectorChangeSteps(events), (EventLog{"sounds stopped",
                                                   "frame rendered",
                                                   "loading screen",
                                                   "loading bar 0.1",
                                                   "tactical: parkProxies 1 0",
                                                   "tactical: clearNavPoints",
                                                   "tactical: clearAreaOfEffects",
                                                   "tactical: removeTransientTurretProxies",
                                                   "tactical: clearWorldProxies",
                                                   "loading bar 0.3",
                                                   "loading bar 0.3",
                                                   "loading bar 0.4",
                                                   "tactical: addObject west",
                                                   "tactical: addObject east",
                                                   "loading bar 0.5",
                                                   "loading bar 0.6",
                                                   "tactical: restoreParkedProxies",
                                                   "loading bar 0.4",
                                                   "loading bar 0.6",
                                                   "tactical: research cleared",
                                                   "loading screen finished",
                                                   "tactical: setFocusShip"}));
    game.exit();
}

TEST_F(SectorChangeWithFiles, AGateTravelClearsTheMapAndHandsOnTheAbilityBar)
{
    enterSpaceAsPlayer();
    // The running sector gets its own gate, whose links name the sector file without folder or
    // extension and the gate to come out of there.
    Gate* alpha = world().getFactories().createGate("alpha", "alpha", 0, Ogre::Vector3::ZERO,
                                                    Ogre::Quaternion::IDENTITY, hashString("gate"));
    alpha->setLinkedMapName("second");
    alpha->setLinkedGateName("east");
    passThrough(playerShip("own", true), alpha);
    // Confirms that passThrough really started a travel before the frame below is judged.
    ASSERT_EQ(game.getGameMode(), GameMode::GateTravel);
    // Remembered before the change so that the pointer can show afterwards that the bar was not
    // replaced.
    const GameAbilityBar* bar = game.getAbilities();
    ASSERT_NE(bar, nullptr);
    events.clear();
    game.update(16);
    // Unlike the map change, nothing is parked or restored as proxies. Instead the selection
    // groups are restored once the sector is loaded, and the kept ability bar is given to the
    // tactical controller last, after the focus ship.
    EXPECT_EQ(sectorChangeSteps(events), (EventLog{"sounds stopped",
                                                   "frame rendered",
                                                   "loading screen",
                                                   "loading bar 0.1",
                                                   "tactical: clearNavPoints",
                                                   "tactical: clearAreaOfEffects",
                                                   "tactical: removeTransientTurretProxies",
                                                   "tactical: clearWorldProxies",
                                                   "loading bar 0.3",
                                                   "loading bar 0.3",
                                                   "loading bar 0.4",
                                                   "tactical: addObject west",
                                                   "tactical: addObject east",
                                                   "loading bar 0.5",
                                                   "loading bar 0.6",
                                                   "loading bar 0.4",
                                                   "tactical: restoreSelectionGroups 2 5",
                                                   "loading bar 0.6",
                                                   "tactical: research cleared",
                                                   "loading screen finished",
                                                   "tactical: setFocusShip",
                                                   "tactical: ability bar set"}));
    EXPECT_EQ(game.getAbilities(), bar) << "a gate travel keeps the ability bar";
    game.exit();
}

// The kept ships and stations are the same objects in the new sector; what was not kept is gone with the
// old sector, and the new controller flies the player's own ship when it came along.
TEST_F(SectorChangeWithFiles, AMapChangeBringsTheKeptShipsAndStationsIntoTheNewSector)
{
    struct Case
    {
        bool keepShips;
        bool keepStations;
    };
    // Keeping neither kind is not among the cases.
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        enterSpaceAsPlayer();
        Ship* own = playerShip("own", true);
        Ship* raider = pirateShip("raider", {3000, 0, 0});
        Station* depot = playerStation("depot", {0, 0, 8000});
        game.requestMapChange("second", c.keepShips, c.keepStations);
        game.update(16);
        // A single frame is enough: the game is already back in ship mode with the new sector
        // loaded.
        ASSERT_EQ(game.getGameMode(), GameMode::Ship);
        ASSERT_NE(world().getQueries().findGateByName("east"), nullptr) << "the new sector is loaded";
        EXPECT_EQ(isInWorld("own"), c.keepShips);
        // The raider follows keepShips like the player's own ship: a map change does not sort
        // ships by side, whereas a gate travel does.
        EXPECT_EQ(isInWorld("raider"), c.keepShips);
        if (c.keepShips) {
            // Comparing addresses shows that the ship was moved and not made anew under the same
            // name. It is done only for kept ships, since the others went with the old sector.
            EXPECT_EQ(world().getQueries().findShipByName("own"), own);
            EXPECT_EQ(world().getQueries().findShipByName("raider"), raider);
            EXPECT_EQ(game.getShipController()->getShip(), own);
        }
        const auto& stations = world().getStations();
        // The search compares pointers without reading depot, which may no longer exist when
        // stations are not kept.
        EXPECT_EQ(std::count(stations.begin(), stations.end(), depot), c.keepStations ? 1 : 0);
        // Nothing may remain in the carried list once the new sector has taken over the
        // travellers.
        EXPECT_TRUE(world().getCarriedObjects().empty());
        // The fade into the new sector would hold up the next round's first frame.
        runUntilFadedIn();
        game.exit();
    }
}

// The player's side comes out of the gate the one it left by names, the player's own ship first and then the
// wingman it left behind; a ship of another side stays with the old sector.
TEST_F(SectorChangeWithFiles, AGateTravelBringsThePlayersSideOutOfTheNamedGate)
{
    enterSpaceAsPlayer();
    Gate* alpha = world().getFactories().createGate("alpha", "alpha", 0, Ogre::Vector3::ZERO,
                                                    Ogre::Quaternion::IDENTITY, hashString("gate"));
    alpha->setLinkedMapName("second");
    alpha->setLinkedGateName("east");
    playerShip("wing", false, {0, 0, 900});
    pirateShip("raider", {0, 0, 3000});
    passThrough(playerShip("own", true), alpha);
    game.update(16);
    ASSERT_EQ(game.getGameMode(), GameMode::Ship);
    ASSERT_NE(world().getQueries().findGateByName("east"), nullptr) << "the new sector is loaded";
    EXPECT_FALSE(isInWorld("raider"));
    // The ships need not be out right after the load, so frames are run for each name in turn
    // before its position is checked.
    for (const char* name : {"own", "wing"}) {
        runUntilInWorld(name);
        ASSERT_TRUE(isInWorld(name)) << name;
        Ship* ship = world().getQueries().findShipByName(name);
        // A ship out of the east gate is close to x = 200000 and so about 200000 from the west
        // gate; comparing the two distances avoids relying on the exact exit point.
        EXPECT_LT(distanceToGate(ship, eastGate), distanceToGate(ship, westGate)) << name;
    }
    game.exit();
}

// A base of the player's left behind by a gate travel hands what it held to the base of its name in the
// sector the travel arrives in.
TEST_F(SectorChangeWithFiles, ThePlayersBaseLeftByAGateHandsItsStateOnInTheNewSector)
{
    // The arrival sector holds a base with the same name and faction as the one left behind, which
    // is what the hand-over goes by.
    folder.write("Data/MainGame/home.xml", "<?xml version=\"1.0\"?>\n" + gateElement("east", eastGate.x) +
                                               "<asteroidBase_Object><objectID attr1=\"haven\"/><name attr1=\"home\"/>"
                                               "<faction attr1=\"player\"/></asteroidBase_Object>\n");
    enterSpaceAsPlayer();
    AsteroidBase* home =
        world().getFactories().createAsteroidBase("home", "home", hashString("haven"), Ogre::Quaternion::IDENTITY,
                                                  {0, 0, 20000}, true, player.getIdentifierHash());
    // The extra 77 sets this base apart from a freshly loaded one. The total is read back instead
    // of assumed, so any ore it started with counts too.
    home->getBase().addResourceByType(Base::Ore, 77);
    const int ore = home->getBase().getResource(Base::Ore);
    // Requests the travel directly, so no ship has to fly through a gate.
    game.requestGateTravel("home", "east");
    game.update(16);
    // Exactly one base means the old one was not brought in beside the new one; it also makes
    // front() valid below.
    ASSERT_EQ(world().getAsteroidBases().size(), 1u);
    EXPECT_EQ(world().getAsteroidBases().front()->getBase().getResource(Base::Ore), ore);
    EXPECT_TRUE(world().getOutOfSectorBases().empty());
    game.exit();
}

// Leaving space asks the world whether an enemy is near and whether the short countdown has run out; a failed
// condition starts the countdown again.
TEST_F(SectorChange, LeavingSpaceWaitsForNoEnemyNearAndTheCountdown)
{
    struct Case
    {
        const char* name;
        bool enemyNear;
        bool farEnough;
        float countdown;
        bool leaves;
    };
    // One case meets all the conditions and the other three fail one each, so a refusal can be
    // traced to its cause. A countdown of -0.1 has run out, one of 2.0 has not.
    for (const Case& c : {Case{"all clear", false, true, -0.1f, true}, Case{"enemy near", true, true, -0.1f, false},
                          Case{"too near the map object", false, false, -0.1f, false},
                          Case{"countdown running", false, true, 2.0f, false}}) {
        enterSpaceAsPlayer();
        playerShip("own", true);
        if (c.enemyNear)
            pirateShip("raider", {0, 0, 9000});
        modes.map->farEnough = c.farEnough;
        // Set right before the switch, with no update in between, so the check sees exactly this
        // value.
        world().getLeaveSpaceChecks().setCountdown(c.countdown);
        game.switchOverworldSpace();
        EXPECT_EQ(game.getGameMode(), c.leaves ? GameMode::Overworld : GameMode::Ship) << c.name;
        if (!c.leaves) {
            const float restarted = LeaveSpaceChecks::countdownSeconds;
            // A countdown still running is left as it was, so 2.0 stays 2.0. One that had run out,
            // at -0.1, is put back to countdownSeconds when the enemy or the distance refuses the
            // switch.
            EXPECT_EQ(world().getLeaveSpaceChecks().getCountdown(), c.countdown > 0 ? c.countdown : restarted)
                << c.name;
        }
        // The message gives the enemy's distance and the limit: the raider at 9000 is inside
        // 10000.
        if (c.enemyNear) {
            EXPECT_EQ(world().getMessages().get(WorldFactory::GuiLine).text,
                      "[colour='FFFF0000']Enemy too close 9000/10000...");
        }
        game.exit();
    }
}

} // namespace
