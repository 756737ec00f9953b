#pragma once
// The one place through which the modes switch screen effects and play screen fades. It holds at most
// one of each post-processing effect on the main viewport, creates an effect the first time it is
// enabled and keeps it until the manager goes. It owns the full-screen fade rectangle and fades the
// screen in from black, white or orange or out to black, with an optional delay and a request queue;
// when a fade ends it tells its fade owner (the game state). The game state calls `update` every frame
// and skips the rest of its frame while it answers true (a blocking fade).
//
// The first state that needs it creates it and the framework keeps it.
#include <deque>
#include <memory>
#include <string>

namespace Ogre {
class SceneManager;
}

class CompositorHost;
class EdgeDarkenBlurr;
class FadeOwner;
class FadeRectangle;
class GammaCorrection;
class GlowGeneral;
class HitDistortionEffect;
class MagicTheatre;
class OgreFramework;
class OutlineEffect;
class ScreenServices;
class SpeedEffect;
class SSAOEffect;
class TacticalEdgeGlow;
class TacticalFirstCompositor;
class TacticalLastCompositor;
class ToonEdge;

enum class FadeMode { In = 0, InEnter = 1, InWhite = 2, InOrange = 3, Out = 4, None = 5 };

// The mode of a fade name of the name tables' `fadeModeNames`; an unknown name is None.
FadeMode fadeModeNamed(const std::string& name);

class ScreenEffectManager
{
public:
    // On the framework's main viewport, with the framework's screen services.
    explicit ScreenEffectManager(OgreFramework& framework);
    // On any compositor chain and screen services; both must outlive the manager.
    ScreenEffectManager(CompositorHost& compositors, ScreenServices& services);
    ~ScreenEffectManager();
    ScreenEffectManager(const ScreenEffectManager&) = delete;
    ScreenEffectManager& operator=(const ScreenEffectManager&) = delete;

    // A different scene manager first destroys the fade rectangle of the old one.
    void setSceneManager(Ogre::SceneManager* sceneManager);
    Ogre::SceneManager* getSceneManager() const { return sceneManager; }
    void setFadeOwner(FadeOwner* owner) { fadeOwner = owner; }

    // Effects: each enable creates the effect when it does not exist yet; each disable acts only on an
    // existing effect.
    void enableEdgeDarkenBlurr();
    void disableEdgeDarkenBlurr();
    void enableGammaCorrection();
    void disableGammaCorrection();
    void enableGlowGeneral();
    void disableGlowGeneral();
    void enableHitDistortion();
    void disableHitDistortion();
    // A ripple at a screen point (0..1) with a strength, only while the hit distortion is switched on.
    void startHitDistortion(float x, float y, float strength);
    void enableMagicTheatre();
    void disableMagicTheatre();
    void enableOutline();
    void disableOutline();
    void enableSSAO();
    void disableSSAO();
    void toggleSSAO();
    void enableSpeed();
    void disableSpeed(); // resets the speed effect first
    void startSpeedEffect();
    void stopSpeedEffect();
    void enableTacticalEdgeGlow();
    void disableTacticalEdgeGlow();
    void enableTacticalFirst();
    void disableTacticalFirst();
    void enableTacticalLast();
    void disableTacticalLast();
    void enableToonEdge();
    void disableToonEdge();
    // 0 none, 1 outline, 2 toon edge, 3 theatre: the other two are switched off first.
    void setLookStyle(int style);
    // Below 0.025 gamma correction is off; otherwise it is on with the gamma 1 - value.
    void setGamma(float value);
    // Destroys the fade rectangle and switches off every effect but ambient occlusion and the looks
    // outline and theatre.
    void disableAll();

    // Fades. A start does nothing while a fade runs.
    // Starts a fade mode at once; while a fade runs, queues it when queue is set, else drops it.
    void playFade(FadeMode mode, bool queue);
    void fadeInBlack(float duration, bool blocking, float delay, bool hideGui);
    void fadeInEnter();
    void fadeInWhite();
    void fadeInOrange();
    void fadeOutBlack(float duration, bool blocking, float delay);
    bool isFading() const { return fadeMode != FadeMode::None; }
    bool isScreenCovered() const;
    // Covers the screen with black at once and renders one frame.
    void coverScreenNow();
    void detachFadeRect();
    void destroyFadeRect();

    // The frame: the effects' updates, then the fade's step. True while the game must skip its frame.
    bool update(float dt);

    FadeMode getFadeMode() const { return fadeMode; }
    float getFadeAlpha() const { return fadeAlpha; }
    size_t getQueuedFades() const { return fadeQueue.size(); }
    bool wasGuiHidden() const { return bGuiHidden; }
    const FadeRectangle* getFadeRectangle() const { return fadeRect.get(); }
    SpeedEffect* getSpeedEffect() const { return speedEffect.get(); }
    HitDistortionEffect* getHitDistortion() const { return hitDistortion.get(); }
    GammaCorrection* getGammaCorrection() const { return gammaCorrection.get(); }
    // Whether the effect of that compositor name exists and is switched on.
    bool isEffectEnabled(const std::string& compositorName) const;

private:
    struct QueuedFade
    {
        FadeMode mode;
        bool queue;
    };

    void startFade(const std::string& texture, float duration, float delay, bool blocking, bool hideGui,
                   float startAlpha, FadeMode mode);
    void buildFadeRect(const std::string& texture);
    bool fadeInStep(float dt);
    bool fadeOutStep(float dt);
    void endFade();
    void ensureSSAO();

    std::unique_ptr<CompositorHost> ownCompositors;
    std::unique_ptr<ScreenServices> ownServices;
    CompositorHost& compositors;
    ScreenServices& services;
    FadeOwner* fadeOwner = nullptr;
    Ogre::SceneManager* sceneManager = nullptr;

    FadeMode fadeMode = FadeMode::None;
    std::deque<QueuedFade> fadeQueue;
    std::unique_ptr<FadeRectangle> fadeRect;
    float fadeDuration = 0.0f;
    float fadeTime = 0.0f;
    float fadeAlpha = 0.0f;
    float fadeDelay = 0.0f;
    bool bGuiHidden = false;
    bool bBlocking = false;

    // SSAO first: the looks that need its depth scheme go before it.
    std::unique_ptr<SSAOEffect> ssao;
    std::unique_ptr<EdgeDarkenBlurr> edgeDarkenBlurr;
    std::unique_ptr<TacticalEdgeGlow> tacticalEdgeGlow;
    std::unique_ptr<GlowGeneral> glowGeneral;
    std::unique_ptr<ToonEdge> toonEdge;
    std::unique_ptr<OutlineEffect> outline;
    std::unique_ptr<MagicTheatre> magicTheatre;
    std::unique_ptr<SpeedEffect> speedEffect;
    std::unique_ptr<HitDistortionEffect> hitDistortion;
    std::unique_ptr<GammaCorrection> gammaCorrection;
    std::unique_ptr<TacticalFirstCompositor> tacticalFirst;
    std::unique_ptr<TacticalLastCompositor> tacticalLast;
};
