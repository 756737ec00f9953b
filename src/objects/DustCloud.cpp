#include "objects/DustCloud.h"

DustCloud::DustCloud(Ogre::SceneManager* sceneManager, DustCloud_LibraryObject* definition, const std::string& name)
    : sceneManager(sceneManager), definition(definition), name(name)
{}

void DustCloud::update(float) {}
