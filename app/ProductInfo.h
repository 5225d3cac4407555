#pragma once

#include <QString>

// Our product's contact details, shown in the about box.
namespace ProductInfo {

inline const QString WebHost = QStringLiteral("www.glyphmill.example");
inline const QString EMail = QStringLiteral("support@glyphmill.example");

// The page the about box's link opens.
inline QString WebPageAddress()
{
    return QStringLiteral("http://") + WebHost + QStringLiteral("/index.php?from=software");
}

} // namespace ProductInfo
