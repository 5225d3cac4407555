#pragma once

#include "platform/ui/FileDialog.h"

// The main window's one save dialog for text files, shared by the Text Art
// and Free Draw pages: a ".txt" default extension, one filter, the overwrite
// question, and the name chosen last as its starting name.
namespace SaveDlgText {
FileDialog::Result Execute(QWidget *parent);

// Asks for a name and writes the lines there (UTF-8, CR LF); a failed write
// is shown in the standard error box. Cancel writes nothing.
void SaveLines(QWidget *parent, const QStringList &lines);
} // namespace SaveDlgText
