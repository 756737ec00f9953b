// Gates: opening and closing with their game events, the volume that hands ships to the world, the faults
// of a switched-off gate and of a removed linked gate, composed waves, the inbound run, and ships passing
// through in their stages and coming out spaced, and the reinforcement gate's rally at the out-of-sector base.

#include "objects/Gate.h"
#include "ai/ShipAIManager.h"
#include "data/Ship_LibraryObject.h"
#include "framework/Hash.h"
#include "framework/Random.h"
#include "objects/CargoPod.h"
#include "objects/GateCollisionObject.h"
#include "objects/GateWaves.h"
#include "objects/PodDock.h"
#include "platform/ParticleSystem.h"
#include "platform/ParticleSystemManager.h"
#include "ships/ShipDocks.h"
#include "stations/OutOfSectorBase.h"
#include "stations/Shipyard.h"
#include "support/CombatWorld.h"
#include "world/CallSignPool.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <utility>

namespace {

// Exercises one gate, Alpha, and the parts it works with by calling them directly instead of
// running the whole game. Time passes through the gate's own update, ships are moved by setting
// their positions, and contact with the volume is reported by hand. Results are read from the
// gate's state, the passage's list of travellers, the world's ship list and the mission log. Calls
// that reach the game state are recorded here, so tests can count releases of player control and
// compare restored selection groups. The wave tests need no world and use GateWaves alone.
class GateEvents : public combat::QuietGameState
{
public:
    void releasePlayerControl() override { ++releases; }
    void restoreSelectionGroups(PhysicalObject* object, const std::vector<int>& groups) override
    {
        // The name is stored and not the pointer, so the record can be compared without touching
        // the ship later.
        selectionGroups.emplace_back(object->getName(), groups);
    }

    std::vector<std::pair<std::string, std::vector<int>>> selectionGroups;
    int releases = 0;
};

class GateTest : public CombatWorld
{
protected:
    GateTest()
    {
        // The box is thin along z, the axis on which ships pass through the gate. It is made
        // before the gate that is created below.
        combat::boxMesh("jumpGate.mesh", Ogre::Vector3(90, 90, 8));
        // Replaces the base fixture's world, because the recording game state has to be passed in
        // when a world is built. The mission link belongs to the world, so it is set again on the
        // new one.
        world = std::make_unique<WorldFactory>(
            combat::engine().ogre->sceneManager(), combat::engine().ogre->sceneManager(),
            platform::ParticleSystemManager::getSingleton(), &events, &overworld, combat::engine().library.get());
        world->setMissionEventLink(&missionEvents);
        gate = world->getFactories().createGate("Alpha", "Alpha", hashString("neutral"), Ogre::Vector3::ZERO,
                                                Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
        // A gate needs somewhere to lead before it can open; one test empties this name to see the
        // gate refuse.
        gate->setLinkedMapName("elsewhere");
    }

    // The missions' gate events, as "gate_activated Alpha 2" (the new state) or "gate_de_activated Alpha 2" (the
    // state it left).
    std::vector<std::string> gateEvents() const
    {
        std::vector<std::string> lines;
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test that drops the events of other objects.
        for (const std::string& line : missionLog)
            if (line.rfind("gate_", 0) == 0)
                lines.push_back(line);
        return lines;
    }

    // Advances the gate and nothing else: the world and its physics stand still.
    void run(float seconds, float step = 0.1f)
    {
        // The small margin keeps rounding in the summed time from adding a step: 0.6 s at 0.1 s is
        // six updates, not seven.
        for (float t = 0; t < seconds - 1e-4f; t += step)
            gate->update(step);
    }
    // Reports a contact as the physics would, without stepping it; the ship's current position
    // decides on which side of the gate it is.
    void touch(Ship* ship) { gate->getCollisionVolume()->onContact(ship, ship->getPosition(), gate->getPosition()); }
    // A ship that was handed over has left the world's ship list but is still attached to the
    // gate, so both are checked.
    bool departing(Ship* ship) const
    {
        const auto& ships = world->getShips();
        return std::find(ships.begin(), ships.end(), ship) == ships.end() && ship->getAttachedTo() == gate;
    }

    GateEvents events;
    // The world owns the gate, so this pointer is dead once a test resets the world.
    Gate* gate = nullptr;
};

TEST_F(GateTest, OpeningAndClosingSendEventsNineteenAndTwenty)
{
    ASSERT_TRUE(gate->isActivatable());
    ASSERT_TRUE(gate->toggle());
    EXPECT_EQ(gate->getState(), GateState::Outbound);
    EXPECT_NE(gate->getCollisionVolume(), nullptr);
    // Opening an open gate is refused, as is closing a closed one further down. Neither refusal
    // adds an event, which is why the log holds exactly two lines.
    EXPECT_FALSE(gate->activate(true));
    EXPECT_EQ(world->getMessages().get(WorldFactory::GuiLine).text, "Gate activated...");
    ASSERT_TRUE(gate->toggle());
    EXPECT_EQ(gate->getState(), GateState::Inactive);
    EXPECT_EQ(gate->getCollisionVolume(), nullptr);
    EXPECT_FALSE(gate->deactivate());
    EXPECT_EQ(gateEvents(), (std::vector<std::string>{"gate_activated Alpha 2", "gate_de_activated Alpha 2"}));

    // With neither a linked map nor a linked gate the way leads nowhere, so the toggle fails and
    // the player gets a different message.
    gate->setLinkedMapName("");
    EXPECT_FALSE(gate->toggle());
    EXPECT_EQ(world->getMessages().get(WorldFactory::GuiLine).text, "Gate can't be activated...");
}

TEST_F(GateTest, OpeningEnteringAndLeavingPlayTheGatesSoundsAndClosingNone)
{
    combat::RecordingObjectSounds sounds;
    world->setObjectSoundLink(&sounds);
    ASSERT_TRUE(gate->toggle());
    gate->startEnterEffect();
    gate->playExitSound();
    ASSERT_TRUE(gate->toggle());
    EXPECT_EQ(gate->getState(), GateState::Inactive);
    // Builds a line as the recorder writes it: the hash of the sound, then the gate's name joined
    // with a suffix for the sound's use, such as AlphagateActive.
    const auto play = [](const char* sound, const char* suffix) {
        return "play " + std::to_string(hashString(sound)) + " Alpha" + suffix;
    };
    // The list has three entries for four actions, since the second toggle closes the gate without
    // a sound.
    EXPECT_EQ(sounds.calls,
              (std::vector<std::string>{play("gateActive00", "gateActive"), play("gDriveEnter00", "gateEnter"),
                                        play("gDriveExit00", "gateExit")}));
    // The world has to go while the local recorder still exists, both to catch the releases and
    // because the recorder ends with this test body, before the fixture does.
    world.reset();
    ASSERT_GE(sounds.calls.size(), 3u);
    // Only the last three calls are compared; the check above makes sure that there are three to
    // step back over.
    EXPECT_EQ(std::vector<std::string>(sounds.calls.end() - 3, sounds.calls.end()),
              (std::vector<std::string>{"release AlphagateActive", "release AlphagateEnter", "release AlphagateExit"}))
        << "a gate takes its sounds with it";
}

TEST_F(GateTest, OpenGateWaitsForAnAttachedShipThenCloses)
{
    ASSERT_TRUE(gate->activate(false));
    Ship* ship = addShip("hornet", "waiting", "neutral", Ogre::Vector3(0, 0, -500));
    ship->setAttachedTo(gate);
    // The gate's open time has run out by now, as the close after one more short update shows; the
    // attached ship alone holds it open.
    run(181, 1);
    EXPECT_EQ(gate->getState(), GateState::Outbound);
    ship->setAttachedTo(nullptr);
    gate->update(0.1f);
    EXPECT_EQ(gate->getState(), GateState::Inactive);

    ASSERT_TRUE(gate->activate(false));
    // After shortening, the gate closes within 3.1 s instead of staying open for its full time.
    gate->shortenActivation();
    run(3.1f);
    EXPECT_EQ(gate->getState(), GateState::Inactive);
}

TEST_F(GateTest, VolumeHandsShipsInFrontToTheWorldAndHoldsRefusalsBack)
{
    ASSERT_TRUE(gate->activate(false));
    // Ships leave towards negative z, so z = 20 is behind the gate. Contact from there is refused
    // and the ship is remembered.
    Ship* behind = addShip("hornet", "behind", "neutral", Ogre::Vector3(0, 0, 20));
    touch(behind);
    EXPECT_FALSE(departing(behind));
    EXPECT_TRUE(gate->getCollisionVolume()->isRefused(behind));

    behind->setPosition(Ogre::Vector3(0, 0, -5)); // now in front, but still refused for 2.5 s
    run(2.0f);
    touch(behind);
    EXPECT_FALSE(departing(behind));
    // 2.6 s outlasts the refusal of 2.5 s even if it is counted from the second touch.
    run(2.6f);
    EXPECT_FALSE(gate->getCollisionVolume()->isRefused(behind));
    touch(behind);
    EXPECT_TRUE(departing(behind));
    // Handing a ship over sets the timer back to the full open time, although 4.6 s have passed
    // since the gate opened.
    EXPECT_FLOAT_EQ(gate->getActivityTimer(), Gate::openSeconds);
}

TEST_F(GateTest, SwitchedOffGateKeepsItsVolumeButHandsNothingOver)
{
    ASSERT_TRUE(gate->activate(false));
    gate->turnOff();
    // Closing through toggle or deactivate removes the volume; turning the gate off leaves it in
    // place, so contacts still arrive and must be ignored.
    ASSERT_NE(gate->getCollisionVolume(), nullptr);
    Ship* ship = addShip("hornet", "late", "neutral", Ogre::Vector3(0, 0, -5));
    touch(ship);
    EXPECT_FALSE(departing(ship));
    EXPECT_EQ(ship->getAttachedTo(), nullptr);
    EXPECT_TRUE(gate->activate(false)) << "the kept volume is used again";
    // No time passes after the first touch, so contact with the switched-off gate must not leave
    // the ship refused once the gate is open again.
    touch(ship);
    EXPECT_TRUE(departing(ship));
}

TEST_F(GateTest, RemovedLinkedGateClosesTheWay)
{
    Gate* beta = world->getFactories().createGate("Beta", "Beta", hashString("neutral"), Ogre::Vector3(5000, 0, 0),
                                                  Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
    // The link is held as a name, so the gate has to notice when the gate of that name is removed.
    gate->setLinkedGateName("Beta");
    ASSERT_TRUE(gate->activate(false));
    world->removeObject(beta, true, true);
    EXPECT_EQ(gate->getState(), GateState::Inactive);
    EXPECT_TRUE(gate->getLinkedGateName().empty());
    // The map name from the fixture is not enough to keep the gate usable after its linked gate is
    // gone.
    EXPECT_FALSE(gate->canBeActivated());
    EXPECT_FALSE(gate->toggle());
}

TEST(GateWavesTest, WaveFollowsTheClassRules)
{
    DataLibrary& library = *combat::engine().library;
    Ship_LibraryObject* fighter = library.getShip(hashString("hornet"));
    Ship_LibraryObject* corvette = library.getShip(hashString("warden01"));
    Ship_LibraryObject* frigate = library.getShip(hashString("bastion01"));
    ASSERT_TRUE(fighter && corvette && frigate);
    const struct
    {
        int maxFrigates;
        // Five ships are asked for: two hornets and one warden01 come first, and the last two
        // places go to bastion01. When no frigates are allowed, warden01 fills those places too,
        // so the wave keeps its size.
        std::vector<Ship_LibraryObject*> wave;
    } cases[] = {
        {3, {fighter, fighter, corvette, frigate, frigate}},
        {0, {fighter, fighter, corvette, corvette, corvette}},
    };
    for (const auto& c : cases) {
        // compose changes the rules it holds, so each case needs a fresh object.
        GateWaves waves;
        // The null entry must be skipped and not end up in a wave.
        waves.setPool({fighter, corvette, nullptr, frigate});
        waves.setRules(GateWaveRules{"", 5, 9, 2, 1, 1, 0, c.maxFrigates, 30, 0});
        std::vector<Ship_LibraryObject*> list;
        // The result is the pause in seconds before the next wave, taken from the rules.
        EXPECT_FLOAT_EQ(waves.compose(list), 30);
        EXPECT_EQ(list, c.wave) << "max frigates " << c.maxFrigates;
        // Each wave makes the next one a ship larger: 5 becomes 6, still under the cap of 9.
        EXPECT_EQ(waves.getRules().attackShips, 6);
    }
}

TEST(GateWavesTest, WavesGrowToTheCapAndALimitEndsThem)
{
    Ship_LibraryObject* fighter = combat::engine().library->getShip(hashString("hornet"));
    GateWaves waves;
    waves.setPool({fighter});
    // Starts at 2 ships with a cap of 3 and a limit of 2 waves, so the sizes are 2, then 3, then
    // nothing.
    waves.setRules(GateWaveRules{"", 2, 3, 9, 0, 0, 0, 0, 10, 2});
    std::vector<Ship_LibraryObject*> first;
    std::vector<Ship_LibraryObject*> second;
    EXPECT_GE(waves.compose(first), 0);
    EXPECT_GE(waves.compose(second), 0);
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(second.size(), 3u);
    std::vector<Ship_LibraryObject*> third;
    // A negative result marks the end of the waves, since a real pause is 0 or more. The pool and
    // the cap are cleared with it.
    EXPECT_LT(waves.compose(third), 0);
    EXPECT_TRUE(third.empty());
    EXPECT_TRUE(waves.getPool().empty());
    EXPECT_EQ(waves.getRules().maxAttackShips, 0);
    EXPECT_EQ(waves.getRules().attackWaves, -1);
}

TEST_F(GateTest, EndDistancesAndExitSpeeds)
{
    GatePassage& passage = gate->getPassage();
    passage.computeEndDistances(8);
    // The first two ships fly farthest; after them each group of three stops 20 units nearer the
    // gate, which leaves room for those behind.
    EXPECT_EQ(passage.getEndDistances(), (std::vector<float>{500, 500, 480, 480, 480, 460, 460, 460}));
    passage.setFirstEndDistance(100);
    passage.computeEndDistances(10);
    // From 100 the groups get 100, 80 and 60. The next would get 40 but is held at the minimum of
    // 50.
    EXPECT_EQ(passage.getEndDistances(), (std::vector<float>{100, 100, 80, 80, 80, 60, 60, 60, 50, 50}));

    Ship* ship = addShip("hornet", "fast", "neutral");
    ship->setMaxSpeed(10);
    // The exit speed rises with the ship's own top speed but not in proportion: going from 10 to
    // 30 moves it from 400 to 450.
    EXPECT_FLOAT_EQ(passage.getExitSpeed(*ship), 400);
    ship->setMaxSpeed(30);
    EXPECT_FLOAT_EQ(passage.getExitSpeed(*ship), 450);
}

TEST_F(GateTest, InboundWaveComesOutFannedAndSpacedThenTheGateCloses)
{
    // A fixed seed makes each run of this test draw the same random numbers.
    seedRandom(7);
    // The unknown name is left out of the pool, so every ship of this wave is a hornet.
    gate->setWavePool({"hornet", "noSuchShip"});
    gate->setSpawnListCounts(GateWaveRules{"", 3, 3, 3, 0, 0, 0, 0, 60, 0});
    gate->scheduleInbound(0.5f);
    // 0.6 s runs past the countdown of 0.5 s: the gate is open, but its first ship comes with the
    // next update.
    run(0.6f);
    ASSERT_EQ(gate->getState(), GateState::Inbound);
    EXPECT_TRUE(gateEvents().empty()) << "a gate with an inbound effect reports no activation";
    const size_t before = world->getShips().size();
    gate->update(0.1f);
    ASSERT_EQ(world->getShips().size(), before + 1);
    Ship* first = world->getShips().back();
    // While it passes through, a new ship can't act: its AI is off and it is disabled. It also
    // takes no place under the unit cap.
    EXPECT_FALSE(first->isAIActive());
    EXPECT_FALSE(first->countsAgainstUnitCap());
    EXPECT_TRUE(first->isDisabled());
    EXPECT_TRUE(first->getOrientation().equals(gate->getOrientation(), Ogre::Degree(0.01f))) << "first flies straight";
    EXPECT_TRUE(first->getPosition().positionEquals(gate->getPopPoint(), 0.01f));
    run(1.9f);
    EXPECT_EQ(world->getShips().size(), before + 1) << "the next waits 2 s";
    // 1.9 s and 0.2 s together pass the gap of 2 s between ships.
    run(0.2f);
    ASSERT_EQ(world->getShips().size(), before + 2);
    // The second ship is turned 1.5 degrees about x and 1.5 degrees about y away from the gate's
    // direction, so that it doesn't follow the first on the same line.
    const Ogre::Quaternion fanned = Ogre::Quaternion(Ogre::Degree(1.5f), Ogre::Vector3::UNIT_X) *
                                    Ogre::Quaternion(Ogre::Degree(1.5f), Ogre::Vector3::UNIT_Y) *
                                    gate->getOrientation();
    EXPECT_TRUE(world->getShips().back()->getOrientation().equals(fanned, Ogre::Degree(0.01f)));
    // Nothing moves the ships in this test, so they would not fly clear by themselves; this ends
    // their passage at once.
    gate->getPassage().releaseAll();
    run(2.1f);
    ASSERT_EQ(world->getShips().size(), before + 3);
    gate->getPassage().releaseAll();
    run(0.2f);
    EXPECT_EQ(gate->getState(), GateState::Inactive);
    // The number is the state the gate left, here the inbound one. Closing is reported even though
    // the opening was not.
    EXPECT_EQ(gateEvents(), std::vector<std::string>{"gate_de_activated Alpha 1"});
    // The countdown starts again from the wave's pause of 60 s and has lost at most the last 0.2
    // s.
    EXPECT_GT(gate->getInboundCountdown(), 59) << "the next run waits the wave's pause";
}

TEST_F(GateTest, TravellerPassesThroughItsStagesAndIsReleased)
{
    Ship* ship = addShip("hornet", "traveller", "neutral");
    gate->getPassage().popShipIn(ship, nullptr, false);
    // Reads the front of the list on each call, so it must not be used after the traveller has
    // been released and the list is empty.
    const auto stage = [this] { return gate->getPassage().getTravellers().front().stage; };
    EXPECT_EQ(stage(), GateTraveller::Stage::Waiting);
    EXPECT_TRUE(ship->isSpeedLocked());
    gate->getPassage().stepTravellers(1.0f);
    EXPECT_EQ(stage(), GateTraveller::Stage::Passing);
    gate->getPassage().stepTravellers(0.1f);
    EXPECT_EQ(stage(), GateTraveller::Stage::Passing) << "still behind the gate plane";
    // The gate plane is at z = 0 and the way out is along negative z, so 2 units past it is enough
    // to change the stage.
    ship->setPosition(Ogre::Vector3(0, 0, -2));
    gate->getPassage().stepTravellers(0.1f);
    EXPECT_EQ(stage(), GateTraveller::Stage::FlyingOut);
    ship->setPosition(Ogre::Vector3(0, 0, -60)); // past the 50-unit end distance
    gate->getPassage().stepTravellers(0.1f);
    EXPECT_EQ(stage(), GateTraveller::Stage::Braking);
    EXPECT_EQ(ship->getForwardThrustFactor(), 90);
    // At half its top speed the ship has no more speed to lose, so this step ends the braking and
    // releases it.
    ship->setLinearVelocity(Ogre::Vector3(0, 0, -ship->getMaxSpeed() * 0.5f));
    gate->getPassage().stepTravellers(0.1f);
    EXPECT_TRUE(gate->getPassage().getTravellers().empty());
    EXPECT_FALSE(ship->isDisabled());
    EXPECT_FALSE(ship->isSpeedLocked());
    EXPECT_FALSE(ship->areControlsLocked());
    // Release sets the ship to its full speed straight ahead, not the half speed it had a moment
    // ago.
    EXPECT_NEAR(ship->getLocalLinearVelocity().z, -ship->getMaxSpeed(), 1e-3f);
}

TEST_F(GateTest, PopInFlashIsMadeOnTheFirstPopInAtThePopPointAndStartsForEveryShip)
{
    Ogre::SceneManager* scene = combat::engine().ogre->sceneManager();
    // The gate is turned and moved off the origin, so a flash placed without the gate's own
    // position and rotation would miss the pop point.
    Gate* turned = world->getFactories().createGate("Beta", "Beta", hashString("neutral"), Ogre::Vector3(100, 0, 0),
                                                    Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y),
                                                    hashString("gateAlpha01"));
    EXPECT_EQ(turned->getEffects().getPopInEffect(), nullptr) << "made on first use only";
    EXPECT_FALSE(scene->hasSceneNode("BetashipPopInNode"));

    turned->getPassage().popShipIn(addShip("hornet", "first", "neutral"), nullptr, false);
    platform::ParticleSystem* flash = turned->getEffects().getPopInEffect();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getName(), "BetashipPopInNode system");
    EXPECT_EQ(flash->getTemplateName(), "kvp_gate_ship_pop");
    EXPECT_TRUE(flash->isRunning());
    ASSERT_TRUE(scene->hasSceneNode("BetashipPopInNode"));
    Ogre::SceneNode* node = scene->getSceneNode("BetashipPopInNode");
    EXPECT_EQ(flash->getOgreSystem()->getParentSceneNode(), node);
    // No frame is drawn here, so the node's world position is out of date until _update works it
    // out; the comma makes that happen before the read.
    EXPECT_TRUE((node->_update(true, false), node->_getDerivedPosition()).positionEquals(turned->getPopPoint(), 0.01f))
        << "the flash shows where the ships appear";

    // Stopping the flash by hand shows that the second ship starts it again, as isRunning would
    // otherwise still be true from the first.
    flash->stop();
    turned->getPassage().popShipIn(addShip("hornet", "second", "neutral"), nullptr, false);
    EXPECT_EQ(turned->getEffects().getPopInEffect(), flash) << "the one flash is started again";
    EXPECT_TRUE(flash->isRunning());
    flash->stop();
    turned->startPopInEffect();
    EXPECT_TRUE(flash->isRunning()) << "a ship leaving the sector through the gate flashes it too";

    // The gate and the flash are gone after this, so the checks below look them up by name and
    // don't use the old pointers.
    world.reset();
    EXPECT_FALSE(scene->hasSceneNode("BetashipPopInNode"));
    EXPECT_EQ(platform::ParticleSystemManager::getSingleton().getParticleSystem("BetashipPopInNode system", scene),
              nullptr);
}

TEST_F(GateTest, AFlownShipOutOfTheGateIsHandedBackToThePlayerWithoutAnOrder)
{
    Ship* flown = addShip("hornet", "flown", "neutral");
    flown->setPlayerControlled(true);
    Ship* wingman = addShip("hornet", "wingman", "neutral");
    gate->getPassage().popShipIn(flown, nullptr, false);
    gate->getPassage().popShipIn(wingman, nullptr, false);
    gate->getPassage().releaseAll();
    // Two ships are released but only one was flown by the player, so the game state is called
    // once.
    EXPECT_EQ(events.releases, 1) << "the player ship control lets go of its state once";
    EXPECT_FALSE(flown->getAIManager()->hasOrders());
    EXPECT_TRUE(wingman->getAIManager()->hasOrders()) << "the other forms up on the flown ship";
}

TEST_F(GateTest, TravellerThatNeverCrossesMovesOnAfterTenSeconds)
{
    Ship* ship = addShip("hornet", "stray", "neutral");
    gate->getPassage().popShipIn(ship, nullptr, false);
    gate->getPassage().stepTravellers(1.0f);
    // The time left is read after the step into Passing, so the test doesn't depend on how long
    // the gate sets it.
    const float timer = gate->getPassage().getTravellers().front().timer;
    // Uses up the remaining time and 9.9 of the ten extra seconds. The ship still hasn't crossed
    // the plane, and the next 0.2 s takes it over the limit.
    gate->getPassage().stepTravellers(timer + 9.9f);
    EXPECT_EQ(gate->getPassage().getTravellers().front().stage, GateTraveller::Stage::Passing);
    gate->getPassage().stepTravellers(0.2f);
    EXPECT_EQ(gate->getPassage().getTravellers().front().stage, GateTraveller::Stage::FlyingOut);
}

TEST_F(GateTest, RemovedTravellerIsDropped)
{
    Ship* ship = addShip("hornet", "lost", "neutral");
    gate->getPassage().popShipIn(ship, nullptr, false);
    // The passage holds a pointer to the ship, so it has to drop the entry as soon as the world
    // removes the object.
    world->removeObject(ship, true, true);
    EXPECT_TRUE(gate->getPassage().getTravellers().empty());
}

TEST_F(GateTest, ArrivalsComeOutOneByOneAndTheGateClosesAfterwards)
{
    // A carried-over ship first keeps the others from being placed beside the gate at once.
    Ship* carried = new Ship(world.get(), "carried", "carried", shipDefinition("hornet"), false,
                             Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("neutral"));
    // This ship is made with new and not by addShip, so its body is created here. It is not yet in
    // the world's list, and the counts below rise when the gate brings it out.
    carried->createBody();
    gate->queueExistingShips(carried, {});
    // These two are only records: name, definition and faction are enough for the gate to build
    // the ships when their turn comes.
    for (const char* shipName : {"first", "second"}) {
        GateArrivalRecord record;
        record.name = shipName;
        record.definitionId = "hornet";
        record.factionId = "neutral";
        gate->queueShipsFrom(record);
    }
    gate->activateArrival();
    EXPECT_EQ(gate->getState(), GateState::Arrival);
    // The carried ship is queued as a record as well, ahead of the other two.
    ASSERT_EQ(gate->getArrivalRecords().size(), 3u);
    const size_t before = world->getShips().size();
    gate->update(0.1f);
    EXPECT_EQ(world->getShips().size(), before + 1);
    EXPECT_EQ(world->getShips().back(), carried);
    EXPECT_TRUE(carried->isPlayerControlled()) << "without the player's ship the first carried ship is flown";
    // 3.8 s is just short of the wait of 4 s, and the 0.3 s that follows passes it.
    run(3.8f);
    EXPECT_EQ(world->getShips().size(), before + 1) << "after the player's ship the next waits 4 s";
    run(0.3f);
    EXPECT_EQ(world->getShips().size(), before + 2);
    // Ends the passage of the ships on their way and brings out the one still queued, without
    // waiting for its turn.
    gate->forceExitAllShips();
    EXPECT_TRUE(gate->getPassage().getTravellers().empty());
    EXPECT_EQ(world->getShips().size(), before + 3) << "the last is placed beside the gate";
    EXPECT_TRUE(gate->getArrivalRecords().empty());
    // The gate stays open for 10 s after its last ship: at 9.8 s it is still in its arrival state,
    // at 10.2 s it has closed.
    run(9.8f);
    EXPECT_EQ(gate->getState(), GateState::Arrival);
    run(0.4f);
    EXPECT_EQ(gate->getState(), GateState::Inactive);
}

TEST_F(GateTest, ArrivalsBringTheirSelectionGroupsAndKeepTheirPilotsNamesToThemselves)
{
    // The name is drawn from a separate pool, so it is a valid call sign that the world's own pool
    // still has free.
    const std::string pilot = CallSignPool().takeRandomCallSign();
    Ship* carried = new Ship(world.get(), "carried", "carried", shipDefinition("hornet"), false,
                             Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("neutral"));
    carried->createBody();
    gate->queueExistingShips(carried, {4});
    GateArrivalRecord record;
    record.name = "named";
    record.definitionId = "hornet";
    record.factionId = "neutral";
    record.pilotSurname = pilot;
    record.selectionGroups = {1, 3};
    gate->queueShipsFrom(record);
    // Counted after queueing, so the drop of one that is checked at the end comes from the ship's
    // arrival and not from the queue.
    const size_t freeSigns = world->getCallSigns()->available();

    gate->activateArrival();
    gate->update(0.1f);
    // The second ship waits 4 s behind the first, so 4.2 s is enough to bring it out.
    run(4.2f);
    using Groups = std::vector<std::pair<std::string, std::vector<int>>>;
    EXPECT_EQ(events.selectionGroups, (Groups{{"carried", {4}}, {"named", {1, 3}}}));
    ASSERT_TRUE(world->getShipServices().hasShipNamed("named"));
    // The named ship came out last, so it is at the back of the list.
    Ship* named = world->getShips().back();
    EXPECT_EQ(named->getPilotSurname(), pilot);
    EXPECT_EQ(world->getCallSigns()->available(), freeSigns - 1) << "the arriving pilot's name is taken";
}

TEST_F(GateTest, AReinforcementGateRalliesReleasedShipsAtTheOutOfSectorBaseAndFreesTheirSlots)
{
    combat::boxMesh("asteroid.mesh", Ogre::Vector3(200, 200, 200));
    world->getFactories().createAsteroidBase("home", "home", hashString("asteroidBase01"), Ogre::Quaternion::IDENTITY,
                                             Ogre::Vector3(5000, 0, 0), true, hashString("player"));
    // Called once the asteroid base exists; one out-of-sector base, with a shipyard, comes of it.
    world->createOutOfSectorBases();
    ASSERT_EQ(world->getOutOfSectorBases().size(), 1u);
    Shipyard* yard = world->getOutOfSectorBases().front()->getShipyard();
    ASSERT_NE(yard, nullptr);
    Gate* own = world->getFactories().createGate("Home", "Home", hashString("player"), Ogre::Vector3(0, 0, -3000),
                                                 Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
    // The rally slots are laid out from the player's gate, so the test must not go on with another
    // one.
    ASSERT_EQ(world->getPlayerGate(), own) << "the out-of-sector yard stands beside the player's gate";

    // Pops a ship in and releases it at once, since the order under test is given on release and
    // not while the ship passes through.
    const auto release = [this](Gate* through, const std::string& name, const std::string& faction) {
        Ship* ship = addShip("warden01", name, faction);
        through->getPassage().popShipIn(ship, nullptr, false);
        through->getPassage().releaseAll();
        return ship;
    };
    struct Case
    {
        const char* what;
        Gate* through;
        bool reinforcement;
        const char* faction;
    };
    // A rally needs both the player's own gate and the flag; each case has one of the two, so its
    // ship patrols round the gate instead.
    const Case cases[] = {
        {"the player's gate without the flag lets ships patrol round it", own, false, "player"},
        {"another side's gate with the flag is no reinforcement gate", gate, true, "neutral"},
    };
    for (const Case& c : cases) {
        c.through->setReinforcement(c.reinforcement);
        // The distance of the case from the start of the array gives each ship its own name: case0
        // and case1.
        Ship* ship = release(c.through, std::string("case") + std::to_string(&c - cases), c.faction);
        EXPECT_EQ(ship->getAIManager()->getActiveNodeType(), AINodeType::PatrolPosition) << c.what;
        EXPECT_EQ(ship->getAIManager()->getPatrolCentre(), c.through->getPosition()) << c.what;
        // The patrol keeps the ship's own size clear of the radius it was given.
        const float radius = ship->getAIManager()->getPatrolRadius() - ship->getMaxExtent();
        EXPECT_GE(radius, 400) << c.what;
        EXPECT_LT(radius, 600) << c.what;
        EXPECT_TRUE(yard->getRallySlots().empty()) << c.what;
    }

    own->setReinforcement(true);
    Ship* first = release(own, "first", "player");
    Ship* second = release(own, "second", "player");
    ASSERT_EQ(first->getAIManager()->getActiveNodeType(), AINodeType::Rally);
    // Slots are added as ships are released and keep that order, so the first ship holds slot 0
    // and the second slot 1.
    ASSERT_EQ(yard->getRallySlots().size(), 2u);
    EXPECT_EQ(yard->getRallySlots()[0].ship, first);
    EXPECT_EQ(yard->getRallySlots()[1].ship, second);
    EXPECT_TRUE(first->getAIManager()->getRallyPosition().positionEquals(yard->getRallySlots()[0].position, 0.01f));
    EXPECT_TRUE(yard->getRallySlots()[0].position.positionEquals(
        own->getPosition() + Ogre::Vector3(1.25f * own->getSize().x, 0, 0), 0.01f))
        << "the first slot is beside the gate";

    // Alpha is not the reinforcement gate, so its call must leave the slot alone even though the
    // ship does hold one.
    gate->releaseRallyPoint(second);
    EXPECT_EQ(yard->getRallySlots()[1].ship, second) << "only the reinforcement gate frees slots";
    own->releaseRallyPoint(second);
    // A freed slot stays in the list with a null ship, so the other slots keep their index and
    // position.
    EXPECT_EQ(yard->getRallySlots()[1].ship, nullptr);
    first->cancelOrders();
    EXPECT_EQ(yard->getRallySlots()[0].ship, nullptr) << "a ship that drops its rally lets its slot go";

    Ship* third = release(own, "third", "player");
    // Both slots are empty by now. The search takes the first of them, so the list doesn't grow to
    // three.
    EXPECT_EQ(yard->getRallySlots()[0].ship, third) << "the next ship takes the freed slot";
    EXPECT_EQ(yard->getRallySlots().size(), 2u);
}

TEST_F(GateTest, AQueuedShipWithOrdersBringsItsBasesGoodsOnlyWhenItsTargetExists)
{
    constexpr int ore = 2;
    combat::boxMesh("asteroid.mesh", Ogre::Vector3(200, 200, 200));
    world->getFactories().createAsteroidBase("home", "home", hashString("asteroidBase01"), Ogre::Quaternion::IDENTITY,
                                             Ogre::Vector3(5000, 0, 0), true, hashString("player"));
    world->createOutOfSectorBases();
    OutOfSectorBase* away = world->getOutOfSectorBases().front();
    // The goods have to be in the base before the ships come out, since they load from its stock.
    away->getBase().addResourceByType(ore, 50);
    Gate* own = world->getFactories().createGate("Home", "Home", hashString("player"), Ogre::Vector3(0, 0, -3000),
                                                 Ogre::Quaternion::IDENTITY, hashString("gateAlpha01"));
    // The two records differ only in their target: home exists and nowhere doesn't.
    own->queueSpawnRecord(shipDefinition("hauler01"), away->getName(), "home", ore);
    own->queueSpawnRecord(shipDefinition("hauler01"), away->getName(), "nowhere", ore);
    own->scheduleInbound(0.05f);

    std::vector<Ship*> popped;
    // At most 60 steps of 0.1 s are run, so a gate that brings out too few ships fails the check
    // below and doesn't hang the test.
    for (int frame = 0; frame < 60 && popped.size() < 2; ++frame) {
        const size_t before = world->getShips().size();
        own->update(0.1f);
        // A longer list means that a ship came out in this update, and the newest ship is at the
        // back.
        if (world->getShips().size() > before)
            popped.push_back(world->getShips().back());
    }
    ASSERT_EQ(popped.size(), 2u);
    // The ships were collected in the order they were queued, so the first is the one bound for
    // home.
    const PodDock& loaded = *popped[0]->getDocks().getPodDocks().front();
    ASSERT_NE(loaded.getPod(), nullptr) << "the ship sent to a live target carries the base's ore";
    EXPECT_EQ(loaded.getCarriedCargoType(), ore);
    // Being a temporary transport goes with the loaded trip, so the ship without a target is not
    // marked as one.
    EXPECT_TRUE(popped[0]->isTemporaryTransport());
    EXPECT_FALSE(popped[0]->countsAgainstUnitCap());
    for (const auto& dock : popped[1]->getDocks().getPodDocks())
        EXPECT_TRUE(dock->isEmpty()) << "a ship whose target is missing carries nothing";
    EXPECT_FALSE(popped[1]->isTemporaryTransport());
}

} // namespace
