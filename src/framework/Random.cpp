/*
 * Draws every number from one 32-bit state that randomNext advances, so each helper's result
 * depends on all draws made before it. Both the number and the order of draws are part of the
 * behaviour: an added, dropped or swapped draw changes everything that follows for a given seed.
 */
#include "framework/Random.h"

#include <cstdint>

static std::uint32_t randomState = 1;

void seedRandom(unsigned int seed)
{
    randomState = seed;
}

int randomNext()
{
    // Unsigned arithmetic wraps modulo 2^32. From state 1 the new state is 2745024, and its upper
    // bits give 41.
    randomState = randomState * 214013u + 2531011u;
    return static_cast<int>((randomState >> 16) & 0x7fffu);
}

int randomInt(int n)
{
    // Avoids a division by zero and leaves the state untouched.
    if (n == 0)
        return 0;
    return randomNext() % n;
}

int randomIntBelow(int n)
{
    return randomInt(n);
}

int randomIntRange(int base, int span)
{
    return base + randomInt(span);
}

float randomReal(float limit)
{
    // A limit of 0.5 draws 0 to 499 and so gives 0 to 0.499 in steps of 0.001.
    return static_cast<float>(randomInt(static_cast<int>(limit * 1000.0f))) * 0.001f;
}

int randomSign()
{
    return randomNext() % 100 <= 50 ? -1 : 1;
}

int randomlyNegate(int n)
{
    return n * randomSign();
}

// Draws x, then y, then z.
template <class Draw>
static Ogre::Vector3 drawVector(Draw draw)
{
    float x = static_cast<float>(draw());
    float y = static_cast<float>(draw());
    float z = static_cast<float>(draw());
    return {x, y, z};
}

Ogre::Vector3 randomVector3Positive(int n)
{
    if (n == 0)
        return Ogre::Vector3::ZERO;
    return drawVector([n] { return randomInt(n); });
}

Ogre::Vector3 randomVector3Range(int base, int span)
{
    // Without this a span of 0 would give base in each component.
    if (span == 0)
        return Ogre::Vector3::ZERO;
    return drawVector([=] { return randomIntRange(base, span); });
}

Ogre::Vector3 randomVector3Signed(int n)
{
    if (n == 0)
        return Ogre::Vector3::ZERO;
    return drawVector([n] {
        // A statement of its own, because the operands of a product have no fixed evaluation
        // order.
        int sign = randomSign();
        return sign * randomInt(n);
    });
}

Ogre::Vector3 randomOffsetWithinDistance(int limit)
{
    if (limit < 1)
        limit = 100;
    int a = randomInt(limit);
    // a is at most limit - 1, so the divisor is at least 1. With limit 10, a = 4 and b = 3 leave c
    // = 3.
    int b = randomNext() % (limit - a);
    int c = limit - a - b;
    Ogre::Vector3 signs = drawVector(randomSign);
    return {signs.x * a, signs.y * b, signs.z * c};
}

Ogre::Vector3 randomPointInBox(const Ogre::Vector3& size, float spread)
{
    Ogre::Vector3 point = size * 0.5f;
    point.x *= randomReal(spread);
    point.y *= randomReal(spread);
    point.z *= randomReal(spread);
    point.x *= static_cast<float>(randomSign());
    point.y *= static_cast<float>(randomSign());
    point.z *= static_cast<float>(randomSign());
    return point;
}
