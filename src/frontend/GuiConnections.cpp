/*
 * Keeps the connection of every subscription made through add and disconnects them all in the
 * destructor, because the handlers may capture the screen object being destroyed.
 */
#include "frontend/GuiConnections.h"

#include "framework/WindowPath.h"

#include <CEGUI/Window.h>

GuiConnections::~GuiConnections()
{
    for (CEGUI::Event::Connection& connection : connections)
        connection->disconnect();
}

CEGUI::Window* GuiConnections::window(const std::string& path)
{
    return resolveWindowPath(path);
}

void GuiConnections::add(CEGUI::Window* target, const CEGUI::String& event, const CEGUI::Event::Subscriber& subscriber)
{
    connections.push_back(target->subscribeEvent(event, subscriber));
}
