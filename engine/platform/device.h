#pragma once

#include <string>

/// What the machine says about itself. A headless platform has the same facts everywhere, and a
/// test may change them.
struct DeviceFacts {
    DeviceFacts();

    /// The same on every start, and of no use to any other program.
    std::string uniqueId = "0000000000000000";
    std::string advertisingId;  ///< A desktop has none.
    std::string model = "Headless";
    std::string operatingSystem = "None";
    int memoryMegabytes = 0;
    int processorCount = 1;
    int processorMegahertz = 0;
    std::string processorType;
    std::string language = "en";  ///< ISO 639, in lower case.
    std::string packageId = "curbside";
    std::string installer;
    bool isDebugBuild = false;
};

DeviceFacts& GetDeviceFacts();
