// Mines: arming, detection and the fuse, life limits, swarm and heat mines, how a mine ends (explosion and
// released munitions), the saved element, and the mine launcher's fanned volley and live-mine quota.

#include "weapons/Mine.h"
#include "data/MineWeapon_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/WeaponMounts.h"
#include "framework/Random.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlDocument.h"
#include "objects/ExplosionManager.h"
#include "platform/ParticleSystem.h"
#include "ships/ShipWeapons.h"
#include "support/CombatWorld.h"
#include "weapons/MineWeapon.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <sstream>

namespace {

// Twenty frames make one second; the frame counts in these tests are read that way.
constexpr float mineFrame = 0.05f;

// Mines are updated one at a time through run(), and the world as a whole is updated only where a
// test needs it. The definitions are kept here because the mines refer to them for as long as they
// exist.
class MineTest : public CombatWorld
{
protected:
    MineTest() { seedRandom(5); }

    // Each definition gets its own objectID from the number made so far, "testMine0" first, so
    // mines of different definitions are told apart by key. The pointer returned stays good while
    // the list grows.
    Mine_LibraryObject* mineDefinition(const std::string& keys)
    {
        XmlDocument document;
        document.parse("<objectType attr1=\"mine\"/><objectID attr1=\"testMine" + std::to_string(definitions.size()) +
                           "\"/>" + keys,
                       "test mine");
        definitions.push_back(std::make_unique<Mine_LibraryObject>(&document.document()));
        return definitions.back().get();
    }

    // A mine of its own definition placed at the origin, filed in the world's mine pools.
    template <class Kind = Mine>
    Kind* placeMine(const std::string& keys, float life = 10)
    {
        // Made with new and given to the world by insertObject; the tests do not delete it
        // themselves.
        auto* mine = new Kind(world.get(), "mine " + std::to_string(definitions.size()), mineDefinition(keys));
        mine->createBody();
        world->insertObject(mine);
        mine->place(nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, life);
        // The mine is placed without a layer, so its side is set by hand.
        mine->setFactionById(hashString("pirates"));
        return mine;
    }

    // Stops at the first update that reports the end of the mine, so a finished mine is not
    // updated again. A result of false means that it outlived all the frames asked for.
    static bool run(Mine& mine, int frames)
    {
        for (int i = 0; i < frames; ++i)
            if (mine.update(mineFrame))
                return true;
        return false;
    }

    // Counts the mines of one kind that are out in the world. Those waiting idle in a pool are
    // left out.
    size_t activeMines(const std::string& id) const
    {
        size_t count = 0;
        for (const auto& pool : world->getMunitionPools().mines())
            if (pool.definitionKey == hashString(id))
                count += pool.active.size();
        return count;
    }

    // Adds up the explosions of all pools. The tests that use it never update the world, so an
    // explosion started earlier still counts: a second one brings the total to 2.
    size_t playingExplosions() const
    {
        size_t count = 0;
        for (const auto& pool : world->getExplosions()->getPools())
            count += pool.active.size();
        return count;
    }

    std::vector<std::unique_ptr<Mine_LibraryObject>> definitions;
};

TEST_F(MineTest, AMineArmsAfterItsDelayAndOnlyThenCollides)
{
    Mine* mine = placeMine("<timeTillActive attr1=\"0.5\"/>");
    const auto passesThrough = [&] {
        // With this Bullet flag set, a body's contacts push nothing, so objects pass through an
        // unarmed mine.
        return (mine->getBody()->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    };
    EXPECT_FALSE(mine->isArmed());
    EXPECT_TRUE(passesThrough());
    // Nine frames are 0.45 s, just short of the delay of 0.5; the single frame below completes it.
    run(*mine, 9);
    EXPECT_FALSE(mine->isArmed());
    run(*mine, 1);
    EXPECT_TRUE(mine->isArmed());
    EXPECT_FALSE(passesThrough());
}

struct DetectionCase
{
    // Measured from the mine at the origin to the ship straight ahead on -Z.
    float distance;
    bool detected;
};

// Default detection proximity 50: exactly at it is outside.
const DetectionCase detectionCases[] = {{50, false}, {49, true}, {200, false}};

// A detection cuts the mine's life from 10 to 0.1 s and takes away its freedom from the life
// limit, and it is this that lets the fuse run out. A mine that finds nothing keeps its flag and
// is still there after 40 more frames.
TEST_F(MineTest, AShipInsideTheDetectionProximityLightsTheFuseEvenWithoutALifeLimit)
{
    for (const DetectionCase& c : detectionCases) {
        SCOPED_TRACE(c.distance);
        Ship* ship =
            addShip("hornet", "Hornet " + std::to_string(c.distance), "player", Ogre::Vector3(0, 0, -c.distance));
        // Turns the friend or foe check off, so the distance alone decides the case.
        Mine* mine = placeMine("<bCheckFriendOrFoe attr1=\"0\"/>");
        mine->setNoLifeLimit(true);
        // It arms in its first frame and looks every quarter second from then on.
        for (int i = 0; i < 20 && !mine->getTarget(); ++i)
            mine->update(mineFrame);
        EXPECT_EQ(mine->getTarget() == ship, c.detected);
        if (c.detected) {
            EXPECT_FLOAT_EQ(mine->getLife(), 0.1f); // "lifeOnDetection"
            EXPECT_FALSE(mine->hasNoLifeLimit());
        }
        // The defaults renew the fuse every 0.25 s, but 0.1 s runs out first.
        EXPECT_EQ(run(*mine, 40), c.detected);
        ship->setPosition(Ogre::Vector3(0, 100000, 0)); // out of the next case's way
    }
}

TEST_F(MineTest, ASwarmMineChasingATargetNeverExpiresAndAHeatMineDropsACooledTarget)
{
    Ship* ship = addShip("hornet", "Hornet 1", "player", Ogre::Vector3(0, 0, -200));
    auto* swarm = placeMine<SwarmMine>(
        "<mineType attr1=\"swarm_mine\"/><detectionProximity attr1=\"500\"/><bHeatMine attr1=\"1\"/>"
        "<minimumShipClass attr1=\"fighter_drone\"/>",
        0.5f);
    // The ship has to be hot before the mine first looks, or a heat mine would not take it.
    ship->addHeat(10);
    EXPECT_FALSE(run(*swarm, 40)); // 2 s: four times its life
    EXPECT_EQ(swarm->getTarget(), ship);
    // Cooled down, the heat mine lets go on its next move and expires again.
    ship->updateHeat();
    // The world is not updated here, so the ship's frame time is set by hand for its cooling to
    // advance. The limit of 400 frames, 20 s, ends the loop even if the ship stays hot.
    for (int i = 0; i < 400 && ship->isHot(); ++i) {
        ship->setFrameTime(mineFrame);
        ship->updateHeat();
    }
    // Without this check, the lost target below could not be put down to cooling.
    ASSERT_FALSE(ship->isHot());
    swarm->update(mineFrame);
    EXPECT_EQ(swarm->getTarget(), nullptr);
}

// The three mines share the helpers' totals, so each count includes what came before: 3 munitions
// and 1 explosion, then 3 and 2, then 5 and 2.
TEST_F(MineTest, AnExpiredMineReleasesItsMunitionsAndOneDestroyedByDamageOnlyExplodes)
{
    const std::string splitting = "<explosionID attr1=\"explode01\"/><mirv><mirvCount attr1=\"3\"/>"
                                  "<mirvType attr1=\"mine\"/>"
                                  "<mirvObjectID attr1=\"mine01\"/></mirv>";
    Mine* expiring = placeMine(splitting, 0.1f);
    EXPECT_TRUE(run(*expiring, 10));
    EXPECT_EQ(activeMines("mine01"), 3u);
    EXPECT_EQ(playingExplosions(), 1u);

    Mine* shot = placeMine(splitting, 10);
    // The hit ends the mine well before its life does: the 60 frames below are 3 s at most,
    // against a life of 10.
    shot->takeHit(1000, nullptr);
    EXPECT_TRUE(run(*shot, 60));
    EXPECT_EQ(activeMines("mine01"), 3u);
    EXPECT_EQ(playingExplosions(), 2u);
    EXPECT_EQ(shot->getNode()->getParentSceneNode(), nullptr); // back in the pool, out of the scene
    EXPECT_EQ(shot->getBody(), nullptr);

    // This one also expires, but bNoExplodeOnMirv keeps it silent: its 2 munitions raise the count
    // from 3 to 5 and the explosions stay at 2.
    Mine* quiet = placeMine("<explosionID attr1=\"explode01\"/><mirv><mirvCount attr1=\"2\"/><mirvType attr1=\"mine\"/>"
                            "<mirvObjectID attr1=\"mine01\"/><bNoExplodeOnMirv attr1=\"1\"/></mirv>",
                            0.1f);
    EXPECT_TRUE(run(*quiet, 10));
    EXPECT_EQ(activeMines("mine01"), 5u);
    EXPECT_EQ(playingExplosions(), 2u);
}

TEST_F(MineTest, LaunchKeepsTheNoLifeLimitFlagOnlyForLivesOfAtMostOneSecond)
{
    // The drawn extra life adds up to 1.49 s: -1 stays at most 1, 5 is always above.
    for (const auto& [life, kept] : {std::pair<const char*, bool>{"-1", true}, {"5", false}}) {
        SCOPED_TRACE(life);
        Mine* mine = placeMine(std::string("<initialLife attr1=\"") + life + "\"/>");
        // Set before the launch, because the launch decides from the drawn life whether the flag
        // stays. With -1 the life is at most -1 + 1.49 = 0.49, with 5 it is at least 5.
        mine->setNoLifeLimit(true);
        mine->launch(nullptr, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, nullptr, Ogre::Vector3::ZERO);
        EXPECT_EQ(mine->hasNoLifeLimit(), kept);
    }
}

TEST_F(MineTest, SavedMinesComeBackWithTheirTimersAndArmWithoutOne)
{
    Mine* mine = placeMine("<timeTillActive attr1=\"3\"/>");
    // Ten frames are 0.5 s. The timer goes from 3 to 2.5 and the life from 10 to 9.5, so the life
    // runs down before the mine is armed as well.
    run(*mine, 10);
    std::ostringstream saved;
    mine->save(saved);
    EXPECT_NE(saved.str().find("<timerTillActive attr1=\"2.5\"/>"), std::string::npos) << saved.str();
    EXPECT_NE(saved.str().find("<life attr1=\"9.5\"/>"), std::string::npos);
    // The mine was placed without a layer, so there is no parent to write.
    EXPECT_EQ(saved.str().find("parentName"), std::string::npos);
    for (const auto& [keys, armed] : {std::pair<std::string, bool>{"<timerTillActive attr1=\"1.5\"/>", false},
                                      {"<timerTillActive attr1=\"0\"/>", true},
                                      {"", true}}) {
        SCOPED_TRACE(keys);
        XmlDocument document;
        document.parse("<mine><life attr1=\"4\"/>" + keys + "</mine>", "saved mine");
        // The same mine is loaded again for each case. A timer above 0 leaves it unarmed, while a
        // timer of 0 or none arms it.
        mine->load(document.document().first_node("mine"));
        EXPECT_EQ(mine->isArmed(), armed);
        EXPECT_FLOAT_EQ(mine->getLife(), 4);
    }
    XmlDocument named;
    named.parse("<mine><name attr1=\"Tripwire\"/></mine>", "saved mine");
    mine->load(named.document().first_node("mine"));
    EXPECT_EQ(mine->getName(), "Tripwire");
}

// A placed mine's body has its definition's collision shape, a dropped one's is a box of its size; neither is
// picked, and both wear the bare-bones look when that is on.
TEST_F(MineTest, PlacedAndDroppedMinesTakeTheirShapeLookAndStayOutOfPicking)
{
    combat::boxMesh("testMine.mesh", Ogre::Vector3(2, 2, 2));
    Ship* layer = addShip("hornet", "Layer", "pirates");
    const std::string keys = "<meshName attr1=\"testMine.mesh\"/><collisionShape attr1=\"sphere\"/>";
    for (const bool bareBones : {false, true}) {
        SCOPED_TRACE(bareBones);
        // Set before the mines are made, so that both take their look from it. The expected light
        // mask is 1 normally and 2 with bare bones.
        world->setBareBones(bareBones);
        Mine* placed = placeMine(keys);
        ASSERT_NE(placed->getBody(), nullptr);
        ASSERT_NE(placed->getEntity(), nullptr);
        EXPECT_EQ(placed->getBody()->getCollisionShape()->getShapeType(), SPHERE_SHAPE_PROXYTYPE);
        EXPECT_EQ(placed->getEntity()->getQueryFlags(), queryFlagIgnored);
        EXPECT_EQ(placed->getEntity()->getLightMask(), bareBones ? 2u : 1u);

        // A local mine that is never filed in the world, so it ends with this pass of the loop.
        Mine dropped(world.get(), "dropped " + std::to_string(bareBones), mineDefinition(keys));
        dropped.launch(layer, nullptr, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, layer->getNode(),
                       Ogre::Vector3::ZERO);
        ASSERT_NE(dropped.getBody(), nullptr);
        EXPECT_EQ(dropped.getBody()->getCollisionShape()->getShapeType(), BOX_SHAPE_PROXYTYPE);
        EXPECT_EQ(dropped.getEntity()->getQueryFlags(), queryFlagIgnored);
        EXPECT_EQ(dropped.getEntity()->getLightMask(), bareBones ? 2u : 1u);
    }
}

// Adds a ship that lays mines, a mount on it and launchers that drop the library's "mine01".
class MineWeaponTest : public MineTest
{
protected:
    // Builds a launcher with a capacity of 10 and one barrel per offset given. The test that keeps
    // several flashing launchers at once gives each its own name. The definition stays in the
    // fixture and so outlives the launcher the caller owns.
    std::unique_ptr<MineWeapon> launcher(const std::string& keys, std::vector<Ogre::Vector3> barrels,
                                         const std::string& name = "layer")
    {
        XmlDocument document;
        document.parse("<weaponType attr1=\"mine\"/><weaponID attr1=\"testLayer\"/><ammunitionID attr1=\"mine01\"/>"
                       "<capacity attr1=\"10\"/>" +
                           keys,
                       "test layer");
        weaponDefinitions.push_back(std::make_unique<MineWeapon_LibraryObject>(&document.document()));
        return std::make_unique<MineWeapon>(world.get(), name, owner, mount, barrels, weaponDefinitions.back().get(),
                                            false, Ogre::Vector3::ZERO);
    }

    // Returns a copy of the active list, so it does not change while the caller goes on updating.
    // The newest mine is at the back, and the list is empty if none has been dropped yet.
    std::vector<Mine*> dropped() const
    {
        for (const auto& pool : world->getMunitionPools().mines())
            if (pool.definitionKey == hashString("mine01"))
                return pool.active;
        return {};
    }

    Ship* owner = addShip("hornet", "Layer", "pirates");
    // Declared after the owner because it is made from the owner's node; members are initialized
    // in the order of their declaration.
    Ogre::SceneNode* mount = owner->getNode()->createChildSceneNode();
    std::vector<std::unique_ptr<MineWeapon_LibraryObject>> weaponDefinitions;
};

TEST_F(MineWeaponTest, AVolleyFansOutEachBarrelTurnedFurtherThanTheLast)
{
    auto weapon = launcher("<randomLaunchAngle attr1=\"300\"/><launchVelocity attr1=\"10\"/>",
                           {Ogre::Vector3(-1, 0, 0), Ogre::Vector3(0, 0, 0), Ogre::Vector3(1, 0, 0)});
    EXPECT_TRUE(weapon->isLauncher());
    EXPECT_FLOAT_EQ(weapon->getAimTolerance(), 30);
    // A single frame with the trigger held drops a mine from each of the three barrels.
    weapon->update(mineFrame, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr, true);
    const std::vector<Mine*> mines = dropped();
    ASSERT_EQ(mines.size(), 3u);
    // Each barrel adds its launch speed to the running velocity, so each mine leaves faster than the last.
    float previous = 0;
    for (Mine* mine : mines) {
        const float speed = mine->getLinearVelocity().length();
        EXPECT_GT(speed, previous);
        previous = speed;
    }
    // One round for each mine: 10 - 3 = 7.
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 7);
}

TEST_F(MineWeaponTest, EachDropFlashesItsBarrelsMuzzleUnlessEffectsAreHidden)
{
    const std::string flash = "<muzzleFlashEffectID attr1=\"muzzleFlash00\"/><reFireRate attr1=\"0\"/>";
    const std::vector<Ogre::Vector3> twoBarrels = {Ogre::Vector3(-1, 0, 0), Ogre::Vector3(1, 0, 0)};
    // Reads which muzzle effects are running, in the order of the barrels, so a whole volley can
    // be compared at once.
    const auto running = [](const MineWeapon& weapon) {
        std::vector<bool> out;
        for (const MuzzleEffect& effect : weapon.getMuzzleEffects())
            out.push_back(effect.system->isRunning());
        return out;
    };

    auto volley = launcher(flash, twoBarrels);
    ASSERT_EQ(volley->getMuzzleEffects().size(), 2u);
    EXPECT_EQ(running(*volley), (std::vector<bool>{false, false}));
    volley->update(mineFrame, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr, true);
    EXPECT_EQ(running(*volley), (std::vector<bool>{true, true})) << "a volley flashes every barrel";

    auto oneByOne = launcher(flash, twoBarrels, "one by one");
    // A barrel delay makes the launcher drop from one barrel at a time instead of all together.
    oneByOne->setBarrelDelay(1);
    for (int frame = 0; frame < 2; ++frame) // the first frame counts the delay below 0
        oneByOne->update(mineFrame, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr, true);
    EXPECT_EQ(running(*oneByOne), (std::vector<bool>{true, false})) << "barrel by barrel, only the one that dropped";

    auto hidden = launcher(flash, twoBarrels, "hidden");
    hidden->setEffectsHidden(true);
    hidden->update(mineFrame, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr, true);
    // Two from the volley, one from the delayed launcher and two from the hidden one. The total
    // shows that the hidden launcher did drop its mines, so the missing flashes are due to the
    // setting.
    EXPECT_EQ(dropped().size(), 5u);
    EXPECT_EQ(running(*hidden), (std::vector<bool>{false, false}));
}

TEST_F(MineWeaponTest, LiveMinesCountAgainstTheLauncherQuotaUntilTheyAreGone)
{
    auto weapon = launcher("<reFireRate attr1=\"0\"/>", {Ogre::Vector3::ZERO});
    int live = 0;
    // The launcher counts its live mines through this pointer, in a variable the test can read.
    weapon->setMineCounter(&live);
    weapon->update(mineFrame, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr, true);
    ASSERT_EQ(live, 1);
    Mine* mine = dropped().front();
    EXPECT_TRUE(mine->countsAgainstQuota());
    // Another kind of mine has ended, so this launcher's count must not change.
    weapon->onMunitionRemoved(hashString("mine02"));
    EXPECT_EQ(live, 1);
    weapon->onMunitionRemoved(hashString("mine01"));
    EXPECT_EQ(live, 0);
    // A launcher without a counter leaves its mines outside any quota.
    auto free = launcher("", {Ogre::Vector3::ZERO});
    free->update(mineFrame, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr, true);
    // The first launcher's mine is still in the pool, so the new one is found at the back.
    EXPECT_FALSE(dropped().back()->countsAgainstQuota());
}

TEST_F(MineWeaponTest, AShipsMineLayersHearOfTheirMinesEndingAndComingBackFromASave)
{
    // Layers mounted on the ship; only primary ones are told of their mines, secondary ones never are.
    const auto mount = [this](int fireGroup, int* counter) {
        WeaponMount record;
        record.weaponType = WeaponType::Mine;
        record.hardpointID = hashString("mineLayer01");
        record.weaponPosition = {Ogre::Vector3::ZERO};
        record.weaponFire = fireGroup;
        auto* layer = static_cast<MineWeapon*>(owner->weapons().createHardpoint(record, false));
        layer->setMineCounter(counter);
        return layer;
    };
    int primaryLive = 0;
    // Starts away from 0, so a change in either direction would show.
    int secondaryLive = 5;
    MineWeapon* primary = mount(1, &primaryLive);
    mount(2, &secondaryLive);
    primary->update(mineFrame, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr, true);
    ASSERT_EQ(primaryLive, 1);
    ASSERT_EQ(dropped().size(), 1u);

    dropped().front()->takeHit(1000, nullptr);
    // The whole world is updated here and not just the mine, because the return to the pool and
    // the word to the ship are what is tested. The limit is 100 frames, 5 s.
    for (int frame = 0; frame < 100 && !dropped().empty(); ++frame)
        world->update(mineFrame);
    ASSERT_TRUE(dropped().empty()) << "the mine ended and went back to its pool";
    EXPECT_EQ(primaryLive, 0) << "its place is given back once";
    EXPECT_EQ(secondaryLive, 5);

    auto* restored = new Mine(world.get(), "restored", library().getMine(hashString("mine01")));
    restored->createBody();
    world->insertObject(restored);
    XmlDocument document;
    // The parent is given by name, and "Layer" is the name of the fixture's ship. That is how the
    // loaded mine finds the ship whose layer has to count it.
    document.parse("<mine><parentName attr1=\"Layer\"/><bCountsAgainstQuota attr1=\"1\"/><life attr1=\"30\"/></mine>",
                   "saved mine");
    restored->load(document.document().first_node("mine"));
    EXPECT_TRUE(restored->countsAgainstQuota());
    EXPECT_EQ(primaryLive, 1) << "a mine read back counts again";
    EXPECT_EQ(secondaryLive, 5);
    // The first call gives the place back and the second must do nothing, or the count would fall
    // to -1.
    restored->releaseQuota();
    restored->releaseQuota();
    EXPECT_EQ(primaryLive, 0) << "released once only";
}

} // namespace
