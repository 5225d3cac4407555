// convert/ holds the rules; its windows sit in the layer above.
#include "convert/ui/TfrmConvertImg.h"
