/*
 * Keeps at most one particle system and moves it between scene nodes. create() makes it, restart()
 * hangs it on a node and starts it, and cull() ends the particles that have left the camera's box.
 * Every call except create() and setTemplate() does nothing without a system.
 */
#include "view/DustField.h"

#include <OgreColourValue.h>
#include <OgreParticle.h>
#include <OgreParticleSystem.h>
#include <OgreSceneNode.h>

#include <cmath>

#include "framework/SceneHelpers.h"
#include "platform/ParticleSystemManager.h"

namespace {

const char* const dustSystemName = "kvp_dustSystem";

bool outsideDustBox(const Ogre::Vector3& p)
{
    // The camera looks along negative z: a point at z -700 is too far ahead, one at z 5 is just
    // behind and kept.
    return p.z > 10.0f || p.z < -600.0f || std::fabs(p.x) > 400.0f || std::fabs(p.y) > 400.0f;
}

} // namespace

void DustField::setTemplate(const std::string& name)
{
    if (name.empty())
        return;
    templateName = name;
    // create() returns early while a system exists, so the old one has to go first.
    destroy();
    create();
}

void DustField::create()
{
    if (system)
        return;
    system = particles.createParticleSystem(dustSystemName, templateName, sceneManager);
    system->setCastShadows(false);
    system->setQueryFlags(queryFlagIgnored);
}

void DustField::restart(Ogre::SceneNode* node)
{
    if (!system)
        return;
    // Also detaches the system from its old node, since an attached object cannot be attached to a
    // second one.
    stop();
    node->attachObject(system->getOgreSystem());
    system->start();
}

void DustField::stop()
{
    if (!system)
        return;
    system->stop();
    if (system->isAttached())
        system->detachFromParent();
}

void DustField::destroy()
{
    if (!system)
        return;
    system->stop();
    particles.destroyParticleSystem(system, sceneManager);
    system = nullptr;
}

void DustField::cull(const Ogre::Quaternion& cameraOrientation, const Ogre::Vector3& rigPosition)
{
    if (!system)
        return;
    Ogre::ParticleSystem* particles = system->getOgreSystem();
    const Ogre::Quaternion toCamera = cameraOrientation.Inverse();
    for (size_t i = 0; i < particles->getNumParticles(); ++i) {
        Ogre::Particle* particle = particles->getParticle(i);
        // A lifetime of 0 lets the particle system expire the particle in its own next update, so
        // the indices of this loop stay valid.
        if (outsideDustBox(toCamera * (particle->mPosition - rigPosition)))
            particle->mTimeToLive = 0.0f;
    }
}
