#include "platform/calendarservice.h"
