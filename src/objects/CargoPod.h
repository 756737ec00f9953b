#pragma once
// A cargo pod: a floating container of one cargo bay. A pod with a target belongs to it (towed or sent);
// a pod made by a factory removes itself once its bay is empty, while one loaded from a sector element does
// so only when the element says "bDestroyIfEmpty". A pod with a target flies after it at its cruise speed on
// its own engine; without one it brakes to a stop.

#include "framework/XmlRead.h"
#include "objects/CargoBay.h"
#include "objects/Mover.h"

class CargoPod_LibraryObject;

class CargoPod : public Mover
{
public:
    CargoPod(WorldFactory* world, const std::string& name, const std::string& displayName,
             const Ogre::Quaternion& orientation, const Ogre::Vector3& position, CargoPod_LibraryObject* definition,
             std::uint32_t factionId);

    // True when the world shall remove the pod: empty with destroy-if-empty set, or finished.
    bool update(float seconds) override;
    // The sector element's finishing keys: "target", "bNoPickup", "bDestroyIfEmpty" (both absent read false)
    // and the "cargoBay" contents.
    void finishLoading(const XmlNode* element);

    CargoBay& getCargoBay() { return cargoBay; }
    const CargoBay& getCargoBay() const { return cargoBay; }
    void fillCargo() { cargoBay.fill(); }
    int getCargoType() const { return cargoBay.getType(); }
    int getCargoAmount() const { return cargoBay.getAmount(); }
    float getCargoFraction(int cargoType) const;
    // The bay's counter of that type when it is the bay's type, else null.
    const int* getCargoCounter(int cargoType) const { return cargoBay.getCounter(cargoType); }
    bool isEmpty() const { return cargoBay.isEmpty(); }
    bool isFull() const { return cargoBay.isFull(); }
    // Of the pod's own type: the cargo is replaced (energy, food, ore, crew) or added to (weapons, narcotics);
    // what does not fit stays in amount. Another type changes nothing.
    void addCargo(int cargoType, int& amount, float price);

    // Keeps the current target when given null.
    void setTarget(PhysicalObject* object);
    PhysicalObject* getTarget() const override { return target; }
    std::string getTargetName() const { return target ? target->getName() : "NONE"; }
    void clearTarget() override { target = nullptr; }
    void setNoPickup() { noPickup = true; }
    void setDestroyIfEmpty(bool value) { destroyIfEmpty = value; }
    bool isDestroyIfEmpty() const { return destroyIfEmpty; }
    // Free pods only: any faction takes an unowned ("no_faction") pod, otherwise only the pod's own faction,
    // and not once the pod was handed on.
    bool canBePickedUpBy(const Faction* faction) const;
    // A carried pod is nobody's prize; a free one is fair game for any faction not friendly to its own.
    bool isNotFriendlyTo(const Faction* faction) const;
    // Destroyed: it explodes and the combat line says so for 5 seconds.
    void onDestroyed() override;
    void onObjectRemoved(PhysicalObject* object) override;

private:
    CargoBay cargoBay;
    PhysicalObject* target = nullptr;
    bool noPickup = false;
    bool destroyIfEmpty = true;
};
