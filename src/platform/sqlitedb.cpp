#include "platform/sqlitedb.h"
