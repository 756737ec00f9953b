#pragma once
// The game's one random source: a seedable 15-bit linear congruential generator
// (seed = seed * 214013 + 2531011, value = (seed >> 16) & 0x7fff, values 0 to 32767), shared by the
// whole process. It is seeded when the game or the scenario state is entered; the same seed and the
// same sequence of calls give the same results. Nothing in the game calls the C library's rand.

#include <OGRE/OgreVector.h>

void seedRandom(unsigned int seed);
int randomNext(); // the next raw value, 0 to 32767

int randomInt(int n);                   // 0 for n = 0 (draws nothing); else next % n
int randomIntBelow(int n);              // the same as randomInt
int randomIntRange(int base, int span); // base + randomInt(span)
float randomReal(float limit);          // randomInt(limit * 1000 cut toward zero) * 0.001
int randomSign();                       // -1 when next % 100 <= 50, else +1
int randomlyNegate(int n);              // n * randomSign()

Ogre::Vector3 randomVector3Positive(int n);           // (randomInt(n) x, y, z); zero for n = 0
Ogre::Vector3 randomVector3Range(int base, int span); // randomIntRange per component; zero for span = 0
Ogre::Vector3 randomVector3Signed(int n);             // sign then value per component; zero for n = 0
// Components whose absolute values add up to limit exactly (100 when limit < 1).
Ogre::Vector3 randomOffsetWithinDistance(int limit);
// A point of the box of that size centred on the origin: size / 2 scaled by randomReal(spread) and a sign.
Ogre::Vector3 randomPointInBox(const Ogre::Vector3& size, float spread);
