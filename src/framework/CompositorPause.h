#pragma once
// Switches off, for its own lifetime, the post-processing effects enabled on a viewport, and switches
// exactly those back on when it goes; effects that were off stay off.
//
// Usage: while a loading screen shows the empty loading scene, the effects would turn a black picture
// into the same black picture at full cost, which on a software renderer is most of each frame:
//     { CompositorPause pause(viewport); ...render the loading frames...; }
//
// Cost: switching an effect off frees its render textures and switching it on makes them again, so a
// pause belongs around a run of frames, not around each one. A viewport without effects costs nothing.
// The viewport must outlive the pause; effects added while it lasts are left as they are.
#include <vector>

namespace Ogre {
class CompositorInstance;
class Viewport;
} // namespace Ogre

class CompositorPause
{
public:
    explicit CompositorPause(Ogre::Viewport* viewport);
    ~CompositorPause();
    CompositorPause(const CompositorPause&) = delete;
    CompositorPause& operator=(const CompositorPause&) = delete;

private:
    std::vector<Ogre::CompositorInstance*> paused;
};
