/*
 * Ties one placed object to its node, entity, drop line and selection mark, and chooses the
 * material it shows. An overlap shows red whatever the highlight; without one, a highlighted
 * object shows its selected material and a plain one the material in use. createVisual has to run
 * before the position, orientation and turning methods, several of which use the node without a
 * test.
 */
#include "editor/Object.h"

#include "data/DataLibrary.h"
#include "editor/EditorMarkerSet.h"
#include "editor/PlacementCollisionWorld.h"

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

const char* const overlapMaterial = "Tactical/SolidWireframeRed";
const char* const dropLineMaterial = "TacticalGrid/Major";
constexpr float driftSpeed = 20.0f;      // units a second, along the object's own +Z
constexpr float reorientInterval = 1.0f; // seconds
constexpr float moveScale = 10.0f;
constexpr float turnDegreesPerSecond = 30.0f;
// Drop lines and markers are never picked.
constexpr Ogre::uint32 unpickable = 0;

} // namespace

Object::Object(const ObjectServices& services) : services(services), link(services.sceneManager) {}

Object::~Object()
{
    // Destroying the node only detaches the entity, which is then freed by itself. The link line
    // is a member and is cleared after this body, so the scene manager must outlive the object.
    Ogre::SceneManager* scene = services.sceneManager;
    if (services.markers)
        services.markers->removeMark(mark);
    if (dropLine)
        scene->destroyManualObject(dropLine);
    if (services.placementWorld && entity)
        services.placementWorld->removeObject(this);
    if (node)
        scene->destroySceneNode(node);
    if (entity)
        scene->destroyEntity(entity);
}

// Set data.kind first, because the node keeps a copy made here. Call this once per object: a
// second call would overwrite the pointers that the destructor frees.
void Object::createVisual(const std::string& meshName, const std::string& material)
{
    Ogre::SceneManager* scene = services.sceneManager;
    materialInUse = material;
    entity = scene->createEntity(meshName);
    entity->setMaterialName(materialInUse);
    node = scene->getRootSceneNode()->createChildSceneNode(entity->getName(), Ogre::Vector3(0, 0, 50));
    node->attachObject(entity);
    entity->getUserObjectBindings().setUserAny(Ogre::Any(this));
    node->getUserObjectBindings().setUserAny(Ogre::Any(data.kind));
    if (services.placementWorld)
        services.placementWorld->addObject(this);
    dropLine = scene->createManualObject();
    dropLine->setQueryFlags(unpickable);
    // The line hangs on the parent because its vertices are in the parent's space; on the node
    // itself the position would be added twice.
    node->getParentSceneNode()->attachObject(dropLine);
    updateDropLine();
}

void Object::markOverlap(int overlapSide, OverlapMarked* /*other*/)
{
    // The first report wins: until clearOverlap runs, later ones change neither the side nor the
    // material.
    if (!clear)
        return;
    clear = false;
    side = overlapSide;
    setMaterial(overlapMaterial);
}

void Object::clearOverlap()
{
    if (clear)
        return;
    clear = true;
    side = 0;
    setMaterial(highlighted ? selectedMaterial() : materialInUse);
}

void Object::setMaterial(const std::string& material)
{
    if (entity)
        entity->setMaterialName(material);
}

void Object::highlight()
{
    if (highlighted)
        return;
    highlighted = true;
    if (clear)
        setMaterial(selectedMaterial());
    if (services.markers)
        mark = services.markers->addMark();
}

void Object::unhighlight()
{
    if (!highlighted)
        return;
    highlighted = false;
    if (clear)
        setMaterial(materialInUse);
    if (services.markers)
        services.markers->removeMark(mark);
    mark = nullptr;
    link.clear();
}

void Object::updateScreenPosition(const Ogre::Matrix4& viewProjection)
{
    if (!mark || !node)
        return;
    // Multiplying a Vector3 by a Matrix4 also divides by w, so x and y run from -1 to 1 across the
    // view.
    const Ogre::Vector3 screen = viewProjection * node->_getDerivedPosition();
    mark->setPosition(screen.x, screen.y, 0.5f);
}

void Object::update(float seconds)
{
    if (side == 1 && node)
        node->translate(node->getOrientation() * Ogre::Vector3(0, 0, driftSpeed) * seconds);
    reorientTimer -= seconds;
    // reorient restarts the timer at a full second without carrying the excess, so a frame of 3
    // seconds still turns the object once.
    if (reorientTimer <= 0)
        reorient();
    const Object* linked = highlighted ? linkedObject() : nullptr;
    if (linked)
        link.draw(getPosition(), linked->getPosition(), linked->faction() == faction());
}

void Object::reorient()
{
    reorientTimer = reorientInterval;
    if (!data.autoRotate || data.kind == ObjectType::Asteroid)
        return;
    faceKeepingYaw(Ogre::Vector3::ZERO);
}

// A point at the object's own position gives no direction and is ignored. From (0, 50, 100)
// towards the origin, lookAt tips the node down by about 27 degrees; the yaw is 0, so the object
// ends up level, facing along -Z.
void Object::faceKeepingYaw(const Ogre::Vector3& point)
{
    if (!node || point.positionEquals(node->getPosition()))
        return;
    node->lookAt(point, Ogre::Node::TS_WORLD, Ogre::Vector3::NEGATIVE_UNIT_Z);
    Ogre::Matrix3 turn;
    node->getOrientation().ToRotationMatrix(turn);
    Ogre::Radian yaw, pitch, roll;
    turn.ToEulerAnglesYXZ(yaw, pitch, roll);
    node->setOrientation(Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Y));
}

void Object::setPosition(const Ogre::Vector3& position)
{
    node->setPosition(position);
    updateDropLine();
}

void Object::setFaction(std::uint32_t faction)
{
    data.faction = faction;
    if (services.library)
        materialInUse = services.library->getFactionTacticalMaterial(faction);
    if (!highlighted) {
        if (clear)
            setMaterial(materialInUse);
        return;
    }
    // Going through the virtual pair reapplies the selected material and whatever a derived class
    // adds. An overlapping object stays red throughout.
    deselect();
    select();
}

Ogre::Vector3 Object::getPosition() const
{
    return node->getPosition();
}

Ogre::Quaternion Object::getOrientation() const
{
    return node->getOrientation();
}

void Object::setOrientation(const Ogre::Quaternion& orientation)
{
    node->setOrientation(orientation);
}

Ogre::Vector3 Object::getSize() const
{
    // The box is in mesh space, so a scale on the node is not counted.
    return entity ? entity->getBoundingBox().getSize() : Ogre::Vector3::ZERO;
}

void Object::moveBy(float x, float y, float rate, const Ogre::Quaternion& cameraOrientation, bool vertical)
{
    const Ogre::Vector3 offset = vertical ? Ogre::Vector3(0, -y, 0) : Ogre::Vector3(x, 0, y);
    // With x = 1 and rate = 0.5 the step is 5 units along the camera's right.
    node->translate(cameraOrientation * offset * (moveScale * rate));
    reorient();
    clearOverlap();
    updateDropLine();
}

void Object::rotateBy(float amount, float seconds)
{
    node->yaw(Ogre::Degree(turnDegreesPerSecond * amount * seconds));
    clearOverlap();
    // Left on, the next timed reorient would turn the object back to the origin.
    data.autoRotate = false;
}

void Object::faceNode(const Ogre::SceneNode* target)
{
    data.autoRotate = false;
    faceKeepingYaw(target->_getDerivedPosition());
}

void Object::updateDropLine()
{
    if (!dropLine)
        return;
    const Ogre::Vector3 top = node->getPosition();
    dropLine->clear();
    dropLine->begin(dropLineMaterial, Ogre::RenderOperation::OT_LINE_LIST);
    dropLine->position(top);
    dropLine->position(top.x, 0, top.z);
    dropLine->end();
}

std::vector<std::string> Object::getInfoLines()
{
    refreshInfo();
    return infoLines;
}

const EditorObjectRecord& Object::record()
{
    if (node) {
        data.position = node->getPosition();
        data.orientation = node->getOrientation();
    }
    return data;
}
