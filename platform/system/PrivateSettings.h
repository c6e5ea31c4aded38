#pragma once

namespace platform {

// The toolkit's own dialogs store state (custom colours, folder history) in the user's
// settings. The program stores no settings, so those writes go to a private folder that is
// removed when the program ends. Call once, before any dialog is used.
void KeepToolkitSettingsPrivate();

} // namespace platform
