#pragma once
// A field of dust billboards around the camera. This first version is the list entry the world steps
// and deletes; the billboards come with the view's issue.

#include <string>

class DustCloud_LibraryObject;
namespace Ogre {
class SceneManager;
}

class DustCloud
{
public:
    DustCloud(Ogre::SceneManager* sceneManager, DustCloud_LibraryObject* definition, const std::string& name);
    virtual ~DustCloud() = default;

    virtual void update(float seconds);
    const std::string& getName() const { return name; }

private:
    Ogre::SceneManager* sceneManager;
    DustCloud_LibraryObject* definition;
    std::string name;
};
