#pragma once
// The cargo a pod carries: one resource type (0 energy, 1 food, 2 ore, 3 crew, 4 weapons, 5 narcotics),
// the amount held and the bay's capacity.

class CargoBay
{
public:
    CargoBay(int type, int capacity) : type(type), capacity(capacity) {}

    int getType() const { return type; }
    int getAmount() const { return amount; }
    int getCapacity() const { return capacity; }
    bool isEmpty() const { return amount <= 0; }
    void fill() { amount = capacity; }
    // Added when the type matches or the bay is empty (an empty bay takes the new type).
    void add(int cargoType, int value, float factor);
    // The amount held for that type, which becomes 0; 0 when the type does not match.
    int remove(int cargoType);

private:
    int type;
    int capacity;
    int amount = 0;
};
