// The desktop's stand-in for the application's Java part. Analytics go to the debug log: nothing leaves the machine.
#pragma once

#include "services/JavaHost.h"

class DesktopHost : public JavaHost {
public:
    std::string callStatic(const JavaCall& call) override;
};
