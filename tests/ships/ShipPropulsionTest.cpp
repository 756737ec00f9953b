// Engine effects and the ship's visibility switches, on a fighter whose definition is given three nozzles: an
// aft one with a known effect, one naming no known effect, and a fore one turned 10 degrees; the engine trail
// definition is the shipped "engineTrail00".

#include "ships/ShipPropulsion.h"
#include "data/RibbonTrail_LibraryObject.h"
#include "platform/ParticleSystem.h"
#include "ships/Afterburner.h"
#include "ships/ShipWeapons.h"
#include "support/CombatWorld.h"
#include "weapons/Hardpoint.h"
#include "weapons/Turret.h"

#include <OgreEntity.h>
#include <OgreRibbonTrail.h>
#include <OgreSceneNode.h>

namespace {

// The tests build a fighter from an edited copy of a shipped definition and inspect the effect
// entries that its propulsion makes from the nozzle records. Three records give two entries,
// because the one with an unknown effect is left out, so effects[1] belongs to record 2. Direction
// 10 marks an aft nozzle and 9 a fore one. The ship's visibility switches and its afterburner work
// on the same entries, which is why the tests keep a reference to them and read it again after
// each switch.
PropulsionEffectRecord nozzle(const char* effect, int direction, float yaw, float z)
{
    PropulsionEffectRecord record;
    record.position = Ogre::Vector3(0, 0, z);
    record.propulsionEffectID = hashString(effect);
    record.direction = direction;
    record.yaw = yaw;
    return record;
}

class ShipPropulsionTest : public CombatWorld
{
protected:
    // The definition is copied by value, so the nozzles and the afterburner flag set here do not
    // reach the shipped one that other ships use. The CombatWorld base is constructed first, which
    // lets the lookup run in this initialiser.
    ShipPropulsionTest() : definition(*shipDefinition("hornet"))
    {
        definition.propulsionEffects = {nozzle("engineGlow00", 10, 0, 6), nozzle("noSuchEffect", 10, 0, 7),
                                        nozzle("engineGlow00", 9, 10, -6)};
        definition.propulsionRibbonID = hashString("engineTrail00");
        definition.hasAfterburner = true;
    }

    Ship* makeHeron()
    {
        return file(new Ship(world.get(), "Heron", "Heron", &definition, true, Ogre::Quaternion::IDENTITY,
                             Ogre::Vector3::ZERO, hashString("player")));
    }

    // A trail pointer alone is not enough, since an Ogre ribbon trail follows a list of nodes. The
    // entry counts as trailed only if its own node is in that list; without a trail the answer is
    // false.
    static bool onTrail(const PropulsionEffect& entry)
    {
        if (!entry.ribbonTrail)
            return false;
        for (auto nodes = entry.ribbonTrail->getNodeIterator(); nodes.hasMoreElements();)
            if (nodes.getNext() == entry.node)
                return true;
        return false;
    }

    Ship_LibraryObject definition;
};

TEST_F(ShipPropulsionTest, EntriesKeepTheirRecordIndexAndTurnAlongTheirNozzle)
{
    Ship* heron = makeHeron();
    const std::vector<PropulsionEffect>& effects = heron->getPropulsion().getEffects();
    ASSERT_EQ(effects.size(), 2u);
    // The node name ends in the index of the record and not of the entry: the second entry is
    // number 2, because record 1 was skipped.
    EXPECT_EQ(effects[0].node->getName(), "Heronpropulsion0");
    EXPECT_EQ(effects[1].node->getName(), "Heronpropulsion2");
    EXPECT_EQ(effects[0].node->getParent(), heron->getNode());
    EXPECT_EQ(effects[1].position, Ogre::Vector3(0, 0, -6));
    ASSERT_NE(effects[0].system, nullptr);
    EXPECT_EQ(effects[0].system->getTemplateName(), "engineExhaust");
    EXPECT_FLOAT_EQ(effects[0].system->getOgreSystem()->getRenderingDistance(), 2000);
    EXPECT_FALSE(effects[0].system->isRunning()); // made, not started
    EXPECT_FALSE(effects[0].started);

    // The aft nozzle only leans 2 degrees; the fore one leans, then turns 180 + 10 degrees about its own up axis.
    const Ogre::Quaternion lean(Ogre::Degree(2), Ogre::Vector3::UNIT_X);
    // The order of the product matters: the turn of 190 degrees happens about the nozzle's already
    // leaning up axis. Swapped, it would turn about the upright axis and tip the nozzle the other
    // way.
    const Ogre::Quaternion fore = lean * Ogre::Quaternion(Ogre::Degree(190), Ogre::Vector3::UNIT_Y);
    EXPECT_TRUE(effects[0].node->getOrientation().equals(lean, Ogre::Degree(0.01f)));
    EXPECT_TRUE(effects[1].node->getOrientation().equals(fore, Ogre::Degree(0.01f)));
}

TEST_F(ShipPropulsionTest, OnlyTheAftNozzleGetsATrailAndItStartsInvisible)
{
    const std::vector<PropulsionEffect>& effects = makeHeron()->getPropulsion().getEffects();
    ASSERT_TRUE(onTrail(effects[0]));
    EXPECT_EQ(effects[0].trailDefinition, library().getRibbonTrail(hashString("engineTrail00")));
    // The chain index picks this nozzle's own strip within the trail. Its initial colour has an
    // alpha of 0, so the trail exists from the start but shows nothing yet.
    EXPECT_EQ(effects[0].ribbonTrail->getInitialColour(effects[0].chainIndex), Ogre::ColourValue(0, 0, 0, 0));
    EXPECT_EQ(effects[1].ribbonTrail, nullptr);
}

TEST_F(ShipPropulsionTest, HidingTheTrailsTwiceRemovesThemOnceAndShowingRemakesOnlyAftOnes)
{
    Ship* heron = makeHeron();
    std::vector<PropulsionEffect>& effects = heron->getPropulsion().getEffects();
    Ogre::SceneNode* aft = effects[0].node;
    // The trail is remembered here because hiding clears the pointer in the entry. The loop below
    // needs it to show that the node was taken off the trail as well, so the trail object has to
    // outlive the hiding.
    Ogre::RibbonTrail* trail = effects[0].ribbonTrail;
    heron->setPropulsionVisible(false);
    heron->setPropulsionVisible(false);
    EXPECT_TRUE(heron->isPropulsionHidden());
    EXPECT_EQ(effects[0].ribbonTrail, nullptr);
    for (auto nodes = trail->getNodeIterator(); nodes.hasMoreElements();)
        EXPECT_NE(nodes.getNext(), aft);

    heron->setPropulsionVisible(true);
    EXPECT_TRUE(onTrail(effects[0]));
    EXPECT_EQ(effects[1].ribbonTrail, nullptr);
}

TEST_F(ShipPropulsionTest, WithTrailsSwitchedOffNoEntryEverGetsOne)
{
    // The switch has to be set before the ship is made, since entries get their trails during
    // construction. Hiding and showing afterwards covers the second place where a trail could be
    // made.
    world->setShipRibbonTrails(false);
    Ship* heron = makeHeron();
    heron->setPropulsionVisible(false);
    heron->setPropulsionVisible(true);
    for (const PropulsionEffect& entry : heron->getPropulsion().getEffects())
        EXPECT_EQ(entry.ribbonTrail, nullptr);
}

TEST_F(ShipPropulsionTest, HidingEngineEffectsStopsThemAndKeepsTheAfterburnerFromLightingThem)
{
    Ship* heron = makeHeron();
    std::vector<PropulsionEffect>& effects = heron->getPropulsion().getEffects();
    Afterburner* afterburner = heron->getAfterburner();
    afterburner->engage();
    ASSERT_TRUE(effects[0].system->isRunning());
    EXPECT_TRUE(effects[0].started);
    EXPECT_TRUE(effects[0].system->areAffectorsEnabled());
    EXPECT_FALSE(effects[1].system->isRunning()); // the afterburner lights aft nozzles only

    heron->setEngineEffectsVisible(false);
    EXPECT_TRUE(heron->areEngineEffectsHidden());
    EXPECT_FALSE(effects[0].system->isRunning());
    EXPECT_TRUE(effects[0].started); // the engine step's mark is left alone
    EXPECT_FALSE(effects[0].system->areAffectorsEnabled());
    EXPECT_TRUE(afterburner->areEffectsSuppressed());

    // A fresh burn is started while the effects are hidden. The afterburner does burn, so its
    // thrust state is independent of the look, but it must not restart the particle system.
    afterburner->stop();
    afterburner->engage();
    EXPECT_TRUE(afterburner->isBurning());
    EXPECT_FALSE(effects[0].system->isRunning());

    heron->setEngineEffectsVisible(true);
    EXPECT_FALSE(afterburner->areEffectsSuppressed());
}

TEST_F(ShipPropulsionTest, StoppingABurnTakesTheBoostLookButLeavesTheSystemRunning)
{
    Ship* heron = makeHeron();
    const PropulsionEffect& aft = heron->getPropulsion().getEffects()[0];
    heron->getAfterburner()->engage();
    heron->getAfterburner()->stop();
    EXPECT_TRUE(aft.system->isRunning());
    // The affectors make up the boost look, so they go off with the burn. The system itself runs
    // on, and whoever wants it dark has to stop it separately, as hiding the engine effects does.
    EXPECT_FALSE(aft.system->areAffectorsEnabled());
}

TEST_F(ShipPropulsionTest, EffectSwitchesActOnlyOnAChange)
{
    Ship* heron = makeHeron();
    Hardpoint* gun = heron->weapons().getPrimaryHardpoint();
    ASSERT_NE(gun, nullptr);
    heron->setWeaponEffectsVisible(false);
    EXPECT_TRUE(gun->areEffectsHidden());
    // The hardpoint's own flag changed behind the ship's back: a repeated switch leaves it.
    gun->setEffectsHidden(false);
    // The ship compares the request with its own flag, which already says hidden, and returns
    // without passing it on. Code that changes a hardpoint directly can therefore not rely on a
    // repeated call to restore it.
    heron->setWeaponEffectsVisible(false);
    EXPECT_FALSE(gun->areEffectsHidden());
    heron->setWeaponEffectsVisible(true);
    EXPECT_FALSE(heron->areWeaponEffectsHidden());
}

TEST_F(ShipPropulsionTest, TheCockpitViewOfDefaultFlagsHidesModelEnginesTrailsAndTurrets)
{
    Ship* heron = addShip("halberd01", "Halberd", "player");
    ASSERT_FALSE(heron->weapons().getTurrets().empty());
    // The order the cockpit view calls them in, with the definition's default flags.
    const Ship_LibraryObject& flags = *heron->getShipDefinition();
    // This flag says hide while the three after it say show, so only this one is negated.
    heron->setEntityVisible(!flags.bHideShipInCockpitAcutal);
    heron->setWeaponEffectsVisible(flags.bShowInCockpitWeaponParticles);
    heron->setEngineEffectsVisible(flags.bShowInCockpitEngineParticles);
    heron->setPropulsionVisible(flags.bShowInCockpitEngineTrails);
    heron->setTurretsVisible(false);
    EXPECT_FALSE(heron->getEntity()->getVisible());
    EXPECT_FALSE(heron->areWeaponEffectsHidden());
    EXPECT_TRUE(heron->areEngineEffectsHidden());
    EXPECT_TRUE(heron->isPropulsionHidden());
    for (Turret* turret : heron->weapons().getTurrets()) {
        // A turret may have no entity, so it is checked before its visibility is read.
        if (turret->getEntity()) {
            EXPECT_FALSE(turret->getEntity()->getVisible());
        }
    }

    // One call brings back the model, the engine effects and the trails together, so leaving the
    // cockpit view does not need each switch to be undone by itself.
    heron->setVisible(true);
    EXPECT_TRUE(heron->getEntity()->getVisible());
    EXPECT_FALSE(heron->areEngineEffectsHidden());
    EXPECT_FALSE(heron->isPropulsionHidden());
}

} // namespace
