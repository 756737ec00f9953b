#include "tactical/TacticalPicker.h"

#include "data/ObjectType.h"
#include "objects/PhysicalObject.h"
#include "tactical/TacticalObject.h"
#include "tactical/TacticalSelection.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgrePlane.h>
#include <OGRE/OgreRay.h>
#include <OGRE/OgreSphere.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Proxies without bounds (markers drawn as icons) still take clicks this close to their position.
constexpr float minimumPickRadius = 10.0f;

float pickRadius(const TacticalObject& proxy)
{
    const Ogre::Entity* entity = proxy.getEntity();
    if (!entity)
        return minimumPickRadius;
    const Ogre::AxisAlignedBox box = entity->getWorldBoundingBox(true);
    return std::max(minimumPickRadius, box.isFinite() ? box.getHalfSize().length() : 0.0f);
}

// A radius never smaller than pickRadius, from the entity's own box and its node's scale alone: the world box's
// half diagonal is at most the local one stretched by the length of the scale. It spares the world box of every
// proxy far from the ray; infinite where the bound does not hold (an entity on a bone or on no node).
float pickRadiusBound(const TacticalObject& proxy)
{
    const Ogre::Entity* entity = proxy.getEntity();
    if (!entity)
        return minimumPickRadius;
    const Ogre::SceneNode* node = entity->getParentSceneNode();
    if (!node || entity->isParentTagPoint())
        return std::numeric_limits<float>::infinity();
    const Ogre::AxisAlignedBox& box = entity->getBoundingBox();
    if (!box.isFinite())
        return minimumPickRadius;
    return std::max(minimumPickRadius, node->_getDerivedScale().length() * box.getHalfSize().length());
}

// True when the ray's line passes the point well outside the radius, so the sphere test cannot hit. Worked in
// double, with room for the rounding of the sphere test itself, so no grazing hit is lost.
bool passesFarFrom(const Ogre::Ray& ray, const Ogre::Vector3& point, float radius)
{
    constexpr double margin = 1.01;
    constexpr double rounding = 1e-5;
    const Ogre::Vector3& origin = ray.getOrigin();
    const Ogre::Vector3& direction = ray.getDirection();
    const double ox = double(point.x) - origin.x, oy = double(point.y) - origin.y, oz = double(point.z) - origin.z;
    const double along = ox * direction.x + oy * direction.y + oz * direction.z;
    const double offsetSquared = ox * ox + oy * oy + oz * oz;
    const double lineDistanceSquared = offsetSquared - along * along / direction.squaredLength();
    const double reach = radius * margin;
    return lineDistanceSquared > reach * reach + rounding * offsetSquared;
}

bool onlyRayPicks(const TacticalObject& proxy)
{
    const PhysicalObject* object = proxy.getPhysicalObject();
    if (!object)
        return false;
    switch (object->getObjectType()) {
    case ObjectType::Sun:
    case ObjectType::Planet:
    case ObjectType::Gate:
    case ObjectType::AsteroidBase:
    case ObjectType::Asteroid:
    case ObjectType::SunKeep:
        return true;
    default:
        return false;
    }
}

// The point in normalised screen units, or false when it lies behind the camera.
bool project(const Ogre::Matrix4& viewProjection, const Ogre::Vector3& point, Ogre::Vector2& out)
{
    const Ogre::Vector4 clip = viewProjection * Ogre::Vector4(point);
    if (clip.w <= 0.0f)
        return false;
    out = Ogre::Vector2((1.0f + clip.x / clip.w) / 2.0f, (1.0f - clip.y / clip.w) / 2.0f);
    return true;
}

// Where the hull check's ray ends: where the cursor's ray meets the level twice the body's largest extent
// beyond its centre, below it for a camera above the body, above it otherwise; far along the cursor's ray when
// that ray runs level.
Ogre::Vector3 hullCheckEnd(const Ogre::Ray& ray, const PhysicalObject& object)
{
    const Ogre::Vector3 centre = object.getPosition();
    const float beyond = 2.0f * object.getMaxExtent();
    const float level = ray.getOrigin().y > centre.y ? centre.y - beyond : centre.y + beyond;
    const auto [meets, along] = ray.intersects(Ogre::Plane(Ogre::Vector3::UNIT_Y, level));
    if (meets && along > 0.0f)
        return ray.getPoint(along);
    return ray.getPoint(ray.getOrigin().distance(centre) + beyond);
}

} // namespace

TacticalPicker::TacticalPicker(Candidates candidates, HullRay hullRay, ProxyOf proxyOf)
    : candidates(std::move(candidates)), hullRay(std::move(hullRay)), proxyOf(std::move(proxyOf))
{}

bool TacticalPicker::isClickRectangle(const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    return std::abs(a.x - b.x) < clickSize || std::abs(a.y - b.y) < clickSize;
}

void TacticalPicker::dropFarTurrets(Proxies& proxies, const Ogre::Vector3& cameraPosition)
{
    proxies.erase(std::remove_if(proxies.begin(), proxies.end(),
                                 [&](const TacticalObject* proxy) {
                                     return proxy->getKind() == TacticalObjectKind::Turret &&
                                            proxy->getPosition().distance(cameraPosition) > turretReach;
                                 }),
                  proxies.end());
}

Ogre::Vector2 TacticalPicker::hoverPosition(const Ogre::Vector2& cursor)
{
    const auto place = [](float at) { return at > 0.82f ? at - 0.2f : at + 0.02f; };
    return {place(cursor.x), place(cursor.y)};
}

TacticalObject* TacticalPicker::nearestToCentre(const Proxies& proxies)
{
    const Ogre::Vector3 centre = TacticalSelection::centreOf(proxies);
    TacticalObject* nearest = nullptr;
    float least = 0.0f;
    for (TacticalObject* proxy : proxies) {
        const float distance = proxy->getPosition().distance(centre);
        if (nearest && distance >= least)
            continue;
        nearest = proxy;
        least = distance;
    }
    return nearest;
}

TacticalObject* TacticalPicker::rayPickAmong(const Proxies& proxies, const Ogre::Camera& camera,
                                             const Ogre::Vector2& cursor) const
{
    const Ogre::Ray ray = camera.getCameraToViewportRay(cursor.x, cursor.y);
    std::vector<std::pair<float, TacticalObject*>> hits;
    for (TacticalObject* proxy : proxies) {
        const Ogre::Vector3 position = proxy->getPosition();
        if (passesFarFrom(ray, position, pickRadiusBound(*proxy)))
            continue;
        const auto [hit, distance] = ray.intersects(Ogre::Sphere(position, pickRadius(*proxy)));
        if (hit)
            hits.emplace_back(distance, proxy);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Proxies found;
    found.reserve(hits.size());
    for (const auto& hit : hits)
        found.push_back(hit.second);
    dropFarTurrets(found, camera.getDerivedPosition());
    return confirmedOnHull(TacticalSelection::pickSmallest(found), camera, ray);
}

TacticalObject* TacticalPicker::confirmedOnHull(TacticalObject* proxy, const Ogre::Camera& camera,
                                                const Ogre::Ray& ray) const
{
    const PhysicalObject* object = proxy ? proxy->getPhysicalObject() : nullptr;
    if (!object || object->getObjectType() == ObjectType::Ship)
        return proxy;
    const Ogre::Ray fromCamera(camera.getDerivedPosition(), ray.getDirection());
    const PhysicalObject* hit = hullRay(fromCamera.getOrigin(), hullCheckEnd(fromCamera, *object));
    if (!hit)
        return nullptr;
    return hit == object ? proxy : proxyOf(hit);
}

TacticalPicker::Proxies TacticalPicker::inRectangle(const Ogre::Camera& camera, const Ogre::Vector2& a,
                                                    const Ogre::Vector2& b) const
{
    return inRectangleAmong(candidates(), camera, a, b);
}

TacticalPicker::Proxies TacticalPicker::inRectangleAmong(const Proxies& proxies, const Ogre::Camera& camera,
                                                         const Ogre::Vector2& a, const Ogre::Vector2& b)
{
    const Ogre::Vector2 low(std::min(a.x, b.x), std::min(a.y, b.y));
    const Ogre::Vector2 high(std::max(a.x, b.x), std::max(a.y, b.y));
    // One matrix for every proxy: the map may hold a thousand of them, tested on every hover refresh.
    const Ogre::Matrix4 viewProjection = camera.getProjectionMatrix() * camera.getViewMatrix();
    Proxies inside;
    for (TacticalObject* proxy : proxies) {
        Ogre::Vector2 at;
        if (project(viewProjection, proxy->getPosition(), at) && at.x >= low.x && at.x <= high.x && at.y >= low.y &&
            at.y <= high.y)
            inside.push_back(proxy);
    }
    return inside;
}

TacticalPicker::Proxies TacticalPicker::inBoxAmong(const Proxies& proxies, const Ogre::Camera& camera,
                                                   const Ogre::Vector2& centre, float size)
{
    const Ogre::Vector2 half(size / 2.0f, size / 2.0f);
    return inRectangleAmong(proxies, camera, centre - half, centre + half);
}

TacticalObject* TacticalPicker::pickInBoxAmong(const Proxies& proxies, const Ogre::Camera& camera,
                                               const Ogre::Vector2& centre, float size)
{
    Proxies found = inBoxAmong(proxies, camera, centre, size);
    dropFarTurrets(found, camera.getDerivedPosition());
    TacticalObject* smallest = TacticalSelection::pickSmallest(found);
    return smallest && onlyRayPicks(*smallest) ? nullptr : smallest;
}

TacticalObject* TacticalPicker::pick(const Ogre::Camera& camera, const Ogre::Vector2& cursor) const
{
    // One list for the ray and both boxes: building it walks the whole map.
    const Proxies proxies = candidates();
    if (TacticalObject* hit = rayPickAmong(proxies, camera, cursor))
        return hit;
    // The small box lies inside the large one, so only what the large box holds needs testing for either.
    const Proxies nearCursor = inBoxAmong(proxies, camera, cursor, largeBox);
    if (TacticalObject* hit = pickInBoxAmong(nearCursor, camera, cursor, smallBox))
        return hit;
    return pickInBoxAmong(nearCursor, camera, cursor, largeBox);
}
