#include "overworld/PlatformOverworldObject.h"

#include "framework/XmlWrite.h"

PlatformOverworldObject::PlatformOverworldObject(const MapObjectParams& params, bool nested)
    : PhysicalOverworldObject(params.withKind(MapObjectKind::Platform))
{
    radius = 50.0f;
    faceTowards(Ogre::Vector3::ZERO);
    attached = nested;
    if (!nested)
        createGravityCircle();
    setDiscovered(false);
    discoveryRange = 250.0f;
}

PlatformOverworldObject::~PlatformOverworldObject() = default;

void PlatformOverworldObject::show()
{
    PhysicalOverworldObject::show();
    showGravityCircle();
}

void PlatformOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    readPhysicalXml();
}

void PlatformOverworldObject::readXmlChildren()
{
    if (!readElement)
        return;
    for (auto& child : children)
        child->readXmlChildren();
    readElement = nullptr;
}

void PlatformOverworldObject::writeXml(std::ostream& out) const
{
    const int level = elementLevel();
    writeXmlOpenTag(out, "platform_Object", static_cast<unsigned>(level));
    writeCommonXml(out, level);
    writePhysicalXml(out, level);
    for (const auto& child : children)
        child->writeXml(out);
    writeXmlOpenTag(out, "/platform_Object", static_cast<unsigned>(level));
}

void PlatformOverworldObject::addChild(PlatformOverworldObject* child, XmlNode* element)
{
    if (!child)
        return;
    child->setParent(this);
    const Ogre::Vector3 relative = readChildXmlVector3(element, "reletivePosition");
    child->setPosition(getPosition() + getOrientation() * relative);
    child->setRelativePosition(relative);
    children.emplace_back(child);
}

void PlatformOverworldObject::forgetObject(const MapOverworldObject& object)
{
    for (auto& child : children)
        child->forgetObject(object);
}
