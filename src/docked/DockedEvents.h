#pragma once
// The docked screens' GUI event subscriptions: each one binds a window's event, found by its window
// path, to a handler that reports the event handled. Every connection is cut when the object goes, so
// no handler outlives the screens it calls. A path that names no window raises the GUI library's
// UnknownObjectException (the layouts carry every window the screens name).
#include <CEGUI/Event.h>

#include <functional>
#include <string>
#include <vector>

class DockedEvents
{
public:
    DockedEvents() = default;
    ~DockedEvents();
    DockedEvents(const DockedEvents&) = delete;
    DockedEvents& operator=(const DockedEvents&) = delete;

    void subscribe(const std::string& path, const CEGUI::String& event, std::function<void()> handler);
    void disconnectAll();

private:
    std::vector<CEGUI::Event::Connection> connections;
};
