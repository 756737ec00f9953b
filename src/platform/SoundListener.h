#pragma once

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreMovableObject.h>
#include <OGRE/OgreQuaternion.h>

namespace platform {

// The ear of the 3D sound: attached to a scene node (a camera rig) it hears from the node's world
// position and orientation; unattached it uses the position and orientation set on it.
class SoundListener : public Ogre::MovableObject
{
public:
    SoundListener();

    void setPosition(const Ogre::Vector3& position) { this->position = position; }
    void setOrientation(const Ogre::Quaternion& orientation) { this->orientation = orientation; }
    // World position and orientation, from the node when attached.
    Ogre::Vector3 getPosition() const;
    Ogre::Quaternion getOrientation() const;

    const Ogre::String& getMovableType() const override;
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return bounds; }
    Ogre::Real getBoundingRadius() const override { return 0.0f; }
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}

private:
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    Ogre::AxisAlignedBox bounds;
};

} // namespace platform
