/*
 * Turns a sun, lights the map from it and keeps its gates in step with it. The constructor makes
 * the light only when there is a scene manager, and the destructor relies on that pairing.
 * Showing, hiding and discovery act on the sun first and then on its gates. Loading ends in
 * readXmlChildren, which clears readElement.
 */
#include "overworld/objects/SunOverworldObject.h"

#include "overworld/objects/GateOverworldObject.h"
#include "overworld/scene/MapSceneFlags.h"

#include "data/Sun_LibraryObject.h"
#include "framework/XmlWrite.h"

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

SunOverworldObject::SunOverworldObject(const MapObjectParams& params)
    : PhysicalOverworldObject(params.withKind(MapObjectKind::Sun))
{
    if (sceneManager) {
        sunLight = sceneManager->createLight(MapSceneFlags::uniqueSceneName(*sceneManager, name + "SunLight"));
        sunLight->setType(Ogre::Light::LT_POINT);
        sunLight->setCastShadows(true);
        sunLight->setDiffuseColour(1, 1, 1);
        sunLight->setSpecularColour(1, 1, 1);
        // Ogre takes the range first: 10,000,000 units, a hundred times the discovery range set
        // below.
        sunLight->setAttenuation(10000000.0f, 0.0f, 0.0f, 0.0f);
        sunLight->setLightMask(1);
        // The light gets its own node under the root, so the turning of the sun's node in update
        // does not reach it.
        Ogre::SceneNode* lightNode = sceneManager->getRootSceneNode()->createChildSceneNode(params.position);
        lightNode->attachObject(sunLight);
    }
    if (entity)
        entity->setMaterialName("Tactical/Sun");
    setDiscovered(false);
    radius = 500.0f;
    createGravityCircle();
    discoveryRange = 100000.0f;
}

SunOverworldObject::~SunOverworldObject()
{
    gates.clear();
    if (!sunLight)
        return;
    // The node is fetched first, since the light cannot be asked for it once destroyed.
    Ogre::SceneNode* lightNode = sunLight->getParentSceneNode();
    sceneManager->destroyLight(sunLight);
    if (lightNode)
        sceneManager->destroySceneNode(lightNode);
}

bool SunOverworldObject::update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection)
{
    storeTimes(frameDt, frameScaledDt);
    if (node && definition) {
        const float speed = static_cast<const Sun_LibraryObject*>(definition)->rotateSpeed;
        // A speed of 2 over a scaled step of 0.5 turns the sun by 1 degree about its own axis.
        node->yaw(Ogre::Degree(speed * scaledDt), Ogre::Node::TS_LOCAL);
    }
    updateMissionMarker(viewProjection);
    updateSelectionMarker(viewProjection);
    // Counts down until it first drops below zero and then rests: 0.1 less a step of 0.25 stays at
    // -0.15.
    if (eventCheckTimer >= 0.0f)
        eventCheckTimer -= scaledDt;
    return removeRequested;
}

void SunOverworldObject::show()
{
    PhysicalOverworldObject::show();
    showGravityCircle();
    for (auto& gate : gates)
        gate->show();
}

void SunOverworldObject::hide()
{
    PhysicalOverworldObject::hide();
    for (auto& gate : gates)
        gate->hide();
}

void SunOverworldObject::setDiscovered(bool value)
{
    PhysicalOverworldObject::setDiscovered(value);
    for (auto& gate : gates)
        gate->setDiscovered(value);
}

void SunOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    readPhysicalXml();
}

void SunOverworldObject::readXmlChildren()
{
    if (!readElement)
        return;
    for (auto& gate : gates)
        gate->readXmlChildren();
    readElement = nullptr;
}

void SunOverworldObject::writeXml(std::ostream& out) const
{
    writeXmlOpenTag(out, "sun_Object", 0);
    writeCommonXml(out, 0);
    writePhysicalXml(out, 0);
    for (const auto& gate : gates)
        gate->writeXml(out);
    writeXmlOpenTag(out, "/sun_Object", 0);
}

void SunOverworldObject::addGate(GateOverworldObject* gate)
{
    if (!gate)
        return;
    // A gate may be added only once, since a second owner would delete it again.
    gate->setParent(this);
    gates.emplace_back(gate);
}
