/*
 * Shows one line of text on the main menu, made on the first call and reused for later messages.
 * `show` finds the window again by its name under the menu, so no pointer is kept between calls,
 * and a click only hides it.
 */
#include "game/LoadFailureNotice.h"

#include <CEGUI/System.h>
#include <CEGUI/Window.h>
#include <CEGUI/WindowManager.h>

#include "framework/WindowPath.h"

namespace {

const char* const noticeName = "txtLoadFailure";
const char* const menuRoot = "MainMenu";

bool dismissLoadFailureNotice(const CEGUI::EventArgs& args)
{
    static_cast<const CEGUI::WindowEventArgs&>(args).window->hide();
    return true;
}

CEGUI::Window* makeNotice(CEGUI::Window& menu)
{
    CEGUI::Window* notice = CEGUI::WindowManager::getSingleton().createWindow("ewkGUI/StaticText", noticeName);
    // Shares of the menu's size: 0.2 from the left plus 0.6 of width leaves 0.2 on the right,
    // which centres the line.
    notice->setArea(CEGUI::UDim(0.2f, 0), CEGUI::UDim(0.86f, 0), CEGUI::UDim(0.6f, 0), CEGUI::UDim(0.08f, 0));
    notice->setProperty("HorzFormatting", "WordWrapCentreAligned");
    notice->setAlwaysOnTop(true);
    notice->subscribeEvent(CEGUI::Window::EventMouseClick, CEGUI::Event::Subscriber(&dismissLoadFailureNotice));
    menu.addChild(notice);
    return notice;
}

} // namespace

void LoadFailureNotice::show(const std::string& message)
{
    if (!CEGUI::System::getSingletonPtr())
        return;
    CEGUI::Window* menu = findWindowByPath(menuRoot);
    if (!menu)
        return;
    CEGUI::Window* notice = menu->isChild(noticeName) ? menu->getChild(noticeName) : makeNotice(*menu);
    notice->setText("[colour='FFFF0000']" + message + "\nClick to close.");
    notice->show();
}
