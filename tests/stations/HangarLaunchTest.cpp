/*
 * Steps a hangar by hand through launching, docking, building and its trigger queue, on a station
 * and on carrier ships. A request is decided in one update, takes a tube in the next and then
 * slides a model along the deck until it passes the end, where a real ship replaces it; with these
 * decks and steps of 0.1 that takes four updates. Launches and docking craft compete for the same
 * tubes, so several cases fill or free a tube first and then watch who gets it. The hangar alone
 * is updated, not the world, so released ships are still where the hangar put them when they are
 * checked.
 */
#include "ai/ShipAIManager.h"
#include "data/Hangar_LibraryObject.h"
#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "platform/ParticleSystemManager.h"
#include "ships/Ship.h"
#include "stations/Hangar.h"
#include "stations/Station.h"
#include "stations/StationWorld.h"
#include "support/XmlRecord.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <memory>
#include <string>

namespace {

// A bay of two wasp drones (cruise speed 140, so craft leave at 210 a second) and one ore drone, with a
// forward tube whose deck runs from z -5 to -40 and a tube to the right, on a station of the pirates at
// (0, 0, 300).
class HangarLaunchTest : public stationtest::StationWorld
{
protected:
    HangarLaunchTest()
    {
        stationtest::boxMesh("defenseStation.mesh");
        owner = world->getFactories().createStation(nullptr, "carrierDeck", "Carrier Deck", true,
                                                    hashString("defenseStation01"), Ogre::Quaternion::IDENTITY,
                                                    Ogre::Vector3(0, 0, 300), hashString("pirates"));
        hangar = std::make_unique<Hangar>(world.get(), "platform", owner, bay.get());
    }
    // The hangar was given raw pointers to the world, the station and the bay record, so it goes
    // before any of them.
    ~HangarLaunchTest() override { hangar.reset(); }

    // A pirate wasp drone at the origin, ordered to dock with the carrier.
    Ship* dockingDrone(const char* name, const char* displayName)
    {
        Ship* drone =
            world->getFactories().createShip(name, displayName, hashString("fighterDrone01"), false,
                                             Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("pirates"));
        // A tube stays reserved only while its craft is docking with the owner; without this
        // order, a launch or another craft could take the tube back.
        drone->orderDock(owner, false);
        return drone;
    }

    // A pirate frigate with a fighter bay of its own, which a ship needs before any bay of it launches.
    Ship* pirateCarrier()
    {
        return world->getFactories().createShip("carrier", "Carrier", hashString("bastion01"), false,
                                                Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -600),
                                                hashString("pirates"));
    }

    // Four frames of the default length bring a single launch from request to release, and ten
    // make up one second of the hangar's timers.
    void run(int frames, float dt = 0.1f)
    {
        for (int i = 0; i < frames; ++i)
            hangar->update(dt);
    }

    // Initialised before the constructor body runs, so the hangar made there finds a filled
    // record. Tests may change the record later, as its fields are still read at launch.
    std::unique_ptr<Hangar_LibraryObject> bay = makeRecord<Hangar_LibraryObject>(
        R"(<fighterShipID attr1="fighterDrone01"/><maxFighters attr1="2"/><oreDroneShipID attr1="oreDrone01"/>)"
        R"(<maxOreDrones attr1="1"/><fighterBuildTime attr1="10"/>)"
        R"(<launchTube><launchDeckBeg x="0" y="0" z="-5"/><launchDeckEnd x="0" y="0" z="-40"/>)"
        R"(<dockPosition x="0" y="0" z="-50"/><dockSize x="8" y="8" z="8"/><direction attr1="forward"/></launchTube>)"
        R"(<launchTube><launchDeckBeg x="5" y="0" z="0"/><launchDeckEnd x="30" y="0" z="0"/>)"
        R"(<dockPosition x="40" y="0" z="0"/><direction attr1="right"/></launchTube>)");
    Station* owner = nullptr;
    std::unique_ptr<Hangar> hangar;
};

} // namespace

TEST_F(HangarLaunchTest, ALaunchSlidesTheCraftDownItsTubeAndSendsItOut)
{
    hangar->setLaunchTarget(owner);
    hangar->requestLaunch(false);
    // The mode changes first and the tube is taken an update later, so the two are checked apart.
    run(1); // decides
    EXPECT_EQ(hangar->getMode(), Hangar::LaunchFighter);
    run(1); // takes the first tube
    ASSERT_TRUE(hangar->isLaunching());
    EXPECT_FALSE(hangar->getTubes()[0].ready);
    ASSERT_NE(hangar->getLaunchNode(), nullptr);
    EXPECT_TRUE(hangar->getLaunchNode()->getPosition().positionEquals(Ogre::Vector3(0, 0, -5)));
    run(1);
    // One step at 210 a second covers 21: from -5 to -26, still short of the deck's end at -40.
    EXPECT_NEAR(hangar->getLaunchNode()->getPosition().z, -26, 1e-3f);
    EXPECT_EQ(hangar->getLaunchedCount(), 0);
    // The next step reaches -47, beyond -40, and the ship takes the model's place.
    run(1); // past the deck's end
    ASSERT_EQ(hangar->getLaunchedCount(), 1);
    Ship* craft = hangar->getLaunchedFighters().front();
    // rfind with start 0 finds the text only at the very front, so this checks the prefix and
    // leaves the rest of the name open.
    EXPECT_EQ(craft->getName().rfind("carrierDeck platform HL   gn ", 0), 0u) << craft->getName();
    EXPECT_EQ(craft->getFactionIdHash(), hashString("pirates"));
    // The ship appears where the slide got to, not at the deck's end: 47 in front of a station at
    // z 300.
    EXPECT_NEAR(craft->getPosition().z, 300 - 47, 1e-2f);
    EXPECT_TRUE(craft->getLinearVelocity().positionEquals(Ogre::Vector3(0, 0, -210), 1e-2f));
    EXPECT_TRUE(craft->isAIActive());
    EXPECT_EQ(hangar->getDockedCount(), 1);
    EXPECT_EQ(hangar->getMode(), Hangar::Idle);
    EXPECT_EQ(hangar->getLaunchTarget(), nullptr) << "the target goes with the first fighter";
    EXPECT_TRUE(hangar->getTubes()[0].ready);

    // The next launch takes the next tube, which points right.
    hangar->requestLaunch(true);
    // Tube 0 is free again, but the hangar goes on to tube 1 rather than starting over.
    run(2);
    ASSERT_TRUE(hangar->isLaunching());
    EXPECT_FALSE(hangar->getTubes()[1].ready);
    run(1);
    // The slide follows the tube's own direction: 5 + 21 = 26 along x.
    EXPECT_NEAR(hangar->getLaunchNode()->getPosition().x, 26, 1e-3f);
}

TEST_F(HangarLaunchTest, LaunchAllEmptiesTheBayAndTheBuildRefillsIt)
{
    hangar->requestLaunchAll(false);
    // 1.2 seconds is time for both launches but far below the build time of ten seconds, so the
    // one craft docked afterwards did not wait for that time.
    run(12);
    EXPECT_EQ(hangar->getLaunchedCount(), 2);
    EXPECT_EQ(hangar->getDockedCount(), 1) << "the first replacement is built at once";
    EXPECT_FALSE(hangar->isLaunchAllRequested()) << "nothing to launch while the cap is out";
}

// Two docking craft hold both tubes, and the launch has to wait although craft are ready in the
// bay.
TEST_F(HangarLaunchTest, WithEveryTubeTakenTheLaunchRetriesASecondLater)
{
    Ogre::Vector3 position;
    Ogre::Vector3 direction;
    Ship* homecomer = dockingDrone("home", "Home");
    Ship* second = dockingDrone("second", "Second");
    // A granted approach also reserves the tube, so the next craft to ask is given another one.
    ASSERT_TRUE(hangar->getDockApproach(homecomer, position, direction));
    EXPECT_EQ(position, Ogre::Vector3(0, 0, -50));
    EXPECT_EQ(direction, Ogre::Vector3::NEGATIVE_UNIT_Z);
    ASSERT_TRUE(hangar->getDockApproach(second, position, direction));
    // The two tubes answer with different directions, which is how the tests tell which one was
    // handed out.
    EXPECT_EQ(direction, Ogre::Vector3::UNIT_Y);
    // The second craft already holds a tube, but asking again looks for a free one and fails.
    EXPECT_FALSE(hangar->getDockApproach(second, position, direction)) << "no tube left";

    hangar->requestLaunch(false);
    // The first update decides and the second finds no tube, which starts the wait of one second.
    run(2);
    EXPECT_FALSE(hangar->isLaunching());
    hangar->releaseCraftSlot(homecomer);
    // A freed tube does not cut the wait short: 0.5 seconds have passed here, and the next six
    // frames bring it to 1.1.
    run(5);
    EXPECT_FALSE(hangar->isLaunching()) << "still waiting out the second";
    run(6);
    EXPECT_TRUE(hangar->isLaunching());
    EXPECT_FALSE(hangar->getDockApproach(homecomer, position, direction)) << "no docking during a launch";
}

// A queued craft comes on top of the bay: it takes no fighter from the docked ones and is not
// counted as launched. The trigger settings hold while the queue has entries.
TEST_F(HangarLaunchTest, TriggerQueuedCraftTakeTheirNamesFactionAndTarget)
{
    hangar->setTriggerFaction("player");
    hangar->setTriggerTarget("carrierDeck");
    hangar->setTriggerShipIdOverride("hornet");
    hangar->queueTriggerLaunch("Escort One");
    // One frame more than a launch needs, so the queue is also seen to be empty.
    run(5);
    Ship* escort = world->getQueries().findShipByName("Escort One");
    ASSERT_NE(escort, nullptr);
    EXPECT_EQ(escort->getShipDefinition(), library().getShip(hashString("hornet")));
    EXPECT_EQ(escort->getFactionIdHash(), hashString("player"));
    EXPECT_EQ(hangar->getLaunchedCount(), 0) << "queued craft are not the bay's fighters";
    EXPECT_EQ(hangar->getDockedCount(), 2);
    EXPECT_TRUE(hangar->getTriggerFighterQueue().empty());

    // With the queue empty the settings are cleared: the next queued craft is a plain fighter of the owner.
    hangar->queueTriggerLaunch("Escort Two");
    run(5);
    Ship* plain = world->getQueries().findShipByName("Escort Two");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getShipDefinition(), library().getShip(hashString("fighterDrone01")));
    EXPECT_EQ(plain->getFactionIdHash(), hashString("pirates"));
}

TEST_F(HangarLaunchTest, OreDronesGoOutOnlyWithOreRocksNear)
{
    stationtest::boxMesh("asteroid.mesh");
    // No launch is requested anywhere in this test: the hangar sends ore drones by itself, and
    // these three frames show that it does not without a rock.
    run(3);
    EXPECT_TRUE(hangar->getLaunchedOreDrones().empty());
    // The rock lies 900 from the station at z 300.
    world->getFactories().addAsteroid("ore", "Ore", hashString("asteroidOre01"), Ogre::Quaternion::IDENTITY,
                                      Ogre::Vector3(0, 0, 1200), false);
    run(25);
    ASSERT_EQ(hangar->getLaunchedOreDrones().size(), 1u);
    EXPECT_EQ(hangar->getLaunchedCount(), 0) << "ore drones are not counted as fighters";
}

// Coming home takes two steps: docking puts the craft back among the docked at once, while its
// tube is freed in the next update. The ship stays in the launched list until it is reported as
// removed, which has to happen before it is destroyed, because the list holds plain pointers.
TEST_F(HangarLaunchTest, ARemovedCraftLeavesTheListsAndItsTube)
{
    hangar->requestLaunch(false);
    run(4);
    ASSERT_EQ(hangar->getLaunchedCount(), 1);
    Ship* craft = hangar->getLaunchedFighters().front();
    Ogre::Vector3 position;
    Ogre::Vector3 direction;
    ASSERT_TRUE(hangar->getDockApproach(craft, position, direction));
    hangar->dockCraft(craft);
    EXPECT_EQ(hangar->getDockedCount(), 2);
    run(1);
    EXPECT_TRUE(hangar->getTubes()[0].ready) << "the tube is free again the next update";
    hangar->onObjectRemoved(craft);
    EXPECT_EQ(hangar->getLaunchedCount(), 0);
}

TEST_F(HangarLaunchTest, ATubeEffectGlowsWhileItsCraftSlidesOutAndFadesAfter)
{
    // A right-facing tube whose effect sits at (5, 1, 0); a second tube names no effect.
    auto glowingBay = makeRecord<Hangar_LibraryObject>(
        R"(<fighterShipID attr1="fighterDrone01"/><maxFighters attr1="2"/>)"
        R"(<launchTube><launchDeckBeg x="5" y="0" z="0"/><launchDeckEnd x="30" y="0" z="0"/>)"
        R"(<direction attr1="right"/><particleSystemName attr1="engineExhaust"/>)"
        R"(<particlePosition x="5" y="1" z="0"/></launchTube>)"
        R"(<launchTube><launchDeckBeg x="0" y="0" z="-5"/><launchDeckEnd x="0" y="0" z="-40"/></launchTube>)");
    // A second hangar on the same station. Its own name goes into the names of its effects and
    // nodes, which keeps them apart from those of the first.
    auto glowing = std::make_unique<Hangar>(world.get(), "glow", owner, glowingBay.get());
    // A reference into the hangar, valid only until the hangar is reset below.
    const HangarLaunchTube& tube = glowing->getTubes()[0];
    ASSERT_NE(tube.particleSystem, nullptr);
    EXPECT_EQ(tube.particleSystem->getName(), "carrierDeck glow tube 0h l particle");
    EXPECT_EQ(glowing->getTubes()[1].particleSystem, nullptr);
    ASSERT_NE(tube.particleNode, nullptr);
    EXPECT_EQ(tube.particleNode->getParentSceneNode(), owner->getNode());
    EXPECT_TRUE(tube.particleNode->getPosition().positionEquals(Ogre::Vector3(5, 1, 0)));
    // Ogre looks along negative z, so turning that axis by the node's orientation gives the way
    // the effect faces: x for a right-hand tube.
    EXPECT_TRUE((tube.particleNode->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z)
                    .positionEquals(Ogre::Vector3::UNIT_X, 1e-4f))
        << "turned to face the right like its tube";
    EXPECT_FALSE(tube.particleSystem->isRunning()) << "silent until a launch";

    glowing->requestLaunch(true);
    glowing->update(0.1f); // decides
    glowing->update(0.1f); // the craft starts down the tube
    ASSERT_TRUE(glowing->isLaunching());
    // The effect starts in the update in which the craft takes the tube, not when the launch is
    // decided.
    EXPECT_TRUE(tube.particleSystem->isRunning());
    EXPECT_FALSE(tube.particleSystem->isFading());
    // The bound keeps a launch that never ends from hanging the test; two steps, 5 to 26 to 47,
    // are enough to pass the deck's end at 30.
    for (int i = 0; i < 10 && glowing->isLaunching(); ++i)
        glowing->update(0.1f);
    ASSERT_FALSE(glowing->isLaunching());
    // Emission stops at once, but particles already out live on for a while, so the system may be
    // fading or already stopped.
    EXPECT_FALSE(tube.particleSystem->getOgreSystem()->getEmitting()) << "the effect dies out once the craft is out";
    EXPECT_TRUE(tube.particleSystem->isFading() || !tube.particleSystem->isRunning());

    // Copied because the effect and the tube go with the hangar, and the name is needed afterwards
    // to look for leftovers.
    const std::string name = tube.particleSystem->getName();
    glowing.reset();
    EXPECT_EQ(platform::ParticleSystemManager::getSingleton().getParticleSystem(name, shipScene()), nullptr);
    EXPECT_FALSE(shipScene()->hasSceneNode("carrierDeck glow tube 0"));
}

TEST_F(HangarLaunchTest, ACraftGoesDownWithItsLauncherUnlessTheBaysCraftAreIndependent)
{
    hangar->requestLaunch(true);
    run(4);
    ASSERT_EQ(hangar->getLaunchedCount(), 1);
    Ship* craft = hangar->getLaunchedFighters().front();
    // The launcher becomes the craft's parent object, whatever kind of object it is.
    EXPECT_EQ(craft->getParentObject(), owner);
    EXPECT_EQ(craft->getParentShip(), nullptr) << "a station is no parent ship";

    // The flag is looked up at each launch, so setting it after the hangar was built still changes
    // the next craft.
    bay->bIndependent = true;
    hangar->requestLaunch(true);
    run(4);
    // Having no parent does not take a craft off the books: it is listed and counted like the
    // first.
    ASSERT_EQ(hangar->getLaunchedCount(), 2);
    EXPECT_EQ(hangar->getLaunchedFighters().back()->getParentObject(), nullptr);
}

// Reserved tubes are not given up when a craft cancels its orders. The hangar notices when a tube
// is next wanted, by a craft or by a launch, and checks whether the holder is still docking.
TEST_F(HangarLaunchTest, ATubeWhoseCraftStoppedDockingIsTakenBack)
{
    Ship* homecomer = dockingDrone("home", "Home");
    Ship* second = dockingDrone("second", "Second");
    Ogre::Vector3 position;
    Ogre::Vector3 direction;
    ASSERT_TRUE(hangar->getDockApproach(homecomer, position, direction));
    ASSERT_TRUE(hangar->getDockApproach(second, position, direction));

    // The second craft turns away: a newcomer is given its tube, the right-hand one.
    second->cancelOrders();
    // Makes sure that the order is really gone, as a tube still in use would fail the next step
    // for another reason.
    ASSERT_FALSE(second->isDockingWith(owner));
    Ship* newcomer =
        world->getFactories().createShip("new", "New", hashString("fighterDrone01"), false, Ogre::Quaternion::IDENTITY,
                                         Ogre::Vector3::ZERO, hashString("pirates"));
    ASSERT_TRUE(hangar->getDockApproach(newcomer, position, direction));
    EXPECT_EQ(direction, Ogre::Vector3::UNIT_Y);
    EXPECT_EQ(hangar->getTubes()[1].dockingCraft, newcomer);
    // This tube's record gives no dockSize, and it has a volume all the same, which passes to the
    // new craft.
    EXPECT_NE(hangar->getTubes()[1].dockingVolume, nullptr) << "the tube keeps its docking volume";

    // The first craft turns away too: a launch takes its tube back at once instead of waiting.
    homecomer->cancelOrders();
    hangar->requestLaunch(true);
    // Two frames decide the launch and take the tube; waiting for a tube would have cost a further
    // second.
    run(2);
    ASSERT_TRUE(hangar->isLaunching());
    EXPECT_EQ(hangar->getTubes()[0].dockingCraft, nullptr);
    // The start of the forward deck, which proves that the launch uses the first craft's old tube.
    EXPECT_TRUE(hangar->getLaunchNode()->getPosition().positionEquals(Ogre::Vector3(0, 0, -5)));
}

TEST_F(HangarLaunchTest, TheLaunchModelWearsTheBareBonesLookWhenThatIsOn)
{
    for (const bool bareBones : {false, true}) {
        // Set ahead of the request, so that the model made for this launch is the one that shows
        // it.
        world->setBareBones(bareBones);
        hangar->requestLaunch(true);
        run(2);
        ASSERT_TRUE(hangar->isLaunching());
        // The model and its node share one name, so the node's name is enough to find the entity.
        ASSERT_TRUE(shipScene()->hasEntity(hangar->getLaunchNode()->getName()));
        const Ogre::Entity* model = shipScene()->getEntity(hangar->getLaunchNode()->getName());
        EXPECT_EQ(model->getLightMask(), bareBones ? 2u : 1u) << bareBones;
        // While it slides the model is only for show: scene queries pass it by, and it casts no
        // shadow.
        EXPECT_EQ(model->getQueryFlags(), queryFlagIgnored);
        EXPECT_FALSE(model->getCastShadows());
        // Lets the launch finish before the next pass. That one uses the other tube and the second
        // fighter.
        run(3);
        ASSERT_FALSE(hangar->isLaunching());
    }
}

// A carrier's fighters go for its target and fly with its fighting posture; a patrolling carrier leaves its fighters
// at the posture they take of themselves (that of a station's fighters).
TEST_F(HangarLaunchTest, ACarriersFightersTakeItsFightingPostureAndItsTarget)
{
    hangar->requestLaunch(true);
    run(4);
    ASSERT_EQ(hangar->getLaunchedCount(), 1);
    // The posture a fighter takes when nothing hands it one, read from the station's craft and
    // used for the last case below.
    const AIPosture own = hangar->getLaunchedFighters().front()->getAIPosture();
    // If the default were Patrol, the last case could not show that a carrier's Patrol is not
    // passed on.
    ASSERT_NE(own, AIPosture::Patrol);

    Ship* carrier = pirateCarrier();
    Ship* enemy =
        world->getFactories().createShip("enemy", "Enemy", hashString("hornet"), false, Ogre::Quaternion::IDENTITY,
                                         Ogre::Vector3(0, 0, -1500), hashString("player"));
    // Set on the carrier and not on its hangar: the fighters are to find the target through their
    // owner.
    carrier->setTargetDirect(enemy);
    const struct
    {
        AIPosture carrier;
        AIPosture craft;
    } cases[] = {
        {AIPosture::Pursue, AIPosture::Pursue},
        {AIPosture::Engage, AIPosture::Engage},
        {AIPosture::Defend, AIPosture::Defend},
        {AIPosture::SearchAndDestroy, AIPosture::SearchAndDestroy},
        {AIPosture::Patrol, own},
    };
    for (const auto& c : cases) {
        carrier->setAIPosture(c.carrier);
        // Each pass has a hangar of its own, so it starts with a full bay although all of them
        // share one record.
        Hangar carrierBay(world.get(), "extra", carrier, bay.get());
        carrierBay.requestLaunch(true);
        // Stops at the first craft released, with six updates as the limit where four are needed.
        for (int i = 0; i < 6 && carrierBay.getLaunchedCount() == 0; ++i)
            carrierBay.update(0.1f);
        ASSERT_EQ(carrierBay.getLaunchedCount(), 1);
        Ship* craft = carrierBay.getLaunchedFighters().front();
        EXPECT_EQ(craft->getAIPosture(), c.craft) << aiPostureCode(c.carrier);
        EXPECT_TRUE(craft->getAIManager()->isOrderedOn(enemy)) << aiPostureCode(c.carrier);
        // The hangar ends with this pass, while its craft stay in the world, so it lets go of them
        // first.
        carrierBay.releaseLaunchedCraft();
    }
}

TEST_F(HangarLaunchTest, ACarrierHoldsItsCraftWhileItCannotLaunch)
{
    Ship* carrier = pirateCarrier();
    ASSERT_TRUE(carrier->hasHangar());
    Ship* hangarless =
        world->getFactories().createShip("plain", "Plain", hashString("hornet"), false, Ogre::Quaternion::IDENTITY,
                                         Ogre::Vector3(0, 0, -900), hashString("pirates"));
    // Builds a hangar for the given ship, asks for one launch and tells whether a craft came out.
    // Six updates are more than a launch takes, so false means that the craft was held back and
    // not that it was late.
    const auto launches = [this](PhysicalObject* owner) {
        Hangar carried(world.get(), "extra", owner, bay.get());
        carried.requestLaunch(true);
        for (int i = 0; i < 6 && carried.getLaunchedCount() == 0; ++i)
            carried.update(0.1f);
        // Read before the craft are let go, as that may change the count.
        const bool launched = carried.getLaunchedCount() > 0;
        carried.releaseLaunchedCraft();
        return launched;
    };
    EXPECT_TRUE(launches(carrier));
    EXPECT_FALSE(launches(hangarless)) << "a ship without a bay of its own launches nothing";
    carrier->setDisabled(true);
    EXPECT_FALSE(launches(carrier)) << "a disabled carrier";
    carrier->setDisabled(false);
    // Enabling the carrier again is enough to launch, so the earlier refusal came from its state
    // and left nothing behind.
    EXPECT_TRUE(launches(carrier));
}
