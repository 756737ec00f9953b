#pragma once
// What the map's frame asks of its view and screens each frame: the render queues, the time scale's delayed
// start, the 30 Hz status panel and mouse-over, the planned route, the grid, the object details screen, the
// message time, the view-projection of the map camera, the explosions, the proximity alert (raised and ended) and the
// camera rig. The map scene implements it; the frame runs without one (each step is then skipped).

#include <OgreMatrix4.h>

class MapFrameView
{
public:
    virtual ~MapFrameView() = default;

    virtual void clearRenderQueues() = 0;
    // Re-applies the screen effects, renders a frame, restores the map view and starts the time scale.
    virtual void startTimeCompression() = 0;
    virtual void refreshStatusPanel() = 0;
    // Finds the object under the mouse and its tool-tip; true when there is one.
    virtual bool evaluateMouseOver() = 0;
    virtual void setHoverCursor(bool hovering) = 0;
    virtual void drawPlannedRoute() = 0;
    virtual void updateGrid(float dt) = 0;
    virtual void updateObjectDetails(float dt) = 0;
    virtual void countDownMessage(float dt) = 0;
    virtual Ogre::Matrix4 getViewProjection() const = 0;
    virtual void updateExplosions(float dt) = 0;
    // Something came close to the player's ship (the map's contact checks find it): time compression stops.
    virtual void raiseProximityAlert() = 0;
    virtual void endProximityAlert() = 0;
    // The camera rig and the selection preview.
    virtual void updateCamera(float dt) = 0;
};
