#pragma once
// ObjectiveMarkers: the flight HUD's marks on objects that carry a mission objective.
// - Each marked object in view wears a label billboard just above its place on the screen; out of view an
//   edge billboard on the screen's border points toward it. Both come from one of four screen-overlay
//   billboard sets chosen by the objective's type (red for kills and damage, "Objective/GreenMarker" for
//   the places to reach and the things to fetch, repair or escort, "Objective/YellowMarker" for captures,
//   grey for the rest), each made on first use in the world's scene manager.
// - An object is marked once; an object whose objective has become none loses its marks and leaves the
//   list at the next step, and a removed one at once.
// - `detachSets` takes every mark off the screen (a hidden HUD); `attachSets` puts the sets back.
// Edge positions are screen points in -1..1 with y up.
#include <OgreVector.h>

#include <array>
#include <string>
#include <vector>

namespace Ogre {
class Billboard;
class BillboardSet;
class Camera;
class SceneManager;
} // namespace Ogre
class PhysicalObject;

struct EdgePlacement
{
    Ogre::Vector2 position;
    float rotationDegrees = 0.0f;
};

class ObjectiveMarkers
{
public:
    // aspect: the screen's width over its height.
    ObjectiveMarkers(Ogre::SceneManager* sceneManager, float aspect) : sceneManager(sceneManager), aspect(aspect) {}
    ~ObjectiveMarkers();
    ObjectiveMarkers(const ObjectiveMarkers&) = delete;
    ObjectiveMarkers& operator=(const ObjectiveMarkers&) = delete;

    void add(PhysicalObject* object);
    void remove(PhysicalObject* object);
    std::vector<PhysicalObject*> getObjects() const;
    void step(const Ogre::Camera& camera);
    void attachSets();
    void detachSets();
    // The set of an objective type, made when missing; none for type 28 (no objective).
    Ogre::BillboardSet* setForObjective(int objectiveType);
    Ogre::Billboard* getEdgeBillboard(const PhysicalObject* object) const;

    // yaw and pitch: the turn from the view to the point in degrees (yaw at or above 0 is left, pitch at or
    // above 0 up); the view angles in degrees. The pitch goes over the horizontal angle and the yaw over the
    // vertical one.
    static EdgePlacement placeOnEdge(float yawDegrees, float pitchDegrees, float horizontalViewDegrees,
                                     float verticalViewDegrees);

private:
    struct Marked
    {
        PhysicalObject* object;
        Ogre::Billboard* edge;
        Ogre::BillboardSet* edgeSet;
    };
    // Which of the four sets an objective type uses: 0 red, 1 yellow, 2 green, 3 grey.
    static int colourOf(int objectiveType);
    Ogre::BillboardSet* createSet(int colour);
    void dropEdge(Marked& marked);
    void forget(Marked& marked);
    // False when the record is to go: its object is no longer an objective.
    bool stepOne(Marked& marked, const Ogre::Camera& camera);

    Ogre::SceneManager* sceneManager;
    float aspect;
    std::array<Ogre::BillboardSet*, 4> sets{};
    std::vector<Marked> marked;
};
