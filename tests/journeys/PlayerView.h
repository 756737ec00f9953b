#pragma once
// What a player of the whole game sees: the mode on show, the docked screen, where the map's objects stand in
// the window.
#include <OgreVector.h>

#include <optional>
#include <string>
#include <vector>

class JourneyGame;
class MapOverworldObject;
class OverworldMode;

enum class Where { Map, Space, Docked, Elsewhere, Anywhere };

const char* whereName(Where where);

class PlayerView
{
public:
    explicit PlayerView(JourneyGame& game) : game(game) {}

    // The mode on show, as the player takes it in: the map, space in ship mode, a docked screen, or anything else
    // over the game (a menu, a mission's screen, comms).
    Where where() const;
    bool inSimulator() const;
    OverworldMode* mapMode() const;
    // The docked sheet the GUI shows: its root name; empty when none.
    std::string shownDockedScreen() const;
    // Where the map object stands in the window, in shares of its width and height; none when out of view.
    std::optional<Ogre::Vector2> windowPoint(const MapOverworldObject& object) const;
    // The discovered objects in view on the map, the player's ship left out.
    std::vector<MapOverworldObject*> objectsInView() const;

private:
    JourneyGame& game;
};
