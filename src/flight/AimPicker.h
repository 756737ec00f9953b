#pragma once
// AimPicker: the object under the flight view's aiming point, which the HUD names and a click selects.
// - A ray through the point first; when it meets nothing, a small box around the point (0.015, then 0.025
//   of the screen). The flown ship's own entity is never a candidate.
// - Among the candidates ships win over everything else; otherwise the flown ship's turret bodies are left
//   out. The largest remaining object (by its largest extent) is the choice; a box pick only returns a
//   ship or a missile.
// Points are fractions of the viewport (0..1, y down). Costs one ray query and up to two box queries.
#include <vector>

namespace Ogre {
class Camera;
class PlaneBoundedVolumeListSceneQuery;
class RaySceneQuery;
class SceneManager;
} // namespace Ogre
class PhysicalObject;

class AimPicker
{
public:
    explicit AimPicker(Ogre::SceneManager* sceneManager);
    ~AimPicker();
    AimPicker(const AimPicker&) = delete;
    AimPicker& operator=(const AimPicker&) = delete;

    PhysicalObject* pick(float x, float y, Ogre::Camera* camera, const PhysicalObject* flown);

    static std::vector<PhysicalObject*> filterCandidates(const std::vector<PhysicalObject*>& candidates,
                                                         const PhysicalObject* flown);
    static PhysicalObject* largest(const std::vector<PhysicalObject*>& objects);

private:
    PhysicalObject* pickAt(float x, float y, Ogre::Camera* camera, const PhysicalObject* flown);
    PhysicalObject* pickNear(float x, float y, float size, Ogre::Camera* camera, const PhysicalObject* flown);

    Ogre::SceneManager* sceneManager;
    Ogre::RaySceneQuery* rayQuery;
    Ogre::PlaneBoundedVolumeListSceneQuery* boxQuery;
};
