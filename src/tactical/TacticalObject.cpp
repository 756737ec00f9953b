/*
 * Gives every object on the tactical map its common body: a scene node with a mesh, plus an
 * optional circle, height line and selection marker. createVisual builds the node and entity in
 * the tactical scene, and destroyVisual takes them down after telling the map to let go of the
 * node. Circle, line and marker are made in the map's current scene instead, and hang on or follow
 * the view node. Creating and destroying these extras can be repeated without harm, since each
 * step first looks at the pointer it manages. Derived kinds replace the default text, lines and
 * updates.
 */
#include "tactical/TacticalObject.h"

#include "framework/SceneHelpers.h"
#include "tactical/TacticalIconSets.h"
#include "tactical/TacticalLines.h"
#include "tactical/TacticalMap.h"

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include "data/Faction.h"

TacticalObject::TacticalObject(TacticalMap& map, TacticalObjectKind kind)
    : map(map), sceneManager(map.getTacticalScene()), kind(kind)
{
    // Virtual dispatch does not reach derived classes during construction, so the qualified call
    // says plainly that only the default text is set here.
    TacticalObject::getInfoText();
}

TacticalObject::~TacticalObject()
{
    // hide does not remove the height line, and it reaches the circle only while a node exists, so
    // both are released here first.
    destroyHeightLine();
    destroyCircle();
    TacticalObject::hide();
}

void TacticalObject::hide()
{
    clearEffects();
    removeSelectionMarker();
    destroyVisual();
}

void TacticalObject::update(float seconds, const Ogre::Matrix4&)
{
    frameTime = seconds;
}

void TacticalObject::select()
{
    if (selected)
        return;
    createSelectionMarker();
    selected = true;
}

void TacticalObject::createSelectionMarker()
{
    if (selectionMarker)
        return;
    const TacticalIcon icon = TacticalIconSets::selectionIcon(map.getViewMode(), FactionRelation::Neutral);
    selectionMarkerSet = map.getIconSets().get(icon, map.getCurrentScene());
    selectionMarker = selectionMarkerSet->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::White);
}

void TacticalObject::drawLines()
{
    drawHeightLine("Line/Green");
}

void TacticalObject::updateSelectionMarker(const Ogre::Matrix4& viewProjection)
{
    Ogre::Vector2 at;
    // Leaving the view removes the marker but not the selected state, so the marker returns once
    // the object is in view again. This method does not test that state itself.
    if (!screenPosition(viewProjection, at)) {
        removeSelectionMarker();
        return;
    }
    createSelectionMarker();
    selectionMarker->setPosition(at.x, at.y, 0.5f);
}

void TacticalObject::unselect()
{
    if (!selected)
        return;
    selected = false;
    removeSelectionMarker();
}

std::vector<std::string> TacticalObject::getPositions()
{
    return infoLines;
}

void TacticalObject::getInfoText()
{
    infoLines = {"N/A"};
}

void TacticalObject::setViewMode(TacticalViewMode)
{
    viewNode = node;
}

void TacticalObject::reset()
{
    // The pointers are dropped without removing the billboard, unlike in removeSelectionMarker, so
    // this suits a set that no longer exists.
    selectionMarkerSet = nullptr;
    selectionMarker = nullptr;
}

Ogre::Vector3 TacticalObject::getPosition() const
{
    // Without a node the origin is returned, which a caller cannot tell from an object that really
    // stands there.
    return node ? tactical::worldPositionOf(node) : Ogre::Vector3::ZERO;
}

Ogre::Quaternion TacticalObject::getOrientation() const
{
    return node ? tactical::worldOrientationOf(node) : Ogre::Quaternion::IDENTITY;
}

void TacticalObject::makePickable()
{
    if (entity)
        setQueryFlagsSelectable(entity);
}

void TacticalObject::makeUnpickable()
{
    if (entity)
        setQueryFlagsIgnored(entity);
}

void TacticalObject::placeNode(const Ogre::Vector3& position, const Ogre::Quaternion& orientation)
{
    if (!node)
        return;
    node->setPosition(position);
    node->setOrientation(orientation);
}

void TacticalObject::removeSelectionMarker()
{
    if (selectionMarker && selectionMarkerSet)
        selectionMarkerSet->removeBillboard(selectionMarker);
    selectionMarker = nullptr;
}

void TacticalObject::createVisual(const std::string& name, const Ogre::Vector3& position,
                                  const Ogre::Quaternion& orientation, const std::string& meshName,
                                  const std::string& materialName)
{
    // Ogre requires unique names within a scene, so the given name is only a starting point. An
    // existing node and entity would be overwritten, so destroyVisual has to run before a second
    // call.
    const std::string unique = tactical::uniqueNodeName(sceneManager, name);
    node = sceneManager->getRootSceneNode()->createChildSceneNode(unique, position, orientation);
    entity = sceneManager->createEntity(tactical::uniqueEntityName(sceneManager, unique), meshName);
    setQueryFlagsSelectable(entity);
    // An unknown material leaves the mesh with its own.
    if (materialExists(materialName))
        entity->setMaterialName(materialName);
    node->attachObject(entity);
    viewNode = node;
    bindUserValues();
}

void TacticalObject::bindUserValues()
{
    // The stored type is TacticalObject*, even for derived objects, and Ogre's any_cast must ask
    // for exactly that type.
    if (entity)
        entity->getUserObjectBindings().setUserAny(Ogre::Any(this));
    if (node)
        node->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<int>(kind)));
}

void TacticalObject::destroyVisual()
{
    if (!node)
        return;
    // The map must release the node while it still exists. The circle goes next, because its node
    // may hang below this one and would be destroyed with the tree, leaving circleNode dangling.
    map.forgetSceneNode(node);
    if (viewNode == node)
        viewNode = nullptr;
    destroyCircle();
    node->detachAllObjects();
    if (entity)
        node->getCreator()->destroyEntity(entity);
    destroySceneNodeTree(node->getCreator(), node);
    node = nullptr;
    entity = nullptr;
}

void TacticalObject::createCircle(float radius, const std::string& material)
{
    if (circle || !viewNode)
        return;
    circleNode = viewNode->createChildSceneNode();
    // The circle follows the object's position but keeps its own orientation when the object turns
    // or banks.
    circleNode->setInheritOrientation(false);
    Ogre::SceneManager* scene = map.getCurrentScene();
    circle = createCircleManualObject(
        radius, material, tactical::uniqueManualObjectName(scene, circleNode->getName() + " circManLn"), scene, 100);
    circle->setVisibilityFlags(tactical::lineVisibilityFlags);
    circleNode->attachObject(circle);
}

void TacticalObject::destroyCircle()
{
    if (!circle)
        return;
    tactical::destroyLineObject(circle);
    destroySceneNodeTree(circleNode->getCreator(), circleNode);
    circle = nullptr;
    circleNode = nullptr;
}

void TacticalObject::createHeightLine()
{
    if (heightLine)
        return;
    Ogre::SceneManager* scene = map.getCurrentScene();
    heightLine = tactical::createLineObject(scene, "");
    // The line is drawn in world coordinates, so it hangs on the root node and not on the object's
    // own.
    scene->getRootSceneNode()->attachObject(heightLine);
}

void TacticalObject::destroyHeightLine()
{
    tactical::destroyLineObject(heightLine);
    heightLine = nullptr;
}

void TacticalObject::drawHeightLine(const std::string& material)
{
    if (!heightLine)
        return;
    const Ogre::Vector3 p = getPosition();
    heightLine->clear();
    // The foot's texture coordinate is half the height: the line's pattern keeps its scale at any height.
    heightLine->begin(material, Ogre::RenderOperation::OT_LINE_STRIP);
    heightLine->position(p);
    heightLine->textureCoord(0, 0);
    // For an object at (10, 40, 5) the line ends at (10, 0, 5) with texture coordinate 20.
    heightLine->position(p.x, 0, p.z);
    heightLine->textureCoord(p.y * 0.5f, 0);
    heightLine->end();
}

bool TacticalObject::screenPosition(const Ogre::Matrix4& viewProjection, Ogre::Vector2& out) const
{
    // When this gives false, out is left unwritten and must not be used.
    if (!tactical::isInView(map.getCurrentCamera(), viewNode))
        return false;
    out = tactical::projectToScreen(viewProjection, tactical::worldPositionOf(viewNode));
    return true;
}
