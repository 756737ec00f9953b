#pragma once
// The scene's main light as an editor object: a small yellow marker mesh with a white point light on its
// node. It has the kind of a sun and grows by a fifth while selected.

#include "editor/Object.h"

namespace Ogre {
class Light;
}

class Light_Object : public Object
{
public:
    explicit Light_Object(const ObjectServices& services);
    ~Light_Object() override;

    void select() override;
    void deselect() override;

protected:
    void refreshInfo() override { infoLines = {"Light Object"}; }

private:
    Ogre::Light* light = nullptr;
};
