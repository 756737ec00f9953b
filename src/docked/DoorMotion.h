#pragma once
// A hangar door's opening, apart from its model: the share of the full opening (0 closed, 1 open), the
// movement under way and whether the door rests open. A proximity door also opens when the walking
// camera comes within 20 and closes when it is farther than 30, turning round where it is; between the
// two nothing changes, so the door does not flicker.
//
// Edge cases: a request on a moving door does nothing unless it matches the door's resting side (a door
// opening from closed ignores close); a step completes the movement on the first step that passes the
// end, so at the usual 0.5 a second an opening takes a little over 2 s; a door whose leaves cannot move
// (a model without a skeleton) completes each movement in its first step, so nothing waits on it forever.

enum class DoorState { Idle = 0, Opening = 1, Closing = 2 };

class DoorMotion
{
public:
    static constexpr float openDistance = 20.0f;
    static constexpr float closeDistance = 30.0f;

    // Moves: what the door does after a step.
    enum class Step { Rest, Moved, Opened, Closed };

    DoorMotion(float openTimeMultiplier, bool proximity, bool leavesMove);

    void open();
    void close();
    // The camera's distance, for a proximity door.
    void checkProximity(float cameraDistance);
    Step step(float frameTime);

    float getFraction() const { return fraction; }
    DoorState getState() const { return state; }
    bool isOpen() const { return open_; }

private:
    Step stepOpening(float frameTime);
    Step stepClosing(float frameTime);

    float openTimeMultiplier;
    bool proximity;
    bool leavesMove;
    float fraction = 0.0f;
    DoorState state = DoorState::Idle;
    bool open_ = false;
};
