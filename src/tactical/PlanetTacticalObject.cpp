/*
 * Scales a planet's node by its library definition, then adds the orbit circle and makes the
 * display name the only info line.
 */
#include "tactical/PlanetTacticalObject.h"

#include "data/DataLibrary.h"
#include "data/Planet_LibraryObject.h"
#include "objects/Planet.h"
#include "world/WorldFactory.h"

#include <OGRE/OgreSceneNode.h>

namespace {

// Gives null without a world or a library; the constructor then leaves the node's scale alone.
const Planet_LibraryObject* planetDefinitionOf(const Planet& planet)
{
    const DataLibrary* library = planet.getWorld() ? planet.getWorld()->getLibrary() : nullptr;
    return library ? library->getPlanet(planet.getObjectIdHash()) : nullptr;
}

} // namespace

PlanetTacticalObject::PlanetTacticalObject(TacticalMap& map, Planet& planet)
    : PhysicalTacticalObject(map, planet), planet(planet)
{
    const Planet_LibraryObject* definition = planetDefinitionOf(planet);
    if (node && definition)
        node->setScale(Ogre::Vector3(definition->scale));
    createOrbitCircle(false);
    PlanetTacticalObject::getInfoText();
}

void PlanetTacticalObject::getInfoText()
{
    infoLines = {planet.getDisplayName()};
}
