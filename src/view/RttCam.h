#pragma once
// The rig of a model preview: in orbit it turns around the model at a steady 10 degrees per second
// and takes no player input; every other mode is the base rig's.
#include "view/OmniCam.h"

class RttCam : public OmniCam
{
public:
    using OmniCam::OmniCam;

    void update(float dt) override;
};
