#include "platform/notificationcenter.h"
