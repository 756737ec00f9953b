// The turret kinds: the world's factory picks the kind by the definition's weapon, each kind arms itself with its
// weapon, a beam turret counts a target in range only within 98 % of its reach, and a mine turret lays mines up to
// its quota of live ones, on its own or when asked, and a missile turret fires when asked whatever its own filters.
// Also what every turret shares: the turn sound of a turret the player aims, and the target list it reports.

#include "data/Mine_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "support/CombatWorld.h"
#include "weapons/BeamTurret.h"
#include "weapons/Hardpoint.h"
#include "weapons/Mine.h"
#include "weapons/MineTurret.h"
#include "weapons/MineWeapon.h"
#include "weapons/MissileTurret.h"
#include "weapons/ProjectileTurret.h"
#include "weapons/WeaponSoundLink.h"

#include <OgreSceneManager.h>

#include <sstream>

#include <typeinfo>

namespace {

// Puts turrets of five kinds on one player ship and checks how they arm themselves, judge range,
// fire, sound and list targets. TurretKindsTest holds the mount and makes turrets through the
// world's factory; the fixtures derived from it copy one library definition, change the copy and
// build turrets on it directly. Turrets act only when a test calls update(), so a test sets role,
// hold and request first, steps the turret in frames of this length, then counts munitions in the
// world's pools or reads the sound calls that TurnSoundCalls recorded.
constexpr float turretFrame = 1.0f / 60;

class TurretKindsTest : public CombatWorld
{
protected:
    TurretKindsTest() { mount.weaponFire = 0; }

    // Gives the caller a turret of its own, or null when the id names no definition. The running
    // count keeps the names apart (T0, T1 and so on), and the shared mount keeps the last id asked
    // for.
    std::unique_ptr<Turret> made(const std::string& id)
    {
        mount.turretID = hashString(id);
        return std::unique_ptr<Turret>(
            world->getWeaponFactory().createTurret(owner, "T" + std::to_string(count++), mount));
    }

    TurretMount mount;
    // Initialised after the CombatWorld base, whose addShip() it needs, and before any derived
    // fixture builds a turret on it.
    Ship* owner = addShip("bastion01", "Owner", "player");
    int count = 0;
};

TEST_F(TurretKindsTest, TheFactoryMakesEachKindWithItsWeapon)
{
    // The dead band is in degrees: 1 for the projectile, missile and mine kinds, 0.25 for the
    // instant and beam kinds. The suffix follows the turret's name, so the first turret, T0, must
    // carry a weapon called "T0 h1" and the beam turret, T4, one called "T4 b1".
    const struct
    {
        const char* id;
        const std::type_info& kind;
        WeaponType weapon;
        const char* weaponSuffix;
        float deadBand;
    } cases[] = {
        {"pulseTurret01", typeid(ProjectileTurret), WeaponType::Projectile, " h1", 1},
        {"lanceTurret01", typeid(InstantTurret), WeaponType::Instant, " h1", 0.25f},
        {"missileTurret01", typeid(MissileTurret), WeaponType::Missile, " h1", 1},
        {"mineTurret01", typeid(MineTurret), WeaponType::Mine, " h1", 1},
        {"beamTurret01", typeid(BeamTurret), WeaponType::Beam, " b1", 0.25f},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<Turret> turret = made(c.id);
        ASSERT_NE(turret, nullptr) << c.id;
        // typeid gives the dynamic type only for an expression that refers to a polymorphic
        // object, hence the reference. Its name hides the method made() for the rest of the loop
        // body.
        const Turret& made = *turret;
        EXPECT_EQ(typeid(made), c.kind) << c.id;
        ASSERT_NE(turret->getWeapon(), nullptr) << c.id;
        EXPECT_EQ(turret->getWeaponType(), c.weapon) << c.id;
        EXPECT_EQ(turret->getWeapon()->getName(), turret->getName() + c.weaponSuffix) << c.id;
        EXPECT_FLOAT_EQ(turret->getDeadBand(), c.deadBand) << c.id;
    }
    EXPECT_EQ(made("noSuchTurret"), nullptr);
}

// The range test of a kind, reached from a test.
template <class Kind>
class RangeProbe : public Kind
{
public:
    using Kind::Kind;
    using Kind::targetInRange;
};

TEST_F(TurretKindsTest, ABeamTurretCountsItsTargetInRangeOnlyWithinMostOfItsReach)
{
    Turret_LibraryObject* beam = library().getTurret(hashString("beamTurret01"));
    Turret_LibraryObject* lance = library().getTurret(hashString("lanceTurret01"));
    const struct
    {
        Turret_LibraryObject* definition;
        // Selects the probe class here and again in the cast below, so it has to agree with the
        // definition in the same row.
        bool beamKind;
        float shareOfRange;
        bool inRange;
    } cases[] = {
        {beam, true, 0.97f, true},   {beam, true, 0.99f, false},   {lance, false, 0.99f, true},
        {lance, false, 1.09f, true}, {lance, false, 1.11f, false},
    };
    for (const auto& c : cases) {
        const std::string name = "probe " + std::to_string(count++);
        std::unique_ptr<Turret> probe;
        if (c.beamKind)
            probe = std::make_unique<RangeProbe<BeamTurret>>(world.get(), owner, name, mount, c.definition);
        else
            probe = std::make_unique<RangeProbe<InstantTurret>>(world.get(), owner, name, mount, c.definition);
        const float range = probe->getRange();
        ASSERT_GT(range, 0);
        // Straight ahead on -Z at the wanted share of the range: with a range of 1000, a share of
        // 0.97 puts the ship at z = -970.
        Ship* enemy = addShip("hornet", name + " enemy", "pirates", Ogre::Vector3(0, 0, -range * c.shareOfRange));
        probe->setTarget(enemy, true);
        ASSERT_EQ(probe->getTarget(), enemy);
        probe->update(turretFrame, Ogre::Vector3::ZERO); // refreshes the distance
        // targetInRange() is public only in RangeProbe, so the base pointer is cast back. The cast
        // is unchecked and relies on beamKind having chosen the same class above.
        const bool inRange = c.beamKind ? static_cast<RangeProbe<BeamTurret>&>(*probe).targetInRange()
                                        : static_cast<RangeProbe<InstantTurret>&>(*probe).targetInRange();
        EXPECT_EQ(inRange, c.inRange) << name << " at " << c.shareOfRange << " of its range";
        // Taken out before the next case, so that a probe meets no enemy but its own.
        world->removeObject(enemy, true, true);
    }
}

class MineTurretTest : public TurretKindsTest
{
protected:
    // Works on a copy, so the quota and the flag set here do not reach the library's definition.
    // Both are set before the turret is built on the copy.
    MineTurretTest() : definition(*library().getTurret(hashString("mineTurret01")))
    {
        definition.mineQuota = 2;
        definition.bNoAutoTarget = false;
        turret = std::make_unique<MineTurret>(world.get(), owner, "Layer", mount, &definition);
    }

    // Steps the turret for the given seconds, so that the launcher reloads between mines.
    void run(float seconds)
    {
        // One step per frame, so run(3) makes about 180 updates and run(10) about 600.
        for (float t = 0; t < seconds; t += turretFrame)
            turret->update(turretFrame, Ogre::Vector3::ZERO);
    }

    // Counts the mines in the world across all pools. The turret's own getLiveMines() is a
    // separate tally, and the two part as soon as a test reports a removal that did not happen in
    // the world.
    size_t liveMines() const
    {
        size_t live = 0;
        for (const auto& pool : world->getMunitionPools().mines())
            live += pool.active.size();
        return live;
    }

    // The id that onMunitionRemoved() is given to say which kind of munition has gone. The cast
    // holds only while the turret is armed with a MineWeapon.
    std::uint32_t mineId() const
    {
        return static_cast<MineWeapon*>(turret->getWeapon())->getMineDefinition()->objectIDHash;
    }

    // Declared before the turret, which is built with a pointer to it, so the turret is destroyed
    // first.
    Turret_LibraryObject definition;
    std::unique_ptr<MineTurret> turret;
};

TEST_F(MineTurretTest, OnItsOwnItLaysMinesUpToItsQuotaWithoutATarget)
{
    EXPECT_EQ(turret->getMineQuota(), 2);
    ASSERT_EQ(turret->getRole(), Turret::PointDefenseRole);
    ASSERT_EQ(turret->getTarget(), nullptr);
    run(10);
    EXPECT_EQ(turret->getLiveMines(), 2);
    EXPECT_EQ(liveMines(), 2u) << "no more once the quota is alive";

    // Only the turret is told; no mine leaves the world. Its tally drops from 2 to 1, one more
    // mine fills the place, and the world then holds 3 while the turret counts 2.
    turret->onMunitionRemoved(mineId());
    EXPECT_EQ(turret->getLiveMines(), 1);
    run(10);
    EXPECT_EQ(turret->getLiveMines(), 2) << "a place given back is filled again";
    EXPECT_EQ(liveMines(), 3u);

    // The hold comes before the removal is reported. With a place free, the full quota cannot be
    // what keeps the turret from laying, so only the hold can.
    turret->setHoldFire(true);
    turret->onMunitionRemoved(mineId());
    run(10);
    EXPECT_EQ(liveMines(), 3u) << "held fire lays nothing";
}

TEST_F(MineTurretTest, InTheOtherRolesItLaysOnlyWhenAsked)
{
    // Each role is paired with the request it answers to: the defense request, the parent's fire
    // request or the one-shot.
    const struct
    {
        const char* label;
        int role;
        std::function<void(MineTurret&)> ask;
    } cases[] = {
        {"defense", Turret::DefenseRole, [](MineTurret& t) { t.setDefenseFireRequest(true); }},
        {"parents target", Turret::ParentsTargetRole, [](MineTurret& t) { t.setFireRequestedIfRole(true); }},
        {"offense", Turret::OffenseRole, [](MineTurret& t) { t.fireOnce(); }},
    };
    for (const auto& c : cases) {
        turret->setRole(c.role);
        // Taken anew for each case, since earlier mines stay alive. The counts before are 0, 1 and
        // 2, so the third request comes with the quota of 2 already full and still yields a mine.
        const size_t before = liveMines();
        run(3);
        EXPECT_EQ(liveMines(), before) << c.label << ": nothing unasked";
        c.ask(*turret);
        // Long enough for further mines, so a single new one shows that a request is used up by
        // one shot.
        run(3);
        EXPECT_EQ(liveMines(), before + 1) << c.label << ": one request, one mine, past the quota too";
    }
}

class MissileTurretTest : public TurretKindsTest
{
protected:
    MissileTurretTest() : definition(*library().getTurret(hashString("missileTurret01")))
    {
        turret = std::make_unique<MissileTurret>(world.get(), owner, "Launcher", mount, &definition);
    }

    void run(float seconds)
    {
        for (float t = 0; t < seconds; t += turretFrame)
            turret->update(turretFrame, Ogre::Vector3::ZERO);
    }

    size_t liveMissiles() const
    {
        size_t live = 0;
        for (const auto& pool : world->getMunitionPools().missiles())
            live += pool.active.size();
        return live;
    }

    // As in the mine fixture, the definition has to outlive the turret built on it.
    Turret_LibraryObject definition;
    std::unique_ptr<MissileTurret> turret;
};

// A shot the player or the owner asks for is fired even while the turret holds its own fire, and a pending
// one-shot does not fire the turret in these roles.
TEST_F(MissileTurretTest, RequestedShotsIgnoreTheHoldAndTheOneShotFilters)
{
    const struct
    {
        const char* label;
        int role;
        std::function<void(MissileTurret&)> ask;
    } cases[] = {
        {"defense", Turret::DefenseRole, [](MissileTurret& t) { t.setDefenseFireRequest(true); }},
        {"parents target", Turret::ParentsTargetRole, [](MissileTurret& t) { t.setFireRequestedIfRole(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        turret->setRole(c.role);
        // The previous case leaves the hold on. Unless it were lifted, the hold could explain why
        // the one-shot fires nothing.
        turret->setHoldFire(false);
        run(3);
        const size_t before = liveMissiles();
        turret->fireOnce();
        run(3);
        EXPECT_EQ(liveMissiles(), before) << "a one-shot is not a request";
        turret->setHoldFire(true);
        c.ask(*turret);
        // Only a few frames, so the request has to be answered almost at once. The one-shot still
        // pending from before must not add a second missile.
        run(0.1f);
        EXPECT_EQ(liveMissiles(), before + 1) << "held fire does not hold back a request";
    }
}

// The turn sound's calls, as "play", "fade seconds" and "release" lines (each sound is the turret's own).
class TurnSoundCalls : public WeaponSoundLink
{
public:
    void playWeaponSound(std::uint32_t soundId, const std::string& name, Ogre::SceneNode*) override
    {
        calls.push_back("play " + name);
        sound = soundId;
    }
    // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000" and the expected
    // lines would not match.
    void fadeWeaponSound(const std::string& name, float seconds) override
    {
        std::ostringstream line;
        line << "fade " << name << " " << seconds;
        calls.push_back(line.str());
    }
    void releaseWeaponSound(const std::string& name) override { calls.push_back("release " + name); }

    std::vector<std::string> calls;
    std::uint32_t sound = 0;
};

class TurnSoundTest : public TurretKindsTest
{
protected:
    TurnSoundTest() : definition(*library().getTurret(hashString("pulseTurret01")))
    {
        definition.turnSoundID = hashString("turretTurn00");
        world->setWeaponSoundLink(&sounds);
    }
    // The world belongs to the base class and outlives the members here, so the link is taken away
    // before sounds is destroyed.
    ~TurnSoundTest() override { world->setWeaponSoundLink(nullptr); }

    // The flag decides whether the player or the AI controls the weapon; the role is defense
    // either way. The update runs one frame before the test turns anything.
    std::unique_ptr<Turret> aimedByThePlayer(bool playerControlled)
    {
        auto turret = std::make_unique<ProjectileTurret>(world.get(), owner, "T", mount, &definition);
        turret->setWeaponPlayerControlled(playerControlled);
        turret->setRole(Turret::DefenseRole);
        turret->update(turretFrame, Ogre::Vector3::ZERO);
        return turret;
    }

    Turret_LibraryObject definition;
    TurnSoundCalls sounds;
};

TEST_F(TurnSoundTest, ItPlaysWhileThePlayerTurnsTheTurretAndFadesSoonAfter)
{
    std::unique_ptr<Turret> turret = aimedByThePlayer(true);
    EXPECT_TRUE(sounds.calls.empty()) << "no turning yet";
    turret->turnYaw(1);
    turret->update(turretFrame, Ogre::Vector3::ZERO);
    ASSERT_EQ(sounds.calls, std::vector<std::string>{"play Tturn sound 1"});
    EXPECT_EQ(sounds.sound, hashString("turretTurn00"));
    // Five frames are 0.083 s, still within the 0.1 s hold. The two after them bring the time to
    // 0.117 s, past it, and the fade follows.
    for (int frame = 0; frame < 5; ++frame)
        turret->update(turretFrame, Ogre::Vector3::ZERO);
    EXPECT_EQ(sounds.calls.size(), 1u) << "held for 0.1 s after the turn";
    turret->update(turretFrame, Ogre::Vector3::ZERO);
    turret->update(turretFrame, Ogre::Vector3::ZERO);
    EXPECT_EQ(sounds.calls.back(), "fade Tturn sound 1 0.5");
    // Cleared so that the next fade can only come from the change of role, which sends one
    // although the turret is no longer turning.
    sounds.calls.clear();
    turret->setRole(Turret::PointDefenseRole);
    EXPECT_EQ(sounds.calls, std::vector<std::string>{"fade Tturn sound 1 0.5"});
    // Destroying the turret releases its sound, which is recorded because the link is still set.
    turret.reset();
    EXPECT_EQ(sounds.calls.back(), "release Tturn sound 1");
}

TEST_F(TurnSoundTest, ATurretTheAIControlsOrWithoutASoundTurnsSilently)
{
    std::unique_ptr<Turret> turret = aimedByThePlayer(false);
    turret->turnYaw(1);
    turret->update(turretFrame, Ogre::Vector3::ZERO);
    turret.reset();
    // Changed between two turrets, after the first is gone, so the second is built without a
    // sound. The final check also covers both destructions: a turret that played nothing releases
    // nothing.
    definition.turnSoundID = 0;
    turret = aimedByThePlayer(true);
    turret->turnYaw(1);
    turret->update(turretFrame, Ogre::Vector3::ZERO);
    turret.reset();
    EXPECT_TRUE(sounds.calls.empty());
}

TEST_F(TurretKindsTest, TheTargetListStartsWithTheTargetAndTheNameSaysNoneWithout)
{
    mount.turretRole = Turret::DefenseRole;
    const std::unique_ptr<Turret> turret = made("pulseTurret01");
    Ship* first = addShip("hornet", "First", "pirates", Ogre::Vector3(0, 0, -300));
    Ship* second = addShip("hornet", "Second", "pirates", Ogre::Vector3(0, 0, -400));
    EXPECT_TRUE(turret->getTargetQueue().empty());
    EXPECT_EQ(turret->getTargetName(), "NONE");
    // The first ship given stays the target and the second queues behind it, so the list keeps the
    // order of the calls.
    turret->setTargetFromTactical(first, true);
    turret->setTargetFromTactical(second, true);
    EXPECT_EQ(turret->getTargetQueue(), (std::vector<PhysicalObject*>{first, second}));
    EXPECT_EQ(turret->getTargetName(), "First");
}

} // namespace
