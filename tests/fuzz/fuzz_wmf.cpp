/*
 * Sets up the application once, then hands each input to FuzzMetafile.
 */
#include "FuzzMetafile.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    StartFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzMetafile(data, size, false);
}
