#include "ui/kept_image.h"
