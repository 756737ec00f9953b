/*
 * Draws the aiming mark with two quads that take turns on one scene node. The node carries the
 * position, scale and visibility, so these hold for whichever quad setHover has attached.
 */
#include "flight/Crosshair.h"

#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "data/Hud_LibraryObject.h"
#include "flight/HudQuad.h"

Crosshair::Crosshair(Ogre::SceneManager* sceneManager, const HudElement2D& look, float aspect)
    : sceneManager(sceneManager), offQuad(createHudQuad(sceneManager, "crossHairManual", look.materialName)),
      onQuad(createHudQuad(sceneManager, "crossHairManualOn", look.onMaterialName)),
      node(sceneManager->getRootSceneNode()->createChildSceneNode())
{
    node->attachObject(offQuad);
    setLook(look, aspect);
}

Crosshair::~Crosshair()
{
    node->detachAllObjects();
    if (Ogre::SceneNode* parent = node->getParentSceneNode())
        parent->removeChild(node);
    sceneManager->destroySceneNode(node);
    sceneManager->destroyManualObject(offQuad);
    sceneManager->destroyManualObject(onQuad);
}

void Crosshair::setLook(const HudElement2D& look, float aspect)
{
    const auto group = Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME;
    offQuad->setMaterialName(0, usableHudMaterial(look.materialName), group);
    onQuad->setMaterialName(0, usableHudMaterial(look.onMaterialName), group);
    // Multiplying the height by the aspect keeps the shape on a wide screen: 0.05 x 0.05 at aspect
    // 1.6 becomes 0.05 x 0.08.
    node->setScale(look.size.x, look.size.y * aspect, 1.0f);
}

void Crosshair::place(const Ogre::Matrix4& viewProjection, const Ogre::Vector3& aimPoint)
{
    // Ogre's Matrix4 times Vector3 also divides by w, so x and y are already screen positions.
    const Ogre::Vector3 projected = viewProjection * aimPoint;
    node->setPosition(projected.x, projected.y, 0.0f);
}

void Crosshair::setVisible(bool on)
{
    visible = on;
    node->setVisible(on);
}

void Crosshair::setHover(bool on)
{
    hovering = on;
    node->detachAllObjects();
    node->attachObject(on ? onQuad : offQuad);
    // Node visibility acts on the objects attached at the time, so the quad just attached needs
    // the stored flag applied; otherwise a hidden crosshair could reappear on hover.
    node->setVisible(visible);
}
