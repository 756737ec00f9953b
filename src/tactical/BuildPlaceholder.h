#pragma once
// The build placeholder's hold on the base it builds for: while an object is being placed the placeholder
// remembers that base. It lets go when the placement ends, when tactical mode is left and when the base is
// removed from the sector, shown or not, so it never builds for a base that is gone.
class PhysicalObject;

class BuildPlaceholder
{
public:
    void place(PhysicalObject* forBase) { base = forBase; }
    void reset() { base = nullptr; }
    void onObjectRemoved(const PhysicalObject* object)
    {
        if (object && object == base)
            reset();
    }
    PhysicalObject* getBase() const { return base; }
    bool isPlacing() const { return base != nullptr; }

private:
    PhysicalObject* base = nullptr;
};
