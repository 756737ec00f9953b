// What a ship answers about its turrets and guns, which of its weapons hear of a munition coming or going, the
// enemy targets it reports, the sounds that fade when the AI takes the ship over, and the player's aim with its
// lead on the target.

#include "ai/ShipAIManager.h"
#include "data/Turret_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "ships/Afterburner.h"
#include "ships/GravityDrive.h"
#include "ships/ShipWeapons.h"
#include "support/CombatWorld.h"
#include "weapons/Hardpoint.h"
#include "weapons/MineWeapon.h"
#include "weapons/Turret.h"
#include "world/ObjectSoundLink.h"

#include <sstream>

namespace {

// Builds ships from short hand-written definitions and checks what they answer. A test joins mount
// elements from weapon() and turret() and passes them to made(), which parses them, keeps the
// resulting definition in the fixture and files a new ship in the world; the test then asks the
// ship or its weapons. Where firing or burning matters, the test runs a frame itself with
// update(); elsewhere the answers come from the mounts and the calls just made. Small helper
// classes strip a turret of its model, lend counters to mine launchers and record sound calls.
class ShipQueriesTest : public CombatWorld
{
protected:
    // A ship of a definition made of the given mount elements.
    Ship* made(const std::string& mounts, const std::string& name = "Heron")
    {
        XmlDocument document;
        // The mounts go last, so the weapon and turret elements keep the order the caller wrote
        // them in. The object ID is "heron" for each ship made here, whatever its name.
        document.parse("<objectType attr1=\"ship\"/><objectID attr1=\"heron\"/><meshName attr1=\"shipBox.mesh\"/>"
                       "<health attr1=\"500\"/><shipClass attr1=\"frigate\"/>" +
                           mounts,
                       "heron");
        // The ship gets a raw pointer to its definition, so the definition has to stay after this
        // call. Holding it by unique_ptr keeps its address fixed when a later made() call grows
        // the vector.
        definitions.push_back(std::make_unique<Ship_LibraryObject>(&document.document()));
        // One name serves as both the unique and the display name, so a test that must tell the
        // two apart builds its ship by hand. The ship stands at the origin on the player's side.
        return file(new Ship(world.get(), name, name, definitions.back().get(), false, Ogre::Quaternion::IDENTITY,
                             Ogre::Vector3::ZERO, hashString("player")));
    }

    static std::string weapon(const std::string& type, const std::string& id, const std::string& fire)
    {
        return "<weapon><weaponType attr1=\"" + type + "\"/><hardpointID attr1=\"" + id + "\"/><weaponFire attr1=\"" +
               fire + "\"/></weapon>";
    }
    // The defaults give a top mount with the offense role, so a test spells out only what it
    // varies. The strings go into the XML unescaped and must hold no quotes or angle brackets.
    static std::string turret(const std::string& id, const std::string& fire, const std::string& mount = "top",
                              const std::string& role = "offense")
    {
        return "<turret><turretID attr1=\"" + id + "\"/><weaponFire attr1=\"" + fire +
               "\"/><turretOrientation attr1=\"" + mount + "\"/><turretRole attr1=\"" + role + "\"/></turret>";
    }

    std::vector<std::unique_ptr<Ship_LibraryObject>> definitions;
};

// A turret definition without its model for the life of the guard.
class ModelTakenAway
{
public:
    // The name is copied into kept before the body clears it. Both initializers read the
    // parameter, and the body then changes the library's own object through the reference, not a
    // copy.
    explicit ModelTakenAway(Turret_LibraryObject& definition) : definition(definition), kept(definition.meshName)
    {
        definition.meshName.clear();
    }
    // Runs on every way out of the scope, also when an ASSERT returns early, so the shared
    // definition doesn't stay without its model.
    ~ModelTakenAway() { definition.meshName = kept; }
    // With two guards on one definition, the first to go would put the name back while the other
    // still counts on its being gone.
    ModelTakenAway(const ModelTakenAway&) = delete;
    ModelTakenAway& operator=(const ModelTakenAway&) = delete;

private:
    Turret_LibraryObject& definition;
    std::string kept;
};

TEST_F(ShipQueriesTest, TurretQueriesFollowTheModelsGroupsAndMounts)
{
    // pulseTurret01 has a model; missileTurret01's is taken away here.
    const ModelTakenAway modelless(*library().getTurret(hashString("missileTurret01")));
    // Each row gives the mounts of one ship and the five answers expected of it. The guard above
    // must exist before these ships are made, as they are built from the changed definition.
    const struct
    {
        const char* label;
        std::string mounts;
        size_t armed;
        size_t followingParent;
        // One turret with a model is enough, whatever its group: the lone secondary gives true,
        // and so does the last row, where only the auto turret has a model.
        bool withEntity;
        // True in the rows that have a primary turret, no side-mounted primary and no fixed
        // primary gun. A secondary top turret alone doesn't give it, while the model-less bottom
        // primary of the last row does.
        bool onlyTopOrBottom;
        bool autoTurrets;
    } cases[] = {
        {"bare hull", "", 0, 0, false, false, false},
        {"top and bottom primaries",
         turret("pulseTurret01", "primary", "top") + turret("pulseTurret01", "primary", "bottom"), 2, 2, true, true,
         false},
        {"a side primary", turret("pulseTurret01", "primary", "top") + turret("pulseTurret01", "primary", "left"), 2, 2,
         true, false, false},
        {"a fixed primary gun beside",
         turret("pulseTurret01", "primary") + weapon("projectile", "pulseGun01", "primary"), 1, 1, true, false, false},
        {"a secondary top turret only", turret("pulseTurret01", "secondary"), 1, 1, true, false, false},
        {"model-less auto turret", turret("missileTurret01", "auto"), 0, 0, false, false, true},
        {"auto and primary", turret("pulseTurret01", "auto") + turret("missileTurret01", "primary", "bottom"), 1, 0,
         true, true, true},
    };
    for (const auto& c : cases) {
        // The label doubles as the ship's name, so the ships that gather in this one world have
        // different names.
        Ship* ship = made(c.mounts, c.label);
        EXPECT_EQ(ship->weapons().getArmedTurrets().size(), c.armed) << c.label;
        EXPECT_EQ(ship->weapons().getParentsTargetTurrets().size(), c.followingParent) << c.label;
        EXPECT_EQ(ship->weapons().hasTurretWithEntity(), c.withEntity) << c.label;
        EXPECT_EQ(ship->weapons().hasOnlyTopOrBottomTurrets(), c.onlyTopOrBottom) << c.label;
        EXPECT_EQ(ship->weapons().hasAutoTurrets(), c.autoTurrets) << c.label;
    }
}

TEST_F(ShipQueriesTest, ATurretSwitchedToOffenseNoLongerFollowsTheParentsTarget)
{
    Ship* ship = made(turret("pulseTurret01", "primary") + turret("pulseTurret01", "primary"));
    // Both turrets carry the role "offense" in their definition and still follow the parent's
    // target as primaries; it is this call on the turret that takes the front one out, leaving the
    // back one.
    ship->weapons().getPrimaryTurrets().front()->setRole(Turret::OffenseRole);
    ASSERT_EQ(ship->weapons().getParentsTargetTurrets().size(), 1u);
    EXPECT_EQ(ship->weapons().getParentsTargetTurrets().front(), ship->weapons().getPrimaryTurrets().back());
    // A request for the defense role keeps the standing role.
    ship->weapons().getPrimaryTurrets().back()->setRole(Turret::DefenseRole);
    EXPECT_EQ(ship->weapons().getParentsTargetTurrets().size(), 1u);
}

TEST_F(ShipQueriesTest, TheHangarLaunchRangeIsTheOffensiveTurretRangeElseTheDefensiveOne)
{
    // 700 * 1.3 gives 910. The first two ships carry the same turret type and differ only in its
    // role, so both expect this one value.
    const float pulseRange = 700 * 1.3f;
    EXPECT_FLOAT_EQ(made(turret("pulseTurret01", "auto", "top", "offense"))->weapons().getHangarLaunchRange(),
                    pulseRange);
    EXPECT_FLOAT_EQ(made(turret("pulseTurret01", "auto", "top", "point_defense"))->weapons().getHangarLaunchRange(),
                    pulseRange);
    EXPECT_FLOAT_EQ(made(turret("pulseTurret01", "primary"))->weapons().getHangarLaunchRange(), 0)
        << "auto turrets only";
    EXPECT_FLOAT_EQ(made("")->weapons().getHangarLaunchRange(), 0);
}

TEST_F(ShipQueriesTest, ATractorBeamCountsInEitherGroup)
{
    // Each ship has a single weapon, so the group is the only difference between the first two
    // checks; the plain gun shows that a filled primary group is not enough by itself.
    EXPECT_TRUE(made(weapon("tractor_beam", "tractor01", "secondary"))->weapons().hasTractorBeam());
    EXPECT_TRUE(made(weapon("tractor_beam", "tractor01", "primary"))->weapons().hasTractorBeam());
    EXPECT_FALSE(made(weapon("projectile", "pulseGun01", "primary"))->weapons().hasTractorBeam());
}

// Lends mine launchers counters that the test can read. Each starts at 5, so a step down shows as
// clearly as a step up. The object must live as long as its launchers may be told of mines, since
// they hold plain pointers into it.
class MineCounts
{
public:
    void count(Hardpoint* weapon)
    {
        // The cast gives null for a hardpoint that lays no mines. The ASSERT then leaves only this
        // method, not the test, and the missing counter makes the later comparison of values()
        // fail.
        auto* layer = dynamic_cast<MineWeapon*>(weapon);
        ASSERT_NE(layer, nullptr);
        counters.push_back(std::make_unique<int>(5));
        layer->setMineCounter(counters.back().get());
    }
    // Copies the counts in the order of the count() calls, not in the order of the ship's mounts.
    std::vector<int> values() const
    {
        std::vector<int> out;
        for (const auto& counter : counters)
            out.push_back(*counter);
        return out;
    }

private:
    // Each int has its own allocation, so the pointers already handed to launchers stay good when
    // the vector grows. A plain vector of ints could move them.
    std::vector<std::unique_ptr<int>> counters;
};

TEST_F(ShipQueriesTest, MunitionNewsReachThePrimaryMineLaunchersButNotTheSecondaryOnes)
{
    // The turrets only stand in the lists that are told (no turret kind lays mines).
    Ship* ship = made(weapon("mine", "mineLayer01", "primary") + weapon("mine", "mineLayer01", "secondary") +
                      weapon("mine", "mineLayer01", "primary") + turret("missileTurret01", "auto") +
                      turret("missileTurret01", "primary") + turret("missileTurret01", "secondary"));
    MineCounts counts;
    // Counted as primary, secondary, primary, so the middle value in the lists below is the
    // secondary launcher's.
    counts.count(ship->weapons().getPrimaryHardpoints().front());
    counts.count(ship->weapons().getSecondaryHardpoints().front());
    counts.count(ship->weapons().getPrimaryHardpoints().back());

    // The removal of one mine takes both primary launchers from 5 to 4, although they share the
    // definition: the news goes by the key of the munition, not by which launcher laid it.
    ship->weapons().onMunitionRemoved(hashString("mine01"));
    EXPECT_EQ(counts.values(), (std::vector<int>{4, 5, 4}));
    ship->weapons().onMunitionRemoved(hashString("swarmMine01"));
    EXPECT_EQ(counts.values(), (std::vector<int>{4, 5, 4})) << "another mine definition";
    // Two additions bring the primaries from 4 to 6, while the secondary still stands at its
    // starting 5.
    ship->weapons().onMunitionAdded(hashString("mine01"));
    ship->weapons().onMunitionAdded(hashString("mine01"));
    EXPECT_EQ(counts.values(), (std::vector<int>{6, 5, 6}));
}

TEST_F(ShipQueriesTest, AMineLeavingTheWorldIsCountedOffItsShipsLauncher)
{
    Ship* ship = made(weapon("mine", "mineLayer01", "primary"));
    MineCounts counts;
    counts.count(ship->weapons().getPrimaryHardpoints().front());
    // The counter is in place before the shot, so the mine laid by the end of this frame is
    // counted: 5 becomes 6.
    ship->weapons().firePrimaryWeapons(true);
    ship->update(0.1f);
    ASSERT_EQ(counts.values(), std::vector<int>{6});
    Mine* mine = nullptr;
    // Finds the laid mine by its definition key. Pools with no active mine are passed over,
    // because front() on an empty list is undefined.
    for (const auto& pool : world->getMunitionPools().mines())
        if (pool.definitionKey == hashString("mine01") && !pool.active.empty())
            mine = pool.active.front();
    ASSERT_NE(mine, nullptr);
    // The relay is given the mine itself rather than a key, so this covers the way from a mine to
    // the launcher of its ship, which the test before skips by calling the weapons directly.
    world->getEventRelays().notifyMunitionRemoved(mine);
    EXPECT_EQ(counts.values(), std::vector<int>{5});
    world->getEventRelays().notifyMunitionAdded(mine);
    EXPECT_EQ(counts.values(), std::vector<int>{6});
}

TEST_F(ShipQueriesTest, TheTargetsAreTheCurrentTargetThenTheAIsEnemyQueue)
{
    Ship* ship = made(weapon("projectile", "pulseGun01", "primary"));
    Ship* raider = addShip("hornet", "Raider", "pirates", Ogre::Vector3(0, 0, -500));
    Ship* other = addShip("hornet", "Other", "pirates", Ogre::Vector3(0, 0, -900));
    EXPECT_TRUE(ship->getTargets().empty());
    ship->getAIManager()->enqueueEnemy(raider);
    EXPECT_EQ(ship->getTargets(), std::vector<PhysicalObject*>{raider});
    // Setting the target leaves the queue alone, so both ships are reported. The current target
    // comes first although it is farther off, 900 against 500.
    ship->setTargetDirect(other);
    EXPECT_EQ(ship->getTargets(), (std::vector<PhysicalObject*>{other, raider}));
}

// Writes play and fade calls into one list as text, so a single comparison checks names, times and
// the order of the calls.
class RecordedFades : public ObjectSoundLink
{
public:
    void playObjectSound(std::uint32_t, const std::string& name, Ogre::SceneNode*) override
    {
        lines.push_back("play " + name);
    }
    void fadeObjectSound(const std::string& name, float seconds) override
    {
        // A stream prints 0.2f as "0.2", which keeps the expected lines short; std::to_string
        // would give "0.200000".
        std::ostringstream line;
        line << "fade " << name << " " << seconds;
        lines.push_back(line.str());
    }
    // Variant changes and releases leave no line, so they can't disturb the comparison.
    void switchObjectSoundVariant(const std::string&) override {}
    void releaseObjectSound(const std::string&) override {}

    std::vector<std::string> lines;
};

TEST_F(ShipQueriesTest, HandingTheShipToTheAIFadesTheBurnAndDriveSounds)
{
    RecordedFades sounds;
    world->setObjectSoundLink(&sounds);
    Ship* ship = made("<afterburner><capacity attr1=\"4\"/></afterburner>"
                      "<bGravityDrive attr1=\"1\"/>");
    ASSERT_NE(ship->getAfterburner(), nullptr);
    ASSERT_NE(ship->getGravityDrive(), nullptr);
    // Player control has to be on first: the fades belong to the change from player to AI, and the
    // later change back adds none.
    ship->setPlayerControlled(true);
    ship->getAfterburner()->engage();
    ship->update(0.1f);
    // Drops whatever the burn's start and the frame recorded, so that only the lines of the
    // handover remain.
    sounds.lines.clear();
    ship->setPlayerControlled(false);
    // The sound names are the ship's name and the sound's name run together. The burn fades before
    // the drive, and the drive's fade is sent although this test never starts the drive.
    EXPECT_EQ(sounds.lines, (std::vector<std::string>{"fade HeronafterburnerSound 0.2", "fade Herong-during 0.5"}));
    ship->setPlayerControlled(true);
    EXPECT_EQ(sounds.lines.size(), 2u) << "taking the ship back fades nothing";
    // The recorder is a local that dies at the end of this body, while the world belongs to the
    // fixture and holds its address. Ending the world here keeps it from calling a dead recorder;
    // the ship pointer must not be used afterwards.
    world.reset();
}

TEST_F(ShipQueriesTest, PropulsionQueriesAnswerFalseOrZeroWithoutTheParts)
{
    Ship* bare = made("<bGravityDrive attr1=\"0\"/>");
    EXPECT_FALSE(bare->hasGravityDrive());
    EXPECT_FALSE(bare->hasAfterburner());
    EXPECT_EQ(bare->getGravityHopPosition(), Ogre::Vector3::ZERO);
    EXPECT_FLOAT_EQ(bare->getGravityDriveProgress(), 0);
    EXPECT_FALSE(bare->isGravityDriveActive() || bare->isGravityDriveEnabled() || bare->isGravityDriveEngaged() ||
                 bare->isInGravityDrive());
    EXPECT_FALSE(bare->isAfterburnerCharged() || bare->isAfterburnerActive());
    // A real ship far away is passed, so the refusal doesn't come from a missing destination.
    EXPECT_FALSE(bare->startGravityDrive(addShip("hornet", "Far", "player", Ogre::Vector3(0, 0, -20000))));
    EXPECT_FALSE(bare->canUseGravityDrive());
    EXPECT_FALSE(bare->canUseGravityDriveAsPlayer() || bare->canUseGravityDriveAsNonPlayer())
        << "without a drive neither flag is set";
    bare->engageAfterburner(); // nothing to engage
    bare->holdAfterburner();

    Ship* fitted = made("<afterburner><capacity attr1=\"4\"/></afterburner><bGravityDrive attr1=\"1\"/>", "Fitted");
    EXPECT_TRUE(fitted->hasGravityDrive());
    // A new ship with a drive starts with the player flag off and the other flag on; the
    // permission test sets both itself for that reason.
    EXPECT_FALSE(fitted->canUseGravityDriveAsPlayer());
    EXPECT_TRUE(fitted->canUseGravityDriveAsNonPlayer());
    EXPECT_TRUE(fitted->isGravityDriveEnabled());
    EXPECT_FLOAT_EQ(fitted->getGravityDriveProgress(), 1) << "charged at the start";
    EXPECT_TRUE(fitted->isAfterburnerCharged());
    fitted->engageAfterburner();
    EXPECT_TRUE(fitted->isAfterburnerActive());
}

TEST_F(ShipQueriesTest, NoDriveStartsWhileAttachedOrDisabled)
{
    const std::string drive = "<bGravityDrive attr1=\"1\"/>";
    Ship* carrier = addShip("bastion01", "Carrier", "player", Ogre::Vector3(0, 0, 100));
    Ship* far = addShip("hornet", "Far", "player", Ogre::Vector3(0, 0, -20000));
    Ship* attached = made(drive, "Attached");
    attached->setAttachedTo(carrier);
    EXPECT_FALSE(attached->startGravityDrive(far));
    Ship* disabled = made(drive, "Disabled");
    disabled->setDisabled(true);
    EXPECT_FALSE(disabled->startGravityDriveToTarget());
    // The first refusal could also come from having no target. With one set, being disabled is the
    // remaining difference.
    disabled->setTargetDirect(far);
    EXPECT_FALSE(disabled->startGravityDriveToTarget());
    EXPECT_FALSE(disabled->isGravityDriveActive());
}

TEST_F(ShipQueriesTest, GravityDrivePermissionFollowsSideClassAndFlags)
{
    // For pirates the second flag decides, for a player's frigate the first. The player's mining,
    // transport, repair and shuttle ships pass with both flags off, but a tug doesn't. A disabled
    // drive overrules class and flags, as the last row shows.
    const struct
    {
        const char* label;
        const char* shipClass;
        const char* faction;
        bool playerFlag;
        bool otherFlag;
        bool enabled;
        bool allowed;
    } cases[] = {
        {"pirate frigate", "frigate", "pirates", false, true, true, true},
        {"pirate frigate held back", "frigate", "pirates", true, false, true, false},
        {"player frigate", "frigate", "player", false, true, true, false},
        {"player frigate allowed", "frigate", "player", true, false, true, true},
        {"player mining ship", "mining", "player", false, false, true, true},
        {"player transport", "transport", "player", false, false, true, true},
        {"player repair ship", "repair", "player", false, false, true, true},
        {"player shuttle", "shuttle", "player", false, false, true, true},
        {"player tug", "tug", "player", false, false, true, false},
        {"drive switched off", "mining", "player", true, true, false, false},
    };
    for (const auto& c : cases) {
        XmlDocument document;
        // The class and the side vary from row to row, while made() fixes them to a frigate of the
        // player, so the definition is written out here.
        document.parse(
            std::string("<objectType attr1=\"ship\"/><objectID attr1=\"heron\"/>"
                        "<meshName attr1=\"shipBox.mesh\"/><bGravityDrive attr1=\"1\"/><shipClass attr1=\"") +
                c.shipClass + "\"/>",
            "heron");
        definitions.push_back(std::make_unique<Ship_LibraryObject>(&document.document()));
        Ship* ship = file(new Ship(world.get(), c.label, c.label, definitions.back().get(), false,
                                   Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString(c.faction)));
        ship->setCanUseGravityDrive(c.playerFlag);
        ship->setCanUseGravityDriveNonPlayer(c.otherFlag);
        ship->getGravityDrive()->setEnabled(c.enabled);
        EXPECT_EQ(ship->canUseGravityDrive(), c.allowed) << c.label;
    }
}

TEST_F(ShipQueriesTest, TheTargetIsNamedByItsDisplayName)
{
    Ship* ship = made("");
    EXPECT_EQ(ship->getTargetNameOrNone(), "NONE");
    // Different unique and display names show which of the two each getter returns.
    Ship* other = file(new Ship(world.get(), "Unique 7", "Osprey", shipDefinition("hornet"), false,
                                Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0, -300), hashString("pirates")));
    ship->setTargetDirect(other);
    EXPECT_EQ(ship->getTargetNameOrNone(), "Osprey");
    EXPECT_EQ(ship->getTargetName(), "Unique 7");
}

TEST_F(ShipQueriesTest, AFollowerKeepsStationOnItsOwnSideAndBehind)
{
    // The leader turned half round: the follower's side is read in the leader's own axes.
    Ship* leader = made(weapon("projectile", "pulseGun01", "primary"), "Leader");
    // The half turn flips x and z but not y: world (-50, 20, 0) is (50, 20, 0) in the leader's
    // axes, so the first case expects a positive x.
    leader->setOrientation(Ogre::Quaternion(Ogre::Degree(180), Ogre::Vector3::UNIT_Y));
    // The gun is there to give the leader a weapon range, by which the expected distances are
    // scaled.
    const float range = leader->weapons().getWeaponRange();
    const struct
    {
        // The last place, 300 along world z, lies ahead of the turned leader, yet its offset must
        // still point behind.
        Ogre::Vector3 place;
        float xSign;
        float ySign;
    } cases[] = {
        {Ogre::Vector3(-50, 20, 0), 1, 1}, // world left is the leader's right
        {Ogre::Vector3(50, -20, 0), -1, -1},
        {Ogre::Vector3(-50, -20, 300), 1, -1},
    };
    int n = 0;
    for (const auto& c : cases) {
        Ship* follower = addShip("hornet", "Follower" + std::to_string(n++), "player", c.place);
        const float sizes = leader->getMaxExtent() + follower->getMaxExtent();
        // The offset is drawn anew on each call, so one draw would prove little about the bounds.
        for (int draw = 0; draw < 20; ++draw) {
            const Ogre::Vector3 offset = leader->getFollowOffset(follower);
            // Multiplying by the expected sign makes a component on the right side positive, so
            // one pair of bounds serves all three. With a range of 1000 and sizes of 40 they would
            // be 250 and 850. The z component has no sign factor, as behind is always positive.
            for (float component : {offset.x * c.xSign, offset.y * c.ySign, offset.z}) {
                EXPECT_GE(component, range * 0.25f);
                EXPECT_LT(component, sizes * 2.5f + range * 0.75f);
            }
        }
    }
}

TEST_F(ShipQueriesTest, ThePlayersAimLeadsTheTargetOnlyForAProjectileFirstPrimaryWeapon)
{
    const struct
    {
        const char* label;
        std::string mounts;
        bool leads;
    } cases[] = {
        {"a projectile hardpoint", weapon("projectile", "pulseGun01", "primary"), true},
        {"only a projectile turret", turret("pulseTurret01", "primary"), true},
        {"an instant weapon", weapon("instant", "railLance01", "primary"), false},
        {"a missile launcher", weapon("missile", "dartRack01", "primary"), false},
    };
    Ship* target = addShip("hornet", "Target", "pirates", Ogre::Vector3(0, 0, -1000));
    const Ogre::Vector3 targetVelocity(30, 0, 0);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Ship* ship = made(c.mounts, "Aimer " + std::to_string(n++));
        // Holds for the ship with only a turret too: the turret's weapon then answers as the
        // primary hardpoint, and the lead below uses its munition speed.
        ASSERT_NE(ship->weapons().getPrimaryHardpoint(), nullptr);
        target->setLinearVelocity(targetVelocity);
        ship->setTargetDirect(target);
        // The distance is worked out after the target is set and before the aim, whose expected
        // lead rests on that distance of 1000.
        ship->computeTargetDistance();
        ship->updateAimPoint();
        // Under the player the aim is the target's centre, led by the munition's flight time (the ship has not
        // run a frame yet, so no frame time is added).
        Ogre::Vector3 expected = target->getPosition();
        // Flight time is distance over munition speed. At a speed of 500, for example, it would be
        // 2 seconds, and the aim would lie 60 to the side of the target.
        if (c.leads)
            expected += targetVelocity * (1000.0f / ship->weapons().getPrimaryHardpoint()->getMunitionSpeed());
        EXPECT_TRUE(ship->getWeaponAimPoint().positionEquals(expected, 1e-3f))
            << ship->getWeaponAimPoint() << " instead of " << expected;
    }
}

} // namespace
