#pragma once
// The strategic map's mouse: the select button (a click picks an object, a drag draws a rectangle), the order
// button (a click orders a ship onto the object under the pointer or starts a go-to marker on the map plane,
// a drag turns the camera), the wheel's zoom, route confirmation and the pointer modes with their cursors.
// Positions are window fractions from the top left.
//
// Edge cases: clicks over windows that take clicks never reach the map, and the wheel does not zoom there; a
// press and release without movement, or with movement only in the first 0.1 s, does not turn the camera; a
// release without an armed press only resets the pointer mode; the player's own ship is never ordered onto
// itself.
#include <OgreVector.h>

#include <functional>
#include <vector>

namespace Ogre {
class PlaneBoundedVolumeListSceneQuery;
class RaySceneQuery;
class SceneManager;
} // namespace Ogre
class MapFrame;
class MapObjectLists;
class MapOverworldObject;
class MapScene;
class MapSelection;
class ShipOverworldObject;

class MapPointer
{
public:
    // The GUI's side: where the cursor is (window fractions), whether it is over a window that takes clicks,
    // showing, hiding and centring the cursor, and the interface cues.
    struct Gui
    {
        std::function<Ogre::Vector2()> cursor;
        std::function<bool()> overGui;
        std::function<void(bool)> showCursor;
        std::function<void()> centreCursor;
        std::function<void()> playGoToPoint;
        std::function<void()> playConfirm;
        // An order on empty map started a route: the map says how to end or drop it.
        std::function<void()> routeStarted;
    };

    // One movement of the mouse: the device's relative movement and wheel, and where the cursor is.
    struct PointerMove
    {
        float relativeX = 0.0f;
        float relativeY = 0.0f;
        float wheel = 0.0f;
        float x = 0.5f;
        float y = 0.5f;
    };

    MapPointer(Ogre::SceneManager* sceneManager, MapFrame& frame, MapScene& scene, MapSelection& selection,
               MapObjectLists& lists, Gui gui);
    ~MapPointer();
    MapPointer(const MapPointer&) = delete;
    MapPointer& operator=(const MapPointer&) = delete;

    void onSelectPressed();
    void onSelectReleased(bool shiftHeld);
    void onOrderPressed();
    // The object the release ordered a ship onto; null when it gave no such order.
    MapOverworldObject* onOrderReleased();
    void onHoldPressed();
    void moveMapMouse(const PointerMove& motion);

    // The map object under the pointer: the smallest of those whose kind marker is drawn under it, else the
    // ray's smallest hit, else the smallest discovered object in a square of 0.015 round the pointer; null
    // for none.
    MapOverworldObject* pickObjectAtPointer();
    // The ship that takes orders: the selected ship of the player's side (or hired) when it is not the
    // target, else the player's ship.
    ShipOverworldObject* getOrderedShipFor(const MapOverworldObject* target) const;
    // The object the ship was ordered onto (a carried object's carrier); null when no ship took the order.
    MapOverworldObject* orderFollowObject(MapOverworldObject& target);
    void placeGoToMarkerAtPointer();
    void confirmRoute();

    // Narrows a rectangle's objects: the player's side ships when there are any, else the smallest.
    std::vector<MapOverworldObject*> filterSelection(const std::vector<MapOverworldObject*>& found) const;
    static MapOverworldObject* chooseSmallest(const std::vector<MapOverworldObject*>& objects);

    void setPointerModeNormal();
    void setPointerModeCamera();
    void setPointerModeGoTo();
    void setSwallowNextRelease() { swallowNextRelease = true; }
    void setInvertSigns(int horizontal, int vertical);
    int getHorizontalSign() const { return horizontalSign; }
    int getVerticalSign() const { return verticalSign; }
    // The options' mouse speed: a camera drag turns the view by the mouse's movement times this factor.
    void setMouseFactor(float factor) { mouseFactor = factor; }
    // The selection rectangle is drawn red (Ctrl held) or green (Alt held), else white.
    void setRectangleColour(bool red, bool green);
    bool isOrderPressArmed() const { return orderPressArmed; }

private:
    std::vector<MapOverworldObject*> objectsInRectangle(float left, float top, float right, float bottom);
    void selectWithRectangle();

    Ogre::SceneManager* sceneManager;
    MapFrame& frame;
    MapScene& scene;
    MapSelection& selection;
    MapObjectLists& lists;
    Gui gui;
    Ogre::RaySceneQuery* rayQuery = nullptr;
    Ogre::PlaneBoundedVolumeListSceneQuery* volumeQuery = nullptr;
    bool swallowNextRelease = false;
    bool orderPressArmed = false;
    int horizontalSign = 1;
    int verticalSign = 1;
    float mouseFactor = 1.0f;
    bool rectangleRed = false;
    bool rectangleGreen = false;
};
