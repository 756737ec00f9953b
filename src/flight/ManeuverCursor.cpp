/*
 * Shows a HUD cursor made of two quads that share one scene node, with either the off or the on
 * quad attached. move places the node and starts a countdown, which step runs down until it hides
 * the cursor. Visibility is also kept in a flag, because setHover swaps the quads and must carry
 * it over. The cursor appears only when that flag is set and attach has put the node in the scene.
 */
#include "flight/ManeuverCursor.h"

#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>

#include "data/Hud_LibraryObject.h"
#include "flight/HudQuad.h"

namespace {

// A move within this of the centre places the cursor without showing it.
const float maneuverCentreBand = 0.01f;

} // namespace

ManeuverCursor::ManeuverCursor(Ogre::SceneManager* sceneManager, const HudElement2D& look, float aspect)
    : sceneManager(sceneManager), offQuad(createHudQuad(sceneManager, "mouseManeuverManual", look.materialName)),
      onQuad(createHudQuad(sceneManager, "mouseManeuverManualOn", look.onMaterialName)),
      node(sceneManager->createSceneNode())
{
    node->attachObject(offQuad);
    setLook(look, aspect);
}

ManeuverCursor::~ManeuverCursor()
{
    detach();
    // Either quad may be attached, so the node lets go of whatever it holds before the quads are
    // destroyed.
    node->detachAllObjects();
    sceneManager->destroySceneNode(node);
    sceneManager->destroyManualObject(offQuad);
    sceneManager->destroyManualObject(onQuad);
}

void ManeuverCursor::setLook(const HudElement2D& look, float aspect)
{
    const auto group = Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME;
    offQuad->setMaterialName(0, usableHudMaterial(look.materialName), group);
    onQuad->setMaterialName(0, usableHudMaterial(look.onMaterialName), group);
    // The height is stretched by the aspect: a size of 0.05 by 0.05 with an aspect of 1.6 becomes
    // 0.05 by 0.08.
    node->setScale(look.size.x, look.size.y * aspect, 1.0f);
}

void ManeuverCursor::attach()
{
    if (!node->getParentSceneNode())
        sceneManager->getRootSceneNode()->addChild(node);
    centre();
    // This starts no countdown of its own, unlike showBriefly.
    show();
}

void ManeuverCursor::detach()
{
    if (Ogre::SceneNode* parent = node->getParentSceneNode())
        parent->removeChild(node);
}

bool ManeuverCursor::isAttached() const
{
    return node->getParentSceneNode() != nullptr;
}

void ManeuverCursor::move(float x, float y)
{
    // Input y grows downward while the quad's y grows upward, hence the sign.
    node->setPosition(x, -y, 0.0f);
    // A move to 0.005 on both axes still places the node but does not restart the countdown.
    if (std::abs(x) > maneuverCentreBand || std::abs(y) > maneuverCentreBand)
        showBriefly();
}

void ManeuverCursor::showBriefly()
{
    show();
    timerActive = true;
    timer = shownSeconds;
}

void ManeuverCursor::centre()
{
    node->setPosition(Ogre::Vector3::ZERO);
}

void ManeuverCursor::show()
{
    visible = true;
    node->setVisible(true);
}

void ManeuverCursor::hide()
{
    visible = false;
    timerActive = false;
    node->setVisible(false);
}

void ManeuverCursor::step(float seconds)
{
    if (!timerActive)
        return;
    timer -= seconds;
    if (timer <= 0.0f)
        hide();
}

void ManeuverCursor::setHover(bool on)
{
    hovering = on;
    node->detachAllObjects();
    node->attachObject(on ? onQuad : offQuad);
    // Ogre applies setVisible to the objects attached at that moment, so the quad just attached
    // needs the flag applied again.
    node->setVisible(visible);
}

bool ManeuverCursor::isShown() const
{
    return isAttached() && visible;
}
