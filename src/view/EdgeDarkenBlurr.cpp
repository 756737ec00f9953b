/*
 * Hands the shader its four values at material setup, then overwrites darkness and blur at each
 * render. The random share goes on top of the stored values, which stay unchanged, so the flicker
 * does not build up.
 */
#include "view/EdgeDarkenBlurr.h"

#include "framework/Random.h"

void EdgeDarkenBlurr::notifyMaterialSetup(Ogre::uint32, Ogre::MaterialPtr& material)
{
    setFragmentParameter(material, "uBlurBias", blurBias);
    setFragmentParameter(material, "uDarkness", darkness);
    setFragmentParameter(material, "uBlur", blur);
    setFragmentParameter(material, "uCenterOffset", centerOffset);
}

void EdgeDarkenBlurr::notifyMaterialRender(Ogre::uint32, Ogre::MaterialPtr& material)
{
    setFragmentParameter(material, "uDarkness", darkness + randomReal(0.025f));
    setFragmentParameter(material, "uBlur", blur + randomReal(2.5f));
}
