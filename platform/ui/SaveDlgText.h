#pragma once

#include "platform/ui/FileDialog.h"

// The main window's one save dialog for text files, shared by the Text Art
// and Free Draw pages: a ".txt" default extension, one filter, the overwrite
// question, and the name chosen last as its starting name.
namespace SaveDlgText {
FileDialog::Result Execute(QWidget *parent);
}
