/*
 * Hides the GUI's root window on request and passes the drawing of a frame on to the framework.
 */
#include "view/FrameworkScreenServices.h"

#include <CEGUI/GUIContext.h>
#include <CEGUI/System.h>
#include <CEGUI/Window.h>

#include "framework/OgreFramework.h"

bool FrameworkScreenServices::hideGuiSheet()
{
    CEGUI::System* gui = CEGUI::System::getSingletonPtr();
    // True is returned only when this call hid a visible sheet; no GUI, no sheet or a hidden one
    // gives false.
    if (!gui)
        return false;
    CEGUI::Window* sheet = gui->getDefaultGUIContext().getRootWindow();
    if (!sheet || !sheet->isVisible())
        return false;
    sheet->hide();
    return true;
}

void FrameworkScreenServices::renderOneFrame()
{
    framework.renderOneFrame();
}
