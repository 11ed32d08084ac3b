#include "discovery/property_container.h"
