/*
 * Stores the offsets and the turn, and writes them to the window when there is one. The setters
 * may therefore run before setWindow(), which applies the stored values to the new window.
 */
#include "view/HudSway.h"

#include <CEGUI/Window.h>

// A window kept from an earlier flight may still carry that flight's last sway.
void HudSway::setWindow(CEGUI::Window* centreWindow)
{
    window = centreWindow;
    applyPosition();
    setRotation(rotation);
}

void HudSway::setXOffset(float pixels)
{
    xOffset = pixels;
    applyPosition();
}

void HudSway::setYOffset(float pixels)
{
    yOffset = pixels;
    applyPosition();
}

void HudSway::setRotation(float degrees)
{
    rotation = degrees;
    if (window)
        window->setRotation(CEGUI::Quaternion::eulerAnglesDegrees(0.0f, 0.0f, degrees));
}

void HudSway::reset()
{
    xOffset = yOffset = 0.0f;
    applyPosition();
    setRotation(0.0f);
}

void HudSway::applyPosition()
{
    if (!window)
        return;
    // Starts from the window's current position so that its relative scales survive; only the
    // pixel offsets are replaced.
    CEGUI::UVector2 place = window->getPosition();
    place.d_x.d_offset = xOffset;
    place.d_y.d_offset = yOffset;
    window->setPosition(place);
}
