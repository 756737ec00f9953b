/*
 * Answers where the ear is and which way it faces: the parent node's derived transform wins while
 * attached, and the values set by hand count again after detaching.
 */
#include "platform/SoundListener.h"

#include <OGRE/OgreNode.h>

namespace platform {

SoundListener::SoundListener() : Ogre::MovableObject("KestravaSoundListener") {}

Ogre::Vector3 SoundListener::getPosition() const
{
    return mParentNode ? mParentNode->_getDerivedPosition() : position;
}

Ogre::Quaternion SoundListener::getOrientation() const
{
    return mParentNode ? mParentNode->_getDerivedOrientation() : orientation;
}

const Ogre::String& SoundListener::getMovableType() const
{
    static const Ogre::String type = "KestravaSoundListener";
    return type;
}

} // namespace platform
