// One start and one close of the main window, as the program makes them,
// on a program folder given on the command line; settingsfile.sh counts
// what they do to "ASCII.ini" under strace. Prints the time taken.
// Usage: bench_startclose <program folder>
#include "app/ui/TfrmMain.h"
#include "platform/AppPath.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    SetAppPathForTesting(QString::fromLocal8Bit(argv[1]));
    QElapsedTimer clock;
    clock.start();
    auto frmMain = std::make_unique<TfrmMain>();
    frmMain->show();
    QTimer::singleShot(0, frmMain.get(), [&] { frmMain->close(); });
    app.exec();
    std::printf("start_close_ms=%lld\n", static_cast<long long>(clock.elapsed()));
    return 0;
}
