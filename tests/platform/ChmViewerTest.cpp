/*
 * Checks that a desktop with an untouched home folder has a program for the shipped help file, and
 * that this program is really there. xdg-mime is asked twice: first for the type of the file, then
 * for the desktop entry that handles this type. The Exec line of that entry names the program.
 * Each step takes the answer of the one before it, so the test stops at the first answer that is
 * empty or wrong.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// "Help" hands "help.chm" to the desktop (xdg-open). Asks xdg-utils, as a
// user with a new home folder would, which program opens it.
class ChmViewer : public ::testing::Test {
protected:
    // A tool that does not start, one that runs for more than 30 seconds and a non-zero exit code
    // all give an empty string, which the caller has to check.
    QString Ask(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        // With these two unset, the XDG defaults below HOME apply, so the associations of whoever
        // runs the test cannot decide the answer.
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral("xdg-mime"), arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // The program the desktop entry starts, from its Exec line.
    static QString ExecProgram(const QString &desktopId)
    {
        QStringList dirs = qEnvironmentVariable("XDG_DATA_DIRS", "/usr/local/share:/usr/share").split(':');
        for (const QString &dir : dirs) {
            QFile entry(dir + QStringLiteral("/applications/") + desktopId);
            if (!entry.open(QIODevice::ReadOnly))
                continue;
            // The program ends at the first blank: "Exec=/usr/bin/viewer %U" gives
            // "/usr/bin/viewer". Without MultilineOption, ^ would match only at the start of the
            // file. An entry without such a line gives an empty string.
            const QRegularExpression exec(QStringLiteral("^Exec=(\\S+)"), QRegularExpression::MultilineOption);
            return exec.match(QString::fromUtf8(entry.readAll())).captured(1);
        }
        return {};
    }

    QTemporaryDir home;
};

TEST_F(ChmViewer, TheDesktopOpensTheHelpFileWithAnInstalledViewer)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty());
    const QString type = Ask({QStringLiteral("query"), QStringLiteral("filetype"),
                              QStringLiteral(GLYPHMILL_SOURCE_DIR "/resources/help.chm")});
    ASSERT_EQ(type, QStringLiteral("application/vnd.ms-htmlhelp"));
    const QString desktopId = Ask({QStringLiteral("query"), QStringLiteral("default"), type});
    ASSERT_FALSE(desktopId.isEmpty()) << "no program opens " << type.toStdString();
    const QString program = ExecProgram(desktopId);
    ASSERT_FALSE(program.isEmpty()) << desktopId.toStdString();
    EXPECT_FALSE(QStandardPaths::findExecutable(program).isEmpty() && !QFile::exists(program))
        << program.toStdString() << " is not installed";
}
} // namespace
