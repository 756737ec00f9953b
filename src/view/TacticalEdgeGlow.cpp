/*
 * Writes a fresh outline intensity each time the outline pass renders and leaves the other passes
 * alone.
 */
#include "view/TacticalEdgeGlow.h"

#include <cmath>

void TacticalEdgeGlow::notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material)
{
    if (passId == outlinePass)
        setFragmentParameter(material, "uOutlineIntensity", outlineIntensity());
}

float TacticalEdgeGlow::outlineIntensity() const
{
    return baseIntensity + pulse * std::fabs(std::sin(time));
}
