#pragma once

// The finder and connection interfaces the USB and HID transports implement.
#include "transport/dc_exception.h"
#include "transport/device_connection.h"
#include "transport/device_connection_interruption_hook.h"
#include "transport/device_finder.h"
#include "transport/hdevice_descriptor.h"
