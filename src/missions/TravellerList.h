#pragma once
// The travellers of a go-to or away-from objective: the objects that must reach (or leave) a place. A
// traveller that qualifies either completes the objective at once (single completes) or leaves the list; the
// objective is complete when the list is empty, so a list that resolved to nothing completes at the first walk.
#include <functional>
#include <vector>

class PhysicalObject;

class TravellerList
{
public:
    void set(std::vector<PhysicalObject*> objects) { travellers = std::move(objects); }
    bool empty() const { return travellers.empty(); }
    bool holds(const PhysicalObject* object) const;
    // True when the objective is now complete.
    bool walk(const std::function<bool(const PhysicalObject&)>& qualifies, bool singleCompletes);
    // True when the object was a traveller; it leaves the list.
    bool remove(const PhysicalObject* object);

private:
    std::vector<PhysicalObject*> travellers;
};
