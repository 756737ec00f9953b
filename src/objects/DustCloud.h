#pragma once
// A field of dust billboards kept in a box ahead of the camera, for the feeling of speed. The world makes
// one per "dustCloud_Object", updates it once a frame, hands it the camera when the mode or the camera
// changes and deletes it with the sector. The billboards are made once, when the first camera is given,
// and only moved afterwards: the camera's movement along its view moves them back, one that passes behind
// the camera goes to the far end of the box, one that falls beyond the far end goes just behind the camera.

#include <OgreVector.h>

#include <string>
#include <vector>

class DustCloud_LibraryObject;
namespace Ogre {
class Billboard;
class BillboardSet;
class SceneManager;
class SceneNode;
} // namespace Ogre

// The camera a cloud follows: the rig's node that moves and the node that carries the camera (its roll);
// billboard positions are in the roll node's frame.
struct DustCloudCamera
{
    Ogre::SceneNode* body = nullptr;
    Ogre::SceneNode* roll = nullptr;
};

class DustCloud
{
public:
    // A billboard whose depth is above this is behind the camera.
    static constexpr int nearLimit = 2;

    DustCloud(Ogre::SceneManager* sceneManager, DustCloud_LibraryObject* definition, const std::string& name);
    virtual ~DustCloud();
    DustCloud(const DustCloud&) = delete;
    DustCloud& operator=(const DustCloud&) = delete;

    // Nothing without a camera or before the billboards exist.
    virtual void update(float seconds);
    // The same camera again changes nothing; a new one takes the billboards to its roll node and re-deals
    // them; none only stops the following.
    void setCamera(const DustCloudCamera& value);
    // Every billboard but the last to the far quarter of the box, the last just behind the camera.
    void resetBillboards();
    // As reset, but through the whole depth of the box.
    void spreadBillboards();
    const std::string& getName() const { return name; }
    Ogre::BillboardSet* getBillboardSet() const { return billboardSet; }
    const std::vector<Ogre::Billboard*>& getBillboards() const { return billboards; }

private:
    void createBillboards();
    Ogre::Vector3 nearPoint(int z) const;
    Ogre::Vector3 farPoint(int depth) const;
    Ogre::Vector3 cameraPosition() const;

    Ogre::SceneManager* sceneManager;
    DustCloud_LibraryObject* definition;
    std::string name;
    Ogre::BillboardSet* billboardSet = nullptr;
    std::vector<Ogre::Billboard*> billboards;
    Ogre::Vector3 lastCameraPosition = Ogre::Vector3::ZERO;
    int rangeZ = 500;
    int rangeX = 50;
    int rangeY = 50;
    DustCloudCamera camera;
};
