#pragma once
// TurretCrosshairs: the screen-space crosshairs of the turrets the player aims in the turret and command
// views, one billboard per turret from the set "turret crosshair bbs".
// - The set is made on first use in the world's scene manager with the HUD look's turret crosshair
//   material and size (its height times the screen's aspect), drawn as a screen overlay, and kept until
//   the HUD goes.
// - `place` puts each crosshair where its turret's barrel points at its weapon's range, as the camera
//   sees it; a turret aiming behind the camera shows none.
// - `give` replaces the turrets that have crosshairs; `removeAll` gives every billboard back.
#include <map>
#include <string>
#include <vector>

namespace Ogre {
class Billboard;
class BillboardSet;
class Camera;
class SceneManager;
} // namespace Ogre
struct HudElement2D;
class Turret;

class TurretCrosshairs
{
public:
    explicit TurretCrosshairs(Ogre::SceneManager* sceneManager) : sceneManager(sceneManager) {}
    ~TurretCrosshairs();
    TurretCrosshairs(const TurretCrosshairs&) = delete;
    TurretCrosshairs& operator=(const TurretCrosshairs&) = delete;

    // The look of the crosshairs made from now on; aspect is the screen's width over its height.
    void setLook(const HudElement2D& look, float aspect);
    void give(const std::vector<Turret*>& turrets);
    void removeAll();
    void place(const Ogre::Camera& camera);
    std::size_t count() const { return billboards.size(); }
    const std::map<Turret*, Ogre::Billboard*>& getBillboards() const { return billboards; }

private:
    void createSet();

    Ogre::SceneManager* sceneManager;
    Ogre::BillboardSet* set = nullptr;
    std::string material = "BASEWHITE";
    float width = 0.0f;
    float height = 0.0f;
    std::map<Turret*, Ogre::Billboard*> billboards;
};
