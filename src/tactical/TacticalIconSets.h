#pragma once
// TacticalIconSets: the controller's billboard sets of the tactical map's icons, one set per icon kind,
// so that the whole map draws in a handful of batches. A set is made on its first request, in the scene
// that is current then, and handed out to every later request until reset() destroys them all.
// - The sets are screen-space overlays: a billboard's position is in normalised device coordinates and
//   its size in the same units; the height is scaled by the window's aspect so that icons are square.
// - Never picked (query flag 2), drawn in render queue group 95, visibility flags gain bit 8.
// - The proxies create and remove their own billboards; reset() destroys the sets with every billboard
//   left in them, so the owner first tells its proxies to forget theirs (TacticalObject::reset).
// - Each set exists at most once between two resets, so no set name is made twice in a scene.
#include <array>
#include <string>

namespace Ogre {
class BillboardSet;
class SceneManager;
} // namespace Ogre
enum class FactionRelation : int;
enum class TacticalViewMode : int;

enum class TacticalIcon : int {
    NeutralMarker,
    FriendlyMarker,
    EnemyMarker,
    PlayerShipMarker,
    CommandShipMarker,
    LeadShipMarker,
    OreDrone,
    FighterDrone,
    Fighter,
    GunShip,
    Corvette,
    Repair,
    Mining,
    Shuttle,
    Frigate,
    Marine,
    Transport,
    Tug,
    Destroyer,
    Cruiser,
    Carrier,
    Dread,
    ObjectiveRed,
    ObjectiveGreen,
    ObjectiveYellow,
    ObjectiveGrey,
    Count,
};

// A set's engine name, material and size (width = height, device units).
struct TacticalIconStyle
{
    const char* setName;
    const char* material;
    float size;
};

class TacticalIconSets
{
public:
    // screenAspect: the window's width over its height.
    explicit TacticalIconSets(float screenAspect);
    ~TacticalIconSets();
    TacticalIconSets(const TacticalIconSets&) = delete;
    TacticalIconSets& operator=(const TacticalIconSets&) = delete;

    static const TacticalIconStyle& styleOf(TacticalIcon icon);
    // The class icon of a ship class code; codes outside the sixteen ship classes give the fighter drone.
    static TacticalIcon iconForShipClass(int shipClassCode);
    // The objective marker's colour for an objective type code (28 is none, which is grey).
    static TacticalIcon iconForObjectiveType(int objectiveType);
    // The selection marker: by relation in the ship-scene view, the neutral one in any other.
    static TacticalIcon selectionIcon(TacticalViewMode mode, FactionRelation relation);

    // The set, made in currentScene when it is missing; never null.
    Ogre::BillboardSet* get(TacticalIcon icon, Ogre::SceneManager* currentScene);
    // Null while the set is not made.
    Ogre::BillboardSet* find(TacticalIcon icon) const;
    void reset();

private:
    struct Made
    {
        Ogre::BillboardSet* set = nullptr;
        Ogre::SceneManager* scene = nullptr;
    };
    Ogre::BillboardSet* createMarkerSet(const TacticalIconStyle& style, Ogre::SceneManager* scene) const;

    float screenAspect;
    std::array<Made, static_cast<int>(TacticalIcon::Count)> sets{};
};
