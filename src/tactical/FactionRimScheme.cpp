/*
 * Remembers the last state it set, so repeated calls, the destructor's included, reach the setter
 * only on a real change.
 */
#include "tactical/FactionRimScheme.h"

#include <OGRE/OgreMaterialManager.h>

const std::string FactionRimScheme::name = "FactionRim";

FactionRimScheme::~FactionRimScheme()
{
    show(false);
}

void FactionRimScheme::show(bool on)
{
    if (!setScheme || on == shown)
        return;
    setScheme(on ? name : Ogre::MaterialManager::DEFAULT_SCHEME_NAME);
    shown = on;
}
