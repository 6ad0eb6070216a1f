#include "platform/keyvaluesuite.h"
