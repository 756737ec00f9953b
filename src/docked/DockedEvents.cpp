/*
 * Resolves each window path once, when subscribing, and keeps the connection so that one call or
 * the destructor can cut them all.
 */
#include "docked/DockedEvents.h"

#include <CEGUI/Window.h>

#include "framework/WindowPath.h"

DockedEvents::~DockedEvents()
{
    disconnectAll();
}

void DockedEvents::subscribe(const std::string& path, const CEGUI::String& event, std::function<void()> handler)
{
    CEGUI::Window* window = resolveWindowPath(path);
    connections.push_back(
        window->subscribeEvent(event, CEGUI::Event::Subscriber([handler = std::move(handler)](const CEGUI::EventArgs&) {
                                   handler();
                                   return true;
                               })));
}

void DockedEvents::disconnectAll()
{
    for (CEGUI::Event::Connection& connection : connections)
        connection->disconnect();
    // Emptying the list makes a repeated call harmless and lets the object subscribe again.
    connections.clear();
}
