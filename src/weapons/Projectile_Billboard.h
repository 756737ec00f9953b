#pragma once
// A projectile drawn as two billboards of its definition's shared sets: a head and a tail laid along the
// flight. The billboards appear once the projectile has flown one tail length (so the tail never pokes out
// behind the gun) and follow it until it leaves the scene. A billboard projectile never draws a ribbon trail.

#include "weapons/Projectile.h"

namespace Ogre {
class Billboard;
class BillboardSet;
} // namespace Ogre

class Projectile_Billboard : public Projectile
{
public:
    Projectile_Billboard(WorldFactory* world, const std::string& name, Projectile_LibraryObject* definition);
    ~Projectile_Billboard() override;

    bool isShowingBillboards() const { return head && tail; }
    float getAppearanceDelay() const { return appearanceDelay; }

protected:
    void onLaunch() override;
    void onInit() override;
    void beforeMove() override;
    void hide() override;

private:
    void createBillboards(const Ogre::Vector3& at);
    void removeBillboards();

    Ogre::BillboardSet* headSet = nullptr;
    Ogre::BillboardSet* tailSet = nullptr;
    Ogre::Billboard* head = nullptr;
    Ogre::Billboard* tail = nullptr;
    float appearanceDelay = 0;
    float appearanceTimer = 0;
};
