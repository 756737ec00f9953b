/*
 * Creates post-processing effects on demand and runs one screen fade at a time. Enabling goes
 * through `ensure`, disabling leaves the effect object in place for the next use. A fade starts in
 * `startFade`, which sets the rectangle, times and mode; `update` then steps it until `endFade`
 * clears the mode, tells the owner and starts a queued request. The answer of `update` carries the
 * blocking flag to the caller. Fades keep their timing even when no scene manager is set and so no
 * rectangle exists.
 */
#include "view/ScreenEffectManager.h"

#include "framework/NameTablesMissions.h"
#include "framework/OgreFramework.h"
#include "platform/EngineLog.h"
#include "view/EdgeDarkenBlurr.h"
#include "view/FadeOwner.h"
#include "view/FadeRectangle.h"
#include "view/FrameworkScreenServices.h"
#include "view/GammaCorrection.h"
#include "view/GlowGeneral.h"
#include "view/HitDistortionEffect.h"
#include "view/MagicTheatre.h"
#include "view/OutlineEffect.h"
#include "view/SSAOEffect.h"
#include "view/SpeedEffect.h"
#include "view/TacticalEdgeGlow.h"
#include "view/TacticalFirstCompositor.h"
#include "view/TacticalLastCompositor.h"
#include "view/ToonEdge.h"
#include "view/ViewportCompositors.h"

namespace {

const float gammaOffBelow = 0.025f;
const char* const black = "black.png";
const char* const white = "white.png";
const char* const orange = "orange.png";

// Makes the effect in slot on first use.
template <class Effect>
Effect& ensure(std::unique_ptr<Effect>& slot, CompositorHost& compositors)
{
    // A new effect starts disabled, so a caller that wants it seen must still enable it.
    if (!slot)
        slot = std::make_unique<Effect>(compositors);
    return *slot;
}

template <class Effect>
void disableIfMade(const std::unique_ptr<Effect>& slot)
{
    if (slot)
        slot->disable();
}

} // namespace

FadeMode fadeModeNamed(const std::string& name)
{
    // The cast relies on the name table's numbers being those of FadeMode, so the two must change
    // together.
    return static_cast<FadeMode>(fadeModeFromText(name));
}

// The owned objects are declared before the references in the class and so are made first; the
// references can then bind to them.
ScreenEffectManager::ScreenEffectManager(OgreFramework& framework)
    : ownCompositors(std::make_unique<ViewportCompositors>(framework.viewport)),
      ownServices(std::make_unique<FrameworkScreenServices>(framework)), compositors(*ownCompositors),
      services(*ownServices)
{}

// The owned pointers stay empty here and the references point to the caller's objects.
ScreenEffectManager::ScreenEffectManager(CompositorHost& compositors, ScreenServices& services)
    : compositors(compositors), services(services)
{}

ScreenEffectManager::~ScreenEffectManager()
{
    destroyFadeRect();
}

void ScreenEffectManager::setSceneManager(Ogre::SceneManager* manager)
{
    if (manager == sceneManager)
        return;
    // The rectangle was made with the old scene manager, so it goes while that pointer is still
    // the current one. The next fade builds another in the new scene.
    destroyFadeRect();
    sceneManager = manager;
}

// ---------------------------------------------------------------------------------------------
// Effects.

void ScreenEffectManager::ensureSSAO()
{
    // Makes the effect without enabling it: its constructor sets up the depth scheme, which the
    // outline and toon looks need even when ambient occlusion itself is off.
    ensure(ssao, compositors);
}

void ScreenEffectManager::enableEdgeDarkenBlurr()
{
    ensure(edgeDarkenBlurr, compositors).enable();
}
void ScreenEffectManager::disableEdgeDarkenBlurr()
{
    disableIfMade(edgeDarkenBlurr);
}
void ScreenEffectManager::enableGammaCorrection()
{
    ensure(gammaCorrection, compositors).enable();
}
void ScreenEffectManager::disableGammaCorrection()
{
    disableIfMade(gammaCorrection);
}
void ScreenEffectManager::enableGlowGeneral()
{
    ensure(glowGeneral, compositors).enable();
}
void ScreenEffectManager::disableGlowGeneral()
{
    disableIfMade(glowGeneral);
}
void ScreenEffectManager::enableHitDistortion()
{
    ensure(hitDistortion, compositors).enable();
}
void ScreenEffectManager::disableHitDistortion()
{
    disableIfMade(hitDistortion);
}
void ScreenEffectManager::startHitDistortion(float x, float y, float strength)
{
    if (hitDistortion && hitDistortion->isEnabled())
        hitDistortion->addHit(x, y, strength);
}
void ScreenEffectManager::enableMagicTheatre()
{
    ensure(magicTheatre, compositors).enable();
}
void ScreenEffectManager::disableMagicTheatre()
{
    disableIfMade(magicTheatre);
}
void ScreenEffectManager::enableOutline()
{
    // The depth scheme must exist before the look that reads it, so this order matters on first
    // use.
    ensureSSAO();
    ensure(outline, compositors).enable();
}
void ScreenEffectManager::disableOutline()
{
    disableIfMade(outline);
}
void ScreenEffectManager::enableSSAO()
{
    ensure(ssao, compositors).enable();
}
void ScreenEffectManager::disableSSAO()
{
    disableIfMade(ssao);
}
void ScreenEffectManager::toggleSSAO()
{
    // Unlike `enableSSAO` this does not create the effect, so a toggle before its first use does
    // nothing.
    if (ssao)
        ssao->toggle();
}
void ScreenEffectManager::enableSpeed()
{
    ensure(speedEffect, compositors).enable();
}
void ScreenEffectManager::disableSpeed()
{
    if (!speedEffect)
        return;
    speedEffect->reset();
    speedEffect->disable();
}
void ScreenEffectManager::startSpeedEffect()
{
    if (speedEffect)
        speedEffect->start();
}
void ScreenEffectManager::stopSpeedEffect()
{
    if (speedEffect)
        speedEffect->stop();
}
void ScreenEffectManager::enableTacticalEdgeGlow()
{
    ensure(tacticalEdgeGlow, compositors).enable();
}
void ScreenEffectManager::disableTacticalEdgeGlow()
{
    disableIfMade(tacticalEdgeGlow);
}
void ScreenEffectManager::enableTacticalFirst()
{
    ensure(tacticalFirst, compositors).enable();
}
void ScreenEffectManager::disableTacticalFirst()
{
    disableIfMade(tacticalFirst);
}
void ScreenEffectManager::enableTacticalLast()
{
    ensure(tacticalLast, compositors).enable();
}
void ScreenEffectManager::disableTacticalLast()
{
    disableIfMade(tacticalLast);
}
void ScreenEffectManager::enableToonEdge()
{
    ensureSSAO();
    ensure(toonEdge, compositors).enable();
}
void ScreenEffectManager::disableToonEdge()
{
    disableIfMade(toonEdge);
}

void ScreenEffectManager::setLookStyle(int style)
{
    // The wanted look is not switched off first, so choosing the current style again does not make
    // it flicker off and on. A style outside 1 to 3 leaves all three looks off.
    if (style != 2)
        disableToonEdge();
    if (style != 1)
        disableOutline();
    if (style != 3)
        disableMagicTheatre();
    if (style == 1)
        enableOutline();
    else if (style == 2)
        enableToonEdge();
    else if (style == 3)
        enableMagicTheatre();
}

void ScreenEffectManager::setGamma(float value)
{
    if (value < gammaOffBelow) {
        disableGammaCorrection();
        return;
    }
    enableGammaCorrection();
    // A value of 0.3 gives the gamma 0.7, while 0.02 is below the limit and has already returned
    // with the correction off.
    gammaCorrection->setGamma(1.0f - value);
}

void ScreenEffectManager::disableAll()
{
    // Only the rectangle goes; the fade mode, its times and the queue are untouched, so a running
    // fade still counts on in `update`.
    destroyFadeRect();
    disableEdgeDarkenBlurr();
    disableTacticalEdgeGlow();
    disableGlowGeneral();
    disableSpeed();
    disableHitDistortion();
    disableToonEdge();
    disableTacticalLast();
    disableTacticalFirst();
    disableGammaCorrection();
}

bool ScreenEffectManager::isEffectEnabled(const std::string& compositorName) const
{
    // A new effect must be added to this list, or its state is reported as off. Effects not made
    // yet are null and are skipped.
    const ScreenCompositor* const effects[] = {
        ssao.get(),          edgeDarkenBlurr.get(), tacticalEdgeGlow.get(), glowGeneral.get(),
        toonEdge.get(),      outline.get(),         magicTheatre.get(),     speedEffect.get(),
        hitDistortion.get(), gammaCorrection.get(), tacticalFirst.get(),    tacticalLast.get()};
    for (const ScreenCompositor* effect : effects)
        if (effect && effect->getCompositorName() == compositorName)
            return effect->isEnabled();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Fades.

void ScreenEffectManager::playFade(FadeMode mode, bool queue)
{
    // The mode is checked here as well as in the single starts, because only this entry can queue.
    // A request without the queue flag is dropped while a fade runs.
    if (isFading()) {
        if (queue)
            fadeQueue.push_back({mode, queue});
        return;
    }
    switch (mode) {
    case FadeMode::In:
        fadeInBlack(1.0f, true, 1.0f, true);
        break;
    case FadeMode::InEnter:
        fadeInEnter();
        break;
    case FadeMode::InWhite:
        fadeInWhite();
        break;
    case FadeMode::InOrange:
        fadeInOrange();
        break;
    case FadeMode::Out:
        fadeOutBlack(1.0f, true, 0.0f);
        break;
    case FadeMode::None:
        break;
    }
}

void ScreenEffectManager::fadeInBlack(float duration, bool blocking, float delay, bool hideGui)
{
    if (isFading())
        return;
    startFade(black, duration, delay, blocking, hideGui, 1.0f, FadeMode::In);
    // Draws one black frame at once, so the old picture is not left standing until the next
    // regular frame.
    coverScreenNow();
}

void ScreenEffectManager::fadeInEnter()
{
    if (isFading())
        return;
    startFade(black, 1.2f, 0.5f, true, true, 1.0f, FadeMode::InEnter);
    coverScreenNow();
}

void ScreenEffectManager::fadeInWhite()
{
    // The negative delay means no delay, and the fade does not block, so the game runs on under
    // the fading colour.
    if (!isFading())
        startFade(white, 4.5f, -1.0f, false, true, 1.0f, FadeMode::InWhite);
}

void ScreenEffectManager::fadeInOrange()
{
    if (!isFading())
        startFade(orange, 4.5f, -1.0f, false, true, 1.0f, FadeMode::InOrange);
}

void ScreenEffectManager::fadeOutBlack(float duration, bool blocking, float delay)
{
    if (isFading())
        return;
    startFade(black, duration, delay, blocking, false, 0.0f, FadeMode::Out);
    if (blocking && fadeOwner)
        fadeOwner->pauseWorld();
    // The GUI is hidden here and not through `startFade`, so that it goes after the world has been
    // paused.
    bGuiHidden = services.hideGuiSheet();
}

void ScreenEffectManager::startFade(const std::string& texture, float duration, float delay, bool blocking,
                                    bool hideGui, float startAlpha, FadeMode mode)
{
    // The flag is overwritten only when this fade hides the GUI; otherwise the answer of an
    // earlier fade stays.
    if (hideGui)
        bGuiHidden = services.hideGuiSheet();
    bBlocking = blocking;
    fadeDelay = delay;
    buildFadeRect(texture);
    fadeDuration = duration;
    fadeAlpha = startAlpha;
    // The time runs down from the duration in a fade-in and up from zero in a fade-out, so time
    // divided by duration is the alpha in both.
    fadeTime = mode == FadeMode::Out ? 0.0f : duration;
    if (fadeRect) {
        fadeRect->setAlpha(fadeAlpha);
        fadeRect->attach();
    }
    fadeMode = mode;
}

bool ScreenEffectManager::isScreenCovered() const
{
    // This goes by the running mode and not by the rectangle or its alpha; white and orange fades
    // do not count.
    return fadeMode == FadeMode::In || fadeMode == FadeMode::InEnter || fadeMode == FadeMode::Out;
}

void ScreenEffectManager::coverScreenNow()
{
    buildFadeRect(black);
    if (!fadeRect)
        return;
    fadeRect->attach();
    fadeRect->setAlpha(1.0f);
    services.renderOneFrame();
}

void ScreenEffectManager::buildFadeRect(const std::string& texture)
{
    // A rectangle with the wanted texture is kept and reused; one with another texture is
    // replaced.
    if (fadeRect && fadeRect->getTexture() != texture)
        destroyFadeRect();
    if (!fadeRect && sceneManager)
        fadeRect = std::make_unique<FadeRectangle>(sceneManager, texture);
}

void ScreenEffectManager::detachFadeRect()
{
    if (fadeRect)
        fadeRect->detach();
}

void ScreenEffectManager::destroyFadeRect()
{
    fadeRect.reset();
}

bool ScreenEffectManager::update(float dt)
{
    // These four effects have per-frame work here; the others are only switched.
    if (edgeDarkenBlurr)
        edgeDarkenBlurr->update(dt);
    if (tacticalEdgeGlow)
        tacticalEdgeGlow->update(dt);
    if (speedEffect)
        speedEffect->update(dt);
    if (hitDistortion)
        hitDistortion->update(dt);
    switch (fadeMode) {
    case FadeMode::In:
    case FadeMode::InEnter:
    case FadeMode::InWhite:
    case FadeMode::InOrange:
        return fadeInStep(dt);
    case FadeMode::Out:
        return fadeOutStep(dt);
    case FadeMode::None:
        break;
    }
    return false;
}

bool ScreenEffectManager::fadeInStep(float dt)
{
    // The rectangle gets the alpha worked out in the step before, so the first step shows the
    // start value.
    if (fadeRect)
        fadeRect->setAlpha(fadeAlpha);
    // During the delay the answer is true even for a fade that does not block. The step that uses
    // up the delay does not yet move the fade.
    if (fadeDelay > 0.0f) {
        fadeDelay -= dt;
        return true;
    }
    // With a duration of 2 and steps of 0.5 the alpha goes 0.75, 0.5, 0.25, 0 and -0.25. The
    // second step logs the half way, and the fifth ends the fade, since zero itself does not.
    fadeTime -= dt;
    const float before = fadeAlpha;
    // A fade of no duration is over at once.
    fadeAlpha = fadeDuration > 0.0f ? fadeTime / fadeDuration : -1.0f;
    // Until this line the screen is at least half covered.
    if (before > 0.5f && fadeAlpha <= 0.5f)
        platform::logToEngine("Screen: fade-in half way");
    // The flag is copied because `endFade` may start a queued fade, which overwrites it; the
    // answer must be that of the fade that ran this step.
    const bool blocking = bBlocking;
    if (fadeAlpha < 0.0f)
        endFade();
    return blocking;
}

bool ScreenEffectManager::fadeOutStep(float dt)
{
    if (fadeRect)
        fadeRect->setAlpha(fadeAlpha);
    if (fadeDelay > 0.0f) {
        fadeDelay -= dt;
        return true;
    }
    fadeTime += dt;
    // A fade without duration gets 2, which is past the end, so it is over in its first step.
    fadeAlpha = fadeDuration > 0.0f ? fadeTime / fadeDuration : 2.0f;
    const bool blocking = bBlocking;
    if (fadeAlpha > 1.0f) {
        // The last value is put on the rectangle here, because no further step comes to show it.
        if (fadeRect)
            fadeRect->setAlpha(fadeAlpha);
        endFade();
    }
    return blocking;
}

void ScreenEffectManager::endFade()
{
    const FadeMode ended = fadeMode;
    // The mode must be cleared before the owner and the queue are served, or `playFade` would
    // still see a running fade and drop the request.
    fadeMode = FadeMode::None;
    if (ended == FadeMode::Out)
        return; // the screen stays black until a fade-in
    detachFadeRect();
    platform::logToEngine("Screen: fade-in ended");
    if (fadeOwner) {
        if (ended == FadeMode::InEnter)
            fadeOwner->closeMenuToSpace();
        else
            fadeOwner->closeMenuToShipMode();
    }
    if (fadeQueue.empty())
        return;
    // The request is copied before `pop_front` destroys it. Should the owner have started a fade
    // of its own just now, `playFade` drops this request.
    const QueuedFade next = fadeQueue.front();
    fadeQueue.pop_front();
    playFade(next.mode, false);
}
