/*
 * Holds the program's single device context and a completion that sets both its idle flags.
 */
#include "device_context/DeviceContext.h"

TDeviceContext DeviceContext;

void RequestIdleCallback(void *Data, VtSNMPRequest2Controls *, VtSNMPError &)
{
    auto *context = static_cast<TDeviceContext *>(Data);
    if (!context)
        return;
    context->GetIdleFlag = 1;
    context->SetIdleFlag = 1;
}
