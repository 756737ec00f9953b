#pragma once
// Makes the station class that a definition's station type calls for. Kinds without work of their own
// (colony platform) and the assault platform, not built yet, are plain stations.

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>

class Base;
class Station;
class Station_LibraryObject;
class WorldFactory;

Station* makeStationOfKind(WorldFactory* world, const std::string& name, const std::string& displayName,
                           Base* parentBase, Station_LibraryObject* definition, bool built,
                           const Ogre::Quaternion& orientation, const Ogre::Vector3& position, std::uint32_t factionId);
