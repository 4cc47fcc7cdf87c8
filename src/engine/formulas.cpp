#include "engine/formulas.h"
