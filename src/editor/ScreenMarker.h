#pragma once
// A ship's mark drawn over the editor's scene in screen space: a quad from (-1, -1) to (1, 1) with its
// material, on a node of its own under the root scaled to a small square, never picked. The owner places it
// each frame at the ship's projected screen point, or hides it while the ship is out of view. Its node and
// quad go with it.
#include <string>

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

class ScreenMarker
{
public:
    static constexpr float scale = 0.045f;

    // The node and the quad are both called name.
    ScreenMarker(Ogre::SceneManager* sceneManager, const std::string& name, const std::string& material);
    ~ScreenMarker();
    ScreenMarker(const ScreenMarker&) = delete;
    ScreenMarker& operator=(const ScreenMarker&) = delete;

    // At that screen point (-1..1, y up) with depth 0, shown.
    void place(float x, float y);
    void hide();

    Ogre::SceneNode* getNode() const { return node; }
    Ogre::ManualObject* getQuad() const { return quad; }

private:
    Ogre::SceneManager* sceneManager;
    Ogre::ManualObject* quad = nullptr;
    Ogre::SceneNode* node = nullptr;
};
