#pragma once
// The dashed line the player's ship leaves behind on the map: while the ship moves, every 100 map units of
// travel (at its order's speed times the scaled frame time) either a segment back to where the stretch began
// is drawn, or a gap is left, in turn. At most 11 segments are kept; after that the oldest is rewritten first.
// The line uses "Overworld/MovementTraceLine". Without a scene manager nothing is drawn.
// Edge cases: a ship that stands still leaves the trace unchanged; a stretch that ends at exactly 0 left does
// not end yet.

#include <OgreVector.h>

namespace Ogre {
class ManualObject;
class SceneManager;
class SceneNode;
} // namespace Ogre

class ShipMovementTrace
{
public:
    static constexpr float stretchLength = 100.0f;
    static constexpr unsigned int maxSegments = 11;

    explicit ShipMovementTrace(Ogre::SceneManager* sceneManager);
    ~ShipMovementTrace();
    ShipMovementTrace(const ShipMovementTrace&) = delete;
    ShipMovementTrace& operator=(const ShipMovementTrace&) = delete;

    // One map step of a ship at that position moving at that speed (not moving: nothing happens).
    void update(bool moving, float speed, float scaledDt, const Ogre::Vector3& position);

    Ogre::ManualObject* getLine() const { return line; }
    unsigned int getSegmentCount() const;

private:
    void drawSegment(const Ogre::Vector3& from, const Ogre::Vector3& to);

    Ogre::SceneManager* sceneManager;
    Ogre::ManualObject* line = nullptr;
    Ogre::SceneNode* lineNode = nullptr;
    Ogre::Vector3 stretchStart = Ogre::Vector3::ZERO;
    float distanceLeft = stretchLength;
    unsigned int nextRewrite = 0;
    bool drawNext = true;
};
