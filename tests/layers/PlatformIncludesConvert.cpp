// platform/ is the lowest layer and sees nothing above it.
#include "convert/ColorText.h"
