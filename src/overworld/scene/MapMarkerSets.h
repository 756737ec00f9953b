#pragma once
// The 25 billboard sets that hold every marker of the strategic map: one per object kind group, ship class,
// objective colour, the selection and the player's ship. Each is made on its first request, drawn flat in
// screen space (markers are placed in screen units, -1 to 1) and kept until this object goes, which
// destroys them all; map objects only add and remove their own billboards. Also answers the markers'
// questions about the map camera.
//
// Edge cases: a request returns the same set every time; a ship class code outside the table takes the
// fighter-drone set; a material that no resource group holds leaves the set with the engine's default
// material rather than failing.
#include <array>

#include "overworld/scene/MapMarkerView.h"

namespace Ogre {
class SceneManager;
}
class OmniCam;

// The marker sets, in the order of their table.
enum class MarkerSlot : int {
    Selection,
    ObjectiveYellow,
    ObjectiveGreen,
    ObjectiveRed,
    OreDrone,
    FighterDrone,
    Fighter,
    GunShip,
    Corvette,
    Frigate,
    Destroyer,
    Cruiser,
    Carrier,
    Dread,
    Marine,
    Repair,
    Shuttle,
    Transport,
    Mining,
    Tug,
    Player,
    Base,
    Platform,
    Other,
    SmallOther,
    Count,
};

class MapMarkerSets : public MapMarkerView
{
public:
    // windowAspect: window width / window height, so that markers are square on screen. camera may be
    // null (no frustum answers: nothing is visible).
    MapMarkerSets(Ogre::SceneManager* sceneManager, float windowAspect, const OmniCam* camera);
    ~MapMarkerSets() override;
    MapMarkerSets(const MapMarkerSets&) = delete;
    MapMarkerSets& operator=(const MapMarkerSets&) = delete;

    Ogre::BillboardSet* getMarkerSet(MarkerSlot slot);
    Ogre::BillboardSet* getObjectiveMarkerSet(int missionType) override;
    Ogre::BillboardSet* getSelectionMarkerSet() override { return getMarkerSet(MarkerSlot::Selection); }
    Ogre::BillboardSet* getKindMarkerSet(MapObjectKind kind) override;
    Ogre::BillboardSet* getShipClassMarkerSet(int shipClass) override;
    Ogre::BillboardSet* createPlayerMarker() override { return getMarkerSet(MarkerSlot::Player); }

    bool isNodeVisible(const Ogre::SceneNode* node) const override;
    Ogre::Vector3 getYawPitchRollToward(const Ogre::Vector3& point) const override;
    float getVerticalFieldOfViewDegrees() const override;
    float getHorizontalFieldOfViewDegrees() const override;

    // The slot for a kind, a ship class code or a mission type code (the tables of the map's markers).
    static MarkerSlot kindSlot(MapObjectKind kind);
    static MarkerSlot shipClassSlot(int shipClass);
    static MarkerSlot objectiveSlot(int missionType);

private:
    Ogre::BillboardSet* createMarkerSet(MarkerSlot slot);

    Ogre::SceneManager* sceneManager;
    float windowAspect;
    const OmniCam* camera;
    std::array<Ogre::BillboardSet*, static_cast<std::size_t>(MarkerSlot::Count)> sets{};
};
