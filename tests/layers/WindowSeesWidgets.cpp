// Control: a window file reaches Qt Widgets, its own folder and the layers below.
#include "freedraw/FreeDrawCanvas.h"
#include "freedraw/ui/FreeDrawPage.h"
#include "platform/ui/MessageBox.h"

#include <QMessageBox>
#include <QtWidgets/QWidget>
