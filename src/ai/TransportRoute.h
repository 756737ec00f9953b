#pragma once
// TransportRoute: one of a transport's two routes, filled from the tactical mode: cargo of the wanted types from
// the supplier (the transport itself for its own cargo) to the consumer, once (repeat 0) or over and over.
// - Valid with both ends and at least one wanted cargo type. Routes are not saved.
// - node is the route's running order while it runs (owned by the manager's orders), otherwise null.

#include <vector>

class AINode;
class PhysicalObject;

struct TransportRoute
{
    bool isValid() const { return supplier && consumer && !wantedCargo.empty(); }
    bool hasEnd(const PhysicalObject* object) const { return object && (supplier == object || consumer == object); }

    PhysicalObject* supplier = nullptr;
    PhysicalObject* consumer = nullptr;
    int repeat = 0;
    std::vector<int> wantedCargo;
    AINode* node = nullptr;
};
