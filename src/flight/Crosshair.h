#pragma once
// Crosshair: the flight view's aiming mark, a screen quad over the point the ship camera looks at.
// - Two looks from the HUD look's crossHair entry: "off" ("crossHairManual") and "on"
//   ("crossHairManualOn"), shown while the pointer names an object; sized by the entry, its height times
//   the screen's aspect.
// - Its node hangs under the root node from the start, at the centre until the first placement.
// Positions are screen points in -1..1 with y up.
#include <OgreMatrix4.h>
#include <OgreVector.h>

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre
struct HudElement2D;

class Crosshair
{
public:
    Crosshair(Ogre::SceneManager* sceneManager, const HudElement2D& look, float aspect);
    ~Crosshair();
    Crosshair(const Crosshair&) = delete;
    Crosshair& operator=(const Crosshair&) = delete;

    void setLook(const HudElement2D& look, float aspect);
    // Over the world point as the view-projection matrix puts it on the screen.
    void place(const Ogre::Matrix4& viewProjection, const Ogre::Vector3& aimPoint);
    void setVisible(bool visible);
    bool isVisible() const { return visible; }
    // The "on" look while hovering, else the "off" look.
    void setHover(bool hovering);
    bool isHovering() const { return hovering; }
    const Ogre::SceneNode* getNode() const { return node; }

private:
    Ogre::SceneManager* sceneManager;
    Ogre::ManualObject* offQuad;
    Ogre::ManualObject* onQuad;
    Ogre::SceneNode* node;
    bool visible = true;
    bool hovering = false;
};
