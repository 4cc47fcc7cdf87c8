#include "engine/inputs.h"
