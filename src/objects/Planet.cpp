/*
 * Builds a planet's scene parts and turns them each frame. The constructor sets the faction and
 * scale, applies the common scene look, then adds the atmosphere shell and the damage volumes,
 * both of them optional. The shell hangs from the planet's node, so it follows the planet, and the
 * destructor takes it down while that node still exists. Each update turns both nodes, runs the
 * volumes and ends in the base update, whose result it returns.
 */
#include "objects/Planet.h"

#include "data/Planet_LibraryObject.h"
#include "framework/SceneHelpers.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace {

// Scene queries pick solid objects (flag 1); shells and flares carry flag 2 only.
constexpr Ogre::uint32 planetShellQueryFlags = 2;

} // namespace

Planet::Planet(WorldFactory* world, const std::string& name, const std::string& displayName,
               Planet_LibraryObject* definition, const Ogre::Quaternion& orientation, const Ogre::Vector3& position,
               std::uint32_t factionId)
    : PhysicalObject(world, name, displayName, ObjectType::Planet, definition, position, orientation)
{
    // Has to come before setupSceneLook, which may choose the material by faction.
    setFactionById(factionId);
    setGravityHop(true);
    if (node && definition)
        node->setScale(Ogre::Vector3(definition->scale));
    setupSceneLook();
    createAtmosphere();
    if (definition)
        damageVolumes = DamageCollisionObject::makeFieldVolumes(world, this, definition->damageCollisionFields);
}

Planet::~Planet()
{
    destroyAtmosphere();
    damageVolumes.clear();
}

void Planet::destroyAtmosphere()
{
    if (!atmosphereNode)
        return;
    Ogre::SceneManager* scene = atmosphereNode->getCreator();
    if (atmosphereEntity) {
        atmosphereNode->detachObject(atmosphereEntity);
        scene->destroyEntity(atmosphereEntity);
    }
    node->removeChild(atmosphereNode);
    scene->destroySceneNode(atmosphereNode);
}

Planet_LibraryObject* Planet::planetDefinition() const
{
    return static_cast<Planet_LibraryObject*>(definition);
}

void Planet::createAtmosphere()
{
    Planet_LibraryObject* record = planetDefinition();
    if (!node || !record || record->atmosphereMeshName.empty())
        return;
    atmosphereNode = node->createChildSceneNode();
    // Makes the shell's scale absolute: with a planet scale of 10 and a shell scale of 11 the
    // shell is drawn at 11, not at 110.
    atmosphereNode->setInheritScale(false);
    atmosphereNode->setScale(Ogre::Vector3(record->atmosphereScale));
    // A missing mesh leaves a node without an entity, which is why destroyAtmosphere checks the
    // two separately.
    if (!meshExists(record->atmosphereMeshName))
        return;
    atmosphereEntity = node->getCreator()->createEntity(record->atmosphereMeshName);
    if (!record->atmosphereMaterial.empty())
        atmosphereEntity->setMaterialName(record->atmosphereMaterial);
    atmosphereEntity->setCastShadows(false);
    atmosphereEntity->setQueryFlags(planetShellQueryFlags);
    atmosphereNode->attachObject(atmosphereEntity);
}

bool Planet::update(float seconds)
{
    Planet_LibraryObject* record = planetDefinition();
    if (node && record)
        node->yaw(Ogre::Degree(record->rotateSpeed * seconds));
    // The shell's node also inherits the planet's turning, so the rates add up in the world: 2
    // degrees a second for the planet and 3 for the shell turn the shell by 5.
    if (atmosphereNode && record)
        atmosphereNode->yaw(Ogre::Degree(record->atmosphereRotateSpeed * seconds));
    for (const auto& volume : damageVolumes)
        volume->update(seconds);
    return PhysicalObject::update(seconds);
}
