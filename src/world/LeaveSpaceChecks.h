#pragma once
// The two questions the game state asks before the player may leave space for the map: is an enemy too
// close to the player's ship, and has the short leave countdown run out. Both show their state on the
// interface message line unless asked silently. The countdown runs down by the frame time and starts again
// whenever an enemy is too close. Owned by the world.

class WorldFactory;

class LeaveSpaceChecks
{
public:
    static constexpr float countdownSeconds = 5.0f;
    static constexpr float enemyRange = 10000.0f;

    explicit LeaveSpaceChecks(WorldFactory& world) : world(world) {}

    // True when the player's ship has no hostile ship, asteroid base or built station nearer than enemyRange;
    // false without a player ship. A near enemy restarts the countdown and, unless silent, shows its distance.
    bool checkEnemyTooClose(bool silent);
    // True once the countdown is below 0; otherwise, unless silent, shows what is left.
    bool calculateOverworldPosition(bool silent);

    void countDown(float frameTime) { countdown -= frameTime; }
    void resetLeaveSpaceCountdown() { countdown = countdownSeconds; }
    float getCountdown() const { return countdown; }
    void setCountdown(float seconds) { countdown = seconds; }

private:
    WorldFactory& world;
    float countdown = countdownSeconds;
};
