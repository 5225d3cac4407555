// The Visual Editor on one picture, as a user meets it: from the start of the
// first rendering until the page is on screen (for the HTML page: loaded and
// laid out). Prints one line of figures:
//   format=<f> pixels=<w>x<h> shown_ms=<t> built_ms=<t> longest_block_ms=<t> vmhwm_kb=<k>
// built_ms is when the output builder's last row was done; longest_block_ms is
// the longest time the event loop went unserved (a 5 ms timer's largest gap).
// Usage: bench_editor html|rtf|picture <picture file> [font size]
#include "bench/support/ProcessStatus.h"
#include "convert/SourceBitmap.h"
#include "convert/rImgInfo.h"
#include "convert/ui/TfrmConvertImg.h"
#include "convert/ui/TfrmProcessing.h"
#include "platform/AppPath.h"
#include "platform/IniFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>
#include <unistd.h>

namespace {
// The largest gap between two turns of the event loop.
class LoopWatch : public QObject {
public:
    LoopWatch()
    {
        mTimer.setInterval(5);
        QObject::connect(&mTimer, &QTimer::timeout, this, [this] { tick(); });
        mClock.start();
        mTimer.start();
    }
    qint64 Longest() const { return mLongest; }
    qint64 LongestEnd() const { return mLongestEnd; }

private:
    void tick()
    {
        const qint64 now = mClock.elapsed();
        if (now - mLast > mLongest) {
            mLongest = now - mLast;
            mLongestEnd = now;
        }
        mLast = now;
    }
    QTimer mTimer;
    QElapsedTimer mClock;
    qint64 mLast = 0;
    qint64 mLongest = 0;
    qint64 mLongestEnd = 0;
};

// Waits, serving the event loop, until the widget has painted once.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool Painted() const { return mPainted; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            mPainted = true;
        return false;
    }

private:
    bool mPainted = false;
};

void WaitUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}
} // namespace

int main(int argc, char **argv)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList formats {"html", "picture", "rtf"};
    if (args.size() < 3 || !formats.contains(args.at(1))) {
        std::fprintf(stderr, "usage: bench_editor html|rtf|picture <picture file> [font size]\n");
        return 2;
    }
    const QString format = args.at(1);
    QTemporaryDir folder;
    SetAppPathForTesting(folder.path());
    QFile::copy(QStringLiteral(GLYPHMILL_RESOURCES "/Template.html"), folder.filePath("Template.html"));
    QDir(folder.path()).mkdir(QStringLiteral("Output"));
    IniFile ini(folder.filePath("ASCII.ini"));

    const Bitmap24 picture = LoadSourceBitmap(args.at(2));
    rImgInfo info;
    info.OutputFmt = format == "html" ? OutputFormat::Html
        : format == "picture"         ? OutputFormat::Image
                                      : OutputFormat::Rtf;
    info.Bitmap = &picture;
    info.FontName = QStringLiteral("Courier New");
    info.FontSize = args.size() > 3 ? args.at(3).toInt() : 8;
    info.PageTitle = QStringLiteral("Bench");
    info.Align = Alignment::Center;
    info.BGColor = 0x00FFFFFF;
    info.CharMode = TextMode::RandomChar;

    TfrmConvertImg editor(nullptr, &ini);
    editor.resize(1200, 900);
    LoopWatch loop;
    QElapsedTimer clock;
    qint64 built = -1;
    // The builder's last row: the moment the progress bar reaches its end.
    QTimer builtWatch;
    builtWatch.setInterval(1);
    QObject::connect(&builtWatch, &QTimer::timeout, [&] {
        auto *progress = editor.findChild<TfrmProcessing *>();
        if (built < 0 && progress) {
            auto *bar = progress->findChild<QProgressBar *>();
            if (bar && bar->maximum() > 0 && bar->value() == bar->maximum())
                built = clock.elapsed();
        }
    });
    builtWatch.start();
    clock.start();
    editor.CreateArt(info);
    const qint64 created = clock.elapsed();
    QWidget *page = format == "html" ? editor.findChild<QWidget *>("WBShowHtml")
        : format == "rtf"            ? editor.findChild<QTextEdit *>("ReRtf")->viewport()
                                     : editor.findChild<QWidget *>("ImgDraw");
    PaintWatch painted(page);
    editor.show();
    if (format == "html") {
        // Asking for the page's height lays the whole page out.
        auto *view = static_cast<QWebEngineView *>(page);
        bool laidOut = false;
        WaitUntil([&] { return view->isVisible(); });
        view->page()->runJavaScript(QStringLiteral("document.documentElement.scrollHeight"),
                                    [&](const QVariant &) { laidOut = true; });
        WaitUntil([&] { return laidOut; });
    } else {
        WaitUntil([&] { return painted.Painted(); });
    }
    const qint64 shown = clock.elapsed();
    std::fprintf(stderr, "created at %lld ms\n", static_cast<long long>(created));
    if (format == "picture") {
        const QSize drawing = page->size();
        std::printf("drawing=%dx%d drawing_kb=%lld ", drawing.width(), drawing.height(),
                    static_cast<long long>(drawing.width()) * drawing.height() * 4 / 1024);
    }
    std::printf(
        "format=%s pixels=%dx%d shown_ms=%lld built_ms=%lld longest_block_ms=%lld (ending at %lld) vmhwm_kb=%ld\n",
        qPrintable(format), picture.width(), picture.height(), static_cast<long long>(shown),
        static_cast<long long>(built), static_cast<long long>(loop.Longest()),
        static_cast<long long>(loop.LongestEnd()), StatusKiB("VmHWM:"));
    std::fflush(stdout);
    // The page file for a peer to load the same bytes.
    const QString keep = qEnvironmentVariable("KEEP_PAGE_IN");
    if (!keep.isEmpty()) {
        const QDir output(folder.filePath("Output"));
        for (const QString &name : output.entryList({"*.html"}, QDir::Files))
            QFile::copy(output.filePath(name), QDir(keep).filePath(name));
    }
    SetAppPathForTesting(QString());
    return 0;
}
