/*
 * Clears the process's dumpable flag with prctl in NDEBUG builds; otherwise does nothing.
 */
#include "platform/coredumps.h"

#include <sys/prctl.h>

void forbidCoreDumpsInRelease()
{
#ifdef NDEBUG
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
}
