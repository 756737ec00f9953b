// The scene set-up of in-space objects: the faction or definition material and the bare-bones look, query
// flags and picking data, the placeholder body of triangle-mesh movers, rotating parts that turn about the
// object, bone rotators and movers, and the removal of every owned engine object exactly once in whatever
// order an object is taken apart.

#include "objects/ObjectFixture.h"

#include "data/Asteroid_LibraryObject.h"
#include "data/CargoPod_LibraryObject.h"
#include "data/Debris_LibraryObject.h"
#include "data/Gate_LibraryObject.h"
#include "data/PhysicalAttachment_LibraryObject.h"
#include "data/Planet_LibraryObject.h"
#include "framework/XmlDocument.h"
#include "objects/Asteroid.h"
#include "objects/CargoPod.h"
#include "objects/Debris.h"
#include "objects/Gate.h"
#include "objects/PhysicalAttachment.h"
#include "objects/Planet.h"
#include "platform/ParticleSystemManager.h"
#include "support/SkinnedMesh.h"
#include "world/physics/SpacePhysics.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <OgreBillboardSet.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <functional>

namespace {

// Waits in the bone test are counted in these steps: 20 of them are about 0.33 s and 200 about
// 3.33 s.
constexpr float setupFrame = 1.0f / 60;

// The scene is reached through the engine and not through a world, so a count taken from it covers
// whatever stands there at that moment. Tests therefore compare with a count made beforehand, not
// with zero.
Ogre::SceneManager* setupScene()
{
    return combat::engine().ogre->sceneManager();
}

// The material manager is a singleton and throws when a name is created twice. Two tests here ask
// for the same names, so an existing material is left as it is.
void defineMaterial(const std::string& name)
{
    auto& materials = Ogre::MaterialManager::getSingleton();
    if (!materials.resourceExists(name))
        materials.create(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

// Counts what the engine holds for objects from three sides: physics records, collision objects in
// the Bullet world and nodes under the scene root. A test takes the counts before it builds an
// object and expects the same ones once the object is gone.
class SceneSetupTest : public ObjectFixture
{
protected:
    // A solid of the definition with a body, filed in no list.
    std::unique_ptr<PhysicalObject> makeWithBody(const std::string& name, const std::string& faction = "neutral")
    {
        // Tests fill in the fixture's definition first and then call this, since the shape and the
        // parts are taken from it.
        auto object = make(name, faction);
        object->createBody();
        return object;
    }
    // Read together with bodiesInWorld(): a body dropped from the records but left in the Bullet
    // world, or the reverse, shifts just one of the two counts.
    size_t bodyRecords() const { return world->getPhysics()->getBodyRecordCount(); }
    // The scene root's children, less the world's explosions (which live as long as their pools).
    static size_t nodes()
    {
        size_t count = 0;
        // Searching backwards from position 0 can match at the very start alone, so this is a test
        // for a prefix. "Explosion 3" gives 0 and is passed over, while "old Explosion 3" gives
        // npos and is counted. Nodes deeper than the root's direct children are not seen.
        for (const Ogre::Node* child : setupScene()->getRootSceneNode()->getChildren())
            if (child->getName().rfind("Explosion ", 0) != 0)
                ++count;
        return count;
    }
    size_t bodiesInWorld() const { return world->getPhysics()->getDynamicsWorld()->getNumCollisionObjects(); }
};

TEST_F(SceneSetupTest, MaterialQueryFlagsAndPickingData)
{
    defineMaterial("testHull");
    defineMaterial("BASEWHITE");
    // Must be set before applyFactionMaterial(), which picks between this name and the faction's
    // material.
    definition.materialName = "testHull";
    auto object = make("hull");
    object->applyFactionMaterial();
    object->setupEntityQueryFlags();
    object->setupNodeUserData();
    Ogre::Entity* entity = object->getEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->getSubEntity(0)->getMaterialName(), "testHull");
    EXPECT_FALSE(entity->getCastShadows());
    EXPECT_EQ(entity->getLightMask(), 1u);
    // A single bit is masked out, so other query flags may be set without failing the test. The
    // light mask above, by contrast, has to be exactly 1.
    EXPECT_NE(entity->getQueryFlags() & 8u, 0u);
    // Taking the value out of an Any throws unless the stored type is exactly the one asked for,
    // so these lines check the type as well as the value. An unsigned 1 here would fail.
    EXPECT_EQ(Ogre::any_cast<int>(entity->getSubEntity(0)->getUserObjectBindings().getUserAny()), 1);
    EXPECT_EQ(entity->getSubEntity(0)->getCustomParameter(0), Ogre::Vector4(0, 0, 0, 0.8f));
    EXPECT_EQ(Ogre::any_cast<ObjectType>(object->getNode()->getUserObjectBindings().getUserAny()), ObjectType::Other);
    // The stored pointer must have the static type PhysicalObject*. A pointer stored as some
    // derived class would not come out of this cast, even if it were the same object.
    EXPECT_EQ(Ogre::any_cast<PhysicalObject*>(entity->getUserObjectBindings().getUserAny()), object.get());

    // The definition still names testHull, so the change of material below comes from this flag
    // alone.
    world->setBareBones(true);
    auto bare = make("bare hull");
    bare->applyFactionMaterial();
    EXPECT_EQ(bare->getEntity()->getSubEntity(0)->getMaterialName(), "BASEWHITE") << "the faction's plain material";

    PhysicalObject_LibraryObject rockDefinition(ObjectType::Asteroid);
    // Declared after its definition, so it is destroyed first and its pointer to the definition
    // never dangles.
    PhysicalObject rock(world.get(), "rock", "rock", ObjectType::Asteroid, &rockDefinition, Ogre::Vector3::ZERO,
                        Ogre::Quaternion::IDENTITY);
    rock.setupEntityQueryFlags();
    // An asteroid's sub-entity carries 0 where the object of type Other above carries 1.
    EXPECT_EQ(Ogre::any_cast<int>(rock.getEntity()->getSubEntity(0)->getUserObjectBindings().getUserAny()), 0);
}

// A record of the kind with a box mesh and the test material.
template <class Record>
std::unique_ptr<Record> dressedRecord()
{
    // The document is a local and is gone when the record is returned, so a Record has to take
    // over what it reads in its constructor and keep nothing that points into the document.
    XmlDocument document;
    document.parse("<objectID attr1=\"dressed\"/><meshName attr1=\"unitCube.mesh\"/>"
                   "<materialName attr1=\"testHull\"/>",
                   "dressed");
    return std::make_unique<Record>(&document.document());
}

TEST_F(SceneSetupTest, EveryKindDressesItsEntityWithTheMaterialOfItsDefinitionOrFaction)
{
    defineMaterial("testHull");
    defineMaterial("BASEWHITE");
    // The records are owned here and handed to the objects as raw pointers, so they have to
    // outlive every object made from them. The objects live inside the loop below and are gone
    // first.
    const auto gate = dressedRecord<Gate_LibraryObject>();
    const auto rock = dressedRecord<Asteroid_LibraryObject>();
    const auto wreck = dressedRecord<Debris_LibraryObject>();
    const auto pod = dressedRecord<CargoPod_LibraryObject>();
    const auto planet = dressedRecord<Planet_LibraryObject>();
    const auto part = dressedRecord<PhysicalAttachment_LibraryObject>();
    const std::uint32_t neutral = hashString("neutral");
    const Ogre::Quaternion facing = Ogre::Quaternion::IDENTITY;
    const Ogre::Vector3 at = Ogre::Vector3::ZERO;
    // The constructors differ in the number and order of their arguments. Each lambda hides one of
    // them behind the same call, name in and object out, so that one loop can check all six kinds.
    // A new kind needs a record above and an entry here.
    const std::function<std::unique_ptr<PhysicalObject>(const std::string&)> makers[] = {
        [&](const std::string& n) {
            return std::make_unique<Gate>(world.get(), n, n, neutral, at, facing, gate.get());
        },
        [&](const std::string& n) { return std::make_unique<Asteroid>(world.get(), n, n, facing, at, rock.get()); },
        [&](const std::string& n) {
            return std::make_unique<Debris>(world.get(), n, facing, at, wreck.get(), neutral);
        },
        [&](const std::string& n) {
            return std::make_unique<CargoPod>(world.get(), n, n, facing, at, pod.get(), neutral);
        },
        [&](const std::string& n) {
            return std::make_unique<Planet>(world.get(), n, n, planet.get(), facing, at, neutral);
        },
        [&](const std::string& n) {
            return std::make_unique<PhysicalAttachment>(world.get(), n, n, nullptr, facing, at, part.get(), neutral);
        },
    };
    int made = 0;
    for (const auto& make : makers) {
        // The counter keeps the names apart: the first kind makes "dressed 0" and "dressed 0
        // bare", the second "dressed 1" and "dressed 1 bare".
        const std::string name = "dressed " + std::to_string(made++);
        // The previous turn of the loop left the flag on, so it has to be cleared before the next
        // normal object is built.
        world->setBareBones(false);
        auto object = make(name);
        // The makers have no names of their own, so a failure is traced to its kind by the number
        // of the object type.
        SCOPED_TRACE(static_cast<int>(object->getObjectType()));
        Ogre::Entity* entity = object->getEntity();
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->getSubEntity(0)->getMaterialName(), "testHull");
        EXPECT_FALSE(entity->getCastShadows());
        EXPECT_NE(entity->getQueryFlags() & 8u, 0u);
        if (object->getObjectType() != ObjectType::CargoPod) {
            EXPECT_EQ(Ogre::any_cast<PhysicalObject*>(entity->getUserObjectBindings().getUserAny()), object.get());
        }
        object.reset();
        world->setBareBones(true);
        auto bare = make(name + " bare");
        // An object without a faction has no plain faction material to fall back on, so nothing is
        // expected of it here. The asteroid, for one, is given no faction by its maker.
        if (bare->getFaction()) {
            EXPECT_EQ(bare->getEntity()->getSubEntity(0)->getMaterialName(), "BASEWHITE");
        }
    }
}

TEST_F(SceneSetupTest, ATriangleMeshMoverGetsAPlaceholderBodyThatGoesWithIt)
{
    // Both counts are taken before the mover exists, so the differences below belong to it alone.
    const size_t records = bodyRecords();
    const size_t inWorld = bodiesInWorld();
    definition.collisionShape = 3; // "mover_trimesh"
    {
        auto mover = makeWithBody("hauler");
        ASSERT_NE(mover->getPlaceholderBody(), nullptr);
        EXPECT_NE(mover->getPlaceholderBody(), mover->getBody());
        // The two are the mover's own body and its placeholder, and both are also in the Bullet
        // world.
        EXPECT_EQ(bodyRecords(), records + 2);
        EXPECT_EQ(bodiesInWorld(), inWorld + 2);
    }
    // The mover was deleted at the end of the scope above, and the placeholder has to go with it
    // without a separate call.
    EXPECT_EQ(bodyRecords(), records);
    EXPECT_EQ(bodiesInWorld(), inWorld);

    // Another shape gets a body but no placeholder, so callers must expect a null from
    // getPlaceholderBody().
    definition.collisionShape = 1;
    auto plain = makeWithBody("plain");
    EXPECT_EQ(plain->getPlaceholderBody(), nullptr);
}

TEST_F(SceneSetupTest, RotatingPartsTurnAboutTheObjectAndKeepTheOwnersMass)
{
    PhysicalRotatingElementRecord ring;
    ring.meshName = "unitCube.mesh";
    // Set well away from zero so that any use of it would show: added to the station's place it
    // would put the ring at (110, 20, 30) and not at (10, 20, 30).
    ring.position = Ogre::Vector3(100, 0, 0);
    ring.yawSpeed = 90;
    ring.initialRoll = 90;
    definition.physicalRotatingElements = {ring};
    definition.meshName = "unitCube.mesh";
    auto station = makeWithBody("ring station");
    station->setPosition(Ogre::Vector3(10, 20, 30));
    // Read after the station's own body is built, so the comparison covers createRotatingParts()
    // and nothing before it.
    const float mass = definition.mass;
    station->createRotatingParts();
    EXPECT_FLOAT_EQ(definition.mass, mass) << "the ring's fixed body must not become the station's mass";
    ASSERT_EQ(station->getRotatingParts().getParts().size(), 1u);
    // A reference into the station's list of parts, so no parts may be added while it is in use.
    const RotatingParts::Part& part = station->getRotatingParts().getParts().front();
    EXPECT_EQ(part.node->getPosition(), Ogre::Vector3(10, 20, 30)) << "the entry's position is not used";
    // Hanging from the root, the part inherits neither place nor turn from the station's node.
    EXPECT_EQ(part.node->getParentSceneNode(), setupScene()->getRootSceneNode());

    // Speeds are in degrees per second, so one step of a whole second at 90 gives a yaw of 90
    // degrees.
    station->setFrameTime(1);
    station->updateRotatingParts();
    // Rolled 90 degrees at first, then yawed 90 about its own (rolled) up axis.
    const Ogre::Quaternion expected = Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Z) *
                                      Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    // The order of the two turns matters. In a product the right factor acts first: yaw takes +X
    // to -Z and the roll about Z leaves it there. With the factors swapped, +X would end at +Y.
    EXPECT_TRUE(part.node->getOrientation().equals(expected, Ogre::Degree(0.1f)));
    // The physics body must turn along with the node. Bullet's quaternion is taken apart by name
    // because Ogre's constructor wants w first.
    const btQuaternion rotation = part.body->getWorldTransform().getRotation();
    EXPECT_TRUE(
        Ogre::Quaternion(rotation.w(), rotation.x(), rotation.y(), rotation.z()).equals(expected, Ogre::Degree(0.1f)));
}

TEST_F(SceneSetupTest, BonesSpinMoveOutHoldAndEaseBack)
{
    definition.meshName = skinned::meshName();
    RotatingElementRecord dish;
    dish.boneName = "dish";
    dish.yawSpeed = 90;
    RotatingElementRecord missing;
    missing.boneName = "noSuchBone";
    // The second entry names a bone the skeleton does not have. It must be dropped without
    // stopping the first from being set up.
    definition.rotatingElements = {dish, missing};
    MovingElementRecord arm;
    arm.boneName = "arm";
    arm.translateAmount = Ogre::Vector3(0, 2, 0);
    arm.speedMultiplier = 4;
    // A copy of the arm's record with the same travel and speed, differing in its bone and in
    // being a combat mover.
    MovingElementRecord combatArm = arm;
    combatArm.boneName = "dish";
    combatArm.bCombat = true;
    definition.movingElements = {arm, combatArm};
    auto object = make("rigged");
    object->createBoneRotators();
    object->createBoneMovers();
    ASSERT_EQ(object->getBones().getRotators().size(), 1u) << "a bone the skeleton lacks is skipped";
    // Both sizes are asserted because front() and back() are used below, where the arm is expected
    // first and the combat mover last, as in the definition.
    ASSERT_EQ(object->getBones().getMovers().size(), 2u);

    // Half a second at 90 degrees per second gives the 45 degrees expected below.
    object->setFrameTime(0.5f);
    object->updateBoneRotators();
    EXPECT_TRUE(object->getBoneOrientation("dish").equals(Ogre::Quaternion(Ogre::Degree(45), Ogre::Vector3::UNIT_Y),
                                                          Ogre::Degree(0.01f)));
    EXPECT_EQ(object->getBoneOrientation("arm"), Ogre::Quaternion::IDENTITY) << "no rotator on that bone";

    // Firing: a quarter of a second reaches the end, and it stays there.
    const BoneAnimation::Mover& moving = object->getBones().getMovers().front();
    object->setFrameTime(setupFrame);
    bool reached = false;
    // A quarter of a second is 15 steps, so the last five shots push against the end and must not
    // carry the bone past it.
    for (int shot = 0; shot < 20; ++shot)
        reached = object->animateBoneByName("arm");
    EXPECT_TRUE(reached);
    // Compared exactly: the offset has to be set to the end itself, as a sum of small steps could
    // miss it by rounding.
    EXPECT_EQ(moving.offset, Ogre::Vector3(0, 2, 0));
    EXPECT_FALSE(object->animateBoneByName("noSuchBone"));

    // Held 3.5 s after the last shot, then back toward rest without passing it.
    for (int i = 0; i < 200; ++i)
        object->updateBoneMovers();
    // 200 steps are about 3.33 s, still inside the hold of 3.5 s.
    EXPECT_EQ(moving.offset, Ogre::Vector3(0, 2, 0)) << "held";
    for (int i = 0; i < 30; ++i)
        object->updateBoneMovers();
    // 230 steps are about 3.83 s, so the bone has been on its way back for about a third of a
    // second. The way out took a quarter, so still being above zero shows that the return is
    // slower.
    EXPECT_LT(moving.offset.y, 2.0f);
    EXPECT_GT(moving.offset.y, 0.0f);
    object->setFrameTime(1);
    object->updateBoneMovers();
    EXPECT_GE(moving.offset.y, 0.0f) << "a long setupFrame does not swing it past rest";

    // The combat mover moves out only while the object was hit recently.
    const BoneAnimation::Mover& guard = object->getBones().getMovers().back();
    // The frame time stays as last set, so the long step has to be undone before the combat mover
    // is looked at.
    object->setFrameTime(setupFrame);
    object->updateBoneMovers();
    // The many updates above, and the shots that drove the arm, must have left this mover exactly
    // at rest.
    EXPECT_EQ(guard.offset, Ogre::Vector3::ZERO);
    object->setHitTimer(1.5f);
    object->updateBoneMovers();
    EXPECT_GT(guard.offset.y, 0.0f);
}

// Every way an object is taken apart gives back its node, entity, effects, parts and bodies once.
TEST_F(SceneSetupTest, EveryOwnedEngineObjectGoesOnceWhateverTheOrderOfRemoval)
{
    // The shape that adds a placeholder, so that each object has two bodies to give back.
    definition.collisionShape = 3;
    definition.meshName = "unitCube.mesh";
    definition.explosionID = 0; // the world's explosions outlive the object in their pools
    definition.alwaysOnEffects = {{Ogre::Vector3::ZERO, hashString("engineGlow00")}};
    DamagePointRecord smoke;
    smoke.damageEffectID = hashString("damage00");
    definition.damagePoints = {smoke};
    PhysicalRotatingElementRecord ring;
    ring.meshName = "unitCube.mesh";
    definition.physicalRotatingElements = {ring};
    // The set belongs to the scene and is lent to each object in turn, so it outlives them all and
    // is destroyed by hand after the loop.
    Ogre::BillboardSet* markers = setupScene()->createBillboardSet(4);

    const struct
    {
        const char* order;
        // Takes the owning pointer by reference so that an entry can do its early steps and then
        // delete the object itself.
        std::function<void(std::unique_ptr<PhysicalObject>&)> takeApart;
    } orders[] = {
        {"deleted as it is", [](std::unique_ptr<PhysicalObject>& object) { object.reset(); }},
        {"node detached first",
         [](std::unique_ptr<PhysicalObject>& object) {
             // Called twice on purpose: the second call finds nothing left to detach and must do
             // no harm.
             object->detachNode();
             object->detachNode();
             object.reset();
         }},
        {"bodies removed first",
         [](std::unique_ptr<PhysicalObject>& object) {
             object->removeBody();
             object.reset();
         }},
        {"effects stopped and billboards taken off first",
         [](std::unique_ptr<PhysicalObject>& object) {
             object->stopAllDamageEffects();
             object->removeMarkerBillboard();
             object.reset();
         }},
        {"killed and finished first",
         [](std::unique_ptr<PhysicalObject>& object) {
             object->kill();
             // One step runs between the kill and the delete, so the destructor meets an object
             // whose death has already begun.
             object->update(setupFrame);
             object.reset();
         }},
    };
    // The baselines are taken after the billboard set is made and before the first object, so
    // neither is part of a difference.
    const size_t records = bodyRecords();
    const size_t inWorld = bodiesInWorld();
    const size_t rootNodes = nodes();
    const size_t systems = platform::ParticleSystemManager::getSingleton().getNumParticleSystems();
    for (const auto& c : orders) {
        SCOPED_TRACE(c.order);
        // The same name is used in each turn, so an entity left behind by one order would also
        // clash with the next object's.
        auto object = makeWithBody("dismantled");
        object->createAlwaysOnParticles();
        object->createDamageEffects();
        object->startAllDamageEffects();
        object->createRotatingParts();
        object->setMarkerBillboardSet(markers);
        // Still two after the ring was made: the object's body and the placeholder. The ring's own
        // body is not among these records.
        ASSERT_EQ(bodyRecords(), records + 2);
        c.takeApart(object);
        EXPECT_EQ(bodyRecords(), records);
        EXPECT_EQ(bodiesInWorld(), inWorld);
        EXPECT_EQ(nodes(), rootNodes);
        EXPECT_EQ(platform::ParticleSystemManager::getSingleton().getNumParticleSystems(), systems);
        EXPECT_EQ(markers->getNumBillboards(), 0);
        // The ring's entity is named after its owner, so it can be looked up even though the
        // object is gone.
        EXPECT_FALSE(setupScene()->hasEntity("dismantledrotating part0"));
    }
    setupScene()->destroyBillboardSet(markers);
}

} // namespace
