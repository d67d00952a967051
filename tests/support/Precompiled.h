#pragma once

#include "cmake/Precompiled.h"

#include <gmock/gmock.h>

// GoogleMock's macro of this name would swallow the enumerator of the game mode.
#undef ACTION
