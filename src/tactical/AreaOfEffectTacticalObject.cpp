/*
 * Shows a field as a particle effect hung on a scene node of its own, which updateField moves
 * along with the field. When a timed field ends the effect fades, whereas clearEffects stops and
 * destroys it at once.
 */
#include "tactical/AreaOfEffectTacticalObject.h"

#include "data/AreaOfEffect_LibraryObject.h"
#include "objects/AreaOfEffectObject.h"
#include "platform/ParticleSystem.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalMap.h"

#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

AreaOfEffectTacticalObject::AreaOfEffectTacticalObject(TacticalMap& map, AreaOfEffectObject& field)
    : TacticalObject(map, TacticalObjectKind::Turret), field(field)
{
    node = sceneManager->getRootSceneNode()->createChildSceneNode(
        tactical::uniqueNodeName(sceneManager, "Area of effect"), field.getPosition());
    viewNode = node;
    const AreaOfEffect_LibraryObject* definition = field.getDefinition();
    const std::string templateName = definition ? definition->tacticalParticleName : "kvp_tac_rad_pings_25_10";
    particle = map.createParticleSystem(templateName, node->getName() + "tac particle");
    // Without a particle system the proxy keeps its node and still follows the field.
    if (!particle)
        return;
    node->attachObject(particle->getOgreSystem());
    particle->start();
}

AreaOfEffectTacticalObject::~AreaOfEffectTacticalObject()
{
    // A base class destructor could no longer reach this override, so the effect is released here.
    // The pointer is null afterwards, so an earlier clearEffects does no harm.
    AreaOfEffectTacticalObject::clearEffects();
}

void AreaOfEffectTacticalObject::updateField(float seconds)
{
    frameTime = seconds;
    if (particle && field.isTimed() && field.getLife() < 0)
        particle->stopFade();
    if (node)
        node->setPosition(field.getPosition());
}

void AreaOfEffectTacticalObject::clearEffects()
{
    if (!particle)
        return;
    particle->stop();
    map.destroyParticleSystem(particle);
    particle = nullptr;
}
