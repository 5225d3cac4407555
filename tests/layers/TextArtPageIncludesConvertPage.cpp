// One page's window does not reach into another's.
#include "convert/ui/ImageConvertorPage.h"
