#pragma once
// A transfer platform: moves resources between its base and space. It launches cargo pods filled from the
// base's stocks (one every half second), and takes in the cargo of pods and the ore of ore-bearing rocks
// that touch it. Saves "podCount" and "podLaunchedTimer", also while unbuilt.

#include "stations/Station.h"

class CargoBay;
class CargoPod;

class TransferPlatform : public Station
{
public:
    static constexpr float podCoolDown = 0.5f;
    static constexpr float podPush = 15.0f;

    TransferPlatform(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
                     Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
                     const Ogre::Vector3& position, std::uint32_t factionId);
    ~TransferPlatform() override;
    TransferPlatform(const TransferPlatform&) = delete;
    TransferPlatform& operator=(const TransferPlatform&) = delete;

    // A pod with up to amount of the resource (0 energy, 1 food, 2 ore, 3 crew) taken from the base, or
    // null: while cooling down, without a base, a pod definition or anything to carry. What was taken goes
    // back to the base when no pod could be made.
    CargoPod* launchCargoPod(int type, int amount);
    // A touching pod's cargo: the bay's whole amount of its own type goes into the base (and is lost
    // without one); the emptied pod is then left to whoever carries it.
    void depositCargoBay(CargoBay& bay);
    int getPodCount() const { return podCount; }
    float getPodLaunchedTimer() const { return podLaunchedTimer; }
    // An ore-bearing rock that touches the platform is taken in: its ore goes to the base, the dock sound plays
    // (named the platform's name + "dockSound") and the rock goes.
    void onCollision(PhysicalObject* other) override;

protected:
    void saveKind(std::ostream& stream) const override;
    void loadKind(XmlNode* element) override;
    void operate(float seconds) override;

private:
    std::uint32_t podDefinitionFor(int type) const;
    std::string podName(int type) const;
    std::string dockSoundName() const;
    void playDockSound();

    int podCount = 0;
    float podLaunchedTimer = 0;
    bool dockSoundMade = false;
};
