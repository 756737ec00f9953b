#pragma once
// The compositor chain of one viewport as the screen effects use it: add a compositor by name at the
// end of the chain, switch it, remove it. ViewportCompositors answers it on a real viewport; tests
// answer it with a recording double.
#include <string>

namespace Ogre {
class CompositorInstance;
}

class CompositorHost
{
public:
    virtual ~CompositorHost() = default;

    // The new instance, or null when no compositor script of that name is installed.
    virtual Ogre::CompositorInstance* add(const std::string& compositorName) = 0;
    virtual void setEnabled(const std::string& compositorName, bool enabled) = 0;
    virtual void remove(const std::string& compositorName) = 0;
};
