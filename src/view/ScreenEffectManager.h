#pragma once
// The one manager of the screen compositor effects and the screen fade, shared by the menu and the
// game. Created by the first state that needs it and kept by the framework, which never deletes
// it. This version offers the operations the front end uses: the general glow, the look styles
// (outline, toon edge, "MagicTheatre") and gamma. An effect is added to the main viewport on its
// first enabling; an effect whose compositor script is not installed is skipped (logged once).
#include <map>
#include <string>

namespace Ogre {
class CompositorInstance;
class SceneManager;
class Viewport;
} // namespace Ogre

class ScreenEffectManager
{
public:
    // Works on the given viewport (the framework's main viewport when null).
    explicit ScreenEffectManager(Ogre::Viewport* viewport = nullptr);
    ~ScreenEffectManager();

    ScreenEffectManager(const ScreenEffectManager&) = delete;
    ScreenEffectManager& operator=(const ScreenEffectManager&) = delete;

    static ScreenEffectManager* instance();

    void setSceneManager(Ogre::SceneManager* sceneManager) { this->sceneManager = sceneManager; }
    Ogre::SceneManager* getSceneManager() const { return sceneManager; }

    void enableGlowGeneral();
    void disableGlowGeneral();
    void disableToonEdge();
    // 0 none, 1 outline, 2 toon edge, 3 "MagicTheatre"; the other two are switched off first.
    void setLookStyle(int style);
    // Below 0.025 gamma correction is off; otherwise it is on with strength 1 - value.
    void setGamma(float value);
    float getGammaStrength() const { return gammaStrength; }

    bool isEffectEnabled(const std::string& compositorName) const;

private:
    void enableEffect(const std::string& compositorName);
    void disableEffect(const std::string& compositorName);

    Ogre::Viewport* viewport;
    Ogre::SceneManager* sceneManager = nullptr;
    // Effects created so far; null for a compositor that is not installed.
    std::map<std::string, Ogre::CompositorInstance*> effects;
    float gammaStrength = 0.0f;
};
