/*
 * Ties three things together: a damage volume that holds the field's true position, a scene node
 * that copies it, and a particle effect hanging on that node. Each update steps the volume first,
 * then moves the node after it, then counts down the life of a timed field. A true result from
 * update tells the caller that the field is over, and the destructor then gives the effect and
 * node back.
 */
#include "objects/AreaOfEffectObject.h"

#include "data/AreaOfEffect_LibraryObject.h"
#include "objects/DamageCollisionObject.h"
#include "platform/ParticleSystemManager.h"
#include "world/WorldFactory.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

// A field whose life is at most this lasts for ever.
constexpr float everlastingLife = 1;

} // namespace

// A lifeTimer of 1 gives an untimed field, 1.5 a timed one. The null tests in the initialisers are
// needed because they run before the check in the body.
AreaOfEffectObject::AreaOfEffectObject(WorldFactory* world, AreaOfEffect_LibraryObject* definition,
                                       const Ogre::Vector3& position, const Ogre::Vector3& size)
    : world(world), definition(definition), size(size),
      volume(std::make_unique<DamageCollisionObject>(world, position, size, nullptr,
                                                     definition ? definition->damage.damage : 0)),
      timed(definition && definition->lifeTimer > everlastingLife), life(definition ? definition->lifeTimer : 0)
{
    // A hand-made field without a definition harms nothing and lasts until it is removed.
    if (!definition)
        return;
    volume->setAffectedKinds(definition->affectedObjects);
    createEffect();
}

AreaOfEffectObject::~AreaOfEffectObject()
{
    // createEffect makes the node before the effect, so without a node there is no effect to free
    // either.
    if (!node)
        return;
    Ogre::SceneManager* scene = node->getCreator();
    if (effect)
        world->particles().destroyParticleSystem(effect, scene);
    scene->destroySceneNode(node);
}

void AreaOfEffectObject::createEffect()
{
    Ogre::SceneManager* scene = world ? world->getShipSceneManager() : nullptr;
    // Without a particle name or a scene the field stays invisible, but its volume still works.
    if (definition->particleSystemName.empty() || !scene)
        return;
    node = scene->getRootSceneNode()->createChildSceneNode("areaOfEffect" + world->getFactories().makeUniqueSuffix(),
                                                           volume->getPosition());
    effect = world->particles().createParticleSystem(node->getName(), definition->particleSystemName, scene);
    if (!effect)
        return;
    node->attachObject(effect->getOgreSystem());
    effect->start();
}

bool AreaOfEffectObject::update(float seconds)
{
    volume->update(seconds);
    if (node)
        node->setPosition(volume->getPosition());
    if (!timed)
        return false;
    life -= seconds;
    // Life goes on falling below zero, so later frames pass this test again while the effect
    // fades. The volume is still updated during that time.
    if (life >= 0)
        return false;
    // The field ends once its particles have faded out.
    if (!effect || !effect->isRunning())
        return true;
    if (!effect->isFading())
        effect->stopFade();
    return false;
}

void AreaOfEffectObject::setOwner(PhysicalObject* object)
{
    volume->setOwner(object);
}

PhysicalObject* AreaOfEffectObject::getOwner() const
{
    return volume->getOwner();
}

void AreaOfEffectObject::onObjectRemoved(PhysicalObject* object)
{
    // Some other object leaving must not cost the field its owner.
    if (volume->getOwner() == object)
        volume->setOwner(nullptr);
}

Ogre::Vector3 AreaOfEffectObject::getPosition() const
{
    return node ? node->getPosition() : volume->getPosition();
}

void AreaOfEffectObject::setPosition(const Ogre::Vector3& position)
{
    if (node)
        node->setPosition(position);
    // The volume has to move too: the next update copies its position to the node and would undo a
    // move of the node alone.
    volume->setPosition(position);
}
