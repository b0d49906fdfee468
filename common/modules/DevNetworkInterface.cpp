#include "common/modules/DevNetworkInterface.h"
