#pragma once
// The strategic map's own windows: the event bindings of the "Overworld" and "OverworldBaseInfo" sheets, the
// timed message line, the proximity alert that switches time compression off while something is close, the
// mission list panel, the base information sheet (sub-state 2), the fleet screen (sub-state 3) and the Escape key that
// backs out of a sub-screen. Made by the map mode with the map's services and its host; the bindings are made once,
// when the windows exist, and disconnected by the destructor.
//
// Edge cases: a message hides in the first countDown after its time ran out and stays hidden while the time is
// below 0; a close object while time dilation already runs only marks the check (no message, no alert, so no
// "over" message follows); the fleet button while the fleet screen is open only plays the deny cue; Escape on the
// plain map is not consumed; a mission list with more rows than its three windows shows the first three.
#include <CEGUI/Event.h>
#include <OgreVector.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class MapFrame;
class MapObjectLists;
class MapObjectRegistry;
class MapScreensHost;
class MapSelection;
class ShipOverworldObject;

// One row of the map's mission list, as the player's missions give it.
struct MissionListRow
{
    std::string name;
    std::vector<std::string> overworldText;
    bool canBeCancelled = false;
};

class MapScreens
{
public:
    // The map's message line, which the mode hides on entering and leaving.
    static constexpr const char* messageWindow = "Overworld/txtOverworldMessage";
    static constexpr std::size_t missionRows = 3;
    static constexpr float alertMessageSeconds = 10.0f;
    static constexpr float alertDilationLength = 2.0f;
    static constexpr float fleetScreenHeight = 300.0f;
    static constexpr int releaseOffsetLimit = 20;

    MapScreens(MapFrame& frame, MapObjectLists& lists, MapObjectRegistry& registry, MapSelection& selection,
               MapScreensHost& host);
    ~MapScreens();
    MapScreens(const MapScreens&) = delete;
    MapScreens& operator=(const MapScreens&) = delete;

    // Subscribes every handler of the map's windows; windows that are missing are left out.
    void subscribeEvents();

    void showMessage(const std::string& text, float seconds);
    void countDownMessage(float dt);
    float getMessageTime() const { return messageTime; }
    void showNavTooltip(const std::string& text);

    void raiseProximityAlert();
    void endProximityAlert();

    void clearMissionList();
    void refreshMissionList(const std::vector<MissionListRow>& rows);
    // Cancels the listed mission with that index (0 for the first row); set by the owner of the missions.
    void setCancelMission(std::function<void(std::size_t)> cancel) { cancelMission = std::move(cancel); }

    // The selected base's information sheet (sub-state 2); anything else selected, or nothing, gets the deny cue.
    void openBaseInfo();
    void onFleetClicked();
    void openFleetScreen();
    void closeFleetScreen();
    void releaseSeparatedShips();
    // Escape on the map: true when it closed a sub-screen.
    bool backFromSubScreen();

    static std::string missionRowPath(std::size_t row);
    static std::string cancelButtonPath(std::size_t row);

private:
    void subscribe(const std::string& path, const CEGUI::String& event, std::function<void()> handler);
    std::vector<ShipOverworldObject*> collectFleet() const;
    void hideAllButPlayer();
    void showMapObjects();
    void arrangeFleet();
    // Places the remaining fleet ships of the class in a row from the running offset (side +1 or -1 across);
    // they leave the list.
    void placeFleetGroup(std::vector<ShipOverworldObject*>& remaining, int shipClass, float side,
                         Ogre::Vector3& offset);

    MapFrame& frame;
    MapObjectLists& lists;
    MapObjectRegistry& registry;
    MapSelection& selection;
    MapScreensHost& host;
    std::vector<CEGUI::Event::Connection> connections;
    std::function<void(std::size_t)> cancelMission;
    float messageTime = 0.0f;
};
