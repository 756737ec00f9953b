// Beam weapons: the tick rate and the damage and magazine it gives at steady frame rates, running dry and
// refilling, what a beam does to each kind of object it meets, the chain beam's way up and down, repair
// beams and the kinds the world makes.

#include "data/Beam_LibraryObject.h"
#include "data/PhysicalObject_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "objects/Asteroid.h"
#include "support/CombatWorld.h"
#include "support/SkinnedMesh.h"
#include "support/StruckObject.h"
#include "weapons/ChainBeamWeapon.h"
#include "weapons/ParticleBeamWeapon.h"
#include "world/physics/SpacePhysics.h"

#include <OgreSceneNode.h>

#include <algorithm>

namespace {

// Builds a definition from three fixed keys plus the caller's. The range of 200 matters to the
// tests: it is the drawn length of a beam that counts no hit. The caller owns the record.
std::unique_ptr<Beam_LibraryObject> beamDefinition(const std::string& keys)
{
    XmlDocument document;
    document.parse("<weaponType attr1=\"beam\"/><weaponID attr1=\"testBeam\"/><range attr1=\"200\"/>" + keys,
                   "test beam");
    return std::make_unique<Beam_LibraryObject>(&document.document());
}

// Puts one-barrelled beams at the origin and targets on the negative z axis in front of them.
// Weapons, their definitions and the targets are owned here, and the tests work with plain
// pointers into these lists, valid until the entry is removed.
class BeamWeaponTest : public CombatWorld
{
protected:
    ~BeamWeaponTest() override
    {
        // Left to themselves, members go in reverse order of declaration, which would destroy the
        // objects while the weapons still exist. Clearing by hand takes the weapons first;
        // definitions, mount and owner are declared earlier and so outlast both.
        weapons.clear();
        objects.clear();
    }

    // Makes a weapon of the given class, named by its place in the list: the first is "beam0",
    // which the sound test relies on. The weapon gets a raw pointer to its definition; the list
    // holds unique_ptrs, so the record stays put when the list grows.
    template <class Kind>
    Kind* beam(const std::string& keys)
    {
        definitions.push_back(beamDefinition(keys));
        weapons.push_back(std::make_unique<Kind>(world.get(), "beam" + std::to_string(weapons.size()), owner.get(),
                                                 mount, std::vector<Ogre::Vector3>{Ogre::Vector3::ZERO},
                                                 definitions.back().get(), false));
        return static_cast<Kind*>(weapons.back().get());
    }

    // Stands an object in the line of fire, 50 units out unless told otherwise. The name comes
    // from the list's size, so after a pop_back the next object gets the same name again.
    StruckObject* place(ObjectType kind, const std::string& faction, float distance = 50)
    {
        objects.push_back(std::make_unique<StruckObject>(world.get(), "struck" + std::to_string(objects.size()), kind,
                                                         Ogre::Vector3(0, 0, -distance)));
        objects.back()->setFactionById(hashString(faction));
        objects.back()->createBody();
        return objects.back().get();
    }

    // Repeats one and the same update, so only the number of frames, their length and the trigger
    // differ between calls. 60 frames of 1/60 make one second.
    static void run(Hardpoint& weapon, bool fire, int frames, float seconds)
    {
        for (int i = 0; i < frames; ++i)
            weapon.update(seconds, Ogre::Vector3::ZERO, Ogre::Vector3(0, 0, -100), nullptr, fire);
    }

    // Stands at z = 500, on the other side of the origin from the targets, and is declared before
    // the weapons because they keep using it.
    std::unique_ptr<StruckObject> owner =
        std::make_unique<StruckObject>(world.get(), "shooter", ObjectType::Ship, Ogre::Vector3(0, 0, 500));
    Ogre::SceneNode* mount = combat::engine().ogre->sceneManager()->getRootSceneNode()->createChildSceneNode();
    std::vector<std::unique_ptr<Beam_LibraryObject>> definitions;
    std::vector<std::unique_ptr<Hardpoint>> weapons;
    std::vector<std::unique_ptr<StruckObject>> objects;
};

// Expected rates for one kind at one frame rate. Damage and ammunition are listed apart because
// they do not scale together: going from 60 to 30 frames a second, the particle beam deals half as
// much again but uses the same ammunition.
struct RateCase
{
    // Used both as the "beamType" key and to pick the class to construct.
    const char* kind;
    float framesPerSecond;
    float damageShare; // of "damage", per second of fire
    float ammunitionPerSecond;
};

// Particle beams lower the tick timer and test it in the same frame; chain beams do one or the other.
const RateCase rateCases[] = {
    {"particle_beam", 60, 1.0f, 1.0f},
    {"particle_beam", 30, 1.5f, 1.0f},
    {"single_beam", 60, 2.0f / 3, 2.0f / 3},
    {"single_beam", 30, 0.75f, 0.5f},
};

// With a damage of 12 the table asks for 12 and 18 a second from the particle beam at 60 and 30
// frames a second, and for 8 and 9 from the single beam.
TEST_F(BeamWeaponTest, TicksDealDamageAndUseAmmunitionAtTheRateOfTheKindAndFrameRate)
{
    for (const RateCase& c : rateCases) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.framesPerSecond));
        const std::string keys = "<beamType attr1=\"" + std::string(c.kind) +
                                 "\"/><damage attr1=\"12\"/><capacity attr1=\"100\"/><baseScale attr1=\"0.5\"/>";
        // Both branches are cast to the common base, since a conditional expression cannot join
        // pointers to two sibling classes.
        Hardpoint* weapon = std::string(c.kind) == "particle_beam"
                                ? static_cast<Hardpoint*>(beam<ParticleBeamWeapon>(keys))
                                : static_cast<Hardpoint*>(beam<ChainBeamWeapon>(keys));
        StruckObject* victim = place(ObjectType::Ship, "pirates");
        const float dt = 1 / c.framesPerSecond;
        const int second = static_cast<int>(c.framesPerSecond);
        run(*weapon, true, second, dt); // past the chain beam's ramp-up
        const float damageBefore = victim->damage;
        const float ammunitionBefore = weapon->getAmmunition();
        // Two seconds are measured and halved below, which spreads the error of a tick falling
        // just inside or outside the window. A capacity of 100 keeps the magazine from running dry
        // meanwhile.
        run(*weapon, true, 2 * second, dt);
        EXPECT_NEAR((victim->damage - damageBefore) / 2, c.damageShare * 12, 0.05f);
        EXPECT_NEAR((ammunitionBefore - weapon->getAmmunition()) / 2, c.ammunitionPerSecond, 0.01f);
        // The next case places its victim at the same spot, so this one has to go first. The old
        // weapon may stay: it gets no more updates.
        objects.pop_back();
    }
}

// A capacity of 3 lasts three seconds, or 180 frames at 60 a second, and a reload time of 6
// refills 3 / 6 = 0.5 a second.
TEST_F(BeamWeaponTest, RunsDryAfterItsCapacityInSecondsAndRefillsOnceIdle)
{
    auto* weapon =
        beam<ParticleBeamWeapon>("<beamType attr1=\"particle_beam\"/><capacity attr1=\"3\"/><reloadTime attr1=\"6\"/>");
    int firingFrames = 0;
    // Five seconds with the trigger held, two more than the magazine lasts, so the last 120 frames
    // or so already refill. The update is called directly because hasFiredThisFrame() has to be
    // read after each frame.
    for (int i = 0; i < 300; ++i) {
        weapon->update(1.0f / 60, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr, true);
        firingFrames += weapon->hasFiredThisFrame() ? 1 : 0;
    }
    EXPECT_NEAR(firingFrames, 180, 3);
    EXPECT_TRUE(weapon->isReloading());
    EXPECT_EQ(weapon->getState(), BeamWeapon::State::Idle);
    // The trigger is still held: a beam that ran dry stays silent, refilling half a second's fire a second.
    const float before = weapon->getAmmunition();
    // Two seconds at 0.5 a second give back 1.
    run(*weapon, true, 120, 1.0f / 60);
    EXPECT_NEAR(weapon->getAmmunition() - before, 1.0f, 0.02f);
    EXPECT_FALSE(weapon->hasFiredThisFrame());
    // Ten seconds would bring in 5, more than is missing, so the exact 3 also shows that refilling
    // stops at the capacity.
    run(*weapon, false, 600, 1.0f / 60);
    EXPECT_FLOAT_EQ(weapon->getAmmunition(), 3);
    EXPECT_FALSE(weapon->isReloading());
}

// Damage and a shown hit are separate answers: the player's own missile stops the beam visibly yet
// takes no damage.
struct MeetCase
{
    ObjectType kind;
    const char* faction;
    bool damaged;
    bool hitShown; // the hit effect runs and the drawn beam ends at the object
};

// Factions are read against a shooter of the player's side. That side's ship is still damaged, its
// missile is not.
const MeetCase meetCases[] = {
    {ObjectType::Ship, "pirates", true, true},          {ObjectType::Ship, "player", true, true},
    {ObjectType::Sun, "neutral", false, false},         {ObjectType::Planet, "neutral", false, false},
    {ObjectType::Missile, "player", false, true},       {ObjectType::Missile, "pirates", true, true},
    {ObjectType::AsteroidBase, "neutral", false, true},
};

TEST_F(BeamWeaponTest, WhatTheBeamDoesToEachKindOfObjectItMeets)
{
    owner->setFactionById(hashString("player"));
    for (const MeetCase& c : meetCases) {
        SCOPED_TRACE(std::to_string(objectTypeCode(c.kind)) + " " + c.faction);
        // A new beam for each case, so no hit effect or drawn length carries over from the last
        // one.
        auto* weapon = beam<ChainBeamWeapon>("<beamType attr1=\"single_beam\"/><capacity attr1=\"100\"/>");
        StruckObject* met = place(c.kind, c.faction);
        run(*weapon, true, 60, 1.0f / 60);
        EXPECT_EQ(met->damage > 0, c.damaged);
        EXPECT_EQ(weapon->isHitEffectRunning(0), c.hitShown);
        // The box's near face is 45 units away; a counted hit draws the beam to it plus 1.2.
        const float drawn = weapon->getBeamNode(0)->getScale().z;
        // The object's centre is at 50 and its near face at 45, so a counted hit draws 45 + 1.2 =
        // 46.2. Without one the beam keeps its full range of 200.
        EXPECT_NEAR(drawn, c.hitShown ? 46.2f : 200.0f, 0.01f);
        // Otherwise this object would stand in the next one's place.
        objects.pop_back();
    }
    // A sun is no counted hit, yet it still shields what lies behind it.
    auto* weapon = beam<ChainBeamWeapon>("<beamType attr1=\"single_beam\"/><capacity attr1=\"100\"/>");
    place(ObjectType::Sun, "neutral");
    // At 100 the ship is well within the range of 200, so only the sun at 50 can keep the damage
    // at 0.
    StruckObject* behind = place(ObjectType::Ship, "pirates", 100);
    run(*weapon, true, 60, 1.0f / 60);
    EXPECT_EQ(behind->damage, 0);
}

// Falling health and a running hit effect prove that the beam arrived; without them an empty list
// of attackers would say nothing.
TEST_F(BeamWeaponTest, AnAsteroidIsMinedWithoutItsMinerCountingAsAnAttacker)
{
    combat::boxMesh("asteroidLarge.mesh", Ogre::Vector3(20, 20, 20));
    // Comes from the world's factories and is not entered in objects, so the fixture does not
    // delete it.
    Asteroid* rock = world->getFactories().createAsteroid(hashString("asteroidLarge01"), Ogre::Quaternion::IDENTITY,
                                                          Ogre::Vector3(0, 0, -100), false);
    ASSERT_NE(rock, nullptr);
    const float before = rock->getHealth();
    auto* weapon = beam<ChainBeamWeapon>("<beamType attr1=\"single_beam\"/><capacity attr1=\"100\"/>");
    run(*weapon, true, 60, 1.0f / 60);
    EXPECT_LT(rock->getHealth(), before);
    EXPECT_TRUE(weapon->isHitEffectRunning(0));
    EXPECT_TRUE(rock->getAttackers().all().empty());
}

// Walks one chain beam through its states: up, down and up again before full width, then firing,
// and at last down to idle. Each step starts from the width the one before left, so the order of
// the runs matters.
TEST_F(BeamWeaponTest, ChainBeamWindsDownWhenReleasedAndGrowsBackWhenPressedAgain)
{
    auto* weapon = beam<ChainBeamWeapon>("<beamType attr1=\"single_beam\"/><baseScale attr1=\"0.5\"/>");
    run(*weapon, true, 1, 1.0f / 60);
    EXPECT_EQ(weapon->getState(), BeamWeapon::State::RampUp);
    // The frame that starts the ramp does not widen the beam yet; growth shows from the next frame
    // on.
    EXPECT_EQ(weapon->getCurrentScale(), 0);
    run(*weapon, true, 6, 1.0f / 60);
    // Seven frames in, the beam must still be short of its base scale of 0.5, or the release below
    // would not interrupt a ramp.
    const float grown = weapon->getCurrentScale();
    EXPECT_GT(grown, 0);
    EXPECT_LT(grown, 0.5f);
    run(*weapon, false, 1, 1.0f / 60);
    EXPECT_EQ(weapon->getState(), BeamWeapon::State::RampDown);
    run(*weapon, true, 1, 1.0f / 60);
    EXPECT_EQ(weapon->getState(), BeamWeapon::State::RampUp);
    // One frame released and one pressed leave the width as it was, so the beam resumes from there
    // instead of starting again at 0.
    EXPECT_FLOAT_EQ(weapon->getCurrentScale(), grown);
    // Full width once past the base scale, then it swells and shrinks about it.
    run(*weapon, true, 60, 1.0f / 60);
    EXPECT_EQ(weapon->getState(), BeamWeapon::State::Firing);
    // The three allowances add up to 0.08, so any width from 0.42 to 0.58 passes.
    EXPECT_NEAR(weapon->getCurrentScale(), 0.5f, 0.02f + 0.01f + 0.05f);
    // Released: it shrinks below nothing, finishes and is idle again, hung off the mount no more.
    run(*weapon, false, 60, 1.0f / 60);
    EXPECT_EQ(weapon->getState(), BeamWeapon::State::Idle);
    EXPECT_EQ(weapon->getBeamNode(0)->getParent(), nullptr);
}

// The definition's damage becomes the healing rate: 6 a second over one second of fire. The
// victim's damage record must stay 0, so healing is not booked as damage.
TEST_F(BeamWeaponTest, RepairBeamHealsWhatItTouches)
{
    auto* weapon = beam<ParticleBeamWeapon>(
        "<beamType attr1=\"particle_beam\"/><bRepair attr1=\"1\"/><damage attr1=\"6\"/><capacity attr1=\"10\"/>");
    StruckObject* patient = place(ObjectType::Ship, "player");
    patient->setHealth(10);
    // A side other than the patient's, so the notices checked below can be told to name the
    // shooter's faction.
    owner->setFactionById(hashString("neutral"));
    run(*weapon, true, 60, 1.0f / 60);
    EXPECT_EQ(patient->damage, 0);
    // The tolerance covers the start: if frames 3 to 60 fire and tick every second frame, 29 ticks
    // of 0.2 give 5.8 instead of 6.
    EXPECT_NEAR(patient->getHealth(), 10 + 6, 0.3f);
    // Each tick's repair is settled with the player's side before the health comes back.
    ASSERT_FALSE(overworld.notices.empty());
    // The check above keeps this loop from passing on an empty list. Searching backwards from
    // position 0 can match only at the start, so this asks whether the notice begins with the
    // text; the closing space keeps a longer number from matching.
    for (const std::string& notice : overworld.notices)
        EXPECT_EQ(notice.rfind("charged by " + std::to_string(hashString("neutral")) + " ", 0), 0u) << notice;
}

TEST_F(BeamWeaponTest, TheWorldMakesEachBeamKindAndNoneForABasicBeam)
{
    // Codes of "beamType": 1 single, 2 multi, 3 flame, 4 particle.
    const std::pair<int, const char*> kinds[] = {{1, typeid(ChainBeamWeapon).name()},
                                                 {2, typeid(MultiChainBeamWeapon).name()},
                                                 {3, typeid(FlameBeamWeapon).name()},
                                                 {4, typeid(ParticleBeamWeapon).name()}};
    // A pointer to the library's own record, not a copy. The factory looks the beam up by the same
    // id, so changing beamType here decides which class it makes.
    Beam_LibraryObject* definition = library().getBeam(hashString("cutterBeam01"));
    ASSERT_NE(definition, nullptr);
    const int shipped = definition->beamType;
    for (const auto& [code, className] : kinds) {
        SCOPED_TRACE(code);
        definition->beamType = code;
        // Owned by the loop body, so each weapon is gone before the code changes again.
        std::unique_ptr<Hardpoint> made(world->getWeaponFactory().createHardpoint(
            WeaponType::Beam, "made" + std::to_string(code), owner.get(), mount, {}, hashString("cutterBeam01"), false,
            Ogre::Vector3::ZERO));
        ASSERT_NE(made, nullptr);
        // Dereferencing gives the type of the object made, not of the pointer, and it must match
        // exactly: a class derived from the expected one would fail.
        EXPECT_STREQ(typeid(*made).name(), className);
        EXPECT_FLOAT_EQ(made->getAimTolerance(), 7.5f);
    }
    // Code 0 has no class to go with it, and the factory answers with a null pointer.
    definition->beamType = 0;
    EXPECT_EQ(
        world->getWeaponFactory().createBeamWeapon("basic", owner.get(), mount, {}, hashString("cutterBeam01"), false),
        nullptr);
    // Restores the kind the record had, since the library's entry is shared with whoever looks it
    // up next.
    definition->beamType = shipped;
}

// Compares two beams on one carrier whose dish has already turned, one linked to the dish and one
// not, so a difference in barrel position can come only from the link.
TEST_F(BeamWeaponTest, WhileFiringTheBarrelsSwingRoundWithTheOwnersLinkedRotatingElement)
{
    PhysicalObject_LibraryObject turning(ObjectType::Other);
    turning.health = 100;
    turning.meshName = skinned::meshName();
    RotatingElementRecord dish;
    dish.boneName = "dish";
    dish.yawSpeed = 90;
    turning.rotatingElements = {dish};
    // Takes a pointer to the definition, which is declared first and therefore outlives the
    // carrier.
    PhysicalObject carrier(world.get(), "carrier", "carrier", ObjectType::Other, &turning, Ogre::Vector3::ZERO,
                           Ogre::Quaternion::IDENTITY);
    carrier.createBoneRotators();
    // One second at a yaw speed of 90 gives the quarter turn.
    carrier.setFrameTime(1);
    carrier.updateBoneRotators(); // the dish has turned a quarter round

    const Ogre::Vector3 offset(0, 0, -5);
    // Does the work of beam() with the carrier as owner and the barrel off the centre; a barrel at
    // zero would not move when turned.
    const auto make = [&](const std::string& keys) {
        definitions.push_back(beamDefinition(keys));
        weapons.push_back(std::make_unique<ChainBeamWeapon>(world.get(), "linked" + std::to_string(weapons.size()),
                                                            &carrier, mount, std::vector<Ogre::Vector3>{offset},
                                                            definitions.back().get(), false));
        return static_cast<BeamWeapon*>(weapons.back().get());
    };
    BeamWeapon* linked = make("<beamType attr1=\"single_beam\"/><linkedRotatingElement attr1=\"dish\"/>");
    BeamWeapon* plain = make("<beamType attr1=\"single_beam\"/>");
    // A quarter turn about y takes (0, 0, -5) to (-5, 0, 0), clearly apart from the resting place.
    const Ogre::Vector3 swung = Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y) * offset;

    // The dish is already turned here, so an unmoved barrel shows that the turn is applied only
    // with the trigger held.
    run(*linked, false, 1, 0.016f);
    EXPECT_TRUE(linked->getBeamNode(0)->getPosition().positionEquals(offset, 1e-3f)) << "only while firing";
    run(*linked, true, 1, 0.016f);
    EXPECT_TRUE(linked->getBeamNode(0)->getPosition().positionEquals(swung, 1e-3f))
        << linked->getBeamNode(0)->getPosition();
    run(*plain, true, 1, 0.016f);
    EXPECT_TRUE(plain->getBeamNode(0)->getPosition().positionEquals(offset, 1e-3f)) << "a beam linked to nothing stays";
    // These weapons point to the carrier, which is destroyed at the end of this test, before the
    // fixture's destructor would clear them.
    weapons.clear();
}

// Follows the sounds through firing, letting go and destruction, emptying the record between the
// stages so that each comparison sees just its own calls.
TEST_F(BeamWeaponTest, FiringSoundsOnceEachBarrelSoundsWhileItHitsAndFinishingFadesBoth)
{
    combat::RecordingWeaponSounds sounds;
    world->setWeaponSoundLink(&sounds);
    auto* weapon = beam<ParticleBeamWeapon>("<beamType attr1=\"particle_beam\"/><capacity attr1=\"10\"/>"
                                            "<fireSoundID attr1=\"beamFire00\"/><hitSoundID attr1=\"beamHit00\"/>");
    weapon->setPlayerControlled(true);
    place(ObjectType::Ship, "pirates");
    run(*weapon, true, 10, 1.0f / 60);
    // A sound is named after its weapon and its part: this is the fixture's first beam, hence
    // "beam0", and its only barrel has index 0.
    const std::string fire = "play " + std::to_string(hashString("beamFire00")) + " beam0fireSound";
    const std::string hit = "play " + std::to_string(hashString("beamHit00")) + " beam0hit0";
    ASSERT_FALSE(sounds.calls.empty());
    EXPECT_EQ(sounds.calls.front(), fire);
    EXPECT_EQ(std::count(sounds.calls.begin(), sounds.calls.end(), fire), 1) << "the fire sound starts the beam only";
    // Frames 3 to 10 fire, ticking every second frame at 60 frames a second.
    EXPECT_EQ(std::count(sounds.calls.begin(), sounds.calls.end(), hit), 4) << "one per tick";

    sounds.calls.clear();
    // Three frames are enough for the beam to finish. The hit sound must fade before the fire
    // sound, as the list is compared in order.
    run(*weapon, false, 3, 1.0f / 60);
    EXPECT_EQ(weapon->getState(), BeamWeapon::State::Idle);
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"fade beam0hit0", "fade beam0fireSound"}));

    sounds.calls.clear();
    // Destroying the weapon is what releases the sounds, so it has to happen while the recorder is
    // still linked.
    weapons.clear();
    // Sorted because the order of release does not matter here, unlike that of the fades.
    std::sort(sounds.calls.begin(), sounds.calls.end());
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"release beam0fireSound", "release beam0hit0"}));
    // The recorder is a local of this test, so the world must let go of it before it is destroyed.
    world->setWeaponSoundLink(nullptr);
}

} // namespace
