/*
 * Generates the weapons' art from formulas: meshes for mines and the slug, the firing sounds, and
 * the colour functions for the beam and the engine trail. Meshes are put together from turned and
 * shifted primitives. Sounds are functions of time in seconds, mostly an envelope from decay
 * multiplied by a tone from glide or by noise, which synthesise turns into samples. The colour
 * functions map (u, v) to an Rgba, the form writeTexture takes. All results are repeatable, since
 * the noise comes from hash01.
 */
#include "WeaponArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

using Ogre::Vector3;

namespace artgen {

namespace {

// A body sphere with spikes pointing out along the six axes and the eight diagonals.
Shape spikedMine(const std::string& material, float radius, float spikeLength, bool diagonals)
{
    Geometry body = solid(material);
    addSphere(body, Vector3::ZERO, radius, 10, 16);
    Geometry glow = solid(material + "Glow");
    std::vector<Vector3> directions{Vector3::UNIT_X,          Vector3::NEGATIVE_UNIT_X, Vector3::UNIT_Y,
                                    Vector3::NEGATIVE_UNIT_Y, Vector3::UNIT_Z,          Vector3::NEGATIVE_UNIT_Z};
    // Normalising puts the eight diagonal spikes at the same distance as the six on the axes; (1,
    // 1, 1) itself is about 1.73 long.
    if (diagonals)
        for (float x : {-1.0f, 1.0f})
            for (float y : {-1.0f, 1.0f})
                for (float z : {-1.0f, 1.0f})
                    directions.push_back(Vector3(x, y, z).normalisedCopy());
    for (const Vector3& direction : directions) {
        Geometry spike = solid(material);
        addCylinder(spike, radius * 0.22f, 0, spikeLength, 8, true);
        const Ogre::Quaternion turn = Vector3::UNIT_Y.getRotationTo(direction);
        // The spike is centred 0.4 of its length above the surface, so a tenth of it is sunk into
        // the body and no gap shows at the curved surface. With radius 2 and length 1.6 it runs
        // from 1.84 to 3.44.
        addPart(body, spike, direction * (radius + spikeLength * 0.4f), turn);
        // A warning light at each spike's root.
        addSphere(glow, direction * radius * 1.02f, radius * 0.12f, 4, 6);
    }
    return {body, glow};
}

// A bolt one unit long and 0.3 across, its pointed nose towards -Z.
Shape slug(const std::string& material)
{
    Geometry body = solid(material);
    Geometry shaft = solid(material);
    addCylinder(shaft, 0.15f, 0.12f, 0.7f, 12, true);
    const Ogre::Quaternion alongZ(Ogre::Degree(90), Vector3::UNIT_X);
    // The shaft covers z = -0.2 to 0.5, its wide end forward. The nose covers -0.5 to -0.2, so
    // both meet at z = -0.2 with the same radius of 0.15.
    addPart(body, shaft, Vector3(0, 0, 0.15f), alongZ);
    Geometry nose = solid(material);
    addCylinder(nose, 0.15f, 0.0f, 0.3f, 12, true);
    addPart(body, nose, Vector3(0, 0, -0.35f), Ogre::Quaternion(Ogre::Degree(-90), Vector3::UNIT_X));
    return {body};
}

const double pi = 3.14159265358979;

// Rises in a straight line until t = attack while an exponential with time constant fall pulls it
// down. For attack 0.002 and fall 0.04 the level is about 0.37 at 0.04 s and 0.01 at 0.18 s. Both
// times must be above zero.
float decay(double t, double attack, double fall)
{
    return static_cast<float>(std::min(1.0, t / attack) * std::exp(-t / fall));
}

// Hashes the sample's index, so a sound is the same on each run and seed tells the sounds apart.
// The result lies in [-1, 1), and t must not be negative because it is converted to an unsigned
// number.
float noiseAt(double t, std::uint32_t seed)
{
    return hash01(static_cast<std::uint32_t>(t * sampleRate), seed, 7) * 2 - 1;
}

// A tone whose pitch glides from one frequency to another with the given time constant.
float glide(double t, double from, double to, double rate)
{
    // The phase is the integral of the frequency to + (from - to) * exp(-t * rate). Multiplying
    // the changing frequency by t instead would bend the pitch wrongly. The rate is per second and
    // must not be zero: from 1800 to 600 at rate 25, the pitch is about 1040 Hz after 0.04 s.
    const double phase = 2 * pi * (to * t + (from - to) * (1 - std::exp(-t * rate)) / rate);
    return static_cast<float>(std::sin(phase));
}

// Noise through a one-pole low-pass whose cut-off follows the function of time (0 to 1).
Samples filteredNoise(double seconds, std::uint32_t seed, const std::function<float(double)>& cutoff,
                      const std::function<float(double)>& level)
{
    // The filter's memory, copied into the lambda and changed by each call, so the result depends
    // on samples being asked for once each and in rising time.
    float low = 0;
    return synthesise(seconds, [=](double t) mutable {
        // Moves a fraction of the way to the new noise value: 1 passes the noise unchanged and 0
        // holds the last value. The fraction is per sample, so the sound's colour also depends on
        // the sample rate.
        low += (noiseAt(t, seed) - low) * cutoff(t);
        return level(t) * low;
    });
}

} // namespace

std::vector<std::pair<std::string, Shape>> projectileMeshes()
{
    return {{"slug.mesh", slug("Generated/slug")}};
}

std::vector<std::pair<std::string, Samples>> firingSounds()
{
    // The filtered sounds use levels above 1 (1.4 and 2.2) because the low-pass takes away much of
    // the noise's strength.
    return {
        {"pulseFire00.wav",
         synthesise(0.18, [](double t) { return 0.5f * decay(t, 0.002, 0.04) * glide(t, 1800, 600, 25); })},
        {"scatterFire00.wav", filteredNoise(
                                  0.3, 11, [](double t) { return static_cast<float>(0.6 * std::exp(-t * 10) + 0.05); },
                                  [](double t) { return 1.4f * decay(t, 0.002, 0.07); })},
        {"railFire00.wav", synthesise(0.6,
                                      [](double t) {
                                          // A 10 ms burst of noise gives the crack, and the tone
                                          // with its 200 ms fall rings on after it.
                                          const float crack = 0.6f * decay(t, 0.001, 0.01) * noiseAt(t, 23);
                                          const float ring = 0.35f * decay(t, 0.003, 0.2) * glide(t, 3200, 2400, 4);
                                          return crack + ring;
                                      })},
        {"chargeFire00.wav", synthesise(0.9,
                                        [](double t) {
                                            // The whine swells for 0.6 s and stops dead at 0.7 s,
                                            // when the shot takes over.
                                            const float whine = static_cast<float>(std::min(1.0, t / 0.6)) *
                                                                glide(t, 300, 1500, 1.5) * (t < 0.7 ? 0.3f : 0.0f);
                                            // Restarts the clock at 0.7 s so that the zap's attack
                                            // and pitch glide begin with the shot.
                                            const double after = std::max(0.0, t - 0.7);
                                            const float zap =
                                                t < 0.7 ? 0.0f
                                                        : 0.6f * decay(after, 0.001, 0.06) * glide(after, 900, 120, 20);
                                            return whine + zap;
                                        })},
        {"missileLaunch00.wav",
         filteredNoise(
             0.8, 31, [](double t) { return static_cast<float>(0.03 + 0.25 * std::min(1.0, t / 0.4)); },
             [](double t) { return 2.2f * decay(t, 0.05, 0.25); })},
        {"torpedoLaunch00.wav", synthesise(1.0,
                                           [](double t) {
                                               const float thump = 0.7f * decay(t, 0.003, 0.12) * glide(t, 120, 45, 8);
                                               const float hiss = 0.25f * decay(t, 0.1, 0.3) * noiseAt(t, 41);
                                               return thump + hiss;
                                           })},
        {"mineDrop00.wav", synthesise(0.3,
                                      [](double t) {
                                          const float knock = 0.6f * decay(t, 0.001, 0.03) * glide(t, 420, 260, 30);
                                          return knock + 0.15f * decay(t, 0.001, 0.01) * noiseAt(t, 53);
                                      })},
        {"beamFire00.wav", synthesise(1.0,
                                      [](double t) {
                                          // The weights add up to 1, which keeps the hum within -1
                                          // to 1. All three tones complete whole cycles in the
                                          // one-second sound, so it ends near zero without a
                                          // click.
                                          const double hum = std::sin(2 * pi * 220 * t) * 0.5 +
                                                             std::sin(2 * pi * 330 * t) * 0.3 +
                                                             std::sin(2 * pi * 440 * t) * 0.2;
                                          return static_cast<float>(0.4 * std::min(1.0, t / 0.05) * hum);
                                      })},
    };
}

std::vector<std::pair<std::string, Shape>> mineMeshes()
{
    return {{"mine.mesh", spikedMine("Generated/mine", 2.0f, 1.6f, false)},
            {"swarmMine.mesh", spikedMine("Generated/swarmMine", 1.4f, 1.2f, true)}};
}

Rgba beamCore(float u, float v)
{
    // 0 in the middle of the beam and 1 at either edge.
    const float across = std::fabs(u - 0.5f) * 2;
    const float core = std::exp(-std::pow(across * 6, 2.0f));
    const float glow = std::exp(-std::pow(across * 2.2f, 2.0f));
    // Four whole waves fit in v from 0 to 1, so the ripple repeats without a seam. It varies
    // between 0.7 and 1.
    const float ripple = 0.85f + 0.15f * std::sin(v * 6.2831853f * 4);
    // At the centre the sum is 1.45 for red, still above 1 at the ripple's lowest, so the core
    // clamps to plain white. Further out only the glow is left, and its larger share of blue
    // shows.
    const float r = std::min(1.0f, (core + glow * 0.45f) * ripple);
    const float g = std::min(1.0f, (core + glow * 0.55f) * ripple);
    const float b = std::min(1.0f, (core + glow) * ripple);
    return Rgba{r, g, b, std::min(1.0f, core + glow)};
}

Rgba engineStreak(float u, float v)
{
    const float across = std::fabs(u - 0.5f) * 2;
    // Narrows from 1 at v = 0 to 0.25 at v = 1; it must not reach 0, since the next line divides
    // by it.
    const float width = 0.25f + 0.75f * (1 - v);
    const float body = std::exp(-std::pow(across / width * 2.0f, 2.0f));
    // v must not exceed 1: a negative base with this exponent gives NaN. Halfway along, the fade
    // is about 0.35.
    const float fade = std::pow(1 - v, 1.5f);
    const float i = body * fade;
    // The colour is scaled by the same intensity as the alpha, so it goes to black as the streak
    // turns transparent.
    return Rgba{i * 0.6f, i * 0.8f, i, i};
}

} // namespace artgen
