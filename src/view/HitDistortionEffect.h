#pragma once
// Ripples where the ship was hit (compositor "HitDistortion"): up to three hits, each (x, y, strength,
// progress w); an active hit's w grows from where it was set to 1, then the hit ends. Without an active hit
// the effect is idle.
#include <array>

#include "view/ScreenCompositor.h"

class HitDistortionEffect : public ScreenCompositor
{
public:
    static constexpr int hitCount = 3;

    explicit HitDistortionEffect(CompositorHost& host) : ScreenCompositor(host)
    {
        reset();
        attach("HitDistortion", true);
    }

    void notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material) override;
    void update(float dt) override;
    void disable() override;

    void reset();
    // Starts hit index (0..2) at a screen point (0..1) with a strength; its progress starts at 0.
    void startHit(int index, float x, float y, float strength);
    // Starts a hit in a free slot, or over the hit that is furthest along when all three run.
    void addHit(float x, float y, float strength);
    const Ogre::Vector4& getHit(int index) const { return hits[index]; }
    bool isHitActive(int index) const { return active[index]; }

private:
    bool isIdle() const override;

    std::array<Ogre::Vector4, hitCount> hits;
    std::array<bool, hitCount> active{};
};
