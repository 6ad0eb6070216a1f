#include "platform/atomicfile.h"
