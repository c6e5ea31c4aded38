# The layers of the planted tree: app -> controls -> platform/core.
set(layer_folders platform/core controls app)
set(layer_platform_core platform/core)
set(layer_controls controls platform/core)
set(layer_app app controls platform/core)
