#pragma once

#include <QString>

// The folder of the running executable, ending with "/". Every file the
// program reads or writes beside itself is resolved from here.
QString AppPath();

// Tests run from their own folders; they point AppPath at a folder of theirs.
void SetAppPathForTesting(const QString &folder);

// Drive C stands for the program's folder: "c:\X" is the file X in AppPath.
// Any other text is returned unchanged.
QString MapDrivePath(const QString &path);
