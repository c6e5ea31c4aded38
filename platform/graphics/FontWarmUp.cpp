#include "platform/graphics/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace platform {

// The toolkit's own font database starts with FcInit too; a configuration already loaded
// is the one it then takes.
TFontWarmUp::TFontWarmUp() : thread_([] { FcInit(); }) {}

TFontWarmUp::~TFontWarmUp() { Join(); }

void TFontWarmUp::Join()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace platform
