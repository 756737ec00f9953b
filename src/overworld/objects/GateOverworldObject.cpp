/*
 * Builds a gate either nested in another object or free-standing, and updates, shows and saves it.
 * Its update makes no movement call and runs a countdown beside the markers.
 */
#include "overworld/objects/GateOverworldObject.h"

#include "framework/XmlWrite.h"

GateOverworldObject::GateOverworldObject(const MapObjectParams& params, bool nested)
    : PhysicalOverworldObject(params.withKind(MapObjectKind::Gate))
{
    attached = nested;
    radius = 150.0f;
    if (!nested) {
        faceTowards(Ogre::Vector3::ZERO);
        createGravityCircle();
    }
    setDiscovered(false);
    discoveryRange = 500.0f;
}

bool GateOverworldObject::update(float frameDt, float frameScaledDt, const Ogre::Matrix4& viewProjection)
{
    storeTimes(frameDt, frameScaledDt);
    updateMissionMarker(viewProjection);
    updateSelectionMarker(viewProjection);
    // Stops at the first value below zero: 0.01 less a step of 0.016 gives -0.006 and then stays.
    // The step is the member scaledDt, so storeTimes has to run first.
    if (eventCheckTimer >= 0.0f)
        eventCheckTimer -= scaledDt;
    return removeRequested;
}

void GateOverworldObject::show()
{
    PhysicalOverworldObject::show();
    showGravityCircle();
}

void GateOverworldObject::readXmlAttributes(XmlNode* element)
{
    MapOverworldObject::readXmlAttributes(element);
    readPhysicalXml();
}

void GateOverworldObject::writeXml(std::ostream& out) const
{
    const int level = elementLevel();
    writeXmlOpenTag(out, "gate_Object", static_cast<unsigned>(level));
    writeCommonXml(out, level);
    writePhysicalXml(out, level);
    writeXmlOpenTag(out, "/gate_Object", static_cast<unsigned>(level));
}
