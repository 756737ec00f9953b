/*
 * Keeps a circular area of the map together with its nested asteroids and a list of the ships it
 * holds. The asteroids are owned and follow the field when it is shown, hidden, written or
 * destroyed; the ships are only referenced. Removing the last listed ship marks the field cleared,
 * and that flag goes into the saved element.
 */
#include "overworld/FieldOverworldObject.h"

#include "overworld/AsteroidOverworldObject.h"
#include "overworld/MapSceneFlags.h"

#include "framework/XmlWrite.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>

FieldOverworldObject::FieldOverworldObject(const MapObjectParams& params, const FieldSettings& settings)
    : MapOverworldObject(params), settings(settings), fieldPosition(params.position)
{
    discoveryRange = 1000.0f;
    refreshInfoText();
    // Without a scene manager the field has no node and exists as data only.
    if (sceneManager)
        node = sceneManager->getRootSceneNode()->createChildSceneNode(
            MapSceneFlags::uniqueSceneName(*sceneManager, name), params.position);
    radius = static_cast<float>(settings.fieldSize);
    createGravityCircle();
}

FieldOverworldObject::~FieldOverworldObject()
{
    for (AsteroidOverworldObject* asteroid : asteroidChildren)
        delete asteroid;
}

void FieldOverworldObject::show()
{
    MapOverworldObject::show();
    showGravityCircle();
    for (AsteroidOverworldObject* asteroid : asteroidChildren)
        asteroid->show();
}

// Does not call the base class, so the marker removal and the hidden flag are handled here.
void FieldOverworldObject::hide()
{
    hideGravityCircle();
    for (AsteroidOverworldObject* asteroid : asteroidChildren)
        asteroid->hide();
    removeKindMarker();
    hidden = true;
}

// A null asteroid is ignored. The map position is the field's plus the saved offset: a field at
// (100, 0, 50) with offset (3, 0, -2) puts the rock at (103, 0, 48).
void FieldOverworldObject::addAsteroidChild(AsteroidOverworldObject* asteroid, XmlNode* element)
{
    if (!asteroid)
        return;
    asteroid->setParent(this);
    const Ogre::Vector3 relative = readChildXmlVector3(element, "reletivePosition");
    asteroid->setRelativePosition(relative);
    asteroid->setPosition(getPosition() + relative);
    asteroidChildren.push_back(asteroid);
}

bool FieldOverworldObject::hasFieldShip(const MapOverworldObject* ship) const
{
    return std::find(fieldShips.begin(), fieldShips.end(), ship) != fieldShips.end();
}

void FieldOverworldObject::removeFieldShip(const MapOverworldObject* ship)
{
    const auto found = std::find(fieldShips.begin(), fieldShips.end(), ship);
    // Leaving early keeps a field that held no ships from being cleared by a ship that was not
    // listed.
    if (found == fieldShips.end())
        return;
    // Erases one entry only, and addFieldShip does not check for duplicates, so a ship added twice
    // has to be removed twice.
    fieldShips.erase(found);
    if (fieldShips.empty())
        cleared = true;
}

void FieldOverworldObject::writeFieldXml(std::ostream& out) const
{
    writeXmlInt(out, "overworldCount", settings.overworldCount, 1);
    writeXmlInt(out, "worldfactoryCount", settings.worldfactoryCount, 1);
    writeXmlInt(out, "fieldSize", settings.fieldSize, 1);
    if (cleared)
        writeXmlBool(out, "bFieldCleared", true, 1);
}

void FieldOverworldObject::writeChildren(std::ostream& out) const
{
    for (const AsteroidOverworldObject* asteroid : asteroidChildren)
        asteroid->writeXml(out);
}
