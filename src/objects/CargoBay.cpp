#include "objects/CargoBay.h"

void CargoBay::add(int cargoType, int value, float factor)
{
    if (cargoType != type && !isEmpty())
        return;
    type = cargoType;
    amount += static_cast<int>(static_cast<float>(value) * factor);
}

int CargoBay::remove(int cargoType)
{
    if (cargoType != type)
        return 0;
    const int taken = amount;
    amount = 0;
    return taken;
}
