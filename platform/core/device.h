// The device file system: a host folder standing in for the handheld's root.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform {

// The host folder that "\" maps to; set by the host before WinMain.
void SetDeviceRoot(const std::string& hostFolder);
const std::string& DeviceRoot();

// The host path of an existing file or folder for a device path such as "\Program Files\x.dc8",
// each name matched without regard to case. Empty when there is no such entry.
std::string ResolveDevicePath(const std::string& devicePath);

// A descriptor for the host file at hostPath opened with accessMode (O_RDONLY, O_RDWR, ...),
// or -1, as for a missing file, when it is not a regular file: a FIFO or a device someone put
// in the folder would block the open or its reads for good. Every device file opens here.
int OpenRegularFile(const std::string& hostPath, int accessMode);

}  // namespace platform
