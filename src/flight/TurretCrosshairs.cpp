/*
 * Keeps one billboard per turret in a single screen-space set and moves each to the projected aim
 * point of its turret. `give` makes the set when there is none and replaces all billboards, which
 * start at the origin until `place` runs. The map from turret to billboard is the only record of
 * what has to be given back.
 */
#include "flight/TurretCrosshairs.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "data/Hud_LibraryObject.h"
#include "framework/SceneHelpers.h"
#include "weapons/Turret.h"

namespace {

const char* const setName = "turret crosshair bbs";

} // namespace

TurretCrosshairs::~TurretCrosshairs()
{
    if (!set)
        return;
    set->detachFromParent();
    sceneManager->destroyBillboardSet(set);
}

void TurretCrosshairs::setLook(const HudElement2D& look, float aspect)
{
    material = look.materialName;
    width = look.size.x;
    // Screen units run -1..1 on both axes, so the height is stretched by the aspect: at 1.6, a
    // size of 0.1 by 0.1 becomes 0.1 by 0.16 and looks square.
    height = look.size.y * aspect;
}

void TurretCrosshairs::createSet()
{
    set = sceneManager->createBillboardSet(setName);
    if (materialExists(material))
        set->setMaterialName(material);
    set->setDefaultDimensions(width, height);
    setupScreenBillboardSet(set);
    sceneManager->getRootSceneNode()->attachObject(set);
}

void TurretCrosshairs::give(const std::vector<Turret*>& turrets)
{
    removeAll();
    if (!set)
        createSet();
    for (Turret* turret : turrets)
        billboards[turret] = set->createBillboard(Ogre::Vector3::ZERO);
}

// Before the set exists the map is empty, so the loop never touches the null set.
void TurretCrosshairs::removeAll()
{
    for (const auto& entry : billboards)
        set->removeBillboard(entry.second);
    billboards.clear();
}

void TurretCrosshairs::place(const Ogre::Camera& camera)
{
    const Ogre::Matrix4 viewProjection = camera.getProjectionMatrix() * camera.getViewMatrix();
    for (const auto& [turret, billboard] : billboards) {
        const Ogre::Vector3 aim =
            turret->getWorldPosition() + turret->getBodyOrientation() * Ogre::Vector3(0.0f, 0.0f, -turret->getRange());
        const Ogre::Vector4 clip = viewProjection * Ogre::Vector4(aim.x, aim.y, aim.z, 1.0f);
        // A point with w at or below zero lies behind the camera's plane; dividing by w would
        // mirror it onto the screen or divide by zero.
        if (clip.w <= 0.0f) {
            billboard->setDimensions(0.0f, 0.0f);
            continue;
        }
        // Undoes the zero size an earlier frame may have left while the turret aimed behind the
        // camera.
        billboard->resetDimensions();
        billboard->setPosition(clip.x / clip.w, clip.y / clip.w, -1.0f);
    }
}
