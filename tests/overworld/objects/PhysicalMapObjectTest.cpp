// Health, hits, pending attacks and drift of map objects with a body in space, and the common attributes that
// every map object keeps in its element.
#include "overworld/MapFixture.h"

#include "overworld/MapRemovalListener.h"
#include "overworld/objects/AsteroidOverworldObject.h"
#include "overworld/objects/DebrisOverworldObject.h"
#include "overworld/objects/SunOverworldObject.h"
#include "overworld/objects/bases/BaseOverworldObject.h"
#include "overworld/objects/fields/AsteroidFieldOverworldObject.h"

#include <OgreMaterialManager.h>

using namespace maptest;

namespace {

// The tests make their objects through the map's factories and look at saves through written() and
// reload(), so a save check covers both the text and the object read back from it.
class PhysicalMapObjectTest : public MapFixture
{
protected:
    // Debris of "debrisHull01": 600 health.
    DebrisOverworldObject& debris(const std::string& name = "Hull", const Ogre::Vector3& at = Ogre::Vector3::ZERO)
    {
        // The piece is also entered in the map's debris list, so a test that deletes one has to
        // take it out of there too.
        DebrisOverworldObject* piece = map->factories().createDebrisFromRecord(record(name, "debrisHull01", "tsf", at));
        EXPECT_NE(piece, nullptr);
        return *piece;
    }
};

// Keeps the address of each object it hears about, in order, so one comparison checks both how
// often it was told and about which object.
struct CountingListener : MapRemovalListener
{
    void onMapObjectUnregistered(MapOverworldObject& object) override { heard.push_back(&object); }
    std::vector<MapOverworldObject*> heard;
};

} // namespace

// Half of each hit is taken off: 100 - 5 leaves 95 and 5 - 5 leaves 0, which still survives. Only
// 4.95 - 5 = -0.05 falls below zero and asks for removal. The repair delay is set to 10 in all
// three cases, the destroying hit included.
TEST_F(PhysicalMapObjectTest, AHitTakesHalfItsAmountAndOnlyHealthBelowZeroDestroys)
{
    struct Case
    {
        float health;
        float hit;
        float left;
        bool destroyed;
    };
    for (const Case& c : {Case{100, 10, 95, false}, Case{5, 10, 0, false}, Case{4.95f, 10, -0.05f, true}}) {
        DebrisOverworldObject& piece = debris();
        piece.setHealth(c.health);
        piece.takeHit(c.hit);
        EXPECT_NEAR(piece.getHealth(), c.left, 0.0001f) << c.health;
        EXPECT_EQ(piece.isRemoveRequested(), c.destroyed) << c.health;
        EXPECT_FLOAT_EQ(piece.getRepairDelay(), 10.0f);
        // The list holds plain pointers, so it is emptied before the delete. Otherwise the map
        // would keep the address of a dead object into the next round.
        map->lists().debris.clear();
        delete &piece;
    }
}

// Full health is left out of the element, so a missing health line means undamaged. The fraction
// is taken from the definition's 600: 37.5 / 600 = 0.0625.
TEST_F(PhysicalMapObjectTest, HealthIsWrittenBelowFullAndReadsBackAsAReal)
{
    DebrisOverworldObject& piece = debris();
    EXPECT_EQ(written(piece).find("<health"), std::string::npos);
    piece.setHealth(37.5f);
    const std::string xml = written(piece);
    EXPECT_NE(xml.find("<health attr1=\"37.5\"/>"), std::string::npos) << xml;
    // From here on the checks go through the map's list and no longer touch the piece made above,
    // since the reload fills the list anew.
    reload(xml);
    ASSERT_EQ(map->lists().debris.size(), 1u);
    EXPECT_FLOAT_EQ(map->lists().debris.front()->getHealth(), 37.5f);
    EXPECT_FLOAT_EQ(map->lists().debris.front()->getHealthFraction(), 37.5f / 600.0f);
}

TEST_F(PhysicalMapObjectTest, AnAsteroidComesBackFromASaveWithItsDriftAndDamage)
{
    AsteroidOverworldObject* rock =
        map->factories().createAsteroidFromRecord(record("Rock", "asteroidSmall01", "", Ogre::Vector3::ZERO));
    ASSERT_NE(rock, nullptr);
    rock->setMomentum(Ogre::Vector3(1, 0, 0));
    rock->setHealth(rock->getHealth() * 0.5f);
    // The value is copied before the reload because the rock itself is not used after it.
    const float damaged = rock->getHealth();
    const std::string xml = written(*rock);
    EXPECT_NE(xml.find("<momentumVector x=\"1\" y=\"0\" z=\"0\"/>"), std::string::npos) << xml;
    reload(xml);
    ASSERT_EQ(map->lists().asteroids.size(), 1u);
    EXPECT_EQ(map->lists().asteroids.front()->getMomentum(), Ogre::Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(map->lists().asteroids.front()->getHealth(), damaged);
}

// A quarter turn about Y carries the object's own X axis onto the map's -Z, so a momentum of (2,
// 0, 0) points along (0, 0, -2). The second argument of update is the scaled time: half a second
// of it gives (0, 0, -1), where the first argument would give -2.
TEST_F(PhysicalMapObjectTest, DriftMovesTheObjectInItsOwnAxesByScaledTime)
{
    DebrisOverworldObject& piece = debris();
    piece.setOrientation(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    piece.setMomentum(Ogre::Vector3(2, 0, 0));
    piece.update(1.0f, 0.5f, Ogre::Matrix4::IDENTITY);
    EXPECT_TRUE(piece.getPosition().positionEquals(Ogre::Vector3(0, 0, -1), 0.0001f)) << piece.getPosition();
}

// The 5 on the vertical axis is ignored. The limit of 0.1 holds for each axis, not for the length:
// (0.1, -0.1) is about 0.14 long and still counts as standing, while 0.11 on X alone counts as
// moving.
TEST_F(PhysicalMapObjectTest, MovingLooksAtTheMapPlaneOnly)
{
    DebrisOverworldObject& piece = debris();
    piece.setMomentum(Ogre::Vector3(0.1f, 5, -0.1f));
    EXPECT_FALSE(piece.isMoving());
    piece.setMomentum(Ogre::Vector3(0.11f, 0, 0));
    EXPECT_TRUE(piece.isMoving());
}

// Adding the same attacker twice leaves one entry. Each updateAttacks call counts the step of the
// last update again, so the two calls reach 0.6 and then 1.2 seconds, and the attack lands on the
// second. Landing removes the entry, starts the under-attack timer at 5 and sets the repair delay
// to 10.
TEST_F(PhysicalMapObjectTest, APendingAttackLandsOnceAfterOneSecondOfMapTime)
{
    DebrisOverworldObject& target = debris("Target");
    DebrisOverworldObject& attacker = debris("Attacker");
    target.addPendingAttack(&attacker);
    target.addPendingAttack(&attacker);
    EXPECT_EQ(target.getAttackers(), std::vector<PhysicalOverworldObject*>{&attacker});
    target.update(0.6f, 0.6f, Ogre::Matrix4::IDENTITY);
    target.updateAttacks();
    // This is true while an attack is still pending, before the timer has started. The two must
    // not be taken for the same state.
    EXPECT_TRUE(target.isUnderAttack());
    EXPECT_FLOAT_EQ(target.getUnderAttackTimer(), 0.0f);
    target.updateAttacks();
    EXPECT_FALSE(target.isUnderAttack());
    EXPECT_FLOAT_EQ(target.getUnderAttackTimer(), 5.0f);
    EXPECT_FLOAT_EQ(target.getRepairDelay(), 10.0f);
}

// Attack entries refer to the attacker by pointer, so unregistering has to clear it from all
// targets. One target keeps its other attacker, and the one left with none is no longer under
// attack.
TEST_F(PhysicalMapObjectTest, UnregisteringAnObjectTakesItOutOfEveryPendingAttack)
{
    DebrisOverworldObject& first = debris("First");
    DebrisOverworldObject& second = debris("Second");
    DebrisOverworldObject& attacker = debris("Attacker");
    DebrisOverworldObject& other = debris("Other");
    first.addPendingAttack(&attacker);
    first.addPendingAttack(&other);
    second.addPendingAttack(&attacker);
    map->registry().unregisterObject(attacker);
    EXPECT_EQ(first.getAttackers(), std::vector<PhysicalOverworldObject*>{&other});
    EXPECT_FALSE(second.isUnderAttack());
}

// 500 + 250 would be 750 and stops at 600. Fractions count from full health, not from what is
// left: 300 + 0.25 * 600 = 450, not 375.
TEST_F(PhysicalMapObjectTest, RepairIsCappedAtTheDefinitionsHealth)
{
    DebrisOverworldObject& piece = debris();
    piece.setHealth(500);
    piece.repair(250);
    EXPECT_FLOAT_EQ(piece.getHealth(), 600.0f);
    piece.setHealthFraction(0.5f);
    piece.repairFraction(0.25f);
    EXPECT_FLOAT_EQ(piece.getHealth(), 450.0f);
}

// The base's distance is checked against a radius set here, 20 giving 10, so a change to either
// side of that rule shows up.
TEST_F(PhysicalMapObjectTest, ArrivalDistancesFollowTheKind)
{
    BaseOverworldObject* base =
        map->factories().createBaseFromRecord(record("Haven", "asteroidBase01", "tsf", Ogre::Vector3::ZERO));
    ASSERT_NE(base, nullptr);
    base->setRadius(20.0f);
    EXPECT_FLOAT_EQ(base->getArrivalDistance(), 10.0f);
    auto* field = map->factories().createAsteroidField(record("Belt", "", "", Ogre::Vector3::ZERO), {30, 600, 400, {}});
    EXPECT_FLOAT_EQ(field->getArrivalDistance(), 100.0f);
    auto* sun = map->factories().createSunFromRecord(record("Sol", "sunPhysical01", "tsf", Ogre::Vector3::ZERO));
    EXPECT_FLOAT_EQ(sun->getArrivalDistance(), 375.0f);
}

// A new base stands at zero, which is not yet due. The first step takes the timer to -0.1 and
// makes the check due, and the second leaves it there because counting stops below zero. A timer
// that has run out is not written, while the 30 of the short check is.
TEST_F(PhysicalMapObjectTest, TheEventCheckIsDueOnlyAfterItsTimerWentBelowZero)
{
    DebrisOverworldObject& piece = debris();
    BaseOverworldObject* base =
        map->factories().createBaseFromRecord(record("Haven", "asteroidBase01", "tsf", Ogre::Vector3::ZERO));
    EXPECT_FALSE(base->isEventCheckDue());
    base->update(0.1f, 0.1f, Ogre::Matrix4::IDENTITY);
    EXPECT_TRUE(base->isEventCheckDue());
    base->update(0.1f, 0.1f, Ogre::Matrix4::IDENTITY);
    EXPECT_FLOAT_EQ(base->getEventCheckTimer(), -0.1f);
    EXPECT_EQ(written(*base).find("eventCheckTimer"), std::string::npos);
    base->setEventCheckShort();
    EXPECT_NE(written(*base).find("<eventCheckTimer attr1=\"30\"/>"), std::string::npos);
    EXPECT_EQ(written(piece).find("eventCheckTimer"), std::string::npos);
}

// A name with a slash, a backslash or just two dots is dropped to empty, and the object itself
// still loads. This keeps a path in a save from reaching outside the folder of world files.
TEST_F(PhysicalMapObjectTest, AWorldFileFromASaveIsKeptOnlyAsAPlainFileName)
{
    for (const auto& [text, kept] : std::vector<std::pair<std::string, std::string>>{
             {"arena01", "arena01"}, {"../../etc/passwd", ""}, {"Data/arena01", ""}, {"..", ""}, {"a\\b", ""}}) {
        reload("<debris_Object><objectID attr1=\"debrisHull01\"/><name attr1=\"Hull\"/><worldFile attr1=\"" + text +
               "\"/></debris_Object>");
        ASSERT_EQ(map->lists().debris.size(), 1u);
        EXPECT_EQ(map->lists().debris.front()->getWorldFile(), kept) << text;
    }
}

// The sky's name is written as given, slash included, unlike a world file's name, where a slash
// empties it.
TEST_F(PhysicalMapObjectTest, TheEncounterSkyIsSavedWithTheObject)
{
    DebrisOverworldObject& piece = debris();
    piece.setShipModeBackground("Test/NoSuchSky");
    EXPECT_NE(written(piece).find("<shipModeBackground attr1=\"Test/NoSuchSky\"/>"), std::string::npos);
}

// A real change of faction reaches listeners through the unregister call, once. Setting the same
// faction has to return before that, or listeners would drop an object that did not change.
TEST_F(PhysicalMapObjectTest, SettingTheFactionItAlreadyHasTellsNoOne)
{
    CountingListener listener;
    map->registry().addListener(&listener);
    DebrisOverworldObject& piece = debris();
    piece.setFaction(piece.getFaction());
    EXPECT_TRUE(listener.heard.empty());
    Faction* pirates = map->factions().findFactionByIdText("pirates");
    piece.setFaction(pirates);
    EXPECT_EQ(piece.getFaction(), pirates);
    EXPECT_EQ(listener.heard, std::vector<MapOverworldObject*>{&piece});
    // The listener lives on the test's stack and the registry was given its address, so it is
    // taken out before it goes out of scope.
    map->registry().removeListener(&listener);
}
