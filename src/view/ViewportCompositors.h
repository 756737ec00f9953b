#pragma once
// The compositor chain of a real viewport, through Ogre's compositor manager. A compositor that is not
// installed is logged once and never added.
#include "view/CompositorHost.h"

namespace Ogre {
class Viewport;
}

class ViewportCompositors : public CompositorHost
{
public:
    explicit ViewportCompositors(Ogre::Viewport* viewport) : viewport(viewport) {}

    Ogre::CompositorInstance* add(const std::string& compositorName) override;
    void setEnabled(const std::string& compositorName, bool enabled) override;
    void remove(const std::string& compositorName) override;

    Ogre::Viewport* getViewport() const { return viewport; }

private:
    Ogre::Viewport* viewport;
};
