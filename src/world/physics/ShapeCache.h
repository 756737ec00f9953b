// A physics world's cache of collision shapes by text key. Lookup takes the first entry whose key is
// exactly equal; a miss builds, appends and returns. Entries are never removed: the cache owns its
// shapes and deletes them with itself, so it must outlive every body that uses one of them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class btCollisionShape;

class ShapeCache
{
public:
    ShapeCache();
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    btCollisionShape* find(const std::string& key) const;
    btCollisionShape* findOrBuild(const std::string& key, const std::function<btCollisionShape*()>& build);
    size_t size() const { return entries.size(); }

private:
    struct Entry
    {
        std::string key;
        std::unique_ptr<btCollisionShape> shape;
    };
    std::vector<Entry> entries;
};
