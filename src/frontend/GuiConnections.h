#pragma once
// The GUI event subscriptions of one screen object. The layout windows live for the whole run,
// while a screen object may go before them (tests make several), so every subscription is kept
// and cut when the object goes. Every handler reports its event as handled.
#include <CEGUI/Event.h>
#include <CEGUI/EventArgs.h>
#include <CEGUI/ForwardRefs.h>

#include <utility>

#include <string>
#include <vector>

class GuiConnections
{
public:
    GuiConnections() = default;
    ~GuiConnections();
    GuiConnections(const GuiConnections&) = delete;
    GuiConnections& operator=(const GuiConnections&) = delete;

    // Subscribes the window at the path (see WindowPath.h) to run the action on the event.
    template <class Action>
    void subscribe(const std::string& path, const CEGUI::String& event, Action action)
    {
        subscribe(window(path), event, std::move(action));
    }
    template <class Action>
    void subscribe(CEGUI::Window* target, const CEGUI::String& event, Action action)
    {
        add(target, event, CEGUI::Event::Subscriber([action](const CEGUI::EventArgs&) {
                action();
                return true;
            }));
    }

private:
    static CEGUI::Window* window(const std::string& path);
    void add(CEGUI::Window* target, const CEGUI::String& event, const CEGUI::Event::Subscriber& subscriber);

    std::vector<CEGUI::Event::Connection> connections;
};
