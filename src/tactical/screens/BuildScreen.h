#pragma once
// The build screen of the tactical mode (sheet "Build") and the placement of a new platform (sheet
// "MoveObject"): one of the player's bases with its stocks, the platforms it may build (green when it
// can pay now, with how many of each stand), the details and upkeep of the chosen one, and the rules
// that decide where the placeholder of a new platform may stand.
// - Made only while the GUI runs with both sheets loaded (available()); every subscription is cut when
//   the object goes.
// - The selection base belongs to the host; a base that leaves the world is cleared there, and the next
//   refresh then leaves the screen.
// - Rows of the build list carry station definitions, rows of the base list the bases. The build list is
//   refilled every refillPeriod seconds of refresh frame time and chooses the row at the chosen position
//   again when the new list is that long.
// - The costs are only tested when placement starts; the base pays when the placement is confirmed.
// - Upkeep lines show base^excess, held at the largest int when the power is larger.
#include "frontend/GuiConnections.h"
#include "tactical/screens/BuildScreenHost.h"

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <string>

class BuildScreen
{
public:
    static constexpr float refillPeriod = 2.5f;
    // A placement is valid strictly between the nearest distance and the class's farthest.
    static constexpr float nearestPlacement = 100.0f;
    static constexpr float farPlacement = 800.0f;
    static constexpr float nearPlacement = 400.0f;

    // Where an object's bounds sit in the world: their centre and half their largest size.
    struct PlacementBounds
    {
        Ogre::Vector3 centre;
        float radius;
    };

    static bool available();
    explicit BuildScreen(BuildScreenHost& host);

    // Shows the sheet for the selection base, choosing the one nearest the camera when none is
    // selected; false (with the refusal cue) when the player has no base. The caller then gives the screen
    // the input (mouse mode, mouse-over window, screen code, the selection brought in line).
    bool openBuildScreen();
    // One refresh of the open screen; false (after leaving for the main screen) without a selection base.
    bool refreshBuildScreen(float frameSeconds);
    void fillBuildList();
    void onBuildBaseClicked();
    void onBuildItemSelected();
    void showBuildInfo(const Station_LibraryObject& definition);
    // The lines of "Build/BuildInfo/multiDesc": description, free count, stations standing and upkeep.
    static std::string buildInfoText(const Station_LibraryObject& definition, int standing, const Base& base);
    void startPlacement();

    // The placement rules.
    static PlacementBounds boundsOf(const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                                    const Ogre::Vector3& boxCentre, const Ogre::Vector3& boxSize);
    static float placementDistance(const PlacementBounds& base, const PlacementBounds& placeholder);
    static float distanceLimit(int stationClass);
    static bool isDistanceValid(float distance, int stationClass);
    static bool isPlacementValid(const PlacementStatus& status);
    // Where a new placeholder starts: one and a half base depths ahead of the base (its -Z).
    static Ogre::Vector3 startPosition(const Ogre::Vector3& basePosition, const Ogre::Quaternion& baseOrientation,
                                       float baseDepth);
    // The level orientation whose +Z points at the base.
    static Ogre::Quaternion facingBase(const Ogre::Vector3& position, const Ogre::Vector3& basePosition);

    // The move sheet becomes the GUI's root with the windows of a placeholder of the class.
    void showPlacementWindows(int stationClass);
    // The move sheet for a nav point: its position line only, and its name on the selection panel.
    static void showNavPointWindows(const std::string& name);
    // The move sheet for the shipyard rally point: the turn hint only.
    static void showRallyPointWindows();
    // The moved nav point's position line: "Position: X: x Y: y Z: z", six significant digits each.
    static void showMovedObjectPosition(const Ogre::Vector3& position);
    // The distance and collision lines of the move sheet; nothing without a placeholder.
    void refreshPlacement();
    // Builds at the placeholder: refused while paused (message) or while the placement is not valid.
    void confirmPlacement();

private:
    void subscribe();
    const Station_LibraryObject* chosenDefinition() const;
    void refreshStocks(const Base& base);

    BuildScreenHost& host;
    float refillTimer = 0.0f;
    GuiConnections connections;
};
