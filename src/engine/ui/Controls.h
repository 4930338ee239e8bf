#pragma once

// Every widget that answers the finger.

#include "engine/ui/Button.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
