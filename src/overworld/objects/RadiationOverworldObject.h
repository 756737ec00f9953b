#pragma once
// A radiation zone on the map (kind 4): it stands for an area-of-effect field and shows the definition's
// tactical particle effect while shown. It has no definition and no faction of its own, is discovered from 200
// map units, has a radius of 100 and lives nested in a field, which owns it. While an encounter runs, the
// encounter keeps the zone's in-space field in it (set, read and cleared by the encounter code).
//
// The element "radiation_Object" holds the common attributes and the area-of-effect identifier ("objectID"),
// which is left out when the identifier named no definition; reading takes nothing more than the factory does.

#include "overworld/objects/MapOverworldObject.h"

#include <cstdint>

class AreaOfEffectObject;
class AreaOfEffect_LibraryObject;

namespace Ogre {
class ParticleSystem;
} // namespace Ogre

class RadiationOverworldObject : public MapOverworldObject
{
public:
    static constexpr float zoneDiscoveryRange = 200.0f;

    RadiationOverworldObject(Overworld& overworld, const std::string& name, const std::string& displayName,
                             const Ogre::Vector3& position, std::uint32_t areaEffectKey);
    ~RadiationOverworldObject() override;

    void show() override;
    void hide() override;
    void setDiscovered(bool value) override;
    void highlight() override {}
    void applyFactionColour() override {}
    void readXmlAttributes(XmlNode* /*element*/) override {}
    void writeXml(std::ostream& out) const override;

    const AreaOfEffect_LibraryObject* getAreaEffectDefinition() const { return areaEffectDefinition; }
    AreaOfEffectObject* getAreaEffect() const { return areaEffect; }
    void setAreaEffect(AreaOfEffectObject* effect) { areaEffect = effect; }
    void clearAreaEffect() { areaEffect = nullptr; }
    bool isEffectShown() const { return effectShown; }

private:
    const AreaOfEffect_LibraryObject* areaEffectDefinition;
    Ogre::ParticleSystem* particle = nullptr;
    AreaOfEffectObject* areaEffect = nullptr;
    bool effectShown = false;
};
