#pragma once

#include <QWidget>
#include "controls/Swatch.h"
