/*
 * Draws the grid from strips, each a scene node carrying one major line and the minor lines that
 * follow it; columns step along x, rows along z. recentre lays all strips out around the target,
 * then update slides them with it and wraps those that leave the extent. Both work on
 * lastTargetPosition and on each strip's offset, its distance from the target along the stepping
 * axis. The strips are destroyed with the object, so the scene manager has to outlive it.
 */
#include "view/TacticalGrid.h"

#include "framework/SceneHelpers.h"

#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace {

constexpr const char* majorMaterial = "TacticalGrid/Major";
constexpr const char* minorMaterial = "TacticalGrid/Minor";
constexpr const char* originMaterial = "TacticalGrid/Origin";

// The coordinate of a position along the axis the strips of a list step along.
float& along(Ogre::Vector3& position, bool column)
{
    return column ? position.x : position.z;
}

float alongOf(const Ogre::Vector3& position, bool column)
{
    return column ? position.x : position.z;
}

} // namespace

TacticalGrid::TacticalGrid(Ogre::SceneManager* sceneManager, Ogre::Node* followed, float halfSize, int majorSteps,
                           int minorSteps, float farDistance, float nearDistance, int heightMode)
    : sceneManager(sceneManager), halfSize(halfSize), majorSteps(majorSteps), minorSteps(minorSteps),
      farDistance(farDistance), nearDistance(nearDistance), heightMode(heightMode), followed(followed)
{
    majorSpacing = halfSize / static_cast<float>(majorSteps);
    minorSpacing = majorSpacing / static_cast<float>(minorSteps);
    buildStrips();
}

TacticalGrid::~TacticalGrid()
{
    destroyStrips(columnStrips);
    destroyStrips(rowStrips);
}

void TacticalGrid::buildStrips()
{
    for (int i = 0; i < 2 * majorSteps; ++i) {
        // The size is read before the push and equals i, so strip number majorSteps becomes the
        // origin strip, the one recentre puts at offset 0. With 5 major steps that is strip 5, at
        // -1000 + 5 x 200.
        columnStrips.push_back(buildStrip(true, columnStrips.size() == static_cast<std::size_t>(majorSteps)));
        rowStrips.push_back(buildStrip(false, rowStrips.size() == static_cast<std::size_t>(majorSteps)));
    }
}

TacticalGrid::GridStrip TacticalGrid::buildStrip(bool column, bool origin)
{
    GridStrip strip{};
    strip.majorLines = sceneManager->createManualObject();
    strip.minorLines = sceneManager->createManualObject();
    for (Ogre::ManualObject* lines : {strip.majorLines, strip.minorLines}) {
        lines->setRenderingDistance(0);
        setQueryFlagsIgnored(lines);
    }
    strip.node = sceneManager->getRootSceneNode()->createChildSceneNode();
    strip.node->attachObject(strip.majorLines);
    strip.node->attachObject(strip.minorLines);

    const auto line = [this, column](float at, float across) {
        return column ? Ogre::Vector3(at, 0, across) : Ogre::Vector3(across, 0, at);
    };
    addLine(strip.majorLines, origin ? originMaterial : majorMaterial, line(0, halfSize), line(0, -halfSize));
    float at = 0;
    // Starts at 1 because the major line stands at 0, and stops before minorSteps, where the next
    // strip's major line stands. With minorSteps 1 there are no minor lines.
    for (int k = 1; k < minorSteps; ++k) {
        at += minorSpacing;
        addLine(strip.minorLines, minorMaterial, line(at, halfSize), line(at, -halfSize));
    }
    return strip;
}

void TacticalGrid::addLine(Ogre::ManualObject* lines, const char* material, const Ogre::Vector3& a,
                           const Ogre::Vector3& b)
{
    lines->begin(material, Ogre::RenderOperation::OT_LINE_STRIP,
                 Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    lines->position(a);
    lines->position(b);
    lines->end();
}

void TacticalGrid::addFarEdgeLines()
{
    // One major spacing beyond the last strip's own line: after recentre the last of 10 strips has
    // offset 800, which puts this line at 1000. It is part of that strip's object and moves with
    // it.
    const float edge = static_cast<float>(minorSteps) * minorSpacing;
    addLine(columnStrips.back().majorLines, majorMaterial, Ogre::Vector3(edge, 0, halfSize),
            Ogre::Vector3(edge, 0, -halfSize));
    addLine(rowStrips.back().majorLines, majorMaterial, Ogre::Vector3(halfSize, 0, edge),
            Ogre::Vector3(-halfSize, 0, edge));
}

Ogre::Vector3 TacticalGrid::getTargetPosition() const
{
    return followed ? followed->getPosition() : Ogre::Vector3::ZERO;
}

float TacticalGrid::getGridHeight(float targetY) const
{
    switch (static_cast<GridHeightMode>(heightMode)) {
    case GridHeightMode::Band: {
        // The first column strip stands for the whole plane. With near 50, far 200 and the plane
        // at 0, a target at 120 leaves it, one at 230 lifts it to 30 and one at 20 lowers it to
        // -30. The list moved second reads the new height, which now lies on the edge of the band
        // and is kept, so rows and columns stay level.
        const float current = columnStrips.front().node->_getDerivedPosition().y;
        const float gap = targetY - current;
        if (gap > farDistance)
            return targetY - farDistance;
        if (gap < nearDistance)
            return targetY - nearDistance;
        return current;
    }
    case GridHeightMode::Follow:
        return targetY - farDistance;
    case GridHeightMode::Fixed:
    default:
        return -farDistance;
    }
}

void TacticalGrid::recentre()
{
    const Ogre::Vector3 target = getTargetPosition();
    // The next update measures its movement from here; with the old value kept, a jump to a new
    // target would be taken off the freshly set offsets.
    lastTargetPosition = target;
    for (bool column : {true, false}) {
        std::vector<GridStrip>& strips = column ? columnStrips : rowStrips;
        const float height = getGridHeight(target.y);
        Ogre::Vector3 position(target.x, height, target.z);
        along(position, column) -= halfSize;
        float offset = -halfSize;
        for (GridStrip& strip : strips) {
            strip.node->setPosition(position);
            strip.offset = offset;
            along(position, column) += majorSpacing;
            offset += majorSpacing;
        }
    }
}

void TacticalGrid::update(float)
{
    if (!followed)
        return;
    const Ogre::Vector3 target = followed->_getDerivedPosition();
    const Ogre::Vector3 delta = target - lastTargetPosition;
    scrollStrips(rowStrips, false, target, delta);
    scrollStrips(columnStrips, true, target, delta);
    lastTargetPosition = target;
}

void TacticalGrid::scrollStrips(std::vector<GridStrip>& strips, bool column, const Ogre::Vector3& target,
                                const Ogre::Vector3& delta)
{
    for (std::size_t i = 0; i < strips.size(); ++i) {
        GridStrip& strip = strips[i];
        // The strip slides along its lines with the target and keeps its place across them.
        Ogre::Vector3 position = target;
        along(position, column) = alongOf(strip.node->_getDerivedPosition(), column);
        position.y = getGridHeight(target.y);
        strip.node->setPosition(position);
        // The strip stays put in the world, so its offset changes against the target's movement:
        // when the target goes 10 along x, a column at offset 100 drops to 90.
        strip.offset -= column ? delta.x : delta.z;
        wrapStrip(strips, i, column);
    }
}

// Moves a strip that has left the extent to the opposite end. The list is a ring: the strip past
// the high end is placed one spacing below the next index, the one past the low end one spacing
// above the previous index. Taking the place from the neighbour keeps the lines evenly spaced
// however far the strip overshot the edge.
void TacticalGrid::wrapStrip(std::vector<GridStrip>& strips, std::size_t index, bool column)
{
    GridStrip& strip = strips[index];
    const std::size_t count = strips.size();
    Ogre::Vector3 position = strip.node->_getDerivedPosition();
    if (strip.offset > halfSize) {
        const GridStrip& neighbour = strips[(index + 1) % count];
        along(position, column) = alongOf(neighbour.node->getPosition(), column) - majorSpacing;
        strip.offset = -halfSize;
        strip.node->setPosition(position);
        return;
    }
    if (strip.offset < -halfSize) {
        const GridStrip& neighbour = strips[(index + count - 1) % count];
        along(position, column) = alongOf(neighbour.node->getPosition(), column) + majorSpacing;
        strip.offset = halfSize;
        strip.node->setPosition(position);
    }
}

void TacticalGrid::setTarget(Ogre::Node* node)
{
    followed = node;
    recentre();
}

void TacticalGrid::show()
{
    shown = true;
    setVisible(true);
}

void TacticalGrid::hide()
{
    shown = false;
    setVisible(false);
}

// Showing is refused while the grid is disabled, and then nothing is re-centred either; hiding
// goes through regardless. One index serves both lists because buildStrips fills them in pairs.
void TacticalGrid::setVisible(bool visible)
{
    if (visible && !enabled)
        return;
    for (std::size_t i = 0; i < rowStrips.size(); ++i) {
        rowStrips[i].node->setVisible(visible, true);
        columnStrips[i].node->setVisible(visible, true);
    }
    recentre();
}

void TacticalGrid::destroyStrips(std::vector<GridStrip>& strips)
{
    // Destroying a node does not destroy the objects attached to it, so the lines are detached and
    // destroyed one by one before their node. The list is cleared last, since its pointers are
    // dead by then.
    for (GridStrip& strip : strips) {
        if (strip.node->getParent())
            strip.node->getParent()->removeChild(strip.node);
        for (Ogre::ManualObject* lines : {strip.majorLines, strip.minorLines}) {
            if (lines->isAttached())
                lines->detachFromParent();
            sceneManager->destroyManualObject(lines);
        }
        sceneManager->destroySceneNode(strip.node);
    }
    strips.clear();
}
