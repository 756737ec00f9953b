/*
 * Keeps three hit slots, which the renderer reads as shader parameters and update() advances.
 * Whenever a slot starts or ends, idleChanged() is called so that the base class can react to
 * isIdle().
 */
#include "view/HitDistortionEffect.h"

#include <algorithm>

void HitDistortionEffect::notifyMaterialRender(Ogre::uint32, Ogre::MaterialPtr& material)
{
    setFragmentParameter(material, "uHit1", hits[0]);
    setFragmentParameter(material, "uHit2", hits[1]);
    setFragmentParameter(material, "uHit3", hits[2]);
}

void HitDistortionEffect::update(float dt)
{
    ScreenCompositor::update(dt);
    bool ended = false;
    for (int i = 0; i < hitCount; ++i) {
        if (!active[i])
            continue;
        // Progress is tested before it grows, so it can pass 1 and the hit ends one update later:
        // with dt 0.4 it goes 0.4, 0.8, 1.2 and ends in the fourth update.
        if (hits[i].w < 1.0f) {
            hits[i].w += dt;
            continue;
        }
        active[i] = false;
        ended = true;
    }
    if (ended)
        idleChanged();
}

void HitDistortionEffect::disable()
{
    reset();
    ScreenCompositor::disable();
}

void HitDistortionEffect::reset()
{
    hits.fill(Ogre::Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    active.fill(false);
    idleChanged();
}

void HitDistortionEffect::startHit(int index, float x, float y, float strength)
{
    if (index < 0 || index >= hitCount)
        return;
    hits[index] = Ogre::Vector4(x, y, strength, 0.0f);
    active[index] = true;
    idleChanged();
}

void HitDistortionEffect::addHit(float x, float y, float strength)
{
    // The first free slot wins. With all three running at 0.2, 0.7 and 0.5, slot 1 is overwritten;
    // on a tie the lower index is taken.
    int slot = 0;
    for (int i = 0; i < hitCount; ++i) {
        if (!active[i]) {
            slot = i;
            break;
        }
        if (hits[i].w > hits[slot].w)
            slot = i;
    }
    startHit(slot, x, y, strength);
}

bool HitDistortionEffect::isIdle() const
{
    return std::none_of(active.begin(), active.end(), [](bool hitActive) { return hitActive; });
}
