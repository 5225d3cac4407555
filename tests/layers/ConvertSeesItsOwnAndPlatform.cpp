// Control: a file of convert/ reaches its own folder, platform/ and Qt Gui.
#include "convert/ColorText.h"
#include "platform/GlmError.h"

#include <QtGui/QImage>
