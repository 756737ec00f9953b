#pragma once
// TacticalGrid: a flat reference grid of major and minor lines in the x-z plane of one scene, built once
// as strips of lines (one node and two line objects per major spacing and direction). Afterwards the grid
// only moves whole strips: following a node costs one node move per strip per frame and a strip that falls
// out of the extent is recycled at the other end, so every line stays at a fixed world position.
// - The owner calls recentre (or setTarget, show, hide) before the first frame; construction does not place.
// - majorSteps must be at least 1 (both strip lists hold 2 x majorSteps strips).
// - update expects the followed node to move less than one major spacing per axis between two calls; after
//   a larger jump the owner re-centres.
// - Line objects are unnamed, never culled by distance and never picked.
#include <OGRE/OgreVector.h>

#include <vector>

namespace Ogre {
class ManualObject;
class Node;
class SceneManager;
class SceneNode;
} // namespace Ogre

// How the height of the grid plane is chosen.
enum class GridHeightMode : int {
    Fixed = 0,  // -farDistance
    Band = 1,   // between nearDistance and farDistance below the target, moving only when it leaves the band
    Follow = 2, // exactly farDistance below the target
};

class TacticalGrid
{
public:
    struct GridStrip
    {
        Ogre::SceneNode* node;
        Ogre::ManualObject* majorLines;
        Ogre::ManualObject* minorLines;
        float offset;
    };

    // heightMode: a GridHeightMode code; any other value acts as Fixed.
    TacticalGrid(Ogre::SceneManager* sceneManager, Ogre::Node* followed, float halfSize, int majorSteps, int minorSteps,
                 float farDistance, float nearDistance, int heightMode);
    ~TacticalGrid();
    TacticalGrid(const TacticalGrid&) = delete;
    TacticalGrid& operator=(const TacticalGrid&) = delete;

    // The closing major lines at +halfSize along x and z.
    void addFarEdgeLines();
    void update(float seconds);
    void recentre();
    void setTarget(Ogre::Node* node);
    void show();
    void hide();
    void setVisible(bool visible);
    bool isVisible() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }

    const std::vector<GridStrip>& getColumnStrips() const { return columnStrips; }
    const std::vector<GridStrip>& getRowStrips() const { return rowStrips; }

private:
    void buildStrips();
    GridStrip buildStrip(bool column, bool origin);
    void addLine(Ogre::ManualObject* lines, const char* material, const Ogre::Vector3& a, const Ogre::Vector3& b);
    Ogre::Vector3 getTargetPosition() const;
    float getGridHeight(float targetY) const;
    void scrollStrips(std::vector<GridStrip>& strips, bool column, const Ogre::Vector3& target,
                      const Ogre::Vector3& delta);
    void wrapStrip(std::vector<GridStrip>& strips, std::size_t index, bool column);
    void destroyStrips(std::vector<GridStrip>& strips);

    Ogre::SceneManager* sceneManager;
    bool enabled = true;
    bool shown = true;
    float halfSize;
    int majorSteps;
    int minorSteps;
    float farDistance;
    float nearDistance;
    int heightMode;
    float minorSpacing;
    float majorSpacing;
    std::vector<GridStrip> columnStrips;
    std::vector<GridStrip> rowStrips;
    Ogre::Node* followed;
    Ogre::Vector3 lastTargetPosition = Ogre::Vector3::ZERO;
};
