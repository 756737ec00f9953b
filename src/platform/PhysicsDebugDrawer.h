// Draws a Bullet world's debug lines as one Ogre ManualObject hung on a given scene node.
// Bullet hands lines to drawLine during debugDrawWorld; step() turns the lines gathered since the last
// step into the manual object and starts a new batch, so a step with no lines clears the drawing.
#pragma once

#include <LinearMath/btIDebugDraw.h>
#include <string>
#include <vector>

class btCollisionWorld;
namespace Ogre {
class ManualObject;
class SceneNode;
} // namespace Ogre

namespace platform {

class PhysicsDebugDrawer : public btIDebugDraw
{
public:
    PhysicsDebugDrawer(Ogre::SceneNode* node, btCollisionWorld* world, const std::string& name);
    ~PhysicsDebugDrawer() override;

    void drawLine(const btVector3& from, const btVector3& to, const btVector3& colour) override;
    void drawContactPoint(const btVector3& point, const btVector3& normal, btScalar distance, int lifeTime,
                          const btVector3& colour) override;
    void reportErrorWarning(const char* warning) override;
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { debugMode = mode; }
    int getDebugMode() const override { return debugMode; }

    void step();

    const std::string& getName() const { return name; }
    size_t getLineCountDrawn() const { return linesDrawn; }

private:
    struct Line
    {
        btVector3 from, to, colour;
    };

    Ogre::SceneNode* node;
    Ogre::ManualObject* lines = nullptr;
    std::string name;
    std::vector<Line> pending;
    size_t linesDrawn = 0;
    int debugMode = 0;
};

} // namespace platform
