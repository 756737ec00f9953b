#include "view/ScreenEffectManager.h"

#include <OgreCompositorInstance.h>
#include <OgreCompositorManager.h>
#include <OgreLogManager.h>

#include "framework/OgreFramework.h"

namespace {

ScreenEffectManager* globalInstance = nullptr;

const char* const glowGeneral = "GlowGeneral";
const char* const outline = "Outline";
const char* const toonEdge = "ToonEdge";
const char* const magicTheatre = "MagicTheatre";
const char* const gammaCorrection = "GammaCorrection";
const float gammaOffBelow = 0.025f;

} // namespace

ScreenEffectManager::ScreenEffectManager(Ogre::Viewport* targetViewport)
    : viewport(targetViewport ? targetViewport : OgreFramework::getSingleton().viewport)
{
    globalInstance = this;
}

ScreenEffectManager::~ScreenEffectManager()
{
    if (globalInstance == this)
        globalInstance = nullptr;
}

ScreenEffectManager* ScreenEffectManager::instance()
{
    return globalInstance;
}

void ScreenEffectManager::enableEffect(const std::string& compositorName)
{
    auto found = effects.find(compositorName);
    if (found == effects.end()) {
        Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
        Ogre::CompositorInstance* effect = nullptr;
        if (compositors.resourceExists(compositorName))
            effect = compositors.addCompositor(viewport, compositorName);
        else
            Ogre::LogManager::getSingleton().logMessage("Screen effect '" + compositorName + "' is not installed");
        found = effects.emplace(compositorName, effect).first;
    }
    if (found->second)
        found->second->setEnabled(true);
}

void ScreenEffectManager::disableEffect(const std::string& compositorName)
{
    const auto found = effects.find(compositorName);
    if (found != effects.end() && found->second)
        found->second->setEnabled(false);
}

bool ScreenEffectManager::isEffectEnabled(const std::string& compositorName) const
{
    const auto found = effects.find(compositorName);
    return found != effects.end() && found->second && found->second->getEnabled();
}

void ScreenEffectManager::enableGlowGeneral()
{
    enableEffect(glowGeneral);
}
void ScreenEffectManager::disableGlowGeneral()
{
    disableEffect(glowGeneral);
}
void ScreenEffectManager::disableToonEdge()
{
    disableEffect(toonEdge);
}

void ScreenEffectManager::setLookStyle(int style)
{
    const char* const looks[] = {outline, toonEdge, magicTheatre};
    for (int look = 1; look <= 3; ++look)
        if (look != style)
            disableEffect(looks[look - 1]);
    if (style >= 1 && style <= 3)
        enableEffect(looks[style - 1]);
}

void ScreenEffectManager::setGamma(float value)
{
    if (value < gammaOffBelow) {
        disableEffect(gammaCorrection);
        return;
    }
    gammaStrength = 1.0f - value;
    enableEffect(gammaCorrection);
}
