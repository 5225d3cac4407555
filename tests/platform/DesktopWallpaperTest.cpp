/*
 * Tests SetDesktopWallpaper, which learns the desktop and the tools to use from the environment
 * passed to it. One group of tests lets the real gsettings write to a store in a temporary folder
 * and reads the values back. The other puts logging shell scripts on PATH and compares the
 * recorded command lines, including their order. The temporary folders belong to the helper
 * objects, so these must live until the results are read.
 */
#include "platform/DesktopWallpaper.h"

#include "platform/GlmError.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A settings store of GSettings' own in a temporary folder.
class KeyfileStore {
public:
    KeyfileStore()
    {
        // The keyfile backend keeps its values in a file below XDG_CONFIG_HOME, so the settings of
        // the user running the tests are neither read nor changed.
        mEnv.insert("GSETTINGS_BACKEND", "keyfile");
        mEnv.insert("XDG_CONFIG_HOME", mDir.path());
        // The desktop of the running session would otherwise leak in; a test that wants a desktop
        // name sets it itself.
        mEnv.remove("XDG_CURRENT_DESKTOP");
    }
    QProcessEnvironment &env() { return mEnv; }

    // gsettings prints a string as GVariant text, quotes included, so callers compare with
    // 'centered' in quotes and not with the bare word.
    QString get(const QString &key) const
    {
        QProcess gsettings;
        gsettings.setProcessEnvironment(mEnv);
        gsettings.start("gsettings", {"get", "org.gnome.desktop.background", key});
        EXPECT_TRUE(gsettings.waitForFinished(30000)) << "gsettings is needed (scripts/setup.sh installs it)";
        return QString::fromUtf8(gsettings.readAllStandardOutput()).trimmed();
    }

private:
    QTemporaryDir mDir;
    // Starts from the system environment because the real gsettings has to be found on PATH.
    QProcessEnvironment mEnv = QProcessEnvironment::systemEnvironment();
};

// Stand-ins for the desktops' tools that log how they were called.
class FakeTools {
public:
    FakeTools()
    {
        // PATH names this folder alone, so the scripts can rely only on what the shell has built
        // in, such as echo and printf.
        mEnv.insert("PATH", mDir.filePath("bin"));
        mEnv.insert("LOG", mDir.filePath("log"));
        QDir(mDir.path()).mkdir("bin");
        // The key list has no picture-uri-dark, which is why the calls expected for GNOME do not
        // set it, while the test with the real store finds it set. Other gsettings calls are
        // logged and succeed without output.
        add("gsettings",
            "case \"$1\" in list-keys) printf 'picture-uri\\npicture-options\\npicture-filename\\n';; esac");
        // The pattern matches a command line that ends in " -l", so only the listing is answered.
        // The listed color-style property is expected to stay untouched.
        add("xfconf-query",
            "case \"$*\" in *' -l') printf '%s\\n' /backdrop/screen0/monitor0/workspace0/last-image "
            "/backdrop/screen0/monitor0/workspace0/image-style /backdrop/screen0/monitor0/workspace0/color-style;; "
            "esac");
        add("plasma-apply-wallpaperimage", "");
    }

    // Adding a name again replaces the earlier script, which lets a test swap one tool for a
    // failing one. The bin folder must exist by then.
    void add(const QString &name, const QByteArray &body)
    {
        QFile script(mDir.filePath("bin/" + name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The call is logged before the body runs, so a script that exits with an error is still
        // recorded. "$*" joins the arguments with blanks: the log shows their text and order, but
        // not where one ends and the next begins.
        script.write("#!/bin/sh\necho \"" + name.toUtf8() + " $*\" >> \"$LOG\"\n" + body + "\n");
        // Linux refuses to run a file that is still open for writing, so it is closed before it
        // can be called.
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    QProcessEnvironment &env() { return mEnv; }
    QString path(const QString &name) const { return mDir.filePath(name); }
    // No log file means that no tool was called, which gives an empty list.
    QStringList calls() const
    {
        QFile log(mDir.filePath("log"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir mDir;
    QProcessEnvironment mEnv;
};

TEST(SetDesktopWallpaper, WritesTheGnomeValuesIntoTheStore)
{
    for (const char *desktop : {"GNOME", "ubuntu:GNOME", ""}) {
        KeyfileStore store;
        // The empty name leaves the variable unset, and the GNOME values are expected then too.
        // "ubuntu:GNOME" shows that the variable may hold several names separated by colons.
        if (*desktop)
            store.env().insert("XDG_CURRENT_DESKTOP", desktop);
        QTemporaryDir dir;
        const QString bitmap = dir.filePath("GLMDesktop.bmp");
        SetDesktopWallpaper(bitmap, store.env());
        const QString uri = "'file://" + bitmap + "'";
        EXPECT_EQ(store.get("picture-uri"), uri) << desktop;
        EXPECT_EQ(store.get("picture-uri-dark"), uri) << desktop;
        EXPECT_EQ(store.get("picture-options"), "'centered'") << desktop;
    }
}

TEST(SetDesktopWallpaper, PathsWithBlanksAndQuotesStayOneFileAddress)
{
    KeyfileStore store;
    QTemporaryDir dir;
    const QString bitmap = dir.filePath("my desk's \\picture.bmp");
    SetDesktopWallpaper(bitmap, store.env());
    // In the address a blank becomes %20 and the backslash %5C, while the apostrophe stays.
    // Because of that apostrophe gsettings prints the value in double quotes instead of single
    // ones.
    EXPECT_EQ(store.get("picture-uri"), "\"file://" + dir.path() + "/my%20desk's%20%5Cpicture.bmp\"");
}

TEST(SetDesktopWallpaper, EachDesktopGetsItsOwnValues)
{
    // %1 stands for the bitmap's path. MATE and XFCE get the plain path where GNOME and Cinnamon
    // get a file address, and KDE is served by a single call without asking for keys first.
    const struct {
        const char *desktop;
        QStringList calls;
    } cases[] = {
        {"GNOME",
         {"gsettings list-keys org.gnome.desktop.background",
          "gsettings set org.gnome.desktop.background picture-uri 'file://%1'",
          "gsettings set org.gnome.desktop.background picture-options 'centered'"}},
        {"X-Cinnamon",
         {"gsettings list-keys org.cinnamon.desktop.background",
          "gsettings set org.cinnamon.desktop.background picture-uri 'file://%1'",
          "gsettings set org.cinnamon.desktop.background picture-options 'centered'"}},
        {"MATE",
         {"gsettings list-keys org.mate.background", "gsettings set org.mate.background picture-filename '%1'",
          "gsettings set org.mate.background picture-options 'centered'"}},
        {"XFCE",
         {"xfconf-query -c xfce4-desktop -l",
          "xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitor0/workspace0/last-image -s %1",
          "xfconf-query -c xfce4-desktop -p /backdrop/screen0/monitor0/workspace0/image-style -s 1"}},
        {"KDE", {"plasma-apply-wallpaperimage %1"}},
    };
    for (const auto &c : cases) {
        FakeTools tools;
        tools.env().insert("XDG_CURRENT_DESKTOP", c.desktop);
        const QString bitmap = tools.path("GLMDesktop.bmp");
        SetDesktopWallpaper(bitmap, tools.env());
        QStringList expected = c.calls;
        // Entries without %1, such as the list-keys calls, come back from arg() unchanged, with no
        // more than a warning from Qt.
        for (QString &call : expected)
            call = call.arg(bitmap);
        EXPECT_EQ(tools.calls(), expected) << c.desktop;
    }
}

TEST(SetDesktopWallpaper, WithoutTheDesktopsToolNothingHappens)
{
    for (const char *desktop : {"GNOME", "XFCE", "KDE", "MATE", "Sway"}) {
        QTemporaryDir empty;
        QProcessEnvironment env;
        // The only folder on PATH is empty, so no tool can be found there. A missing tool has to
        // be passed over in silence, unlike a tool that runs and fails, which the next test
        // covers.
        env.insert("PATH", empty.path());
        env.insert("XDG_CURRENT_DESKTOP", desktop);
        EXPECT_NO_THROW(SetDesktopWallpaper(empty.filePath("GLMDesktop.bmp"), env)) << desktop;
    }
}

TEST(SetDesktopWallpaper, AValueThatCannotBeWrittenFailsWithTheReason)
{
    FakeTools tools;
    // Listing the keys succeeds and offers just picture-uri, so the failure comes from the first
    // attempt to set a value. The error has to carry both that key and the text the tool wrote to
    // stderr.
    tools.add("gsettings",
              "case \"$1\" in list-keys) echo picture-uri;; *) echo 'The key is not writable' >&2; exit 1;; esac");
    try {
        SetDesktopWallpaper(tools.path("GLMDesktop.bmp"), tools.env());
        FAIL() << "no error";
    } catch (const GlmError &error) {
        EXPECT_TRUE(error.message().contains("The key is not writable")) << error.what();
        EXPECT_TRUE(error.message().contains("picture-uri")) << error.what();
    }
}
} // namespace
