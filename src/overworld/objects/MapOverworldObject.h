#pragma once
// Every map object: its definition and faction (either may be none), unique name and display name, discovery,
// ranges and radius, kind, the removal request, the encounter's sky and dust clouds, its markers, gravity circle
// and near-range ring, its parent when nested, and the common attributes of its save element.
// Edge cases: an object is built undiscovered; without a definition there is no node or model, credit values
// are 0 and the info text is the display name alone; setting the faction it already has changes nothing.

#include "overworld/objects/MapObjectParams.h"
#include "overworld/objects/OverworldObject.h"

#include "framework/XmlRead.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Ogre {
class Billboard;
class BillboardSet;
class ManualObject;
class ParticleSystem;
} // namespace Ogre
class DustCloud_LibraryObject;
class Faction;
class Mission_LibraryObject;
class PhysicalObject;
class PhysicalObject_LibraryObject;
enum class FactionType : int;

class MapOverworldObject : public OverworldObject
{
public:
    // The mission marker type that means none.
    static constexpr int noMissionMarker = 37;

    explicit MapOverworldObject(const MapObjectParams& params);
    ~MapOverworldObject() override;

    bool update(float dt, float scaledDt, const Ogre::Matrix4& viewProjection) override;
    void select() override;
    std::vector<std::string> getInfoLines() override;
    void refreshInfoText() override;
    void applyFactionColour() override;
    std::string getDisplayName() const override { return displayName; }
    void show() override;
    void hide() override;

    virtual void setDiscovered(bool value);
    virtual float getDiscoveryRange() const { return discoveryRange; }
    virtual float getDetectionRange() const { return detectionRange; }
    virtual float getArrivalDistance() const;
    virtual Faction* getFaction() const { return faction; }
    virtual void setFaction(Faction* newFaction);
    virtual bool isHostileTo(const MapOverworldObject& other) const;
    virtual void clearMissionMarker();
    virtual void createSelectionMarker();
    virtual void deselect();
    virtual void highlight();
    virtual void createKindMarker();
    virtual void colourKindMarker() {}
    virtual std::string getKindName() const { return mapObjectKindName(kind); }
    virtual PhysicalObject* getPhysicalObject() const { return nullptr; }
    virtual int getCreditValue() const;
    virtual const PhysicalObject_LibraryObject* getDefinition() const { return definition; }
    virtual void updateInSpace(float frameDt, float frameScaledDt) { storeTimes(frameDt, frameScaledDt); }
    // Keeps the element for the second pass and reads the common attributes.
    virtual void readXmlAttributes(XmlNode* element);
    // The second pass of loading, once every object exists: names kept in the element are resolved.
    virtual void readXmlChildren() {}

    void faceTowards(const Ogre::Vector3& point);
    Ogre::Entity* createModel(const std::string& entityName, const std::string& meshName,
                              const std::string& materialName);
    std::string getName() const { return name; }
    MapObjectKind getKind() const { return kind; }
    float getRadius() const { return radius; }
    void setRadius(float value) { radius = value; }
    FactionType getFactionType() const;
    std::uint32_t getFactionHash() const;
    bool isDiscovered() const { return discovered; }
    bool isSelected() const { return selected; }
    bool isRemoveRequested() const { return removeRequested; }
    void setParent(MapOverworldObject* newParent);
    MapOverworldObject* getParent() const { return parent; }
    bool hasParent() const { return parent != nullptr; }
    bool isAttached() const { return attached; }
    void setRelativePosition(const Ogre::Vector3& position) { relativePosition = position; }
    Ogre::Vector3 getRelativePosition() const { return relativePosition; }
    void setMissionMarker(int missionType);
    bool hasMissionMarker() const { return missionMarked; }
    int getMissionMarkerType() const { return missionMarkerType; }
    // Whether the kind marker, where it is drawn, covers the point (window fractions from the top left).
    bool isKindMarkerAt(const Ogre::Vector2& point) const;
    void setEventCheckShort() { eventCheckTimer = 30.0f; }
    void setEventCheckLong() { eventCheckTimer = 120.0f; }
    bool isEventCheckDue() const { return eventCheckTimer < 0.0f; }
    float getEventCheckTimer() const { return eventCheckTimer; }
    bool isInDiscoveryRangeOf(const MapOverworldObject& other) const;
    bool isInsideRadiusOf(const MapOverworldObject& other) const;
    bool isNearRadiusOf(const MapOverworldObject& other) const;
    Ogre::Vector3 getPhysicalObjectPosition() const;
    void createSceneObjects(const Ogre::Vector3& position, const Ogre::Quaternion& orientation);
    // The definition's model and rotating parts in place of the old ones, on the same node.
    void replaceModel();
    std::vector<Mission_LibraryObject*> getLocationMissions() const;
    std::vector<Mission_LibraryObject*> filterLocationMissions(const std::vector<Mission_LibraryObject*>& list) const;
    // A mission belongs here when it names no place or this one, and any kind of place or this one's kind.
    bool isPlaceOf(const Mission_LibraryObject& mission) const;
    std::vector<Mission_LibraryObject*> filterListedMissions(const std::vector<Mission_LibraryObject*>& list) const;
    // Writes the common attributes one level below the element opened at `level`.
    void writeCommonXml(std::ostream& out, int level) const;
    void readCommonXml();
    // The level of this object's element: 1 while nested, else 0.
    int elementLevel() const { return attached ? 1 : 0; }
    XmlNode* getReadElement() const { return readElement; }

    // The sky of an encounter at this object, kept and saved with it.
    void setShipModeBackground(const std::string& material) { shipModeBackground = material; }
    const std::vector<const DustCloud_LibraryObject*>& getDustClouds() const { return dustClouds; }
    // The scripted sector file of an encounter here: always a plain file name, or empty.
    const std::string& getWorldFile() const { return worldFile; }
    void setWorldFile(const std::string& fileName);
    const std::vector<std::pair<Ogre::SceneNode*, Ogre::Entity*>>& getExtraParts() const { return extraParts; }

    // Markers, rings and highlights.
    void updateMissionMarker(const Ogre::Matrix4& viewProjection);
    void updateSelectionMarker(const Ogre::Matrix4& viewProjection);
    void updateKindMarker(const Ogre::Matrix4& viewProjection);
    void removeMissionMarker();
    void removeSelectionMarker();
    void removeKindMarker();
    void tintModel(Ogre::Entity* model, float red, float green, float blue);
    void tintPart(Ogre::Entity* part, float red, float green, float blue);
    void createGravityCircle();
    void showGravityCircle();
    void hideGravityCircle();
    void createNearRangeRing();
    void showNearRangeRing();
    void hideNearRangeRing();
    void updateNearRangeRing();
    void playDetectionPing();

protected:
    void destroyExtraParts();
    // Marks the object destroyed on the map; the controller removes it after its update.
    void requestRemoval() { removeRequested = true; }
    // The screen position of the object for the view-projection matrix.
    Ogre::Vector3 screenPosition(const Ogre::Matrix4& viewProjection) const;
    bool isInView() const;
    Ogre::ManualObject* createRing(const std::string& suffix, float ringRadius, const std::string& material,
                                   int segments);
    // The set a kind marker of this object goes into; ships pick theirs by class.
    virtual Ogre::BillboardSet* kindMarkerSet();

    const PhysicalObject_LibraryObject* definition;
    Faction* faction;
    std::string name;
    std::string displayName;
    bool discovered = false;
    float discoveryRange = 100.0f;
    float detectionRange = 0.0f;
    float radius = 20.0f;
    MapObjectKind kind;
    bool removeRequested = false;
    std::string shipModeBackground;
    std::vector<const DustCloud_LibraryObject*> dustClouds;
    Ogre::BillboardSet* missionMarkerSet = nullptr;
    Ogre::Billboard* missionMarker = nullptr;
    Ogre::BillboardSet* selectionMarkerSet = nullptr;
    Ogre::Billboard* selectionMarker = nullptr;
    Ogre::BillboardSet* kindMarkerSetInUse = nullptr;
    Ogre::Billboard* kindMarker = nullptr;
    bool selected = false;
    bool missionMarked = false;
    int missionMarkerType = noMissionMarker;
    float eventCheckTimer = 0.0f;
    Ogre::SceneNode* gravityCircleNode = nullptr;
    Ogre::Entity* gravityCircle = nullptr;
    Ogre::SceneNode* ringNode = nullptr;
    Ogre::ManualObject* nearRangeRing = nullptr;
    bool attached = false;
    MapOverworldObject* parent = nullptr;
    Ogre::Vector3 relativePosition = Ogre::Vector3::ZERO;
    XmlNode* readElement = nullptr;
    std::vector<std::pair<Ogre::SceneNode*, Ogre::Entity*>> extraParts;
    Ogre::ParticleSystem* detectionPing = nullptr;
    std::string worldFile;
};
