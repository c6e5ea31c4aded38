/*
 * Runs each fuzzer input through the picture loader as "bmp".
 */
#include "FuzzPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return FuzzPicture(data, size, QStringLiteral("bmp"));
}
