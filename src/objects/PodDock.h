#pragma once
// A dock that carries one cargo pod. A mining dock ("bCanAcceptRawResource") makes its own pod of the
// resource it is given, and one that ejects when full ("bEjectWhenFull") pushes the pod out as soon as it
// is full. Stations save which pod it holds. The overworld hears when the owner takes a pod and when it lets
// one go, so that the map keeps the pod with its carrier.

#include "framework/XmlRead.h"
#include "objects/Dock.h"

#include <ostream>

class CargoPod;

class PodDock : public Dock
{
public:
    static constexpr int noCargo = 6;

    PodDock(WorldFactory* world, int index, PhysicalObject* owner, const DockRecord& record);

    void onObjectRemoved(PhysicalObject* object) override;
    bool isEmpty() const override { return pod == nullptr; }
    void setVisible(bool value) override;

    // Refused when the dock holds a pod already, the pod is empty or the attach is refused.
    bool dockPod(CargoPod* offered);
    // An empty pod of the resource type, held at the dock; nothing while a pod is held.
    void createPod(int cargoType);
    // Only a dock that takes raw resources; a pod is made when there is none. False when nothing was done.
    bool addCargo(int cargoType, int& amount, float price);
    // The pod goes with the owner's velocity plus the eject velocity; null when empty. With notify, the owner's
    // faction's asteroid bases are asked to send a ship to collect it.
    CargoPod* launchCarried(bool notify);
    void destroyCarried(bool notify);

    CargoPod* getPod() const { return pod; }
    int getCarriedCargoType() const;
    bool isCarriedFull() const;
    int getCarriedCounter(int cargoType) const;
    // "carriedPodName": a pod of that name in the world is held again (no mass change).
    void readCarried(const XmlNode* element);
    void write(std::ostream& stream) const;

private:
    CargoPod* pod = nullptr;
    bool acceptsRaw;
    bool ejectWhenFull;
};
