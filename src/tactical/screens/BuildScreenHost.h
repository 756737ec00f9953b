#pragma once
// What the build screen asks of the tactical mode besides the shared base services: the stations a base
// may build and how many of them stand, the model preview, and the build placeholder. The mode
// implements it; the tests record the calls.
#include <optional>
#include <string>
#include <vector>

#include "tactical/screens/ManagedBaseHost.h"

class Station_LibraryObject;

// What the placement refresh and the confirmation need to know of the build placeholder.
struct PlacementStatus
{
    float distance = 0.0f;      // from the base's bounds to the placeholder's, negative when they overlap
    bool distanceValid = false; // see BuildScreen::isDistanceValid
    bool paused = false;        // the game is paused, so no contacts are looked for
    bool hasVolume = false;     // the placeholder's collision volume exists
    bool volumeClear = false;   // nothing solid touched it in the last physics step
};

class BuildScreenHost : public ManagedBaseHost
{
public:
    // The station definitions the base's asteroid base may build, in its order.
    virtual std::vector<const Station_LibraryObject*> buildableStations(Base& base) = 0;
    // Stations standing in the world that belong to the base and have the definition.
    virtual int countBaseStations(Base& base, const Station_LibraryObject& definition) = 0;
    virtual void showStationModel(const Station_LibraryObject& definition) = 0;
    // Resets the placeholder and sets it up near the base for the definition, in the tactical view, with
    // the camera on it.
    virtual void placeStation(const Station_LibraryObject& definition, Base& base) = 0;
    // The placeholder's state; nothing when there is no placeholder.
    virtual std::optional<PlacementStatus> placementStatus() = 0;
    // The base builds the station at the placeholder and the placeholder is reset; false when the base
    // is gone or can no longer pay, which leaves the placeholder where it is.
    virtual bool buildAtPlaceholder() = 0;

protected:
    ~BuildScreenHost() = default;
};
