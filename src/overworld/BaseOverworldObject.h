#pragma once
// A base or station of a faction on the map, with its nested platforms and asteroids (owned, placed relative
// to it and written inside its element), and its market: the role it plays for each traded commodity. Ship
// spawning and missions come with the base's later parts.

#include "overworld/BaseMarket.h"
#include "overworld/PhysicalOverworldObject.h"

#include <memory>
#include <vector>

class AsteroidOverworldObject;
class PlatformOverworldObject;

class BaseOverworldObject : public PhysicalOverworldObject
{
public:
    explicit BaseOverworldObject(const MapObjectParams& params);
    ~BaseOverworldObject() override;

    void show() override;
    PhysicalObject* getPhysicalObject() const override { return physicalObject; }
    void readXmlAttributes(XmlNode* element) override;
    void readXmlChildren() override;
    void writeXml(std::ostream& out) const override;

    void addPlatformChild(PlatformOverworldObject* child, XmlNode* element);
    void addAsteroidChild(AsteroidOverworldObject* child, XmlNode* element);
    const std::vector<std::unique_ptr<PlatformOverworldObject>>& getPlatformChildren() const
    {
        return platformChildren;
    }
    const std::vector<std::unique_ptr<AsteroidOverworldObject>>& getAsteroidChildren() const
    {
        return asteroidChildren;
    }
    // Puts a ship leaving the base in space at the station's launch place: the dock entry point for its length
    // at the dock's orientation, or for a large-dock-only ship the station's launch point for its size at the
    // launch orientation. Nothing while the station or the ship is not in space.
    void placeAtLaunchPoint(PhysicalObject* ship, bool largeDockOnly) const;

    // The difficulty the base gives the missions it generates (0 to 4); a courier or escort heading here is no
    // harder than it.
    int getMissionDifficulty() const { return missionDifficulty; }
    void setMissionDifficulty(int difficulty) { missionDifficulty = difficulty; }
    BaseMarket& market() { return tradeRoles; }
    const BaseMarket& market() const { return tradeRoles; }
    // Drops every reference to an object that leaves the map.
    void forgetObject(const MapOverworldObject& object);

private:
    // Places a nested child at the element's "reletivePosition" in this base's axes.
    void placeChild(MapOverworldObject& child, XmlNode* element);

    std::vector<std::unique_ptr<PlatformOverworldObject>> platformChildren;
    std::vector<std::unique_ptr<AsteroidOverworldObject>> asteroidChildren;
    BaseMarket tradeRoles;
    int missionDifficulty = 2;
};
