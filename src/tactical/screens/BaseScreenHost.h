#pragma once
// What the base screen asks of the tactical mode besides the shared base services: the world object of
// a base, which makes and withdraws delivery requests. The mode implements it; the tests record the
// calls.
#include "tactical/screens/ManagedBaseHost.h"

class PhysicalObject;

class BaseScreenHost : public ManagedBaseHost
{
public:
    // The asteroid base in the world that has the base's unique name, or null.
    virtual PhysicalObject* findBaseObject(const Base& base) = 0;

protected:
    ~BaseScreenHost() = default;
};
