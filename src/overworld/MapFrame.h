#pragma once
// The map's frame in the overworld mode, its map step, the step that runs while space is flown, the start mode
// after loading and the map's mode state. The frame does nothing while the map is inactive; the map step runs
// in every sub-state but 2, 3 and 4, and objects are stepped list by list in a fixed order (ships last, since a
// ship may take asteroids and pods off the map). Destroyed debris, asteroids, mission spaces and ships leave
// their lists in the step that reports them; ships joining the player's fleet leave after the walk.

#include <OgreMatrix4.h>

class MapFactions;
class MapFrameView;
class MapModeHost;
class MapObjectLists;
class MapObjectRegistry;
class MapOverworldObject;

// Which map screen is open.
enum class MapSubState : int {
    Plain = 0,
    Screen1 = 1,
    Screen2 = 2,
    Screen3 = 3,
    ObjectDetails = 4,
};

// The mode of mouse interaction on the map.
enum class MapMouseMode : int {
    Plain = 0,
    Orbit = 1,
    RoutePlanning = 2,
    Rectangle = 5,
    Drag = 7,
};

class MapFrame
{
public:
    static constexpr float interfaceTickPeriod = 1.0f / 30.0f;

    MapFrame(MapObjectLists& lists, MapObjectRegistry& registry, MapFactions& factions);

    // The view and the host may be set once they exist, and cleared (null) before they go.
    void setView(MapFrameView* frameView) { view = frameView; }
    void setHost(MapModeHost* modeHost) { host = modeHost; }

    // One frame of the overworld mode.
    void update(float frameDt, float frameScaledDt);
    void updateMap();
    // One frame while space is flown: the map advances at a tenth of the given scaled time.
    void updateInSpace(float frameDt, float frameScaledDt);
    void updateObjectsInSpace();
    // Once a second in space: the map ships, asteroids, debris and cargo pods with an in-space object take
    // their map position and orientation back from it.
    void syncMapFromSpace();
    // Docked, straight to space, or the map, by the player's ship and the forced switch.
    void enterStartMode();

    bool isActive() const { return active; }
    void setActive(bool value) { active = value; }
    MapSubState getSubState() const { return subState; }
    void setSubState(MapSubState value) { subState = value; }
    MapMouseMode getMouseMode() const { return mouseMode; }
    void setMouseMode(MapMouseMode value) { mouseMode = value; }
    bool isPlainMap() const { return mouseMode == MapMouseMode::Plain && subState == MapSubState::Plain; }
    bool isHovering() const { return hovering; }
    void setHovering(bool value);
    float getDt() const { return dt; }
    float getScaledDt() const { return scaledDt; }
    float getInterfaceTick() const { return interfaceTick; }
    // The time scale starts this long after the map is shown.
    void armTimeCompression(float delay);
    // Asks the game for a space encounter now; only while the map is shown (the map steps on in space too).
    void requestEncounter();
    // Something is close to the player's ship: time compression stops (nothing without a view).
    void raiseProximityAlert();
    void startPressClock();
    void stopPressClock() { pressClockRunning = false; }
    bool isPressClockRunning() const { return pressClockRunning; }
    float getPressClock() const { return pressClock; }
    bool isSimulator() const { return simulator; }
    // Whether the base or platform stands in the running encounter: never while the map is shown, in the simulator
    // or for none; otherwise when it has its in-space object (which exists only while space is flown).
    bool isBaseInSpace(const MapOverworldObject* base) const;
    void setSimulator(bool value) { simulator = value; }
    bool getForceSwitchToSpace() const { return forceSwitchToSpace; }
    void setForceSwitchToSpace(bool value) { forceSwitchToSpace = value; }
    float getSpawnTimer() const { return spawnTimer; }
    void setSpawnTimer(float value) { spawnTimer = value; }
    bool proximityAlert = false;
    bool proximitySeen = false;

private:
    void runInterfaceTick();
    bool playerDocked() const;

    MapObjectLists& lists;
    MapObjectRegistry& registry;
    MapFactions& factions;
    MapFrameView* view = nullptr;
    MapModeHost* host = nullptr;
    bool active = false;
    MapSubState subState = MapSubState::Plain;
    MapMouseMode mouseMode = MapMouseMode::Plain;
    bool hovering = false;
    float dt = 0.0f;
    float scaledDt = 0.0f;
    float interfaceTick = 0.0f;
    bool timeCompressionPending = false;
    float timeCompressionDelay = 0.0f;
    float pressClock = 0.0f;
    bool pressClockRunning = false;
    float spawnTimer = 0.0f;
    bool simulator = false;
    bool forceSwitchToSpace = false;
    float encounterCheckTimer = 1.0f;
    Ogre::Matrix4 viewProjection = Ogre::Matrix4::IDENTITY;
};
