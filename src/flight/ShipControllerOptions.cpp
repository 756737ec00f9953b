/*
 * Passes view and HUD settings on to the camera and the HUD, either of which may be absent. Zoom
 * speed, orbit speed, dust template and dust switch are also stored, so applyCameraOptions can
 * hand them to a camera later; the grid switches and the HUD choice are not stored and do nothing
 * without a HUD.
 */
#include "flight/ShipController.h"

#include "flight/ShipHud.h"
#include "view/ShipCam.h"

void ShipController::applyCameraOptions()
{
    if (!camera)
        return;
    // A speed that was never set leaves the camera's own value alone.
    if (cameraZoomSpeed)
        camera->setZoomSpeed(*cameraZoomSpeed);
    if (cameraOrbitSpeed)
        camera->setOrbitSpeed(*cameraOrbitSpeed);
    if (!dustTemplate.empty())
        camera->setDustTemplate(dustTemplate);
    camera->setDustEnabled(dustEnabled);
}

void ShipController::setGridVisible(bool on)
{
    if (hud)
        hud->setGridVisible(on);
}

void ShipController::setMomentumGridEnabled(bool on)
{
    if (hud)
        hud->setMomentumGridEnabled(on);
}

void ShipController::setZoomSpeed(float value)
{
    cameraZoomSpeed = value;
    if (camera)
        camera->setZoomSpeed(value);
}

void ShipController::setOrbitSpeed(float value)
{
    cameraOrbitSpeed = value;
    if (camera)
        camera->setOrbitSpeed(value);
}

void ShipController::setDustEnabled(bool on)
{
    dustEnabled = on;
    if (camera)
        camera->setDustEnabled(on);
}

void ShipController::selectAlternateHud()
{
    if (hud)
        hud->selectHud();
}

void ShipController::setDustTemplate(const std::string& templateName)
{
    // An unchanged name must not reach the camera, or its dust would be set up again for nothing.
    if (templateName.empty() || templateName == dustTemplate)
        return;
    dustTemplate = templateName;
    if (!camera)
        return;
    camera->setDustTemplate(templateName);
    // A rebuilt dust system waits to be started.
    if (dustEnabled) {
        camera->setDustEnabled(false);
        camera->setDustEnabled(true);
    }
}
