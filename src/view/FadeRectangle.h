#pragma once
// The full-screen textured rectangle of the screen fades: the manual object "fadeInRect" with the
// material "FadeInMaterial" (made here: unlit, blended by alpha, one texture) on a scene node of its
// own, drawn over everything in render queue 95. Its alpha is the texture's alpha times a manual one.
#include <string>

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
class TextureUnitState;
} // namespace Ogre

class FadeRectangle
{
public:
    FadeRectangle(Ogre::SceneManager* sceneManager, const std::string& textureName);
    ~FadeRectangle();
    FadeRectangle(const FadeRectangle&) = delete;
    FadeRectangle& operator=(const FadeRectangle&) = delete;

    const std::string& getTexture() const { return textureName; }
    Ogre::SceneManager* getSceneManager() const { return sceneManager; }
    // Hangs the rectangle's node under the scene's root node, or takes it off.
    void attach();
    void detach();
    bool isAttached() const;
    void setAlpha(float alpha);

private:
    Ogre::SceneManager* sceneManager;
    std::string textureName;
    Ogre::SceneNode* node = nullptr;
    Ogre::ManualObject* rectangle = nullptr;
    Ogre::TextureUnitState* textureUnit = nullptr;
};
