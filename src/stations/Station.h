#pragma once
// A station of the sector (every station class). It carries what the sector world uses: its class code,
// its base, the built flag, cargo delivery into the base and the removal hook; the station classes have no
// behaviour of their own yet.

#include "objects/PhysicalObject.h"

class Base;
class CargoBay;
class Station_LibraryObject;

class Station : public PhysicalObject
{
public:
    Station(WorldFactory* world, const std::string& name, const std::string& displayName, Base* parentBase,
            Station_LibraryObject* definition, bool built, const Ogre::Quaternion& orientation,
            const Ogre::Vector3& position, std::uint32_t factionId);

    // The station class code, 0 "transfer_platform" to 10 "race_track".
    int getStationType() const;
    Base* getBase() const { return base; }
    void setBase(Base* value) { base = value; }
    bool isBuilt() const { return built; }
    // The bay's whole amount of its type goes into the station's base.
    void deliverCargo(CargoBay& bay);
    // Drops every reference to the object.
    virtual void forgetObject(PhysicalObject* object);
    void onObjectRemoved(PhysicalObject* object) override { forgetObject(object); }

private:
    Base* base;
    bool built;
};
