#include "front_panels/ModelPorts.h"

#include "platform/DateTime.h"

namespace {

struct ModelPorts {
    const char *Model;
    int32_t Ports;
};

// First match wins; "NX-820G" stands before "NX-820" as the device list has it.
const ModelPorts ModelPortTable[] = {
    {"NX-710P", 26},
    {"NX-820G", 27},
    {"NX-820", 27},
    {"NX-840", 50},
    {"NX-812G", 12},
};

}  // namespace

int32_t GetModelPortCount(const std::string &Model)
{
    for (const ModelPorts &m : ModelPortTable)
        if (AnsiSameText(Model, m.Model))
            return m.Ports;
    return 0;
}
