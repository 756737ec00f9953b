#pragma once
// MomentumGrid: five brackets that stream past the flown ship to show its speed.
// - Each bracket is a quad ("MomentumGrid " with a growing suffix: 0, 01, 012, 0123, 01234) in the
//   "Hud/InwardBracket" material on a node of the same name; attached, the nodes hang under the ship's node
//   and sit 20 units apart behind the cockpit's place, lowered by 0.2.
// - `animate` moves them by the ship's raw forward velocity (local z, negative forward) capped at 30 units
//   per second: flying forward they drift back past the ship; one that reaches the base point jumps 100
//   units ahead, one that passes -100 comes back to the base point.
// - Enabled is the player's setting; shown is whether the view wants it. Turning it on does nothing while
//   it is disabled; turning it off always hides the brackets.
#include <OgreVector.h>

#include <vector>

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

class MomentumGrid
{
public:
    static constexpr int bracketCount = 5;
    static constexpr float span = 100.0f;
    static constexpr float speedCap = 30.0f;

    MomentumGrid(Ogre::SceneManager* sceneManager, float aspect);
    ~MomentumGrid();
    MomentumGrid(const MomentumGrid&) = delete;
    MomentumGrid& operator=(const MomentumGrid&) = delete;

    // cockpitPosition: the ship's cockpit place in its own frame.
    void attachTo(Ogre::SceneNode* shipNode, const Ogre::Vector3& cockpitPosition);
    void detach();
    void animate(float forwardVelocity, float seconds);
    void setShown(bool on);
    // Stores a changed setting and turns the grid on or off with it.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    bool isShown() const { return shown; }
    const std::vector<Ogre::SceneNode*>& getBrackets() const { return brackets; }
    const Ogre::Vector3& getBase() const { return base; }

private:
    void place();

    Ogre::SceneManager* sceneManager;
    std::vector<Ogre::ManualObject*> quads;
    std::vector<Ogre::SceneNode*> brackets;
    Ogre::Vector3 base = Ogre::Vector3::ZERO;
    bool enabled = true;
    bool shown = true;
};
