/*
 * Creates the output folder on demand; an existing directory counts as success, while a plain file
 * of that name makes mkdir fail.
 */
#include "convert/OutputFolder.h"

#include "platform/AppPath.h"
#include "platform/GlmError.h"

#include <QDir>
#include <QFileInfo>

void CreateOutputFolder()
{
    const QString folder = AppPath() + QStringLiteral("Output");
    if (QFileInfo(folder).isDir())
        return;
    if (!QDir().mkdir(folder))
        throw GlmError(QStringLiteral("Cannot create") + folder);
}
