// The particle dressing of in-space objects: always-on effects, damage effects that start as health falls and
// fade as it comes back, the screen-marker billboards, and the teardown that gives each back once.

#include "objects/ObjectFixture.h"

#include "data/Ship_LibraryObject.h"
#include "data/Station_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "world/SectorLoader.h"

#include "platform/ParticleSystem.h"
#include "platform/ParticleSystemManager.h"

#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

// Tests fill in the fixture's definition before calling make(), then ask for the effects
// themselves: constructing an object does not create them. The sector test goes through the loader
// instead and works on the library's own definitions.
class ObjectEffectsTest : public ObjectFixture
{
protected:
    // The threshold is a share of full health, so 0.5 means half, and the yaw is in degrees.
    static DamagePointRecord damagePoint(const std::string& effect, float threshold,
                                         const Ogre::Vector3& position = Ogre::Vector3::ZERO, float yaw = 0)
    {
        DamagePointRecord record;
        record.position = position;
        record.yaw = yaw;
        record.damageEffectID = hashString(effect);
        record.healthPoint = threshold;
        return record;
    }
    // One pass of the once-a-second damage effect step.
    static void tick(PhysicalObject& object)
    {
        // A whole second as the frame time lets a single call reach the step, so no test has to
        // run many small frames.
        object.setFrameTime(1);
        object.updateDamageEffects();
    }
    static Ogre::SceneManager* scene() { return combat::engine().ogre->sceneManager(); }
    // Counts the particle systems of the whole engine, not those of one object, so it is only
    // useful compared with an earlier count.
    static size_t particleSystems() { return platform::ParticleSystemManager::getSingleton().getNumParticleSystems(); }
};

TEST_F(ObjectEffectsTest, AlwaysOnEffectsStartAtOnceOnNumberedNodesAndUnknownEffectsAreSkipped)
{
    // The unknown effect stands between two known ones to show that a skipped entry uses up no
    // number: the third entry gets node 1, not 2.
    definition.alwaysOnEffects = {{Ogre::Vector3(0, 3, 0), hashString("engineGlow00")},
                                  {Ogre::Vector3::ZERO, hashString("noSuchEffect")},
                                  {Ogre::Vector3(0, -3, 0), hashString("repair00")}};
    auto object = make("lamp");
    object->createAlwaysOnParticles();
    const auto& systems = object->getEffects().getAlwaysOnSystems();
    ASSERT_EQ(systems.size(), 2u);
    for (const platform::ParticleSystem* system : systems)
        EXPECT_TRUE(system->isRunning());
    // The node's name is the object's name, the fixed text and the index, joined without a space
    // after the object's name.
    ASSERT_TRUE(scene()->hasSceneNode("lampalways on particle1"));
    Ogre::SceneNode* second = scene()->getSceneNode("lampalways on particle1");
    // Hanging below the object's own node, the effect moves and turns with it, and its position is
    // relative to the object.
    EXPECT_EQ(second->getParentSceneNode(), object->getNode());
    EXPECT_EQ(second->getPosition(), Ogre::Vector3(0, -3, 0)) << "the second made, from the third entry";
}

// Placed damaged by a sector file, ships and stations show their damage at once, before any hit; whole ones
// show none.
TEST_F(ObjectEffectsTest, ShipsAndStationsLoadedDamagedShowTheirDamageAtOnce)
{
    // These definitions belong to the shared library, so whatever is changed in them here has to
    // be put back.
    PhysicalObject_LibraryObject* kinds[] = {library().getShip(hashString("warden01")),
                                             library().getStation(hashString("defenseStation01"))};
    std::vector<std::vector<DamagePointRecord>> shipped;
    for (PhysicalObject_LibraryObject* kind : kinds) {
        ASSERT_NE(kind, nullptr);
        // Keeps the library's own damage points, in the order of kinds, for the restoring loop
        // after the load.
        shipped.push_back(kind->damagePoints);
        // A single point at 0.5 separates the two loaded healths: 0.3 lies below it and 1 above.
        kind->damagePoints = {damagePoint("damage00", 0.5f)};
    }
    const auto element = [](const char* kind, const char* id, const char* name, const char* health) {
        return std::string("<") + kind + "_Object><objectID attr1=\"" + id + "\"/><name attr1=\"" + name +
               "\"/><healthAsPercent attr1=\"" + health + "\"/></" + kind + "_Object>";
    };
    XmlDocument document;
    document.parse(element("ship", "warden01", "hurt ship", "0.3") + element("ship", "warden01", "whole ship", "1") +
                       element("station", "defenseStation01", "hurt station", "0.3") +
                       element("station", "defenseStation01", "whole station", "1"),
                   "test.xml");
    // The objects make their effects during this call, so the altered damage points must be in
    // place before it and can be restored straight after.
    world->getLoader().loadSector(document.document(), "test.xml");
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        kinds[i]->damagePoints = shipped[i];

    const struct
    {
        const char* name;
        bool smoking;
    } cases[] = {{"hurt ship", true}, {"whole ship", false}, {"hurt station", true}, {"whole station", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PhysicalObject* object = world->getQueries().findObjectByName(c.name);
        ASSERT_NE(object, nullptr);
        const auto& effects = object->getEffects().getDamageEffects();
        // A whole object has its effect made as well; only the started flag tells it from a
        // damaged one.
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0].started, c.smoking);
    }
}

TEST_F(ObjectEffectsTest, DamageEffectsStartBelowTheirThresholdAfterAHitAndFadeOnlyWellAboveIt)
{
    // The unknown effect is dropped, so the first and third points become effects 0 and 1, and
    // those indexes are the ones used from here on.
    definition.damagePoints = {damagePoint("damage00", 0.5f, Ogre::Vector3(1, 0, 0), 90),
                               damagePoint("noSuchEffect", 0.9f), damagePoint("damage01", 0.25f)};
    auto object = make("hulk");
    object->createDamageEffects();
    // This refers to the object's live list, so the later checks see each change without fetching
    // it again.
    const auto& effects = object->getEffects().getDamageEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].node->getName(), "hulkdamage0");
    EXPECT_EQ(effects[1].node->getName(), "hulkdamage1");
    EXPECT_EQ(effects[0].node->getPosition(), Ogre::Vector3(1, 0, 0));
    // An unturned node looks along negative Z; a quarter turn about Y points it along negative X.
    EXPECT_TRUE((effects[0].node->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z)
                    .positionEquals(Ogre::Vector3::NEGATIVE_UNIT_X, 1e-4f))
        << "yawed by 90 degrees";
    EXPECT_FALSE(effects[0].system->isRunning()) << "made, not started";

    // 60 of 100 health goes, leaving 0.4. That is below the first threshold of 0.5 but above the
    // second of 0.25, so one tick starts only the first effect.
    hit(*object, 60);
    tick(*object);
    EXPECT_TRUE(effects[0].started);
    EXPECT_TRUE(effects[0].system->isRunning());
    EXPECT_FALSE(effects[1].started) << "0.4 of the health left is above this one's 0.25";
    EXPECT_FALSE(object->wasDamagedRecently()) << "starting the effects ends the recent damage";

    // Back up to 0.41: 0.5 is not below 0.41 x 1.2, so the smoke goes on.
    object->heal(1);
    tick(*object);
    EXPECT_TRUE(effects[0].started);
    // At 0.42, 0.5 is below 0.504: it fades out.
    object->heal(1);
    tick(*object);
    EXPECT_FALSE(effects[0].started);

    // Starts everything whatever the health: the second effect runs now although 0.42 is still
    // above its 0.25.
    object->startAllDamageEffects();
    EXPECT_TRUE(effects[0].started && effects[1].started);
    object->stopDamageEffect(1);
    // There is no effect 7; an index past the end must be ignored and leave the others as they
    // are.
    object->stopDamageEffect(7);
    EXPECT_TRUE(effects[0].started);
    EXPECT_FALSE(effects[1].started);
}

TEST_F(ObjectEffectsTest, MarkerAndLabelBillboardsKeepOneBillboardInTheRightSet)
{
    Ogre::BillboardSet* first = scene()->createBillboardSet(4);
    Ogre::BillboardSet* second = scene()->createBillboardSet(4);
    Ogre::BillboardSet* labels = scene()->createBillboardSet(4);
    {
        // The object lives in an inner block so that its destructor runs before the counts are
        // checked at the end.
        auto object = make("beacon", "pirates");
        object->setPosition(Ogre::Vector3(0.25f, -0.5f, 7));
        object->setMarkerBillboardSet(first);
        // Giving the same set again must not add a second billboard.
        object->setMarkerBillboardSet(first);
        EXPECT_EQ(first->getNumBillboards(), 1);
        object->setMarkerBillboardSet(second);
        EXPECT_EQ(first->getNumBillboards(), 0) << "the marker moves to the new set";
        EXPECT_EQ(second->getNumBillboards(), 1);

        object->setLabelBillboardSet(labels);
        // Unlike the marker, the label stays in the set it got first. The one billboard found in
        // the second set is therefore still the marker.
        object->setLabelBillboardSet(second);
        EXPECT_EQ(labels->getNumBillboards(), 1);
        EXPECT_EQ(second->getNumBillboards(), 1) << "a second label set is ignored";

        // The identity matrix leaves x and y as they are, so the results can be read directly from
        // the position: the depth of 7 becomes 0, and the label sits 0.15 above the marker, at
        // -0.35 instead of -0.5.
        object->placeMarkerBillboard(Ogre::Matrix4::IDENTITY);
        object->placeLabelBillboard(Ogre::Matrix4::IDENTITY);
        EXPECT_EQ(object->getEffects().getMarkerBillboard()->getPosition(), Ogre::Vector3(0.25f, -0.5f, 0));
        EXPECT_TRUE(object->getEffects().getLabelBillboard()->getPosition().positionEquals(
            Ogre::Vector3(0.25f, -0.35f, 0), 1e-5f));
    }
    EXPECT_EQ(second->getNumBillboards(), 0) << "a deleted object takes its billboards along";
    EXPECT_EQ(labels->getNumBillboards(), 0);
    // The sets go only after the object, whose destructor still has to take its billboards out of
    // them.
    for (Ogre::BillboardSet* set : {first, second, labels})
        scene()->destroyBillboardSet(set);
}

TEST_F(ObjectEffectsTest, EveryEffectAndItsNodeGoWithTheObject)
{
    definition.alwaysOnEffects = {{Ogre::Vector3::ZERO, hashString("engineGlow00")}};
    definition.damagePoints = {damagePoint("damage00", 0.5f), damagePoint("damage01", 0.3f)};
    // Other systems may already exist in the shared engine, so the test measures the difference:
    // one always-on and two damage effects make 3.
    const size_t before = particleSystems();
    {
        auto object = make("wreck");
        object->createAlwaysOnParticles();
        object->createDamageEffects();
        object->startAllDamageEffects();
        EXPECT_EQ(particleSystems(), before + 3);
    }
    EXPECT_EQ(particleSystems(), before);
    // The nodes are looked up as well as the systems counted, because a leftover node would keep
    // its name taken, and Ogre refuses a second scene node of the same name.
    for (const char* node : {"wreckalways on particle0", "wreckdamage0", "wreckdamage1"})
        EXPECT_FALSE(scene()->hasSceneNode(node)) << node;
}

} // namespace
