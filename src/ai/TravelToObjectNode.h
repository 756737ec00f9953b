#pragma once
// TravelToObjectNode: "travel_object": a gravity-drive trip to where an object was when the order was given
// (the destination does not follow the object). Ends as its TravelToPositionNode does; removed with the object.

#include "ai/AINode.h"

#include <memory>
#include <vector>

class TravelToPositionNode;

class TravelToObjectNode : public AINode
{
public:
    TravelToObjectNode(WorldFactory* world, Ship* ship, PhysicalObject* object);
    ~TravelToObjectNode() override;

    bool update(float seconds) override;
    void start() override;
    void finish() override;
    std::string getStatusText() const override;
    PhysicalObject* getTargetObject() const override { return finalObject; }
    bool isIdle() const override;
    bool forgetObject(PhysicalObject* object) override;
    void translate(const Ogre::Vector3& shift) override;
    // The command flags, then the hop's resync of the travel it runs.
    void load(const XmlNode* element) override;

    std::vector<Ogre::Vector3> getPath() const;

protected:
    void saveKeys(std::ostream& stream, bool isActive) const override;

private:
    PhysicalObject* finalObject;
    std::unique_ptr<TravelToPositionNode> travelNode;
};
