/*
 * Asks glibc to return free heap memory to the system; built without glibc it does nothing.
 */
#include "Platform/Memory.h"

#include <malloc.h>

void Memory::give_back_freed() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
