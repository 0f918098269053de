#pragma once

#include "state/providers.h"
#include "state/widgets.h"
