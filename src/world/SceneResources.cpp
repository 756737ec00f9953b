/*
 * Lends chains of shared ribbon trails to scene nodes, and sets up or tears down one marker entity
 * with its node. A trail request looks for a record of the same definition with room and makes a
 * new trail only when there is none. The record's count of nodes in use must match the nodes its
 * trail follows, as that count decides whether a chain is free. The destructor releases trails and
 * marker through the scene manager, which must therefore outlive this object.
 */
#include "world/SceneResources.h"

#include "data/DataLibrary.h"
#include "data/RibbonTrail_LibraryObject.h"
#include "framework/SceneHelpers.h"

#include <OgreEntity.h>
#include <OgreResourceGroupManager.h>
#include <OgreRibbonTrail.h>
#include <OgreSceneManager.h>

#include <algorithm>

namespace {

constexpr std::uint32_t markerVisibilityFlags = 3;
constexpr std::uint32_t markerLightMask = 1;
constexpr float markerDistancePerScale = 2.5f;
constexpr float markerBaseDistance = 5000;
const char* const markerMesh = "nearRangeMarker.mesh";
const char* const markerEntityName = "nearRangeEntity";

bool follows(const Ogre::RibbonTrail& trail, const Ogre::SceneNode* node)
{
    for (auto nodes = trail.getNodeIterator(); nodes.hasMoreElements();)
        if (nodes.getNext() == node)
            return true;
    return false;
}

} // namespace

SceneResources::~SceneResources()
{
    destroyNearRangeMarker();
    destroyRibbonTrails();
}

void SceneResources::destroyRibbonTrails()
{
    for (const RibbonTrailRecord& record : ribbonTrails)
        sceneManager->destroyRibbonTrail(record.trail);
    ribbonTrails.clear();
}

Ogre::RibbonTrail* SceneResources::createRibbonTrail(Ogre::SceneNode* node, std::uint32_t definitionId)
{
    if (definitionId == 0 || !library || !node)
        return nullptr;
    const RibbonTrail_LibraryObject* definition = library->getRibbonTrail(definitionId);
    if (!definition)
        return nullptr;
    // The earliest trail with room wins. With two chains per trail, nodes one and two share the
    // first trail and node three gets a second; once node one leaves, the first trail serves the
    // next request.
    auto withRoom = std::find_if(ribbonTrails.begin(), ribbonTrails.end(), [definition](const RibbonTrailRecord& r) {
        return r.definitionKey == definition->objectIDHash && r.nodesInUse < r.capacity;
    });
    RibbonTrailRecord& record = withRoom != ribbonTrails.end() ? *withRoom : addRibbonTrailRecord(*definition);
    record.trail->addNode(node);
    ++record.nodesInUse;
    return record.trail;
}

RibbonTrailRecord& SceneResources::addRibbonTrailRecord(const RibbonTrail_LibraryObject& definition)
{
    // The list size numbers the trail, and the name stays unique because records are never removed
    // singly: with two trails standing, the next is "RibbonTrail 2".
    const std::string name = "RibbonTrail " + std::to_string(ribbonTrails.size());
    Ogre::RibbonTrail* trail = sceneManager->createRibbonTrail(name);
    trail->setNumberOfChains(static_cast<size_t>(std::max(definition.numberOfChains, 0)));
    trail->setRenderingDistance(definition.renderingDistance);
    trail->setMaxChainElements(static_cast<size_t>(std::max(definition.maxChainElements, 0)));
    trail->setMaterialName(definition.materialName, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    trail->setTrailLength(static_cast<Ogre::Real>(definition.trailLength));
    setQueryFlagsIgnored(trail);
    sceneManager->getRootSceneNode()->attachObject(trail);
    for (int chain = 0; chain < definition.numberOfChains; ++chain) {
        const auto index = static_cast<size_t>(chain);
        trail->setInitialColour(index, definition.initialColor);
        trail->setColourChange(index, definition.colorChange);
        trail->setWidthChange(index, definition.widthChange);
        trail->setInitialWidth(index, definition.initialWidth);
    }
    // The count starts at 0, and createRibbonTrail raises it once the node is added. The returned
    // reference holds only until the list grows again.
    ribbonTrails.push_back({trail, definition.objectIDHash, definition.numberOfChains, 0});
    return ribbonTrails.back();
}

void SceneResources::removeRibbonTrailNode(Ogre::RibbonTrail* trail, Ogre::SceneNode* node)
{
    // The pointer is only compared here, so a trail already destroyed finds no record and is not
    // dereferenced.
    auto record = std::find_if(ribbonTrails.begin(), ribbonTrails.end(),
                               [trail](const RibbonTrailRecord& r) { return r.trail == trail; });
    if (record == ribbonTrails.end() || !node)
        return;
    // A node the trail does not follow must not lower the count, or a full trail would seem to
    // have a free chain.
    if (!follows(*trail, node))
        return;
    trail->removeNode(node);
    --record->nodesInUse;
}

void SceneResources::createNearRangeMarker(float scale, const Ogre::Quaternion& orientation)
{
    if (nearRangeEntity)
        return;
    nearRangeEntity = sceneManager->createEntity(markerEntityName, markerMesh,
                                                 Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    setQueryFlagsIgnored(nearRangeEntity);
    nearRangeEntity->setCastShadows(false);
    nearRangeEntity->setLightMask(markerLightMask);
    nearRangeNode = sceneManager->getRootSceneNode()->createChildSceneNode(Ogre::Vector3::ZERO);
    nearRangeNode->attachObject(nearRangeEntity);
    nearRangeNode->setScale(scale, scale, scale);
    nearRangeNode->setOrientation(orientation);
    nearRangeEntity->setVisibilityFlags(markerVisibilityFlags);
    nearRangeEntity->setVisible(true);
    // A larger marker is seen from farther away: a scale of 100 gives 100 * 2.5 + 5000 = 5250.
    nearRangeEntity->setRenderingDistance(scale * markerDistancePerScale + markerBaseDistance);
}

void SceneResources::destroyNearRangeMarker()
{
    if (nearRangeNode) {
        nearRangeNode->detachAllObjects();
        if (nearRangeNode->getParentSceneNode())
            nearRangeNode->getParentSceneNode()->removeChild(nearRangeNode);
        sceneManager->destroySceneNode(nearRangeNode);
        // Null lets the marker be made again and turns a repeated call into a no-op.
        nearRangeNode = nullptr;
    }
    if (nearRangeEntity) {
        sceneManager->destroyEntity(nearRangeEntity);
        nearRangeEntity = nullptr;
    }
}
