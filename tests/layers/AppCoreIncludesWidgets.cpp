// The whole module, as a file would name it through Qt's include root.
#include <QtWidgets/QtWidgets>
