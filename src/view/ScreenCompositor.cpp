/*
 * Attaches one compositor to the host's chain and decides when it is really switched on. Enabling
 * and disabling record the wish, and `switchCompositor` combines it with `isIdle` before it tells
 * the host. The parameter setters do nothing for a material whose first pass cannot take the
 * constant.
 */
#include "view/ScreenCompositor.h"

#include <OgreGpuProgramParams.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include "view/CompositorHost.h"

namespace {

// The fragment parameters of the material's first pass, when they hold the named constant.
Ogre::GpuProgramParametersSharedPtr fragmentParameters(Ogre::MaterialPtr& material, const std::string& name)
{
    if (!material || material->getNumTechniques() == 0)
        return {};
    Ogre::Technique* technique = material->getTechnique(0);
    if (technique->getNumPasses() == 0 || !technique->getPass(0)->hasFragmentProgram())
        return {};
    Ogre::GpuProgramParametersSharedPtr parameters = technique->getPass(0)->getFragmentProgramParameters();
    // Ogre raises an error for an unknown constant name unless told to ignore it, so the name is
    // looked up first.
    if (!parameters || !parameters->_findNamedConstantDefinition(name))
        return {};
    return parameters;
}

} // namespace

ScreenCompositor::~ScreenCompositor()
{
    disable();
    // The listener goes first, since the instance must not be used once the host has removed the
    // compositor.
    if (instance)
        instance->removeListener(this);
    if (instance)
        host.remove(compositorName);
}

void ScreenCompositor::attach(const std::string& name, bool listens)
{
    compositorName = name;
    instance = host.add(name);
    if (instance && listens)
        instance->addListener(this);
}

void ScreenCompositor::enable()
{
    bEnabled = true;
    switchCompositor();
}

void ScreenCompositor::disable()
{
    bEnabled = false;
    switchCompositor();
}

void ScreenCompositor::switchCompositor()
{
    const bool on = bEnabled && !isIdle();
    // The host hears of real changes only: enabling an idle effect leaves the compositor off, and
    // `idleChanged` switches it on later.
    if (on == bSwitchedOn)
        return;
    bSwitchedOn = on;
    host.setEnabled(compositorName, on);
}

void ScreenCompositor::toggle()
{
    if (bEnabled)
        disable();
    else
        enable();
}

void ScreenCompositor::setFragmentParameter(Ogre::MaterialPtr& material, const std::string& name, float value)
{
    if (Ogre::GpuProgramParametersSharedPtr parameters = fragmentParameters(material, name))
        parameters->setNamedConstant(name, value);
}

void ScreenCompositor::setFragmentParameter(Ogre::MaterialPtr& material, const std::string& name,
                                            const Ogre::Vector4& value)
{
    if (Ogre::GpuProgramParametersSharedPtr parameters = fragmentParameters(material, name))
        parameters->setNamedConstant(name, value);
}
