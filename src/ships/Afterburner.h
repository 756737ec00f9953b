#pragma once
// A ship's afterburner: a short burst of extra forward thrust from a small fuel store, measured in seconds of
// burn, that refills by itself. The ship owns it when its definition has an afterburner and steps it once a
// frame; the AI and the player's controller ask for burns through the ship.
// - Each request keeps a burn alive for 0.2 s; a held burn goes on until the fuel is gone.
// - A new burn needs at least 0.3 fuel; a request during a burn only refreshes its timer.
// - Nothing burns while the ship's gravity drive is engaged.
// - While it burns the ship is boosting (its speed control does not brake the boost away) and hot.
// - After a burn that emptied the tank the rest of the request time passes before the refill starts.
// - A new burn lights the ship's aft engine effects with their boost look (affectors on) unless the cockpit view
//   suppresses them; stopping takes the boost look away and leaves the systems to their own linger.

class Ship;

class Afterburner
{
public:
    explicit Afterburner(Ship& ship);
    // The burn sound goes with the afterburner.
    ~Afterburner();
    Afterburner(const Afterburner&) = delete;
    Afterburner& operator=(const Afterburner&) = delete;

    void update(float frameTime);
    // One burn request; refused while the gravity drive is engaged or, for a new burn, short of fuel.
    void engage();
    // A burn that lasts until the fuel is gone; held stays set when the request is refused for fuel.
    void hold();
    void stop();
    // The cockpit view: suppressed effects are not started by new burns.
    void setEffectsVisible(bool visible) { effectsSuppressed = !visible; }
    bool areEffectsSuppressed() const { return effectsSuppressed; }
    // The aft effects lose their boost look; the systems keep running.
    void stopEffects();
    // The burn sound fades out over 0.2 s (control passed to the AI).
    void fadeSound();

    // More than 0.9 of the capacity.
    bool isCharged() const;
    bool isBurning() const { return burning; }
    bool isHeld() const { return held; }
    float getFuel() const { return fuel; }
    float getCapacity() const { return capacity; }
    float getBoostAcceleration() const { return boostAcceleration; }
    // After the ship's maximum speed changed.
    void recomputeBoost();
    // The capacity upgrade: the capacity alone grows (factors below 0.01 are ignored).
    void scaleCapacity(float factor);

    // The forward thrust step at forward speed v for a push b (negative is forward): full when speed and
    // push are opposed, otherwise weakened as the ship gets faster, by the engine fall-off modifier.
    static float fallOffStep(float speed, float push, float fallOff);

private:
    // Only for a player-flown ship: the definition's burn sound ("ab-00" without one) at its first engine effect.
    void playBurnSound();
    void startEffects();

    Ship& ship;
    bool held = false;
    bool burning = false;
    bool burnSoundMade = false;
    bool effectsSuppressed = false;
    float requestTimer = 0;
    float fuel;
    float capacity;
    float rechargeRate;
    float multiplier;
    float boostAcceleration = 0;
};
