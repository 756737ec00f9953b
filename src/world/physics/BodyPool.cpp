#include "world/physics/BodyPool.h"

#include "platform/PhysicsMotionState.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <optional>

namespace {
constexpr size_t bodiesPerBlock = 64;
} // namespace

struct BodyPool::Block
{
    struct Place
    {
        std::optional<platform::PhysicsMotionState> motionState;
        std::optional<btRigidBody> body;
    };
    std::array<Place, bodiesPerBlock> places;
};

BodyPool::BodyPool() = default;

BodyPool::~BodyPool()
{
    // Bodies go before the motion states they refer to.
    for (const auto& block : blocks)
        for (Block::Place& place : block->places)
            place.body.reset();
}

btRigidBody* BodyPool::make(Ogre::SceneNode* node, bool physicsDrivesNode, float mass, btCollisionShape* shape,
                            const btVector3& inertia)
{
    if (freePlaces.empty()) {
        const size_t first = blocks.size() * bodiesPerBlock;
        // Default-initialised: every place starts empty, and a value-initialised block would first be zeroed
        // in full, bodies and all.
        blocks.push_back(std::unique_ptr<Block>(new Block));
        // Room for every place at once, so that releasing bodies (a whole sector at teardown) never grows the
        // list: growing it in the middle of thousands of frees costs more than the frees.
        freePlaces.reserve(blocks.size() * bodiesPerBlock);
        // Taken from the back, so the lowest places are used first.
        for (size_t i = bodiesPerBlock; i > 0; --i)
            freePlaces.push_back(first + i - 1);
    }
    const size_t number = freePlaces.back();
    freePlaces.pop_back();
    Block::Place& place = blocks[number / bodiesPerBlock]->places[number % bodiesPerBlock];
    platform::PhysicsMotionState* motionState = &place.motionState.emplace(node, physicsDrivesNode);
    btRigidBody* body = &place.body.emplace(mass, motionState, shape, inertia);
    // The second user index is free for us: it numbers the body's place.
    body->setUserIndex2(static_cast<int>(number));
    ++held;
    return body;
}

bool BodyPool::release(btRigidBody* body)
{
    const auto number = static_cast<size_t>(body->getUserIndex2());
    if (number >= blocks.size() * bodiesPerBlock)
        return false;
    Block::Place& place = blocks[number / bodiesPerBlock]->places[number % bodiesPerBlock];
    if (!place.body || &*place.body != body)
        return false;
    place.body.reset();
    place.motionState.reset();
    freePlaces.push_back(number);
    --held;
    return true;
}

void BodyPool::forEachBody(const std::function<void(btRigidBody*)>& each) const
{
    for (const auto& block : blocks)
        for (Block::Place& place : block->places)
            if (place.body)
                each(&*place.body);
}
