#pragma once
// A dock that carries one ore rock (an asteroid). A rock launched with slowing drifts on for 10 s, is then
// slowed to a crawl and stopped completely 10 s later. The overworld hears when the owner takes a rock in
// (under the owner's name) and when it launches one.

#include "framework/XmlRead.h"
#include "objects/Dock.h"

#include <cstdint>

class Asteroid;

class OreDock : public Dock
{
public:
    static constexpr float slowStageSeconds = 10;

    OreDock(WorldFactory* world, int index, PhysicalObject* owner, const DockRecord& record);
    // A held rock is launched with slowing before the dock lets go.
    ~OreDock() override;

    void update(float seconds) override;
    void onObjectRemoved(PhysicalObject* object) override;
    bool isEmpty() const override { return rock == nullptr; }
    void setVisible(bool value) override;

    // Refused when a rock is held or the attach is refused; the rock is no longer claimed.
    bool dockRock(Asteroid* asteroid);
    // A new asteroid of an allowed definition at the dock, held at once.
    void createRock(std::uint32_t definitionHash);
    void launch(bool slow);
    void destroyCarried(bool notify);
    int getRockOre() const;
    Asteroid* getRock() const { return rock; }
    Asteroid* getSlowedRock() const { return slowedRock; }
    int getSlowStage() const { return slowStage; }
    // "carriedRoidName" (then its "orientation" and "position"), "toSlowRoidName" with "slowTimer" and
    // "slowStage".
    void read(const XmlNode* element);

private:
    void updateSlowing(float seconds);

    Asteroid* rock = nullptr;
    Asteroid* slowedRock = nullptr;
    int slowStage = 0;
    float slowTimer = 0;
};
