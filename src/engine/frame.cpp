#include "engine/frame.h"
