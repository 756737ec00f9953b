/*
 * Shows an area-of-effect field on the map as a particle effect that appears and disappears with
 * the zone's discovery. The constructor looks up the definition and attaches the particle system
 * to a scene node; setDiscovered then drives show and hide. The particle system stays null if the
 * definition, the node or the map effects are missing, and the methods that use it check for that.
 */
#include "overworld/objects/RadiationOverworldObject.h"

#include "overworld/Overworld.h"
#include "overworld/scene/MapEffects.h"

#include "data/AreaOfEffect_LibraryObject.h"
#include "data/DataLibrary.h"
#include "framework/XmlWrite.h"

#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

// Builds the base class's parameters in one expression, as the initialiser list needs. The values
// are positional and must follow the member order of MapObjectParams; the two nulls leave the zone
// without definition or faction.
MapObjectParams zoneParams(Overworld& overworld, const std::string& name, const std::string& displayName,
                           const Ogre::Vector3& position)
{
    return {
        overworld, name, displayName, nullptr, nullptr, position, Ogre::Quaternion::IDENTITY, MapObjectKind::Radiation};
}

} // namespace

RadiationOverworldObject::RadiationOverworldObject(Overworld& overworld, const std::string& name,
                                                   const std::string& displayName, const Ogre::Vector3& position,
                                                   std::uint32_t areaEffectKey)
    : MapOverworldObject(zoneParams(overworld, name, displayName, position)),
      areaEffectDefinition(overworld.library().getAreaOfEffect(areaEffectKey))
{
    discoveryRange = zoneDiscoveryRange;
    refreshInfoText();
    if (sceneManager)
        node = sceneManager->getRootSceneNode()->createChildSceneNode(position);
    radius = discoveryRange * 0.5f;
    MapEffects* effects = overworld.getEffects();
    if (areaEffectDefinition && node && effects)
        particle = effects->createParticleSystem(node->getName() + "over particle",
                                                 areaEffectDefinition->tacticalParticleName, node);
}

// Map effects may be gone by now, so they are fetched again; without them the particle system is
// only told to stop emitting.
RadiationOverworldObject::~RadiationOverworldObject()
{
    if (!particle)
        return;
    particle->setEmitting(false);
    if (MapEffects* effects = overworld.getEffects())
        effects->destroyParticleSystem(particle);
}

void RadiationOverworldObject::show()
{
    // The flag is set even without a particle system, so isEffectShown reports the state last
    // asked for.
    effectShown = true;
    if (!particle)
        return;
    particle->setVisible(true);
    particle->setEmitting(true);
}

void RadiationOverworldObject::hide()
{
    effectShown = false;
    if (!particle)
        return;
    // Stopping emission alone would let live particles fade out in view; hiding removes them at
    // once.
    particle->setVisible(false);
    particle->setEmitting(false);
}

void RadiationOverworldObject::setDiscovered(bool value)
{
    discovered = value;
    if (value) {
        show();
        showGravityCircle();
        return;
    }
    hide();
    hideGravityCircle();
}

void RadiationOverworldObject::writeXml(std::ostream& out) const
{
    const int level = elementLevel();
    const auto outer = static_cast<unsigned>(level);
    writeXmlOpenTag(out, "radiation_Object", outer);
    writeCommonXml(out, level);
    if (areaEffectDefinition)
        writeXmlString(out, "objectID", areaEffectDefinition->objectID, outer + 1);
    writeXmlOpenTag(out, "/radiation_Object", outer);
}
