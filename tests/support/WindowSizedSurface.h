#pragma once
// The windowless GUI (CEGUI's null renderer) has no size of its own, so its cursor cannot move; this lends it a
// window's size for one test and gives the old one back after. The cursor's cached constraint is dropped both
// times, so it follows the size in force.
#include <CEGUI/GUIContext.h>
#include <CEGUI/MouseCursor.h>
#include <CEGUI/System.h>

class WindowSizedSurface
{
public:
    explicit WindowSizedSurface(const CEGUI::Sizef& size) : kept(context().getSurfaceSize()) { resize(size); }
    ~WindowSizedSurface() { resize(kept); }
    WindowSizedSurface(const WindowSizedSurface&) = delete;
    WindowSizedSurface& operator=(const WindowSizedSurface&) = delete;

private:
    static CEGUI::GUIContext& context() { return CEGUI::System::getSingleton().getDefaultGUIContext(); }
    static void resize(const CEGUI::Sizef& size)
    {
        CEGUI::System::getSingleton().notifyDisplaySizeChanged(size);
        context().getMouseCursor().setConstraintArea(nullptr);
    }

    CEGUI::Sizef kept;
};
