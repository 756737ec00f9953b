#pragma once
// The render-to-texture side of a preview: a texture that is a render target, a viewport of the
// preview's camera covering it, and the GUI image of that texture put into the preview's windows.
// OgreRttTarget makes them on the running render system and GUI; tests record the calls.
#include <string>
#include <vector>

namespace Ogre {
class Camera;
}
class CompositorHost;

class RttTarget
{
public:
    virtual ~RttTarget() = default;

    // Texture "<name>RTT" (512 x 512, RGBA, no mipmaps, the render system's anti-aliasing) with a
    // viewport of camera over all of it (z-order 0, no overlays or skies, cleared to transparent black),
    // and image "<name>RTTImageset/<name>RTTImage" over the whole texture, shown in every listed window
    // without frame or background.
    virtual void create(const std::string& name, Ogre::Camera* camera, const std::vector<std::string>& windows) = 0;
    // The compositor chain of the viewport; only between `create` and `release`.
    virtual CompositorHost& compositors() = 0;
    // Renders the texture now and swaps its buffers.
    virtual void render() = 0;
    // Destroys the texture, its viewport, the image and its GUI texture; nothing when none exist.
    virtual void release() = 0;
};
