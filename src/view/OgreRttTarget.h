#pragma once
// A preview's render texture on the running render system, with its image in the GUI of the Ogre
// renderer given at construction. See RttTarget.
#include <OgreImage.h>
#include <OgreTexture.h>

#include <memory>

#include "view/RttTarget.h"

namespace CEGUI {
class OgreRenderer;
class Texture;
} // namespace CEGUI
namespace Ogre {
class RenderTarget;
}
class ViewportCompositors;

class OgreRttTarget : public RttTarget
{
public:
    explicit OgreRttTarget(CEGUI::OgreRenderer& renderer);
    ~OgreRttTarget() override;

    void create(const std::string& name, Ogre::Camera* camera, const std::vector<std::string>& windows) override;
    CompositorHost& compositors() override;
    void render() override;
    void release() override;
    // The texture's pixels as the last `render` left them, as 8-bit RGBA, top row first; an empty image
    // before `create` or after `release`. Reads from the graphics card, so it waits for the drawing to end.
    Ogre::Image readBack() const;

private:
    void createImage(const std::string& name, const std::vector<std::string>& windows);

    CEGUI::OgreRenderer& renderer;
    Ogre::TexturePtr texture;
    Ogre::RenderTarget* renderTarget = nullptr;
    std::unique_ptr<ViewportCompositors> chain;
    CEGUI::Texture* guiTexture = nullptr;
    std::string imageName;
    std::vector<std::string> shownIn;
};
