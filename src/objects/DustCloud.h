#pragma once
// A field of dust billboards around the camera. Today it is only the list entry that the world steps and
// deletes; it makes no billboards yet.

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
