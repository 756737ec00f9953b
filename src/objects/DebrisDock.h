#pragma once
// A dock that carries one piece of debris (salvage towed home); a held piece is launched before the dock
// goes.

#include "framework/XmlRead.h"
#include "objects/Dock.h"

class Debris;

class DebrisDock : public Dock
{
public:
    DebrisDock(WorldFactory* world, int index, PhysicalObject* owner, const DockRecord& record);
    ~DebrisDock() override;

    void onObjectRemoved(PhysicalObject* object) override;
    bool isEmpty() const override { return debris == nullptr; }
    void setVisible(bool value) override;

    bool dockDebris(Debris* piece);
    void launch();
    Debris* getDebris() const { return debris; }
    // "carriedDebrisName" (then its "orientation" and "position").
    void read(const XmlNode* element);

private:
    Debris* debris = nullptr;
};
