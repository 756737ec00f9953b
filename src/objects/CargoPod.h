#pragma once
// A cargo pod: a small mover that carries one cargo bay and may be bound to a target that collects it.

#include "objects/CargoBay.h"
#include "objects/PhysicalObject.h"

class CargoPod_LibraryObject;

class CargoPod : public PhysicalObject
{
public:
    CargoPod(WorldFactory* world, const std::string& name, const std::string& displayName,
             const Ogre::Quaternion& orientation, const Ogre::Vector3& position, CargoPod_LibraryObject* definition,
             std::uint32_t factionId);

    CargoBay& getCargoBay() { return cargoBay; }
    void fillCargo() { cargoBay.fill(); }
    void addCargo(int cargoType, int amount, float factor) { cargoBay.add(cargoType, amount, factor); }
    void setTarget(PhysicalObject* object) { target = object; }
    PhysicalObject* getTarget() const override { return target; }
    void clearTarget() override { target = nullptr; }
    void onObjectRemoved(PhysicalObject* object) override;

private:
    CargoBay cargoBay;
    PhysicalObject* target = nullptr;
};
