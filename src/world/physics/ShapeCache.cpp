/*
 * Looks shapes up by a linear walk over the entries, building one only on a miss.
 */
#include "world/physics/ShapeCache.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

ShapeCache::ShapeCache() = default;
ShapeCache::~ShapeCache() = default;

btCollisionShape* ShapeCache::find(const std::string& key) const
{
    for (const Entry& entry : entries)
        if (entry.key == key)
            return entry.shape.get();
    return nullptr;
}

btCollisionShape* ShapeCache::findOrBuild(const std::string& key, const std::function<btCollisionShape*()>& build)
{
    if (btCollisionShape* shape = find(key))
        return shape;
    // The entry owns the shape; growth of the vector moves that owner, not the shape, so returned
    // pointers stay valid.
    entries.push_back({key, std::unique_ptr<btCollisionShape>(build())});
    return entries.back().shape.get();
}
