/*
 * Wraps common Ogre scene work: measuring turns, querying entities, building and configuring
 * screen-space objects, and taking nodes apart. The helpers keep no state of their own; they act
 * on the scene manager, nodes and queries passed in, or on Ogre's singletons. Node destruction
 * goes through destroySceneNodeTree, which frees attached objects from the node first so that the
 * callers can then destroy them separately. withRootChildrenDetached brackets a large teardown and
 * afterwards restores the root's surviving children.
 */
#include "framework/SceneHelpers.h"

#include "framework/MathHelpers.h"

#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreRay.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSceneQuery.h>
#include <OGRE/OgreSimpleRenderable.h>

#include <unordered_set>
#include <utility>

// Rotation from the node's orientation to the one facing direction; derived orientations when world.
static Ogre::Quaternion relativeRotationToward(Ogre::SceneNode* node, const Ogre::Vector3& direction, bool world)
{
    // Both readings must come from the same space, or the difference between them would include
    // the parent's rotation.
    auto read = [&] { return world ? node->_getDerivedOrientation() : node->getOrientation(); };
    Ogre::Quaternion local = node->getOrientation();
    Ogre::Quaternion before = read();
    // The node itself is turned to let the engine work out the target orientation, then put back
    // below.
    node->setDirection(direction, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    Ogre::Quaternion after = read();
    node->setOrientation(local);
    // This is the turn in the node's own frame: before times the result equals after. A node at
    // yaw 30 degrees whose target is yaw 90 gives a yaw of 60.
    return before.Inverse() * after;
}

void getRelativeYawPitchRoll(Ogre::SceneNode* node, const Ogre::Vector3& direction, Ogre::Degree& yaw,
                             Ogre::Degree& pitch, Ogre::Degree& roll)
{
    // The three angles are read from the quaternion independently of each other, so they are not a
    // sequence of turns that rebuilds the rotation; getYawPitchRollToward gives such a sequence.
    Ogre::Quaternion rel = relativeRotationToward(node, direction, false);
    yaw = rel.getYaw();
    pitch = rel.getPitch();
    roll = rel.getRoll();
}

void getRelativeYawPitchRollWorld(Ogre::SceneNode* node, const Ogre::Vector3& direction, Ogre::Radian& yaw,
                                  Ogre::Radian& pitch, Ogre::Radian& roll)
{
    // An inherited parent rotation P cancels out, since the inverse of (P a) times (P b) equals
    // the inverse of a times b.
    Ogre::Quaternion rel = relativeRotationToward(node, direction, true);
    yaw = rel.getYaw();
    pitch = rel.getPitch();
    roll = rel.getRoll();
}

void getYawPitchRollToward(Ogre::SceneNode* node, const Ogre::Vector3& direction, Ogre::Radian& yaw,
                           Ogre::Radian& pitch, Ogre::Radian& roll)
{
    quaternionToEulerYXZ(relativeRotationToward(node, direction, false), yaw, pitch, roll);
}

std::vector<Ogre::MovableObject*> pickEntitiesAtViewportPoint(float x, float y, Ogre::Camera* camera,
                                                              Ogre::RaySceneQuery* query)
{
    query->setRay(camera->getCameraToViewportRay(x, y));
    // Limits the query to entities by type; the mask for the selectable and ignored flags stays as
    // the caller set it on the query.
    query->setQueryTypeMask(Ogre::SceneManager::ENTITY_TYPE_MASK);
    std::vector<Ogre::MovableObject*> picked;
    for (const Ogre::RaySceneQueryResultEntry& entry : query->execute())
        if (entry.movable)
            picked.push_back(entry.movable);
    return picked;
}

std::vector<Ogre::MovableObject*> boxSceneQuery(float left, float top, float right, float bottom, Ogre::Camera* camera,
                                                Ogre::PlaneBoundedVolumeListSceneQuery* query)
{
    // A drag may run in any direction; the plane construction below needs left < right and top <
    // bottom.
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    // A plain click has no area, and its coinciding corner rays would not define planes. A click
    // at 0.5 becomes the range 0.5 to 0.51.
    if (right - left < 0.01f)
        right += 0.01f;
    if (bottom - top < 0.01f)
        bottom += 0.01f;

    Ogre::Ray topLeft = camera->getCameraToViewportRay(left, top);
    Ogre::Ray topRight = camera->getCameraToViewportRay(right, top);
    Ogre::Ray bottomLeft = camera->getCameraToViewportRay(left, bottom);
    Ogre::Ray bottomRight = camera->getCameraToViewportRay(right, bottom);

    // Front, top, left, bottom and right planes; the volume has no back plane.
    Ogre::PlaneBoundedVolume volume;
    // The point order sets which way each plane's normal points, and here it must point into the
    // volume: across and then down gives a normal into the scene. This front plane lies 3 units
    // along the corner rays, so nearer entities are left out.
    volume.planes.emplace_back(topLeft.getPoint(3), topRight.getPoint(3), bottomRight.getPoint(3));
    // The side planes are unbounded; the distance 100 merely supplies further points to define
    // them and does not limit the depth of the selection.
    volume.planes.emplace_back(topLeft.getOrigin(), topLeft.getPoint(100), topRight.getPoint(100));
    volume.planes.emplace_back(topLeft.getOrigin(), bottomLeft.getPoint(100), topLeft.getPoint(100));
    volume.planes.emplace_back(bottomLeft.getOrigin(), bottomRight.getPoint(100), bottomLeft.getPoint(100));
    volume.planes.emplace_back(topRight.getOrigin(), topRight.getPoint(100), bottomRight.getPoint(100));

    query->setVolumes(Ogre::PlaneBoundedVolumeList{volume});
    query->setQueryTypeMask(Ogre::SceneManager::ENTITY_TYPE_MASK);
    const Ogre::SceneQueryResult& result = query->execute();
    // The result belongs to the query, so the pointers are copied out before the query is run
    // again or destroyed.
    return std::vector<Ogre::MovableObject*>(result.movables.begin(), result.movables.end());
}

Ogre::Vector3 getMeshBoundingBoxSize(const std::string& entityName, Ogre::SceneManager* sceneManager)
{
    if (!sceneManager->hasEntity(entityName))
        return Ogre::Vector3::ZERO;
    // This is the box in the entity's own space, without the scale of its scene node.
    return sceneManager->getEntity(entityName)->getBoundingBox().getSize();
}

int getSceneNodeUserIndex(Ogre::SceneManager* sceneManager, const std::string& nodeName)
{
    if (nodeName == "NONE" || !sceneManager->hasSceneNode(nodeName))
        return -1;
    const Ogre::Any& value = sceneManager->getSceneNode(nodeName)->getUserObjectBindings().getUserAny();
    // The pointer form of any_cast returns null for another type or an empty value, where the
    // reference form would throw.
    const int* index = Ogre::any_cast<int>(&value);
    return index ? *index : -1;
}

Ogre::ManualObject* createCircleManualObject(float radius, const std::string& material, const std::string& name,
                                             Ogre::SceneManager* sceneManager, float segments)
{
    Ogre::ManualObject* circle = sceneManager->createManualObject(name);
    circle->begin(material, Ogre::RenderOperation::OT_LINE_STRIP,
                  Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    // segments counts the steps of a half circle and must be positive: 8 gives steps of 22.5
    // degrees, 16 for the full circle.
    const float step = Ogre::Math::PI / segments;
    Ogre::uint32 index = 0;
    for (float angle = 0; angle <= Ogre::Math::TWO_PI; angle += step) {
        circle->position(radius * std::cos(angle), 0, radius * std::sin(angle));
        circle->index(index++);
    }
    // Returns to the first vertex, so the strip closes even when rounding in the summed angle ends
    // the loop just short of a full turn.
    circle->index(0);
    circle->end();
    setQueryFlagsIgnored(circle);
    return circle;
}

Ogre::ManualObject* createScreenQuadManualObject(Ogre::SceneManager* sceneManager, const std::string& name,
                                                 const std::string& material, const std::string& materialGroup)
{
    Ogre::ManualObject* quad = sceneManager->createManualObject(name);
    quad->setDynamic(true);
    quad->begin(material, Ogre::RenderOperation::OT_TRIANGLE_FAN, materialGroup);
    // The corners are in clip space and fill the screen once setupScreenManualObject has set
    // identity view and projection. The texture's v runs from 0 at the bottom to -1 at the top,
    // which under wrapping addressing reads the same as 1 to 0.
    quad->position(-1, -1, 0);
    quad->textureCoord(0, 0, 0);
    quad->position(-1, 1, 0);
    quad->textureCoord(0, -1, 0);
    quad->position(1, 1, 0);
    quad->textureCoord(1, -1, 0);
    quad->position(1, -1, 0);
    quad->textureCoord(1, 0, 0);
    // The reversed order makes the fan counter-clockwise, the side that Ogre's default culling
    // keeps.
    for (Ogre::uint32 index : {3, 2, 1, 0})
        quad->index(index);
    quad->end();
    return quad;
}

void setupScreenManualObject(Ogre::ManualObject* object)
{
    object->setUseIdentityProjection(true);
    object->setUseIdentityView(true);
    // The vertices are screen coordinates, so a box made from them would be culled against the
    // camera as if it stood near the world origin.
    Ogre::AxisAlignedBox infinite;
    infinite.setInfinite();
    object->setBoundingBox(infinite);
    object->setRenderQueueGroup(screenRenderQueue);
    setQueryFlagsIgnored(object);
}

void setupOverlayRenderable(Ogre::SimpleRenderable* object)
{
    // Unlike setupScreenManualObject this leaves the bounding box alone, so culling still follows
    // the object's own bounds.
    object->setUseIdentityProjection(true);
    object->setUseIdentityView(true);
    object->setRenderQueueGroup(screenRenderQueue);
    setQueryFlagsIgnored(object);
}

void setupScreenBillboardSet(Ogre::BillboardSet* set, float boundingRadius)
{
    // The facing comes from the fixed direction and up vector below instead of from the camera,
    // which fits the identity view.
    set->setBillboardType(Ogre::BBT_PERPENDICULAR_COMMON);
    set->setCommonDirection(Ogre::Vector3::UNIT_Z);
    set->setCommonUpVector(Ogre::Vector3::UNIT_Y);
    set->setUseIdentityProjection(true);
    set->setUseIdentityView(true);
    set->setRenderQueueGroup(screenRenderQueue);
    set->setBounds(Ogre::AxisAlignedBox::BOX_INFINITE, boundingRadius);
    setQueryFlagsIgnored(set);
}

void setQueryFlagsSelectable(Ogre::MovableObject* object)
{
    // Replaces all flag bits instead of adding one, so an object is never both selectable and
    // ignored.
    object->setQueryFlags(queryFlagSelectable);
}

void setQueryFlagsIgnored(Ogre::MovableObject* object)
{
    object->setQueryFlags(queryFlagIgnored);
}

void turnOffGuiScissor()
{
    Ogre::Root* root = Ogre::Root::getSingletonPtr();
    // The root may not exist yet, or may have no render system chosen; either way nothing is done.
    Ogre::RenderSystem* renderSystem = root ? root->getRenderSystem() : nullptr;
    if (renderSystem && renderSystem->_getViewport())
        renderSystem->setScissorTest(false);
}

void destroySceneNodeTree(Ogre::SceneManager* sceneManager, Ogre::SceneNode* node)
{
    if (!node)
        return;
    // Detaching comes first so that the objects hold no link to a destroyed node. Child nodes are
    // not destroyed along with it; they are left without a parent.
    node->detachAllObjects();
    if (Ogre::Node* parent = node->getParent())
        parent->removeChild(node);
    sceneManager->destroySceneNode(node);
}

namespace {

// Notes the watched nodes as they are destroyed.
class DestroyedNodes : public Ogre::Node::Listener
{
public:
    // Called while the node is being destroyed; the address serves purely as a key and is not
    // dereferenced later.
    void nodeDestroyed(const Ogre::Node* node) override { destroyed.insert(node); }
    bool contains(const Ogre::Node* node) const { return destroyed.count(node) > 0; }

private:
    std::unordered_set<const Ogre::Node*> destroyed;
};

} // namespace

void withRootChildrenDetached(Ogre::SceneManager* sceneManager, const std::function<void()>& teardown)
{
    if (!sceneManager) {
        teardown();
        return;
    }
    Ogre::SceneNode* root = sceneManager->getRootSceneNode();
    std::vector<Ogre::Node*> detached;
    std::vector<Ogre::Node*> listened;
    // A node has room for one listener, so a child that already has one cannot be watched without
    // displacing it. The children are sorted into separate lists because the root's own list is
    // emptied next.
    for (Ogre::Node* child : root->getChildren())
        (child->getListener() ? listened : detached).push_back(child);
    root->removeAllChildren();
    for (Ogre::Node* child : listened)
        root->addChild(child);
    // Must outlive teardown, since the detached nodes report to it from their destruction.
    DestroyedNodes watcher;
    for (Ogre::Node* child : detached)
        child->setListener(&watcher);
    // Detached nodes have no parent here, so destroySceneNodeTree skips its removal step for them.
    teardown();
    for (Ogre::Node* child : detached) {
        // This test must precede any use of child, whose pointer dangles once the node is
        // destroyed.
        if (watcher.contains(child))
            continue;
        // Survivors must let go of the watcher before it goes out of scope.
        child->setListener(nullptr);
        // A child that teardown hung under another node keeps that place.
        if (!child->getParent())
            root->addChild(child);
    }
}

void destroySceneNodeAndEntity(Ogre::SceneManager* sceneManager, Ogre::SceneNode* node, Ogre::Entity* entity)
{
    // The node goes first, which detaches the entity before it is destroyed. Either pointer may be
    // null.
    destroySceneNodeTree(sceneManager, node);
    if (entity)
        sceneManager->destroyEntity(entity);
}

void destroyNodeAndEntityByName(Ogre::SceneManager* sceneManager, const std::string& nodeName,
                                const std::string& entityName)
{
    // Node and entity are checked separately, so one is still destroyed when the other is missing.
    if (sceneManager->hasSceneNode(nodeName))
        destroySceneNodeTree(sceneManager, sceneManager->getSceneNode(nodeName));
    if (sceneManager->hasEntity(entityName))
        sceneManager->destroyEntity(entityName);
}

void destroyNodeAndManualObject(Ogre::SceneManager* sceneManager, Ogre::SceneNode* node, Ogre::ManualObject* object)
{
    // The same order as for an entity: detach through the node, then destroy the object.
    destroySceneNodeTree(sceneManager, node);
    if (object)
        sceneManager->destroyManualObject(object);
}

void reparentManualObject(Ogre::SceneNode* node, Ogre::ManualObject* oldObject, Ogre::ManualObject* newObject)
{
    // Detaching precedes attaching, so passing the same object twice leaves it attached to node.
    // An old object on another node stays there.
    if (oldObject && oldObject->getParentSceneNode() == node)
        node->detachObject(oldObject);
    if (newObject && !newObject->isAttached())
        node->attachObject(newObject);
}

bool materialExists(const std::string& name)
{
    return Ogre::MaterialManager::getSingletonPtr() && Ogre::MaterialManager::getSingleton().resourceExists(name);
}

void applyModelLook(Ogre::Entity* entity, bool bareBones, const std::string& bareBonesMaterial,
                    const std::string& ownMaterial)
{
    // The two masks share no bit, so a light restricted to one of them does not reach models with
    // the other look.
    constexpr Ogre::uint32 ownLightMask = 1;
    constexpr Ogre::uint32 bareBonesLightMask = 2;
    if (!entity)
        return;
    const std::string& material = bareBones ? bareBonesMaterial : ownMaterial;
    if (!material.empty() && materialExists(material))
        entity->setMaterialName(material);
    // Set even when the material was missing, so the lighting follows the setting regardless.
    entity->setLightMask(bareBones ? bareBonesLightMask : ownLightMask);
}

bool meshExists(const std::string& meshName)
{
    if (meshName.empty() || !Ogre::MeshManager::getSingletonPtr())
        return false;
    // The manager is asked first because a mesh made in code has no file that the resource groups
    // could find.
    return Ogre::MeshManager::getSingleton().resourceExists(meshName) ||
           Ogre::ResourceGroupManager::getSingleton().resourceExistsInAnyGroup(meshName);
}

void setLightWithoutFalloff(Ogre::Light* light, float range)
{
    // At distance 500 the divisor is 1 + 0 * 500 + 0 * 500^2 = 1. A null light is ignored.
    if (light)
        light->setAttenuation(range, 1, 0, 0);
}
