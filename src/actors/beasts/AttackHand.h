/*
 * Tells which of a beast's two attack events a blow came from.
 */
#pragma once

#include "app/Prelude.h"

namespace skarn {

enum class eAttackHand { OnAttackA, OnAttackB };

}  // namespace skarn
