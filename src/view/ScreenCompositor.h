#pragma once
// One post-processing effect: a compositor of the game's scripts attached at the end of a viewport's
// chain, switched on and off, and fed its fragment-shader parameters. The effects differ only in the
// compositor they attach and the parameters they set; those that listen receive Ogre's material
// set-up and render hooks for their passes. A compositor that is not installed leaves the effect
// inert (it still answers its state). The effect starts disabled; the destructor disables and removes
// its compositor. An enabled effect that is idle (its passes would leave the picture as it is, as speed
// lines at rest do) keeps its compositor switched off until it acts again: each pass is a full-screen
// draw every frame.
#include <OgreCompositorInstance.h>

#include <string>

class CompositorHost;

class ScreenCompositor : public Ogre::CompositorInstance::Listener
{
public:
    explicit ScreenCompositor(CompositorHost& host) : host(host) {}
    ~ScreenCompositor() override;
    ScreenCompositor(const ScreenCompositor&) = delete;
    ScreenCompositor& operator=(const ScreenCompositor&) = delete;

    void notifyMaterialSetup(Ogre::uint32, Ogre::MaterialPtr&) override {}
    void notifyMaterialRender(Ogre::uint32, Ogre::MaterialPtr&) override {}
    virtual void enable();
    virtual void disable();
    virtual void update(float dt) { time += dt; }
    void toggle();

    bool isEnabled() const { return bEnabled; }
    bool isInstalled() const { return instance != nullptr; }
    const std::string& getCompositorName() const { return compositorName; }

protected:
    // Adds the compositor at the end of the chain and, when it listens, registers for its hooks.
    void attach(const std::string& name, bool listens);
    // Sets a named constant of the fragment program of the material's first pass, when it has one.
    static void setFragmentParameter(Ogre::MaterialPtr& material, const std::string& name, float value);
    static void setFragmentParameter(Ogre::MaterialPtr& material, const std::string& name, const Ogre::Vector4& value);

    // Whether the passes would leave the picture as it is now; an effect whose answer changes calls idleChanged.
    virtual bool isIdle() const { return false; }
    void idleChanged() { switchCompositor(); }

    float time = 0.0f;

private:
    // Switches the compositor on while the effect is enabled and not idle, and off otherwise.
    void switchCompositor();

    CompositorHost& host;
    Ogre::CompositorInstance* instance = nullptr;
    std::string compositorName;
    bool bEnabled = false;
    bool bSwitchedOn = false;
};
