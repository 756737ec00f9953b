/*
 * Fills an object's record from its library definition, then creates the visual and scales it, in
 * that order because the scaling works on the node.
 */
#include "editor/InstantPhysicalObject.h"

#include "data/DataLibrary.h"
#include "data/Planet_LibraryObject.h"
#include "data/Sun_LibraryObject.h"
#include "editor/PlacementCollisionWorld.h"

#include <OGRE/OgreSceneNode.h>

InstantPhysicalObject::InstantPhysicalObject(const ObjectServices& services,
                                             const PhysicalObject_LibraryObject& definition)
    : Object(services), source(definition)
{
    pick = PickClass::Physical;
    definitionID = definition.objectIDHash;
    data.kind = definition.objectType;
    data.objectID = definition.objectID;
    data.faction = definition.faction;
    data.displayName = definition.displayName;
    // Without a library the object keeps the default material.
    const std::string material =
        services.library ? services.library->getFactionTacticalMaterial(definition.faction) : materialInUse;
    createVisual(definition.meshName, material);
    applyDefinitionScale();
}

void InstantPhysicalObject::applyDefinitionScale()
{
    float scale = 0;
    // The casts rely on the kind, which the constructor copied from this same definition.
    if (data.kind == ObjectType::Planet)
        scale = static_cast<const Planet_LibraryObject&>(source).scale;
    else if (data.kind == ObjectType::Sun)
        scale = static_cast<const Sun_LibraryObject&>(source).scale;
    else
        return;
    node->setScale(scale, scale, scale);
    // The hull gets the same factor as the mesh, or placement would be tested against the unscaled
    // size.
    if (services.placementWorld)
        services.placementWorld->setObjectScale(this, scale);
}

void InstantPhysicalObject::refreshInfo()
{
    infoLines = {source.displayName, "\n" + data.name};
}

std::string InstantPhysicalObject::selectedMaterial() const
{
    // Reads the faction from the record, so a changed side shows in the highlight.
    return services.library ? services.library->getFactionSelectedMaterial(data.faction) : materialInUse;
}
