#pragma once

#include "platform/core/Colours.h"
#include "app/Window.h"
