#pragma once

#include <vector>
#include <controls/Swatch.h>
#include "../../app/Window.h"
