#include "ui/uiprobe.h"
