/*
 * Builds a chain of objects that each refer to the one before: an Ogre texture, its render target
 * with a viewport for the camera, a GUI texture over the same pixels, a GUI image and the windows
 * showing it. `create` builds it in that order, `render` redraws the texture on request, and
 * `release`, which the destructor also runs, takes the chain apart from the window end.
 */
#include "view/OgreRttTarget.h"

#include <CEGUI/BasicImage.h>
#include <CEGUI/ImageManager.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <CEGUI/Window.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTexture.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include "framework/GuiHelpers.h"
#include "framework/SceneHelpers.h"
#include "framework/TextHelpers.h"
#include "framework/WindowPath.h"
#include "view/ViewportCompositors.h"

namespace {

constexpr unsigned rttTextureSize = 512;

unsigned renderSystemFsaa()
{
    // Without a chosen render system there are no options to read, and 0 asks for no antialiasing.
    const Ogre::RenderSystem* renderSystem = Ogre::Root::getSingleton().getRenderSystem();
    return renderSystem ? static_cast<unsigned>(getFsaaOption(renderSystem->getConfigOptions())) : 0;
}

} // namespace

OgreRttTarget::OgreRttTarget(CEGUI::OgreRenderer& renderer) : renderer(renderer) {}

OgreRttTarget::~OgreRttTarget()
{
    release();
}

void OgreRttTarget::create(const std::string& name, Ogre::Camera* camera, const std::vector<std::string>& windows)
{
    texture = Ogre::TextureManager::getSingleton().createManual(
        name + "RTT", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D, rttTextureSize,
        rttTextureSize, 0, Ogre::PF_R8G8B8A8, Ogre::TU_RENDERTARGET, nullptr, false, renderSystemFsaa());
    renderTarget = texture->getBuffer()->getRenderTarget();
    // The owner renders the preview itself once per frame.
    renderTarget->setAutoUpdated(false);
    Ogre::Viewport* viewport = renderTarget->addViewport(camera, 0);
    viewport->setOverlaysEnabled(false);
    viewport->setSkiesEnabled(false);
    // Alpha 0 leaves the pixels that no model covers transparent, so the GUI behind the preview
    // shows through.
    viewport->setBackgroundColour(Ogre::ColourValue(0.0f, 0.0f, 0.0f, 0.0f));
    chain = std::make_unique<ViewportCompositors>(viewport);
    createImage(name, windows);
}

void OgreRttTarget::createImage(const std::string& name, const std::vector<std::string>& windows)
{
    guiTexture = &renderer.createTexture(name + "RTTTexture", texture);
    // For the name "Ship" this gives "ShipRTTImageset/ShipRTTImage"; `release` finds the image
    // again by this string.
    imageName = name + "RTTImageset/" + name + "RTTImage";
    auto& image = static_cast<CEGUI::BasicImage&>(CEGUI::ImageManager::getSingleton().create("BasicImage", imageName));
    image.setTexture(guiTexture);
    image.setArea(CEGUI::Rectf(0.0f, 0.0f, float(rttTextureSize), float(rttTextureSize)));
    image.setAutoScaled(CEGUI::ASM_Disabled);
    // Kept so that `release` can clear the image from exactly these windows.
    shownIn = windows;
    for (const std::string& path : windows) {
        CEGUI::Window* window = getWindow(path);
        window->setProperty("Image", imageName);
        window->setProperty("BackgroundEnabled", "false");
        window->setProperty("FrameEnabled", "false");
    }
}

CompositorHost& OgreRttTarget::compositors()
{
    // Valid only between `create` and `release`, since the chain exists only then.
    return *chain;
}

void OgreRttTarget::render()
{
    if (!renderTarget)
        return;
    // A preview renders between two frames, after the GUI: left on, the GUI's scissor would keep the
    // texture empty.
    turnOffGuiScissor();
    renderTarget->update(true);
}

Ogre::Image OgreRttTarget::readBack() const
{
    if (!texture)
        return Ogre::Image();
    Ogre::Image pixels(Ogre::PF_BYTE_RGBA, texture->getWidth(), texture->getHeight());
    texture->getBuffer()->blitToMemory(pixels.getPixelBox());
    return pixels;
}

void OgreRttTarget::release()
{
    // The compositors work on the viewport, which dies with the texture's render target, so they
    // go first.
    chain.reset();
    // A window that outlives the preview must not keep drawing the destroyed image.
    for (const std::string& path : shownIn)
        if (CEGUI::Window* window = findWindowByPath(path))
            window->setProperty("Image", "");
    shownIn.clear();
    // The image refers to the GUI texture and that one to the Ogre texture, so they are destroyed
    // in this order.
    if (isImageDefined(imageName))
        CEGUI::ImageManager::getSingleton().destroy(imageName);
    imageName.clear();
    if (guiTexture)
        renderer.destroyTexture(*guiTexture);
    guiTexture = nullptr;
    if (texture)
        Ogre::TextureManager::getSingleton().remove(texture);
    texture.reset();
    // The texture owned the target; null makes a later `render` return at once.
    renderTarget = nullptr;
}
