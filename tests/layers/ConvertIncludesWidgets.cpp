// Reachable through Qt's own include root, yet refused below the windows.
#include <QtWidgets/QMessageBox>
