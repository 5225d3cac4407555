#pragma once

#include <QIcon>

// The pictures of the two tool buttons, drawn here so they scale cleanly.
QIcon PencilPicture();
QIcon EraserPicture();
