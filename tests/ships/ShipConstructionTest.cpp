// Ships built from their definitions: the AI manager chosen by class, the size class that support ships
// take from their definition, the rank title, the hardpoints and turrets with their names and groups, and
// the weapon and engage ranges, and a model changed for another mesh.

#include "ai/CaptureShipAIManager.h"
#include "ai/CombatShipAIManager.h"
#include "ai/FighterDroneAIManager.h"
#include "ai/FighterShipAIManager.h"
#include "ai/MiningShipAIManager.h"
#include "ai/OreDroneAIManager.h"
#include "ai/RepairShipAIManager.h"
#include "ai/SmallCapitalShipAIManager.h"
#include "ai/TransportShipAIManager.h"
#include "ai/TugShipAIManager.h"
#include "data/DefinitionLabels.h"
#include "framework/SceneHelpers.h"
#include "framework/XmlDocument.h"
#include "platform/ParticleSystem.h"
#include "ships/ShipWeapons.h"
#include "support/CombatWorld.h"
#include "support/SkinnedMesh.h"
#include "weapons/Hardpoint.h"
#include "weapons/Turret.h"

#include <OgreEntity.h>

#include <typeinfo>

namespace {

// Builds ships from shipped definitions and from small XML fragments, then compares what
// construction produced with expected values. The fragments come from the weapon and turret
// helpers and go through heron, which parses them, keeps the definition in the fixture and files
// the new ship with the world. Mount names carry their group and number, so comparing whole name
// lists checks grouping, numbering and order together. The two manager checks share one signature,
// which lets the table of shipped ships hold either as a function pointer.
template <class Manager>
bool isA(const ShipAIManager* manager)
{
    // Passes for the named class and for classes derived from it; a null manager gives false.
    return dynamic_cast<const Manager*>(manager) != nullptr;
}

// Compares the object's real type, so a manager of a derived class fails here where isA would
// accept it. The pointer must not be null: typeid on a dereferenced null pointer to a polymorphic
// class throws std::bad_typeid.
template <class Manager>
bool isExactly(const ShipAIManager* manager)
{
    return typeid(*manager) == typeid(Manager);
}

class ShipConstructionTest : public CombatWorld
{
protected:
    // A ship definition named Heron with the given weapon and turret elements.
    Ship* heron(const std::string& mounts, const std::string& classKeys = "<shipClass attr1=\"frigate\"/>")
    {
        // The mounts string may hold any further elements, not just weapons and turrets; the
        // preloading test adds explosion, debris and propulsion elements through it.
        XmlDocument document;
        document.parse("<objectType attr1=\"ship\"/><objectID attr1=\"heron\"/><meshName attr1=\"shipBox.mesh\"/>"
                       "<health attr1=\"500\"/>" +
                           classKeys + mounts,
                       "heron");
        // The ship gets a raw pointer to its definition, so the fixture keeps the definition after
        // this method returns.
        definitions.push_back(std::make_unique<Ship_LibraryObject>(&document.document()));
        // Every ship is named Heron: names only need to be unique among the objects a test inspects.
        auto* ship = new Ship(world.get(), "Heron", "Heron", definitions.back().get(), false,
                              Ogre::Quaternion::IDENTITY, Ogre::Vector3::ZERO, hashString("player"));
        return file(ship);
    }

    // The fire word picks the group. The id need not exist: tests pass unknown ids on purpose to
    // see that they build nothing.
    static std::string weapon(const std::string& type, const std::string& id, const std::string& fire)
    {
        return "<weapon><weaponType attr1=\"" + type + "\"/><hardpointID attr1=\"" + id + "\"/><weaponFire attr1=\"" +
               fire + "\"/></weapon>";
    }
    // The role is written for every group, though a primary turret ends up following its ship's
    // target whatever is asked for here.
    static std::string turret(const std::string& id, const std::string& fire, const std::string& role = "offense")
    {
        return "<turret><turretID attr1=\"" + id + "\"/><weaponFire attr1=\"" + fire + "\"/><turretRole attr1=\"" +
               role + "\"/></turret>";
    }

    // Keeps the order of the list, so a comparison also fails when the right hardpoints come in
    // the wrong order.
    static std::vector<std::string> names(const std::vector<Hardpoint*>& list)
    {
        std::vector<std::string> out;
        for (const Hardpoint* hardpoint : list)
            out.push_back(hardpoint->getName());
        return out;
    }
    static std::vector<std::string> turretNames(const std::vector<Turret*>& list)
    {
        std::vector<std::string> out;
        for (const Turret* turret : list)
            out.push_back(turret->getName());
        return out;
    }

    // Held through unique_ptr so that each definition keeps its address when the vector grows;
    // ships built earlier still point to theirs.
    std::vector<std::unique_ptr<Ship_LibraryObject>> definitions;
};

TEST_F(ShipConstructionTest, EveryShippedShipBuildsWithItsManagerAndSizeClass)
{
    const struct
    {
        const char* id;
        // Lets each row choose how strict its check is: isA for a family of managers, isExactly
        // where a derived manager would be wrong.
        bool (*managerIs)(const ShipAIManager*);
        int sizeClass;
    } cases[] = {
        {"oreDrone01", isA<OreDroneAIManager>, 0},
        {"fighterDrone01", isA<FighterDroneAIManager>, 1},
        {"hornet", isA<FighterShipAIManager>, 2},
        {"lancer01", isA<FighterShipAIManager>, 3},
        {"warden01", isA<SmallCapitalShipAIManager>, 4},
        {"mender01", isA<RepairShipAIManager>, 5},
        {"scav", isA<MiningShipAIManager>, 6},
        {"courier01", isA<SmallCapitalShipAIManager>, 7},
        {"bastion01", isExactly<CombatShipAIManager>, 8},
        {"grappler01", isA<CaptureShipAIManager>, 9},
        {"hauler01", isA<TransportShipAIManager>, 10},
        {"tug01", isA<TugShipAIManager>, 11},
        {"halberd01", isExactly<CombatShipAIManager>, 12},
        {"monarch01", isExactly<CombatShipAIManager>, 13},
        {"ark01", isExactly<CombatShipAIManager>, 14},
        {"colossus01", isExactly<CombatShipAIManager>, 15},
        {"siegePlatform01", isExactly<ShipAIManager>, 16},
    };
    for (const auto& c : cases) {
        Ship* ship = addShip(c.id, c.id, "pirates");
        EXPECT_TRUE(c.managerIs(ship->getAIManager())) << c.id;
        // A new ship has its manager from the start, but the AI stays off until it is switched on.
        EXPECT_FALSE(ship->isAIActive()) << c.id;
        EXPECT_EQ(ship->getSizeClass(), c.sizeClass) << c.id;
        EXPECT_EQ(ship->getPilotRankTitle(), crewRankTitle(c.sizeClass)) << c.id;
        EXPECT_EQ(ship->getCurrentOrderType(), 39) << c.id;
        // A record with an unknown turret id builds no turret, so equal counts show that every id
        // in the shipped definition was found.
        EXPECT_EQ(ship->weapons().getTurrets().size(), ship->weapons().getTurretRecords().size())
            << c.id << ": a turret of every kind";
        // rfind with start position 0 can match only at the beginning, so 0 means the name starts
        // with the prefix, such as "hornet t ", and any other name gives npos.
        for (Turret* turret : ship->weapons().getTurrets())
            EXPECT_EQ(turret->getName().rfind(std::string(c.id) + " t ", 0), 0u) << turret->getName();
    }
}

TEST_F(ShipConstructionTest, SupportShipsTakeTheirDefinitionsSizeClass)
{
    // A capture ship sized like a corvette and a shuttle sized like a frigate; a frigate keeps its class.
    EXPECT_EQ(heron("", "<shipClass attr1=\"capture\"/><sizeShipClass attr1=\"corvette\"/>")->getSizeClass(), 4);
    EXPECT_EQ(heron("", "<shipClass attr1=\"shuttle\"/><sizeShipClass attr1=\"frigate\"/>")->getSizeClass(), 8);
    // Size does not choose the manager: at size class 8 bastion01 has a plain CombatShipAIManager,
    // while this shuttle of the same size has the small capital one. The rank title does follow
    // the size, hence title 8.
    Ship* shuttle = heron("", "<shipClass attr1=\"shuttle\"/><sizeShipClass attr1=\"frigate\"/>");
    EXPECT_TRUE(isA<SmallCapitalShipAIManager>(shuttle->getAIManager()));
    EXPECT_EQ(shuttle->getPilotRankTitle(), crewRankTitle(8));
    EXPECT_EQ(heron("", "<shipClass attr1=\"frigate\"/><sizeShipClass attr1=\"corvette\"/>")->getSizeClass(), 8);
}

// A name is the ship's name, a letter for the kind, a letter for the group and a count that runs
// separately in each group from 0.
TEST_F(ShipConstructionTest, HardpointsAreNamedByKindGroupAndCount)
{
    // The primary, auto and active upgrade guns become pp0, pp1 and pp2 in the order listed, and
    // the two secondary ones ps0 and ps1. The hangar and the unknown gun add no hardpoint and use
    // up no number.
    Ship* ship = heron(weapon("projectile", "pulseGun01", "primary") + weapon("projectile", "pulseGun01", "secondary") +
                       weapon("projectile", "pulseGun01", "auto") + weapon("projectile", "pulseGun01", "secondary") +
                       weapon("projectile", "pulseGun01", "active_upgrade_fire") +
                       weapon("hangar", "fighterBay01", "primary") + weapon("projectile", "noSuchGun", "primary"));
    EXPECT_EQ(names(ship->weapons().getPrimaryHardpoints()),
              (std::vector<std::string>{"Heronpp0", "Heronpp1", "Heronpp2"}));
    EXPECT_EQ(names(ship->weapons().getSecondaryHardpoints()), (std::vector<std::string>{"Heronps0", "Heronps1"}));
}

// Turret names carry two numbers: a count within the group from 0, and a count over all turret
// elements from 1.
TEST_F(ShipConstructionTest, TurretsAreNumberedOverAllGroups)
{
    // Counted over all elements: primary 1, auto 2, unknown 3, primary 4, active upgrade 5,
    // secondary 6. The unknown turret is not built but still uses up 3, so the second primary is
    // "p1 4". The active upgrade turret joins the auto group as "a1 5".
    Ship* ship = heron(turret("pulseTurret01", "primary") + turret("pulseTurret01", "auto") +
                       turret("noSuchTurret", "auto") + turret("pulseTurret01", "primary") +
                       turret("pulseTurret01", "active_upgrade_fire") + turret("pulseTurret01", "secondary"));
    EXPECT_EQ(turretNames(ship->weapons().getPrimaryTurrets()),
              (std::vector<std::string>{"Heron t p0 1", "Heron t p1 4"}));
    EXPECT_EQ(turretNames(ship->weapons().getAutoTurrets()),
              (std::vector<std::string>{"Heron t a0 2", "Heron t a1 5"}));
    EXPECT_EQ(turretNames(ship->weapons().getSecondaryTurrets()), (std::vector<std::string>{"Heron t s0 6"}));
    EXPECT_TRUE(ship->weapons().getPrimaryTurrets().front()->isPrimary());
    // Both elements ask for the offense role, yet neither turret reports it: the primary one takes
    // its ship's target and the auto one does point defense.
    EXPECT_EQ(ship->weapons().getPrimaryTurrets().front()->getRole(), Turret::ParentsTargetRole);
    EXPECT_EQ(ship->weapons().getAutoTurrets().front()->getRole(), Turret::PointDefenseRole);
}

TEST_F(ShipConstructionTest, TurretsComeFromTheMapsRecordsWhenItKeepsSomeOutsideTheSimulator)
{
    TurretMount primary;
    primary.turretID = hashString("pulseTurret01");
    // As a record's number, 1 puts the turret in the primary group and 0 in the auto group.
    primary.weaponFire = 1;
    TurretMount automatic = primary;
    automatic.weaponFire = 0;
    overworld.followerMounts = {primary, automatic};
    const std::string ownTurret = turret("pulseTurret01", "secondary");

    // The overworld is still the simulator here, so the two map records set above must be ignored.
    Ship* simulated = heron(ownTurret);
    EXPECT_EQ(turretNames(simulated->weapons().getSecondaryTurrets()), (std::vector<std::string>{"Heron t s0 1"}))
        << "the simulator builds the definition's turrets";
    EXPECT_TRUE(simulated->weapons().getPrimaryTurrets().empty());

    overworld.simulator = false;
    Ship* mapped = heron(ownTurret);
    EXPECT_EQ(turretNames(mapped->weapons().getPrimaryTurrets()), (std::vector<std::string>{"Heron t p0 1"}));
    EXPECT_EQ(turretNames(mapped->weapons().getAutoTurrets()), (std::vector<std::string>{"Heron t a0 2"}));
    EXPECT_TRUE(mapped->weapons().getSecondaryTurrets().empty()) << "the map's records replace the definition's";
    // The records are the map's two, not the definition's one, so code that reads them sees the
    // same mounts as were built.
    EXPECT_EQ(mapped->weapons().getTurretRecords().size(), 2u);

    // Only the list is emptied; the ship is still built outside the simulator. An empty list
    // therefore means "use the definition", not "no turrets".
    overworld.followerMounts.clear();
    Ship* unmapped = heron(ownTurret);
    EXPECT_EQ(turretNames(unmapped->weapons().getSecondaryTurrets()), (std::vector<std::string>{"Heron t s0 1"}))
        << "a map that keeps no records leaves the definition's";
}

TEST_F(ShipConstructionTest, AShipStartsItsAlwaysOnEffectsAndItsBoneMoversAndRotators)
{
    XmlDocument document;
    document.parse(R"(<objectType attr1="ship"/><objectID attr1="lantern"/><health attr1="500"/>)", "lantern");
    definitions.push_back(std::make_unique<Ship_LibraryObject>(&document.document()));
    // A reference to the definition the fixture holds. All changes to it have to be made before
    // the ship is constructed from it below.
    Ship_LibraryObject& lantern = *definitions.back();
    // The skinned test mesh supplies the "dish" and "arm" bones that the records below name.
    lantern.meshName = skinned::meshName();
    lantern.alwaysOnEffects = {{Ogre::Vector3(0, 3, 0), hashString("engineGlow00")}};
    RotatingElementRecord dish;
    dish.boneName = "dish";
    dish.yawSpeed = 90;
    lantern.rotatingElements = {dish};
    MovingElementRecord arm;
    arm.boneName = "arm";
    arm.translateAmount = Ogre::Vector3(0, 2, 0);
    lantern.movingElements = {arm};
    Ship* ship = file(new Ship(world.get(), "Lantern", "Lantern", &lantern, false, Ogre::Quaternion::IDENTITY,
                               Ogre::Vector3::ZERO, hashString("player")));

    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(ship->getEffects().getAlwaysOnSystems().size(), 1u);
    EXPECT_TRUE(ship->getEffects().getAlwaysOnSystems().front()->isRunning());
    EXPECT_EQ(ship->getBones().getMovers().size(), 1u);
    ASSERT_EQ(ship->getBones().getRotators().size(), 1u);
    // The ship's own frame turns the rotator: a quarter of a second at 90 degrees a second.
    ship->update(0.25f);
    // 90 degrees a second for 0.25 seconds is 22.5 degrees about the Y axis; the tolerance of 0.01
    // degrees absorbs rounding.
    EXPECT_TRUE(ship->getBoneOrientation("dish").equals(Ogre::Quaternion(Ogre::Degree(22.5f), Ogre::Vector3::UNIT_Y),
                                                        Ogre::Degree(0.01f)));
}

TEST_F(ShipConstructionTest, PreloadingReadiesExplosionDebrisWeaponsThenEnginesInOrder)
{
    // The secondary gun is listed first, yet primary weapons come first; the auto gun is still a hardpoint
    // (primary list) while the auto turret's weapon is left out.
    Ship* ship = heron(weapon("instant", "railLance01", "secondary") + weapon("projectile", "scatterGun01", "primary") +
                       turret("pulseTurret01", "auto") +
                       "<explosionID attr1=\"explode00\"/>"
                       "<debrisInfo><debris><debrisID attr1=\"debrisHull01\"/></debris>"
                       "<debris><debrisID attr1=\"noSuchDebris\"/></debris></debrisInfo>"
                       "<propulsion><propulsionEffectID attr1=\"noSuchEffect\"/></propulsion>"
                       "<propulsion><propulsionEffectID attr1=\"engineGlow00\"/></propulsion>");
    combat::boxMesh("debrisHull.mesh", Ogre::Vector3(2, 1, 2)); // the generated art is not loaded here
    // The world may already hold preloaded assets, so the sizes are noted first and only what this
    // ship adds is compared.
    const size_t systemsBefore = world->getPreloads().getParticleSystems().size();
    const size_t entitiesBefore = world->getPreloads().getEntities().size();
    ship->preloadAssets();
    std::vector<std::string> templates;
    const auto& systems = world->getPreloads().getParticleSystems();
    for (size_t i = systemsBefore; i < systems.size(); ++i)
        templates.push_back(systems[i]->getTemplateName());
    // The explosion comes first, then one muzzle flash for each of the two guns, then the engine
    // exhaust. The unknown propulsion effect is skipped without stopping the known one after it.
    EXPECT_EQ(templates, (std::vector<std::string>{"explosionSmall", "muzzleFlash", "muzzleFlash", "engineExhaust"}));
    const auto& entities = world->getPreloads().getEntities();
    // Debris is preloaded as an entity, not a particle system. Two pieces are listed but the count
    // rises by one, since the unknown id adds nothing.
    ASSERT_EQ(entities.size(), entitiesBefore + 1);
    EXPECT_EQ(entities.back()->getMesh()->getName(), "debrisHull.mesh");
}

TEST_F(ShipConstructionTest, RangesFollowTheFirstPrimaryWeaponThenTheTurrets)
{
    // 700 times 1.3 gives 910, the range expected wherever a pulse weapon decides it.
    const float pulseRange = 700 * 1.3f;
    Ship* gunship =
        heron(weapon("projectile", "pulseGun01", "secondary") + weapon("projectile", "pulseGun01", "primary"));
    EXPECT_FLOAT_EQ(gunship->weapons().getWeaponRange(), pulseRange);
    EXPECT_FLOAT_EQ(gunship->weapons().getEngageRange(), pulseRange);
    EXPECT_FLOAT_EQ(gunship->weapons().getAimTolerance(), 5);

    Ship* unarmed = heron("");
    // Without weapons the plain range is 0, while getWeaponRangeOr400 puts 400 in its place and
    // the engage range falls back to 300. Callers that cannot work with 0 need one of the latter
    // two.
    EXPECT_FLOAT_EQ(unarmed->weapons().getWeaponRange(), 0);
    EXPECT_FLOAT_EQ(unarmed->weapons().getWeaponRangeOr400(), 400);
    EXPECT_FLOAT_EQ(unarmed->weapons().getEngageRange(), 300);
    EXPECT_FLOAT_EQ(unarmed->weapons().getAimTolerance(), 0);
    // Even 0, 0 is refused, so an unarmed ship never counts as aimed.
    EXPECT_FALSE(unarmed->weapons().isWithinAimTolerance(0, 0));

    // Auto turrets only: the weapon range comes from the offensive roles, the engage range from the defensive.
    Ship* defended = heron(turret("pulseTurret01", "auto", "point_defense"));
    // A point defense turret does not extend the weapon range, which stays at 0 as for an unarmed
    // ship; it does replace the engage range's fallback of 300 with 910.
    EXPECT_FLOAT_EQ(defended->weapons().getWeaponRange(), 0);
    EXPECT_FLOAT_EQ(defended->weapons().getEngageRange(), pulseRange);
    // The same turret in the same group; only the role in the element differs, and that alone
    // lifts the weapon range from 0 to 910.
    Ship* escorted = heron(turret("pulseTurret01", "auto", "offense"));
    EXPECT_FLOAT_EQ(escorted->weapons().getWeaponRange(), pulseRange);
}

} // namespace
