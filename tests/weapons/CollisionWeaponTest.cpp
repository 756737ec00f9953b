// Contact weapons: the magazine of contact seconds and its refill to half, the weld of sticky weapons (and
// the kinds never welded to), engines held back on contact, the hit effect's linger and the drill's spin-down.
// Contacts are handed to the damage volume directly, as the physics step does.

#include "weapons/CollisionWeapon.h"
#include "data/CollisionWeapon_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "objects/DamageCollisionObject.h"
#include "support/CombatWorld.h"

namespace {

constexpr float ramFrame = 0.1f;

class CollisionWeaponTest : public CombatWorld
{
protected:
    template <class Kind = CollisionWeapon>
    std::unique_ptr<Kind> ram(const std::string& keys)
    {
        XmlDocument document;
        document.parse("<weaponType attr1=\"collision\"/><weaponID attr1=\"testRam\"/>" + keys, "test ram");
        definitions.push_back(std::make_unique<CollisionWeapon_LibraryObject>(&document.document()));
        return std::make_unique<Kind>(world.get(), "ram" + std::to_string(definitions.size()), rammer,
                                      rammer->getNode(), std::vector<Ogre::Vector3>{Ogre::Vector3(0, 0, -4)},
                                      definitions.back().get(), false);
    }

    // One frame of the weapon, with the victim touching its volume first when given.
    static void step(CollisionWeapon& weapon, bool fire, PhysicalObject* touching = nullptr)
    {
        if (touching && weapon.getVolume())
            weapon.getVolume()->onContact(touching, touching->getPosition(), touching->getPosition());
        weapon.update(ramFrame, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, nullptr, fire);
    }

    std::vector<std::unique_ptr<CollisionWeapon_LibraryObject>> definitions;
    Ship* rammer = addShip("warden01", "Rammer", "player");
    Ship* victim = addShip("hornet", "Victim", "pirates", Ogre::Vector3(0, 0, -8));
};

TEST_F(CollisionWeaponTest, WorksForItsCapacityInSecondsThenWaitsForHalfAMagazine)
{
    auto weapon = ram("<capacity attr1=\"5\"/><reloadTime attr1=\"10\"/>");
    step(*weapon, true);
    int active = 0;
    while (weapon->getState() == CollisionWeapon::State::Active && active < 100) {
        step(*weapon, true);
        ++active;
    }
    EXPECT_NEAR(active * ramFrame, 5, 0.25f);
    // Refilling at 0.5 a second, it works again once 2.5 are back, though fire is held all along.
    int waited = 0;
    while (weapon->getState() != CollisionWeapon::State::Active && waited < 200) {
        step(*weapon, true);
        ++waited;
    }
    // 5 s of recharge, and the few frames that wind the weapon down first.
    EXPECT_GE(waited * ramFrame, 5);
    EXPECT_LE(waited * ramFrame, 5.6f);
}

TEST_F(CollisionWeaponTest, AWeaponLinkedToAMovingPartWaitsForIt)
{
    // The rammer has no mover for the named bone: the part never comes out, so the weapon never starts.
    auto linked = ram("<capacity attr1=\"5\"/><linkedMovingElement attr1=\"ramArm\"/>");
    auto plain = ram("<capacity attr1=\"5\"/>");
    for (int i = 0; i < 10; ++i) {
        step(*linked, true);
        step(*plain, true);
    }
    EXPECT_EQ(linked->getState(), CollisionWeapon::State::Ready);
    EXPECT_EQ(plain->getState(), CollisionWeapon::State::Active);
}

TEST_F(CollisionWeaponTest, AStickyWeaponWeldsToShipsButNeverToStationsMinesOrMissiles)
{
    struct Case
    {
        ObjectType kind;
        bool welded;
    };
    for (const Case& c : {Case{ObjectType::Ship, true}, Case{ObjectType::Station, false}, Case{ObjectType::Mine, false},
                          Case{ObjectType::Missile, false}, Case{ObjectType::Gate, false}}) {
        SCOPED_TRACE(objectTypeCode(c.kind));
        // The victim dressed as the kind: only the kind decides.
        class Dressed : public Ship
        {
        public:
            Dressed(WorldFactory* world, Ship_LibraryObject* definition, ObjectType kind)
                : Ship(world, "Dressed", "Dressed", definition, false, Ogre::Quaternion::IDENTITY,
                       Ogre::Vector3(0, 0, -8), 0)
            {
                objectType = kind;
            }
        };
        // Kept out of the world's lists, which file objects by kind.
        auto dressed = std::make_unique<Dressed>(world.get(), shipDefinition("hornet"), c.kind);
        Dressed* touched = dressed.get();
        touched->createBody();
        auto weapon = ram("<bSticky attr1=\"1\"/><capacity attr1=\"10\"/>");
        step(*weapon, true);
        step(*weapon, true, touched);
        EXPECT_EQ(weapon->isWelded(), c.welded);
        EXPECT_EQ(rammer->areControlsLocked(), c.welded);
        EXPECT_EQ(rammer->isSpeedLocked(), c.welded);
        EXPECT_EQ(rammer->areEnginesOff(), c.welded) << "a welded rammer holds its speed and engines too";
        step(*weapon, false);
        step(*weapon, false);
        EXPECT_FALSE(weapon->isWelded());
        EXPECT_FALSE(rammer->areControlsLocked());
        EXPECT_FALSE(rammer->isSpeedLocked());
        EXPECT_FALSE(rammer->areEnginesOff());
        if (c.welded) {
            // Let go, it cannot stick again for 2 s.
            step(*weapon, true);
            step(*weapon, true, touched);
            EXPECT_FALSE(weapon->isWelded());
            for (int i = 0; i < 20; ++i)
                step(*weapon, true);
            step(*weapon, true, touched);
            EXPECT_TRUE(weapon->isWelded());
        }
        weapon.reset();
    }
}

TEST_F(CollisionWeaponTest, ContactHoldsTheTouchedShipsEnginesBack)
{
    auto weapon = ram("<stopEngineTime attr1=\"0.5\"/><stopEngineMax attr1=\"2\"/><capacity attr1=\"10\"/>");
    step(*weapon, true);
    EXPECT_FALSE(victim->isLinearControlSuspended());
    step(*weapon, true, victim);
    EXPECT_TRUE(victim->isLinearControlSuspended());
    EXPECT_FALSE(victim->isAngularControlSuspended());
}

TEST_F(CollisionWeaponTest, ADrillSpinsDownAfterFireStops)
{
    auto drill = ram<DrillCollisionWeapon>("<collisionWeaponType attr1=\"drill\"/><rotateSpeed attr1=\"300\"/>"
                                           "<capacity attr1=\"10\"/>");
    step(*drill, true);
    step(*drill, true);
    EXPECT_FLOAT_EQ(drill->getSpinSpeed(), 300);
    step(*drill, false); // active -> ending
    step(*drill, false);
    EXPECT_FLOAT_EQ(drill->getSpinSpeed(), 300 - 2 * 300 * ramFrame);
    EXPECT_NE(drill->getVolume(), nullptr); // still cutting
    for (int i = 0; i < 5; ++i)
        step(*drill, false);
    EXPECT_EQ(drill->getState(), CollisionWeapon::State::Ready);
    EXPECT_EQ(drill->getVolume(), nullptr);
}

TEST_F(CollisionWeaponTest, StartingPlaysTheFireSoundAndWindingDownFadesIt)
{
    combat::RecordingWeaponSounds sounds;
    world->setWeaponSoundLink(&sounds);
    auto weapon = ram("<capacity attr1=\"5\"/><fireSoundID attr1=\"ramFire00\"/>");
    weapon->setPlayerControlled(true);
    step(*weapon, true);
    step(*weapon, true);
    for (int i = 0; i < 3; ++i)
        step(*weapon, false);
    EXPECT_EQ(weapon->getState(), CollisionWeapon::State::Ready);
    EXPECT_EQ(sounds.calls,
              (std::vector<std::string>{"play " + std::to_string(hashString("ramFire00")) + " ram1fireSound",
                                        "fade ram1fireSound"}));
    world->setWeaponSoundLink(nullptr);
}

} // namespace
