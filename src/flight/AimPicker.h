#pragma once
// AimPicker: the object under the flight view's aiming point, which the HUD names and a click selects.
// - A ray through the point first; when it meets nothing, a small box around the point (0.015, then 0.025
//   of the screen). The flown ship's own entity is never a candidate.
// - Among the candidates ships win over everything else; otherwise the flown ship's turret bodies are left
//   out. The largest remaining object (by its largest extent) is the choice; a box pick only returns a
//   ship or a missile.
// - A ship or a missile is aimed at its centre. Anything else (an asteroid, a station) is aimed where its
//   surface meets the ray: the screen ray is carried to the horizontal plane two of the object's largest
//   extents beyond its centre (below it when the camera is above), and the physics ray from the camera to
//   that point names the object hit and the point. No hit, a hit on the flown ship's own turret body, or a
//   ray that never reaches the plane gives no pick.
// Points are fractions of the viewport (0..1, y down). Costs one ray query, up to two box queries and at
// most one physics ray.
#include <OgreVector.h>

#include <functional>
#include <vector>

namespace Ogre {
class Camera;
class PlaneBoundedVolumeListSceneQuery;
class Ray;
class RaySceneQuery;
class SceneManager;
} // namespace Ogre
class PhysicalObject;

class AimPicker
{
public:
    // The physics ray from one point to another: the nearest object it meets, with the hit point written
    // out, or null. The flown ship itself is the caller's to leave out.
    using SurfaceRay =
        std::function<PhysicalObject*(const Ogre::Vector3& from, const Ogre::Vector3& to, Ogre::Vector3& hitPoint)>;

    struct Pick
    {
        PhysicalObject* object = nullptr;
        Ogre::Vector3 point = Ogre::Vector3::ZERO;
    };

    AimPicker(Ogre::SceneManager* sceneManager, SurfaceRay surfaceRay);
    ~AimPicker();
    AimPicker(const AimPicker&) = delete;
    AimPicker& operator=(const AimPicker&) = delete;

    Pick pick(float x, float y, Ogre::Camera* camera, const PhysicalObject* flown);

    static std::vector<PhysicalObject*> filterCandidates(const std::vector<PhysicalObject*>& candidates,
                                                         const PhysicalObject* flown);
    static PhysicalObject* largest(const std::vector<PhysicalObject*>& objects);

private:
    Pick pickAt(float x, float y, Ogre::Camera* camera, const PhysicalObject* flown);
    Pick pickSurface(const PhysicalObject& object, const Ogre::Ray& ray, const Ogre::Vector3& eye,
                     const PhysicalObject* flown);
    PhysicalObject* pickNear(float x, float y, float size, Ogre::Camera* camera, const PhysicalObject* flown);

    Ogre::SceneManager* sceneManager;
    SurfaceRay surfaceRay;
    Ogre::RaySceneQuery* rayQuery;
    Ogre::PlaneBoundedVolumeListSceneQuery* boxQuery;
};
