#pragma once

namespace platform {

// A write to a closed pipe or beyond the file-size limit kills a program by default, before
// it can say anything or save the rest. Ignored, such a write fails with EPIPE or EFBIG
// like any other, and the save reports it.
void IgnoreWriteFailureSignals();

} // namespace platform
