#pragma once
// PlaceholderTacticalObject: the see-through model of a platform that the player places near one of their
// bases before it is built. One instance lives as long as the controller and is reused for every placement.
// - Reset: no node, no volume, no base and not valid. setUp resets first, so only one placement exists.
// - It stands 1.5 base depths ahead of the base, turned as the base is, facing it while it is moved until
//   the player turns it by hand; every move and turn carries its collision volume along and measures the
//   distance from the base's bounds to its own (BuildScreen's distance rule).
// - The volume is touched by the physics step and cleared by update, which first shows the touched or clear
//   look; status reads the mark in between (the controller's refresh runs before the proxies' update).
// - It keeps the base it builds for until a reset; the controller resets it when that base leaves the world.
#include "tactical/MoveTacticalObject.h"
#include "tactical/PlaceholderCollisionObject.h"
#include "tactical/screens/BuildScreenHost.h"

#include <memory>

class PhysicalObject;
class Station_LibraryObject;

class PlaceholderTacticalObject : public MoveTacticalObject
{
public:
    static constexpr const char* entityName = "Placeholder Object";
    static constexpr const char* guideLineName = "placeholderManualLine";

    explicit PlaceholderTacticalObject(TacticalMap& map);
    ~PlaceholderTacticalObject() override;

    // Resets, then shows the definition's model near the base, with its volume in the base's world.
    void setUp(const Station_LibraryObject& definition, PhysicalObject& base);
    void reset();
    // Resets when the object is the base it builds for; true then.
    bool onObjectRemoved(const PhysicalObject* object);

    void onMoved() override;
    // A turn by hand: the placeholder stops facing the base.
    void testPlacement() override;
    void update(float seconds, const Ogre::Matrix4& viewProjection) override;
    std::string getName() const override;
    void getInfoText() override;

    // The state the build screen's refresh and confirmation read; nothing after a reset.
    std::optional<PlacementStatus> status(bool paused) const;
    bool isPlacing() const { return node != nullptr; }
    PhysicalObject* getBase() const { return base; }
    const Station_LibraryObject* getDefinition() const { return definition; }
    float getDistance() const { return distance; }
    bool isDistanceValid() const { return distanceValid; }
    bool isFacingBase() const { return faceBase; }
    PlaceholderCollisionObject* getVolume() const { return volume.get(); }

private:
    void faceTheBase();
    void measureDistance();
    void drawGuideLine();

    const Station_LibraryObject* definition = nullptr;
    PhysicalObject* base = nullptr;
    std::unique_ptr<PlaceholderCollisionObject> volume;
    Ogre::ManualObject* guideLine = nullptr;
    float distance = 0.0f;
    bool distanceValid = false;
    bool faceBase = true;
    bool touchedLook = false;
};
