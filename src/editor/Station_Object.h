#pragma once
// A station placed in the editor. It may belong to a base (its parent): it then turns its back to the
// parent (keeping the yaw) instead of facing the origin, and forgets the parent when it goes.

#include "editor/InstantPhysicalObject.h"

class Station_Object : public InstantPhysicalObject
{
public:
    Station_Object(const ObjectServices& services, const PhysicalObject_LibraryObject& definition);

    void setParent(Object* parent);
    Object* getParent() const { return parent; }
    void clearParent() { setParent(nullptr); }
    void clearLink() override { clearParent(); }
    void reorient() override;

protected:
    Object* linkedObject() const override { return parent; }

private:
    Object* parent = nullptr;
};
