/*
 * Sets the desktop wallpaper by running the settings tool of the desktop in use.
 * SetDesktopWallpaper makes the path absolute, and currentDesktop chooses between a GSettings
 * schema, XFCE's properties and Plasma's tool. The environment passed in serves both to recognise
 * the desktop and to set up each SettingsTool.
 */
#include "platform/DesktopWallpaper.h"

#include "platform/SettingsTool.h"

#include <QFileInfo>
#include <QUrl>

namespace {
enum class Desktop { Gnome, Cinnamon, Mate, Xfce, Kde, Other };

// A GSettings schema with the keys that hold the picture, as a file address
// or as a plain path; picture-options "centered" is the centred style.
struct PictureSchema {
    const char *schema;
    QStringList uriKeys;
    QStringList pathKeys;
};

// The variable may hold several names separated by colons, and the first one known here decides,
// in any case: ubuntu:GNOME skips the first name and gives Gnome.
Desktop currentDesktop(const QProcessEnvironment &env)
{
    const QStringList names = env.value(QStringLiteral("XDG_CURRENT_DESKTOP")).toUpper().split(u':');
    for (const QString &name : names) {
        if (name == u"GNOME" || name == u"UNITY" || name == u"BUDGIE" || name == u"PANTHEON")
            return Desktop::Gnome;
        if (name == u"X-CINNAMON" || name == u"CINNAMON")
            return Desktop::Cinnamon;
        if (name == u"MATE")
            return Desktop::Mate;
        if (name == u"XFCE")
            return Desktop::Xfce;
        if (name == u"KDE")
            return Desktop::Kde;
    }
    return Desktop::Other;
}

// GVariant text of a string, so quotes and backslashes in a path stay data.
QString variantString(const QString &text)
{
    QString quoted = text;
    // Backslashes must be doubled first; the other way round, the backslash put before a quote
    // would be doubled as well and the quote would end the string.
    quoted.replace(u'\\', QLatin1String("\\\\")).replace(u'\'', QLatin1String("\\'"));
    return u'\'' + quoted + u'\'';
}

// Asks for the schema's keys before writing, and leaves quietly when the tool or the key list is
// not to be had. That lets the GNOME schema be tried on an unknown desktop.
void writeSchema(const PictureSchema &target, const QString &path, const QProcessEnvironment &env)
{
    const SettingsTool gsettings(QStringLiteral("gsettings"), env);
    const QString schema = QString::fromLatin1(target.schema);
    const std::optional<QString> keyList =
        gsettings.found() ? gsettings.probe({QStringLiteral("list-keys"), schema}) : std::nullopt;
    if (!keyList)
        return;
    const QStringList keys = keyList->split(u'\n', Qt::SkipEmptyParts);
    // Full encoding keeps the address valid for odd file names: a space becomes %20, and a # does
    // not start a fragment.
    const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    // Keys the installed schema lacks are passed over, so picture-uri-dark can be listed without
    // being present everywhere.
    auto write = [&](const QString &key, const QString &value) {
        if (keys.contains(key))
            gsettings.run({QStringLiteral("set"), schema, key, variantString(value)});
    };
    for (const QString &key : target.uriKeys)
        write(key, uri);
    for (const QString &key : target.pathKeys)
        write(key, path);
    write(QStringLiteral("picture-options"), QStringLiteral("centered"));
}

void writeXfce(const QString &path, const QProcessEnvironment &env)
{
    const SettingsTool xfconf(QStringLiteral("xfconf-query"), env);
    if (!xfconf.found())
        return;
    const QStringList channel = {QStringLiteral("-c"), QStringLiteral("xfce4-desktop")};
    // The properties to set are found by listing the channel, as their paths vary with the setup,
    // and matched by their last part. Where none is listed, nothing is written.
    const QStringList properties =
        xfconf.run(channel + QStringList {QStringLiteral("-l")}).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &property : properties) {
        // Image style 1 is "Centered".
        if (property.endsWith(u"/last-image"))
            xfconf.run(channel + QStringList {QStringLiteral("-p"), property, QStringLiteral("-s"), path});
        else if (property.endsWith(u"/image-style"))
            xfconf.run(channel
                       + QStringList {QStringLiteral("-p"), property, QStringLiteral("-s"), QStringLiteral("1")});
    }
}

void writeKde(const QString &path, const QProcessEnvironment &env)
{
    const SettingsTool plasma(QStringLiteral("plasma-apply-wallpaperimage"), env);
    if (plasma.found())
        plasma.run({path});
}

const PictureSchema kGnome {
    "org.gnome.desktop.background", {QStringLiteral("picture-uri"), QStringLiteral("picture-uri-dark")}, {}};
const PictureSchema kCinnamon {"org.cinnamon.desktop.background", {QStringLiteral("picture-uri")}, {}};
const PictureSchema kMate {"org.mate.background", {}, {QStringLiteral("picture-filename")}};
} // namespace

void SetDesktopWallpaper(const QString &bitmapPath, const QProcessEnvironment &env)
{
    // The stored value is read later by other processes, for which a path relative to this one's
    // working directory would mean nothing.
    const QString path = QFileInfo(bitmapPath).absoluteFilePath();
    switch (currentDesktop(env)) {
    case Desktop::Cinnamon: writeSchema(kCinnamon, path, env); break;
    case Desktop::Mate: writeSchema(kMate, path, env); break;
    case Desktop::Xfce: writeXfce(path, env); break;
    case Desktop::Kde: writeKde(path, env); break;
    case Desktop::Gnome:
    case Desktop::Other: writeSchema(kGnome, path, env); break;
    }
}
