#pragma once
// Finding proxies on the screen: the one under the cursor and those inside a dragged rectangle. Points are
// normalised screen units (0 to 1 across and down).
// - pick: a ray through the cursor against each proxy's bounds, nearest first; of the hits, turrets more
//   than 500 from the camera drop out and the smallest proxy wins. When the ray finds nothing, boxes of
//   0.015 and then 0.025 around the cursor catch small proxies; a box never picks a sun, planet, gate,
//   asteroid base, asteroid or sun keep, which only the ray may pick.
// - inRectangle: every proxy whose position lies in front of the camera and projects inside the rectangle.
// - A rectangle narrower or lower than 0.01 is a click.
#include <OGRE/OgreVector.h>

#include <functional>
#include <vector>

namespace Ogre {
class Camera;
}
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

    explicit TacticalPicker(Candidates candidates);

    TacticalObject* pick(const Ogre::Camera& camera, const Ogre::Vector2& cursor) const;
    TacticalObject* rayPick(const Ogre::Camera& camera, const Ogre::Vector2& cursor) const;
    TacticalObject* pickInBox(const Ogre::Camera& camera, const Ogre::Vector2& centre, float size) const;
    Proxies inRectangle(const Ogre::Camera& camera, const Ogre::Vector2& a, const Ogre::Vector2& b) const;

    static bool isClickRectangle(const Ogre::Vector2& a, const Ogre::Vector2& b);
    static void dropFarTurrets(Proxies& proxies, const Ogre::Vector3& cameraPosition);
    // Where the hover text goes for the cursor: beside it, or to its other side near the right and bottom.
    static Ogre::Vector2 hoverPosition(const Ogre::Vector2& cursor);
    // The first proxy nearest to the mean of their positions; null for none.
    static TacticalObject* nearestToCentre(const Proxies& proxies);

private:
    static TacticalObject* rayPickAmong(const Proxies& proxies, const Ogre::Camera& camera,
                                        const Ogre::Vector2& cursor);
    static TacticalObject* pickInBoxAmong(const Proxies& proxies, const Ogre::Camera& camera,
                                          const Ogre::Vector2& centre, float size);
    static Proxies inBoxAmong(const Proxies& proxies, const Ogre::Camera& camera, const Ogre::Vector2& centre,
                              float size);
    static Proxies inRectangleAmong(const Proxies& proxies, const Ogre::Camera& camera, const Ogre::Vector2& a,
                                    const Ogre::Vector2& b);

    Candidates candidates;
};
