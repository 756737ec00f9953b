/*
 * Gathers lines in pending as Bullet hands them in and redraws them together in step, so the
 * world's debug draw has to run before step. With a null node nothing is drawn, but batches are
 * still counted and emptied. The node must outlive the drawer, whose destructor detaches the lines
 * through it.
 */
#include "platform/PhysicsDebugDrawer.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <OgreLogManager.h>
#include <OgreManualObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace platform {

PhysicsDebugDrawer::PhysicsDebugDrawer(Ogre::SceneNode* node, btCollisionWorld* world, const std::string& name)
    : node(node), name(name)
{
    if (node) {
        // Scene-object names must be unique per scene manager; the drawer's own name stays logical.
        lines = node->getCreator()->createManualObject();
        lines->setDynamic(true);
        lines->setCastShadows(false);
        node->attachObject(lines);
    }
    if (world)
        world->setDebugDrawer(this);
}

PhysicsDebugDrawer::~PhysicsDebugDrawer()
{
    if (!lines)
        return;
    node->detachObject(lines);
    node->getCreator()->destroyManualObject(lines);
}

void PhysicsDebugDrawer::drawLine(const btVector3& from, const btVector3& to, const btVector3& colour)
{
    pending.push_back({from, to, colour});
}

void PhysicsDebugDrawer::drawContactPoint(const btVector3& point, const btVector3& normal, btScalar distance, int,
                                          const btVector3& colour)
{
    // With point (2, 0, 0), normal (0, 1, 0) and distance 0.5 the line ends at (2, 0.5, 0); a
    // negative distance, as in a penetration, points it against the normal.
    drawLine(point, point + normal * distance, colour);
}

void PhysicsDebugDrawer::reportErrorWarning(const char* warning)
{
    if (Ogre::LogManager::getSingletonPtr())
        Ogre::LogManager::getSingleton().logWarning(std::string("physics: ") + warning);
}

void PhysicsDebugDrawer::step()
{
    linesDrawn = pending.size();
    if (lines) {
        lines->clear();
        if (!pending.empty()) {
            // A line list takes two vertices per line, so 3 pending lines give 6 vertices.
            lines->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_LINE_LIST);
            for (const Line& line : pending) {
                Ogre::ColourValue colour(line.colour.x(), line.colour.y(), line.colour.z());
                lines->position(line.from.x(), line.from.y(), line.from.z());
                lines->colour(colour);
                lines->position(line.to.x(), line.to.y(), line.to.z());
                lines->colour(colour);
            }
            lines->end();
        }
    }
    pending.clear();
}

} // namespace platform
