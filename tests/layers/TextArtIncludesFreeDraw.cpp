// The pages' logic folders stand side by side and do not see each other.
#include "freedraw/FreeDrawCanvas.h"
