#pragma once
// PhysicalTacticalObject: the proxy of one world object on the tactical map. It copies the object's mesh,
// position and orientation into the tactical scene every frame, tints it by faction, shows an objective
// marker while the object is a mission objective, draws the lines to its targets while selected, plays the
// tactical hit and death effects, and keeps the object's entry in the asset list.
// - The world object is not owned and must outlive the proxy (the controller deletes the proxy when the
//   object leaves the world).
// - Markers are created lazily and removed as soon as they are not needed; per frame only positions and
//   line contents change.
#include "tactical/TacticalObject.h"

#include <OGRE/OgreColourValue.h>

#include <string>

class Faction;
class PhysicalObject_LibraryObject;
class TacticalAssetEntry;
namespace Ogre {
class Billboard;
class BillboardSet;
} // namespace Ogre

class PhysicalTacticalObject : public TacticalObject
{
public:
    PhysicalTacticalObject(TacticalMap& map, PhysicalObject& object);
    ~PhysicalTacticalObject() override;

    void update(float seconds, const Ogre::Matrix4& viewProjection) override;
    void select() override;
    void createSelectionMarker() override;
    void drawLines() override;
    void unselect() override;
    std::vector<std::string> getPositions() override;
    void getInfoText() override;
    void refresh() override;
    PhysicalObject* getPhysicalObject() const override { return &object; }
    std::string getName() const override;
    void setViewMode(TacticalViewMode mode) override;
    void reset() override;

    // Entity visible and pickable, with its asset list entry (a station whose construction finished).
    void show();
    // The asset list entry and the entity take the object's side's colours (after it changed sides).
    void applyFactionAppearance();
    void applyFactionHighlight(bool on);
    void addAssetListEntry();
    void removeAssetListEntry();
    void destroyTargetLine();

    Ogre::Billboard* getObjectiveMarker() const { return objectiveMarker; }
    Ogre::BillboardSet* getObjectiveMarkerSet() const { return objectiveMarkerSet; }
    Ogre::ManualObject* getTargetLine() const { return targetLine; }
    TacticalAssetEntry* getAssetListEntry() const { return assetListEntry; }

protected:
    void buildVisuals();
    void refreshColours();
    void updateObjectiveMarker(const Ogre::Matrix4& viewProjection);
    void updateTargetLines();
    void updateHitCue();
    void syncTransform();
    void markSelected();
    void clearSelectionVisuals();
    void createTargetLine();
    void addObjectiveInfoLine();
    void showHoverVisuals();
    // Puts an icon on the screen border towards the object; turn turns it to point there.
    void placeOffscreenIndicator(Ogre::Billboard* billboard, bool turn) const;
    bool isPlayerSide() const;
    // The orbit circle: 800 beyond half the entity's largest size; centred on its bounds when asked.
    void createOrbitCircle(bool onBoundsCentre);
    bool isHighlightKind() const;

    PhysicalObject_LibraryObject* definition;
    PhysicalObject& object;
    Ogre::SceneNode* targetLineNode = nullptr;
    Ogre::ManualObject* targetLine = nullptr;
    TacticalAssetEntry* assetListEntry = nullptr;
    float hitCueTimer = 0;
    Ogre::BillboardSet* objectiveMarkerSet = nullptr;
    Ogre::Billboard* objectiveMarker = nullptr;

private:
    void applyGlow();
    void applyGlowColour(const Ogre::ColourValue& colour);
    void applyHighlightColour(const Ogre::ColourValue& colour);
    void applyRockMaterials();
    bool isRockSubEntity(unsigned index) const;
};
