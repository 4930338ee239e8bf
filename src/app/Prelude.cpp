#include "app/Prelude.h"
