#pragma once
// ShipCycle: the ships that repeated presses of next_ship and previous_ship step through.
// - Kept by the ship controller. The next list holds switchable ships nearest first (built on demand by the
//   caller); the previous list holds the ships left behind, the latest last. Each step restarts the
//   ten-second lifetime; when it runs out both lists empty, so the next step starts again from the nearest.
// - Promises: a step with nothing to take answers null and changes nothing; a destroyed or removed ship is
//   dropped from both lists.
#include <functional>
#include <vector>

class Ship;

class ShipCycle
{
public:
    using Fill = std::function<std::vector<Ship*>()>;
    static constexpr float lifetime = 10.0f;

    // The nearest ship of the next list (filled when empty); the controlled ship, when any, joins the previous.
    Ship* next(const Fill& fill, Ship* controlled);
    // The latest ship left behind; the controlled ship, when any, joins the next list.
    Ship* previous(Ship* controlled);
    // Counts the lifetime down while a list holds ships; below zero both lists empty.
    void update(float seconds);
    void drop(const Ship* ship);
    // The controlled ship was lost: a running cycle goes on for a full lifetime, else it is filled afresh.
    void restartOrRebuild(const Fill& fill);

private:
    void clear();

    std::vector<Ship*> nextShips;
    std::vector<Ship*> previousShips;
    float timer = 0.0f;
};
