/*
 * Builds and destroys the line geometry drawn on the tactical map and answers small questions
 * about nodes, such as their world position and visibility. Line objects are created empty, then
 * filled section by section, and must be destroyed through the scene that made them. The three
 * name functions share one search and differ only in how they ask the scene whether a name is
 * taken. No state is kept between calls.
 */
#include "tactical/TacticalLines.h"

#include "framework/SceneHelpers.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <functional>

namespace tactical {

namespace {

// Tries the base name, then numbered ones from 2: with "Ship" and "Ship #2" taken the result is
// "Ship #3". It only finds a free name and reserves nothing, so the object should be created
// before the next search.
std::string uniqueName(const std::string& base, const std::function<bool(const std::string&)>& taken)
{
    // An unnamed world node (objects made in code) still gives its proxy a name the scene accepts.
    if (base.empty())
        return uniqueName("TacticalProxy", taken);
    if (!taken(base))
        return base;
    for (int n = 2;; ++n) {
        std::string candidate = base + " #" + std::to_string(n);
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace

Ogre::ManualObject* createLineObject(Ogre::SceneManager* scene, const std::string& name)
{
    Ogre::ManualObject* line =
        name.empty() ? scene->createManualObject() : scene->createManualObject(uniqueManualObjectName(scene, name));
    line->setDynamic(true);
    line->setVisibilityFlags(lineVisibilityFlags);
    setQueryFlagsIgnored(line);
    return line;
}

void destroyLineObject(Ogre::ManualObject* line)
{
    if (!line)
        return;
    line->detachFromParent();
    line->_getManager()->destroyManualObject(line);
}

void addLine(Ogre::ManualObject* line, const std::string& material, const Ogre::Vector3& a, const Ogre::Vector3& b,
             float uFrom)
{
    line->begin(material, Ogre::RenderOperation::OT_LINE_STRIP);
    line->position(a);
    line->textureCoord(uFrom, 0);
    line->position(b);
    line->textureCoord(0, 0);
    line->end();
}

void addStrip(Ogre::ManualObject* line, const std::string& material, const std::vector<Ogre::Vector3>& points)
{
    // A line needs two points; with fewer, no empty section is begun.
    if (points.size() < 2)
        return;
    line->begin(material, Ogre::RenderOperation::OT_LINE_STRIP);
    for (const Ogre::Vector3& point : points)
        line->position(point);
    line->end();
}

void setEntityMaterial(Ogre::Entity* entity, const std::string& material)
{
    if (entity && materialExists(material))
        entity->setMaterialName(material);
}

void setInSceneGraph(Ogre::SceneManager* scene, Ogre::SceneNode* node, bool in)
{
    // Checked first so that a repeated call changes nothing; adding a node that already has a
    // parent is an error in Ogre.
    const bool attached = node->getParent() != nullptr;
    if (in && !attached)
        scene->getRootSceneNode()->addChild(node);
    if (!in && attached)
        node->getParent()->removeChild(node);
}

Ogre::Vector2 projectToScreen(const Ogre::Matrix4& viewProjection, const Ogre::Vector3& point)
{
    // Multiplying a Vector3 by a Matrix4 in Ogre also divides by w, so x and y need no further
    // scaling.
    const Ogre::Vector3 projected = viewProjection * point;
    return {projected.x, projected.y};
}

namespace {

bool isUnderRoot(const Ogre::SceneNode* node)
{
    return node->getParent() == node->getCreator()->getRootSceneNode();
}

} // namespace

Ogre::Vector3 worldPositionOf(const Ogre::SceneNode* node)
{
    return isUnderRoot(node) ? node->getPosition() : node->_getDerivedPosition();
}

Ogre::Quaternion worldOrientationOf(const Ogre::SceneNode* node)
{
    return isUnderRoot(node) ? node->getOrientation() : node->_getDerivedOrientation();
}

bool isInView(const Ogre::Camera* camera, Ogre::SceneNode* node)
{
    if (!camera || !node)
        return false;
    const Ogre::AxisAlignedBox& box = node->_getWorldAABB();
    // A node with nothing attached has null bounds, so its position is tested as a point.
    if (box.isNull())
        return camera->isVisible(worldPositionOf(node));
    return camera->isVisible(box);
}

std::string uniqueNodeName(Ogre::SceneManager* scene, const std::string& base)
{
    return uniqueName(base, [scene](const std::string& name) { return scene->hasSceneNode(name); });
}

std::string uniqueEntityName(Ogre::SceneManager* scene, const std::string& base)
{
    return uniqueName(base, [scene](const std::string& name) { return scene->hasEntity(name); });
}

std::string uniqueManualObjectName(Ogre::SceneManager* scene, const std::string& base)
{
    return uniqueName(base, [scene](const std::string& name) { return scene->hasManualObject(name); });
}

} // namespace tactical
