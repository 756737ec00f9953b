#pragma once
// The build-up of a station (or of a ship in a shipyard) that is put up over its build time. It copies the
// mesh's own triangles and grows a copy of them in phases, in the ship-mode scene and in the tactical scene
// at once (both objects carry the given name, which must be unique in each scene): each phase shows 15 % more of the
// triangles and comes 15 % of the build time after the last. The first phase is drawn on the second step; no phase is
// drawn once the next count would reach the whole mesh, so the real entity replaces the copy before it is complete.
// Owns its scene nodes and manual objects and destroys them when deleted. A build time of 0 or less is over
// on the first step. Moving the ship-mode node moves the build-up (the station follows it).

#include "framework/MeshHelpers.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>

namespace Ogre {
class ManualObject;
class Mesh;
class SceneManager;
class SceneNode;
} // namespace Ogre

class StationConstruction
{
public:
    static constexpr float phaseShare = 0.15f;

    struct Placement
    {
        Ogre::SceneManager* shipScene = nullptr;
        Ogre::SceneManager* tacticalScene = nullptr;
        std::string tacticalMaterial;
        Ogre::Vector3 position = Ogre::Vector3::ZERO;
        Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    };

    // The mesh may be null (nothing is drawn); either scene may be null (nothing is made there).
    StationConstruction(const std::string& objectName, const Ogre::Mesh* mesh, float buildTime,
                        const Placement& placement);
    ~StationConstruction();
    StationConstruction(const StationConstruction&) = delete;
    StationConstruction& operator=(const StationConstruction&) = delete;

    // Counts the build time down by dt and draws the phase that is due; false once the time has run out.
    bool step(float dt);
    // Takes saved timers and counts, and puts both build-up nodes at the saved place.
    void restore(float buildTimer, int trisThisPhase, float nextPhaseTimer, const Ogre::Vector3& position,
                 const Ogre::Quaternion& orientation);

    float getBuildTimer() const { return buildTimer; }
    float getNextPhaseTimer() const { return nextPhaseTimer; }
    int getTrisTotal() const { return trisTotal; }
    int getTrisPerPhase() const { return trisPerPhase; }
    int getTrisThisPhase() const { return trisThisPhase; }
    // Triangles shown by the last drawn phase (0 before the first).
    int getTrisShown() const { return trisShown; }
    Ogre::SceneNode* getNode() const { return shipNode; }
    // The ship-mode node's place; the given placement when there is no scene.
    Ogre::Vector3 getPosition() const;
    Ogre::Quaternion getOrientation() const;

private:
    void createInScene(Ogre::SceneManager* scene, Ogre::SceneNode*& node, Ogre::ManualObject*& object, bool shipMode);
    void drawPhase();
    void fill(Ogre::ManualObject* object, const std::string& material, bool withTextureCoordinates) const;
    static void destroyInScene(Ogre::SceneNode*& node, Ogre::ManualObject*& object);

    std::string objectName;
    MeshTriangles mesh;
    std::string tacticalMaterial;
    Ogre::Vector3 position;
    Ogre::Quaternion orientation;
    float buildTimer;
    float phaseInterval;
    float nextPhaseTimer = 0;
    int trisTotal;
    int trisPerPhase;
    int trisThisPhase;
    int trisShown = 0;
    Ogre::SceneNode* shipNode = nullptr;
    Ogre::ManualObject* shipObject = nullptr;
    Ogre::SceneNode* tacticalNode = nullptr;
    Ogre::ManualObject* tacticalObject = nullptr;
};
