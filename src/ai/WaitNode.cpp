/*
 * Holds the ship while a countdown runs: a 1 s wait at 0.5 s updates returns false twice, then
 * true.
 */
#include "ai/WaitNode.h"

#include "ai/ShipMotion.h"

#include <sstream>

bool WaitNode::update(float seconds)
{
    dt = seconds;
    if (remaining <= 0)
        return true;
    remaining -= seconds;
    motion().setReverseSpeed(0);
    motion().levelRoll();
    return false;
}

std::string WaitNode::getStatusText() const
{
    std::ostringstream text;
    text.precision(6);
    text << "Waiting: " << remaining;
    return text.str();
}
