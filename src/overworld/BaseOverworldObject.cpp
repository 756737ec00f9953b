/*
 * Keeps a base on the map together with the platforms and asteroids that belong to it. Showing,
 * reading children and saving go through the platforms first and then the asteroids. Loading takes
 * two steps: readXmlAttributes restores the base itself, and readXmlChildren later passes the call
 * on to the children added by then. A child's map position is worked out once, when it is added.
 */
#include "overworld/BaseOverworldObject.h"

#include "overworld/AsteroidOverworldObject.h"
#include "overworld/PlatformOverworldObject.h"

#include "framework/XmlWrite.h"
#include "objects/PhysicalObject.h"

BaseOverworldObject::BaseOverworldObject(const MapObjectParams& params)
    : PhysicalOverworldObject(params.withKind(MapObjectKind::Base))
{
    discoveryRange = 500.0f;
    radius = 100.0f;
    faceTowards(Ogre::Vector3::ZERO);
    createGravityCircle();
    setDiscovered(false);
}

BaseOverworldObject::~BaseOverworldObject() = default;

void BaseOverworldObject::show()
{
    PhysicalOverworldObject::show();
    showGravityCircle();
    for (auto& child : platformChildren)
        child->show();
    for (auto& child : asteroidChildren)
        child->show();
}

void BaseOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    readPhysicalXml();
    tradeRoles.readXml(element);
}

void BaseOverworldObject::readXmlChildren()
{
    // Without a pending element there is nothing to read, and the children are not asked either.
    if (!readElement)
        return;
    for (auto& child : platformChildren)
        child->readXmlChildren();
    for (auto& child : asteroidChildren)
        child->readXmlChildren();
    // Dropped after use, so a second call does nothing and no pointer into the parsed XML is kept.
    readElement = nullptr;
}

void BaseOverworldObject::writeXml(std::ostream& out) const
{
    writeXmlOpenTag(out, "base_Object", 0);
    writeCommonXml(out, 0);
    writePhysicalXml(out, 0);
    for (const auto& child : platformChildren)
        child->writeXml(out);
    for (const auto& child : asteroidChildren)
        child->writeXml(out);
    tradeRoles.writeXml(out, 1);
    writeXmlOpenTag(out, "/base_Object", 0);
}

void BaseOverworldObject::placeChild(MapOverworldObject& child, XmlNode* element)
{
    child.setParent(this);
    const Ogre::Vector3 relative = readChildXmlVector3(element, "reletivePosition");
    // The offset is turned with the base before it is added. For a base at (100, 0, 0) turned by
    // 90 degrees about Y, an offset of (0, 0, 10) puts the child at (110, 0, 0). The base
    // therefore needs its final position and orientation before children are added.
    child.setPosition(getPosition() + getOrientation() * relative);
    // The offset is stored unturned, in the base's own axes.
    child.setRelativePosition(relative);
}

void BaseOverworldObject::addPlatformChild(PlatformOverworldObject* child, XmlNode* element)
{
    if (!child)
        return;
    placeChild(*child, element);
    platformChildren.emplace_back(child);
}

void BaseOverworldObject::addAsteroidChild(AsteroidOverworldObject* child, XmlNode* element)
{
    if (!child)
        return;
    placeChild(*child, element);
    asteroidChildren.emplace_back(child);
}

void BaseOverworldObject::forgetObject(const MapOverworldObject& object)
{
    // Passed on to the platforms only, not to the asteroid children.
    for (auto& child : platformChildren)
        child->forgetObject(object);
}

void BaseOverworldObject::placeAtLaunchPoint(PhysicalObject* ship, bool largeDockOnly) const
{
    // Without a station object or a ship nothing is moved, and the ship keeps the pose it had.
    const PhysicalObject* station = getPhysicalObject();
    if (!station || !ship)
        return;
    // The large dock uses the launch point, worked out from the ship's size, with the launch
    // orientation. Otherwise the ship goes to the dock's entry point with the dock's orientation;
    // position and orientation must come from the same pair.
    if (largeDockOnly) {
        ship->setPosition(station->getLaunchPoint(ship->getSize()));
        ship->setOrientation(station->getLaunchOrientation());
        return;
    }
    ship->setPosition(station->getDockEntryPoint(ship));
    ship->setOrientation(station->getDockOrientation());
}
