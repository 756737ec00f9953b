#pragma once
// ManeuverCursor: the mouse-maneuver cursor of the flight HUD, a screen-space quad that shows where the
// mouse steers the ship (and, in the turret and command views, the centre the mouse aims from).
// - Two looks from the HUD look's mouseManeuver entry: "off" ("mouseManeuverManual") and "on", shown while
//   the pointer hovers an object ("mouseManeuverManualOn"); sized by the entry, its height times the
//   screen's aspect.
// - Its node hangs under the root node only in the mouse modes that steer or aim (`attach`); `detach`
//   takes it out of the scene.
// - Positions are screen points in -1..1 with y up; `move` takes the mouse's offset with y down. A move
//   off the centre shows the cursor for 3 s, after which `step` hides it; a move within 0.01 of the
//   centre only places it.
#include <string>

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre
struct HudElement2D;

class ManeuverCursor
{
public:
    static constexpr float shownSeconds = 3.0f;

    ManeuverCursor(Ogre::SceneManager* sceneManager, const HudElement2D& look, float aspect);
    ~ManeuverCursor();
    ManeuverCursor(const ManeuverCursor&) = delete;
    ManeuverCursor& operator=(const ManeuverCursor&) = delete;

    // A new look (the colour-blind HUD, for one) for both quads.
    void setLook(const HudElement2D& look, float aspect);
    // Under the root node at the centre, shown.
    void attach();
    void detach();
    bool isAttached() const;
    void move(float x, float y);
    // Shown for 3 s wherever it is.
    void showBriefly();
    void centre();
    void hide();
    // Counts the shown time down; hides the cursor when it has run out.
    void step(float seconds);
    // The "on" look while hovering, else the "off" look.
    void setHover(bool hovering);
    // Attached and visible.
    bool isShown() const;
    bool isHovering() const { return hovering; }
    const Ogre::SceneNode* getNode() const { return node; }

private:
    void show();

    Ogre::SceneManager* sceneManager;
    Ogre::ManualObject* offQuad;
    Ogre::ManualObject* onQuad;
    Ogre::SceneNode* node;
    bool visible = false;
    bool hovering = false;
    bool timerActive = false;
    float timer = 0.0f;
};
