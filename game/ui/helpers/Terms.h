#pragma once
// The term helpers live on the bottom floor, so the data layer words its messages too.
#include "game/common/Terms.h"
