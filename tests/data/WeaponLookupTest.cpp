// The answers that weapon and turret records compute from other definitions through the library.

#include "data/Beam_LibraryObject.h"
#include "data/DataLibrary.h"
#include "data/InstantWeapon_LibraryObject.h"
#include "data/MineWeapon_LibraryObject.h"
#include "data/Mine_LibraryObject.h"
#include "data/MissileWeapon_LibraryObject.h"
#include "data/Missile_LibraryObject.h"
#include "data/ProjectileWeapon_LibraryObject.h"
#include "data/Projectile_LibraryObject.h"
#include "data/Turret_LibraryObject.h"
#include "support/ScopedBaseFolder.h"
#include "support/TempFolder.h"
#include "support/XmlRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A library loaded from an empty run folder, filled by hand with the definitions a case needs.
class WeaponLookups : public ::testing::Test
{
protected:
    // These records are the whole content the tests start from, so an ID that is not added here or
    // in a test cannot be found.
    void SetUp() override
    {
        library = std::make_unique<DataLibrary>();
        // The slug is anti-capital and does 4 damage, while the pellet below it sets neither key,
        // so two guns can differ by their ammunition alone.
        library->projectiles.push_back(makeRecord<Projectile_LibraryObject>(
            R"(<projectileID attr1="slug"/><bAntiCapital attr1="1"/><damage attr1="4"/>)"));
        library->projectiles.push_back(makeRecord<Projectile_LibraryObject>(R"(<projectileID attr1="pellet"/>)"));
        library->missiles.push_back(
            makeRecord<Missile_LibraryObject>(R"(<objectID attr1="torpedo"/><bAntiCapital attr1="1"/>)"));
        library->mines.push_back(
            makeRecord<Mine_LibraryObject>(R"(<objectID attr1="mine"/><bAntiCapital attr1="1"/>)"));
    }
    // Destroys the library while the run folder and the base folder guard still exist.
    void TearDown() override { library.reset(); }

    TempFolder run;
    // Built from run.path(), so run has to be declared before it: members are constructed in the
    // order of their declaration.
    ScopedBaseFolder base{run.path()};
    std::unique_ptr<DataLibrary> library;
};

// A launcher's answer comes from the munition that its ammunitionID names in the library, and its
// own bAntiCapital has no say. The slug gives true without a flag on the gun; the pellet gives
// false in spite of one.
TEST_F(WeaponLookups, LaunchersAskTheirMunition)
{
    EXPECT_TRUE(makeRecord<ProjectileWeapon_LibraryObject>(R"(<ammunitionID attr1="slug"/>)")->isAntiCapital(*library));
    EXPECT_FALSE(
        makeRecord<ProjectileWeapon_LibraryObject>(R"(<ammunitionID attr1="pellet"/><bAntiCapital attr1="1"/>)")
            ->isAntiCapital(*library));
    EXPECT_FALSE(
        makeRecord<ProjectileWeapon_LibraryObject>(R"(<ammunitionID attr1="nothing"/><bAntiCapital attr1="1"/>)")
            ->isAntiCapital(*library))
        << "a gun whose ammunition is missing is not anti-capital, whatever its own flag";
    EXPECT_TRUE(makeRecord<MissileWeapon_LibraryObject>(R"(<ammunitionID attr1="torpedo"/>)")->isAntiCapital(*library));
    // The slug exists, but among the projectiles. A missile weapon looks for its ammunition among
    // the missiles, so the ID finds nothing and the answer is false.
    EXPECT_FALSE(makeRecord<MissileWeapon_LibraryObject>(R"(<ammunitionID attr1="slug"/>)")->isAntiCapital(*library));
    EXPECT_TRUE(makeRecord<MineWeapon_LibraryObject>(R"(<ammunitionID attr1="mine"/>)")->isAntiCapital(*library));
    // Instant weapons and beams answer from their own flag, which is off when the key is absent.
    EXPECT_TRUE(makeRecord<InstantWeapon_LibraryObject>(R"(<bAntiCapital attr1="1"/>)")->isAntiCapital(*library));
    EXPECT_FALSE(makeRecord<Beam_LibraryObject>("")->isAntiCapital(*library));
}

TEST_F(WeaponLookups, TurretsAskTheWeaponTheyFire)
{
    // Three weapons of different kinds share the ID gun, so turretWeapon has to choose the list
    // before hardpointID can pick a record from it.
    library->projectileWeapons.push_back(
        makeRecord<ProjectileWeapon_LibraryObject>(R"(<weaponID attr1="gun"/><ammunitionID attr1="slug"/>)"));
    library->beams.push_back(makeRecord<Beam_LibraryObject>(R"(<weaponID attr1="gun"/><bAntiCapital attr1="1"/>)"));
    library->mineWeapons.push_back(
        makeRecord<MineWeapon_LibraryObject>(R"(<weaponID attr1="gun"/><ammunitionID attr1="mine"/>)"));
    struct Case
    {
        const char* xml;
        bool antiCapital;
    };
    // No instant weapon named gun was added, so that row is false. The mine row is false although
    // the mine layer's munition is anti-capital, and the last row has no hardpointID to look up.
    const Case cases[] = {
        {R"(<turretWeapon attr1="projectile"/><hardpointID attr1="gun"/>)", true},
        {R"(<turretWeapon attr1="beam"/><hardpointID attr1="gun"/>)", true},
        {R"(<turretWeapon attr1="instant"/><hardpointID attr1="gun"/>)", false},
        {R"(<turretWeapon attr1="mine"/><hardpointID attr1="gun"/>)", false},
        {R"(<turretWeapon attr1="projectile"/>)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeRecord<Turret_LibraryObject>(c.xml)->isAntiCapital(*library), c.antiCapital) << c.xml;
}

TEST_F(WeaponLookups, TurretMountDamageRate)
{
    // 0.5 s between shots, 10 rounds, 5 s reload, 4 damage a round: (0.5 x 10 + 5) / 60 x 40 for one barrel.
    library->projectileWeapons.push_back(makeRecord<ProjectileWeapon_LibraryObject>(
        R"(<weaponID attr1="gun"/><ammunitionID attr1="slug"/><reFireRate attr1="0.5"/><capacity attr1="10"/>
           <reloadTime attr1="5"/>)"));
    // This mine layer does exist, so the zero expected for it below comes from its kind and not
    // from an unknown ID.
    library->mineWeapons.push_back(
        makeRecord<MineWeapon_LibraryObject>(R"(<weaponID attr1="layer"/><ammunitionID attr1="mine"/>)"));
    struct Case
    {
        const char* xml;
        float rate;
    };
    // One barrel gives (5 + 5) / 60 x 40 = 400 / 60. For two barrels with a 0.1 s delay, 340 / 60
    // equals 8.5 / 60 x 40, which leaves 3.5 s beside the 5 s reload. The tractor_beam row is 0
    // although gun exists as a projectile weapon.
    const Case cases[] = {
        {R"(<turretWeapon attr1="projectile"/><hardpointID attr1="gun"/>)", 400.0f / 60},
        {R"(<turretWeapon attr1="projectile"/><hardpointID attr1="gun"/><barrelDelay attr1="0.1"/>
            <turretBarrel/><turretBarrel/>)",
         340.0f / 60},
        {R"(<turretWeapon attr1="mine"/><hardpointID attr1="layer"/>)", 0},
        {R"(<turretWeapon attr1="projectile"/><hardpointID attr1="missing"/>)", 0},
        {R"(<turretWeapon attr1="tractor_beam"/><hardpointID attr1="gun"/>)", 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(makeRecord<Turret_LibraryObject>(c.xml)->mountDamageRate(*library), c.rate, 1e-4) << c.xml;
}

} // namespace
