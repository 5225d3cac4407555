#include "freedraw/ui/FreeDrawPage.h"
