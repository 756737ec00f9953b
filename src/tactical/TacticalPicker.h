#pragma once
// Finding proxies on the screen: the one under the cursor and those inside a dragged rectangle. Points are
// normalised screen units (0 to 1 across and down).
// - pick: a ray through the cursor against each proxy's bounds, nearest first; of the hits, turrets more
//   than 500 from the camera drop out and the smallest proxy wins. A world object other than a ship (a
//   station, a gate, a rock: bounds far larger than the hull seen from above) must then be met by a physics
//   ray from the camera, down or up through it past twice its largest extent; the object that ray meets
//   first is picked instead (nothing when it meets none). When the ray finds nothing, boxes of
//   0.015 and then 0.025 around the cursor catch small proxies; a box never picks a sun, planet, gate,
//   asteroid base, asteroid or sun keep, which only the ray may pick.
// - inRectangle: every proxy whose position lies in front of the camera and projects inside the rectangle.
// - A rectangle narrower or lower than 0.01 is a click.
#include <OGRE/OgreVector.h>

#include <functional>
#include <vector>

namespace Ogre {
class Camera;
class Ray;
} // namespace Ogre
class PhysicalObject;
class TacticalObject;

class TacticalPicker
{
public:
    using Proxies = std::vector<TacticalObject*>;
    // Every proxy that may be picked, in the map's order.
    using Candidates = std::function<Proxies()>;

    static constexpr float clickSize = 0.01f;
    static constexpr float smallBox = 0.015f;
    static constexpr float largeBox = 0.025f;
    static constexpr float turretReach = 500.0f;

    // The nearest solid world object between two points, collision volumes aside; null when none.
    using HullRay = std::function<PhysicalObject*(const Ogre::Vector3& from, const Ogre::Vector3& to)>;
    // The proxy of a world object; null when it has none.
    using ProxyOf = std::function<TacticalObject*(const PhysicalObject*)>;

    TacticalPicker(Candidates candidates, HullRay hullRay, ProxyOf proxyOf);

    TacticalObject* pick(const Ogre::Camera& camera, const Ogre::Vector2& cursor) const;
    Proxies inRectangle(const Ogre::Camera& camera, const Ogre::Vector2& a, const Ogre::Vector2& b) const;

    static bool isClickRectangle(const Ogre::Vector2& a, const Ogre::Vector2& b);
    static void dropFarTurrets(Proxies& proxies, const Ogre::Vector3& cameraPosition);
    // Where the hover text goes for the cursor: beside it, or to its other side near the right and bottom.
    static Ogre::Vector2 hoverPosition(const Ogre::Vector2& cursor);
    // The first proxy nearest to the mean of their positions; null for none.
    static TacticalObject* nearestToCentre(const Proxies& proxies);

private:
    TacticalObject* rayPickAmong(const Proxies& proxies, const Ogre::Camera& camera, const Ogre::Vector2& cursor) const;
    TacticalObject* confirmedOnHull(TacticalObject* proxy, const Ogre::Camera& camera, const Ogre::Ray& ray) const;
    static TacticalObject* pickInBoxAmong(const Proxies& proxies, const Ogre::Camera& camera,
                                          const Ogre::Vector2& centre, float size);
    static Proxies inBoxAmong(const Proxies& proxies, const Ogre::Camera& camera, const Ogre::Vector2& centre,
                              float size);
    static Proxies inRectangleAmong(const Proxies& proxies, const Ogre::Camera& camera, const Ogre::Vector2& a,
                                    const Ogre::Vector2& b);

    Candidates candidates;
    HullRay hullRay;
    ProxyOf proxyOf;
};
