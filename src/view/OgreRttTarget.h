#pragma once
// A preview's render texture on the running render system, with its image in the GUI of the Ogre
// renderer given at construction. See RttTarget.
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
