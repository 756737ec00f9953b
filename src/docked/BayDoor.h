#pragma once
// What the bay lift asks of a bay door: requests, its step while the lift waits on it, and whether it
// rests open. HangarDoor answers it; the lift treats a missing door as one that never holds it up.
class BayDoor
{
public:
    virtual void open() = 0;
    virtual void close() = 0;
    virtual void update(float frameTime) = 0;
    virtual bool isOpen() const = 0;

protected:
    ~BayDoor() = default;
};
