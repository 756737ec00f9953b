/*
 * Each logging override appends a short text to its own object's log, so a test can compare the
 * order of calls as a list of strings, though not the order between a view's call and a host's.
 */
#pragma once
// Doubles of the map frame's view and mode host that log each call, for the frame's and the encounter checks' tests.
#include "overworld/MapFrameView.h"
#include "overworld/MapModeHost.h"

#include <string>
#include <vector>

class RecordingFrameView : public MapFrameView
{
public:
    void clearRenderQueues() override { log.push_back("clear"); }
    void startTimeCompression() override { log.push_back("timeScale"); }
    void refreshStatusPanel() override { log.push_back("status"); }
    bool evaluateMouseOver() override
    {
        log.push_back("mouseOver");
        return mouseOverAnswer;
    }
    void setHoverCursor(bool hovering) override { log.push_back(hovering ? "hoverCursor" : "defaultCursor"); }
    void drawPlannedRoute() override { log.push_back("route"); }
    // The float is dropped here and in the other calls that take one, so the log shows no times.
    void updateGrid(float) override { log.push_back("grid"); }
    void updateObjectDetails(float) override { log.push_back("details"); }
    void countDownMessage(float) override { log.push_back("message"); }
    // Leaves no entry: the method is const and the log is not mutable.
    Ogre::Matrix4 getViewProjection() const override { return Ogre::Matrix4::IDENTITY; }
    void updateExplosions(float) override { log.push_back("explosions"); }
    void raiseProximityAlert() override { log.push_back("alert"); }
    // The end of an alert is logged as "proximity", its raising as "alert".
    void endProximityAlert() override { log.push_back("proximity"); }
    void updateCamera(float) override { log.push_back("camera"); }

    std::vector<std::string> log;
    bool mouseOverAnswer = false;
};

class RecordingHost : public MapModeHost
{
public:
    void enterDockedMode() override { log.push_back("docked"); }
    void launchFromDockIntoSpace() override { log.push_back("launch"); }
    void enterOverworldMode() override { log.push_back("overworld"); }
    // The flag is kept in the entry: true logs "space 1".
    void switchFromMapToSpace(bool flag) override { log.push_back(flag ? "space 1" : "space 0"); }
    std::vector<std::string> log;
};
