// The Text Art page driven only by key and mouse events: choices in the
// lists, typing into the word and into the output box.
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "textart/TTextToArt.h"
#include "textart/ui/TextArtPage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kFace = QStringLiteral("Liberation Sans");
const QStringList kSizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                            "20", "22", "24", "26", "28", "36", "48", "72"};

struct Page {
    TextArtPage page;

    Page()
    {
        page.resize(640, 520);
        page.FillFontList();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The face by the program, as the settings load chooses it; then the word.
        QComboBox *fonts = box("CbBFontName");
        fonts->setCurrentIndex(fonts->findText(kFace));
        QVERIFY(fonts->currentIndex() >= 0);
        emit fonts->activated(fonts->currentIndex());
        QTest::keyClicks(get<QLineEdit>("EditSource"), QStringLiteral("Hi"));
    }

    template <typename T> T *get(const char *name)
    {
        T *w = page.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QComboBox *box(const char *name) { return get<QComboBox>(name); }
    QPlainTextEdit *memo() { return get<QPlainTextEdit>("MemoOutput"); }
    QStringList output()
    {
        const QString text = memo()->toPlainText();
        return text.isEmpty() ? QStringList() : text.split('\n');
    }
    void click(const char *name) { QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton); }

    // Opens the list with a click and clicks the item, as a user picks it.
    void pickWithTheMouse(const char *name, int index)
    {
        QComboBox *b = box(name);
        QTest::mouseClick(b, Qt::LeftButton);
        QAbstractItemView *view = b->view();
        QTRY_VERIFY(view->isVisible());
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QVERIFY(!item.isEmpty());
        // The list ignores a release that comes as quickly as a double click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // An item may be wider than the list shows it.
        const QPoint at(view->viewport()->width() / 2, item.center().y());
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(!view->isVisible());
    }
    void pressKeys(const char *name, const QList<Qt::Key> &keys)
    {
        QComboBox *b = box(name);
        b->setFocus();
        for (Qt::Key key : keys)
            QTest::keyClick(b, key);
    }
};

QStringList Rendered(const QString &word, std::uint8_t effect, int points)
{
    rTextInfo info;
    info.Source = word;
    info.ForeGround = "@";
    info.BackGround = "I";
    info.FontName = kFace;
    info.FontSize = points;
    info.Effect = effect;
    info.Constrain = true;
    TTextToArt art(nullptr);
    art.SetPTextInfo(info);
    return art.OutPut();
}
} // namespace

class TextArtPageEventsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { MessageBox::StartCapture(); }
    void cleanup() { MessageBox::StopCapture(); }

    void effectChosenWithKeysOrMouseRenders_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("effect");
        QTest::newRow("two downs") << false << QList<Qt::Key> {Qt::Key_Down, Qt::Key_Down} << int(EffectFollow);
        QTest::newRow("end") << false << QList<Qt::Key> {Qt::Key_End} << int(EffectLeftRight);
        QTest::newRow("down and up") << false << QList<Qt::Key> {Qt::Key_Down, Qt::Key_Up} << int(EffectStriking);
        QTest::newRow("mouse on Common") << true << QList<Qt::Key> {} << int(EffectCommon);
        QTest::newRow("mouse on Up-Down") << true << QList<Qt::Key> {} << int(EffectUpDown);
    }

    void effectChosenWithKeysOrMouseRenders()
    {
        QFETCH(bool, mouse);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, effect);
        Page p;
        p.memo()->clear();
        if (mouse)
            p.pickWithTheMouse("CbBEffect", effect);
        else
            p.pressKeys("CbBEffect", keys);
        QCOMPARE(p.box("CbBEffect")->currentIndex(), effect);
        QCOMPARE(p.output(), Rendered("Hi", std::uint8_t(effect), 8));
    }

    void sizeChosenWithKeysOrMouseRenders_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("index");
        QTest::newRow("down") << false << QList<Qt::Key> {Qt::Key_Down} << 1;
        QTest::newRow("three downs") << false << QList<Qt::Key> {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 3;
        QTest::newRow("mouse on 12") << true << QList<Qt::Key> {} << 4;
    }

    void sizeChosenWithKeysOrMouseRenders()
    {
        QFETCH(bool, mouse);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, index);
        Page p;
        QCOMPARE(p.box("CbBFontSize")->count(), kSizes.size());
        p.memo()->clear();
        if (mouse)
            p.pickWithTheMouse("CbBFontSize", index);
        else
            p.pressKeys("CbBFontSize", keys);
        QCOMPARE(p.box("CbBFontSize")->currentText(), kSizes.at(index));
        QCOMPARE(p.output(), Rendered("Hi", EffectStriking, kSizes.at(index).toInt()));
    }

    // Only the user's choice renders; the program's own selection leaves the output.
    void selectionByTheProgramRendersNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::newRow("effect") << "CbBEffect" << int(EffectCommon);
        QTest::newRow("size") << "CbBFontSize" << 5;
    }

    void selectionByTheProgramRendersNothing()
    {
        QFETCH(QString, box);
        QFETCH(int, index);
        Page p;
        p.memo()->setPlainText(QStringLiteral("kept"));
        p.box(box.toLatin1().constData())->setCurrentIndex(index);
        QCOMPARE(p.output(), QStringList {"kept"});
        QVERIFY(MessageBox::TakeShown().isEmpty());
    }

    // The blank before "Hi" is drawn as its advance of blank columns.
    void leadingBlankOfTheWordIsKept()
    {
        Page p;
        QLineEdit *word = p.get<QLineEdit>("EditSource");
        word->setFocus();
        QTest::keyClick(word, Qt::Key_Home);
        QTest::keyClick(word, Qt::Key_Space);
        QCOMPARE(word->text(), QStringLiteral(" Hi"));
        p.click("BtnCreate");
        QFont font(kFace);
        font.setPixelSize(11); // 8 points at 96 dots an inch
        const int blank = qRound(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')));
        const QStringList rows = p.output();
        QCOMPARE(rows, Rendered(" Hi", EffectStriking, 8));
        QVERIFY(!rows.isEmpty());
        bool inkAfterTheBlank = false;
        for (const QString &row : rows) {
            // Constrained: every column is doubled.
            QVERIFY2(row.startsWith(QString(2 * blank, ' ')), qPrintable(row));
            inkAfterTheBlank = inkAfterTheBlank || row.at(2 * blank) != ' ';
        }
        QVERIFY(inkAfterTheBlank);
    }

    // What the user types into the output box is the output: saved, copied
    // and joined with the next rendering.
    void typedOutputIsSavedCopiedAndJoined()
    {
        Page p;
        QTemporaryDir dir;
        p.memo()->clear();
        p.memo()->setFocus();
        QTest::keyClicks(p.memo(), QStringLiteral("ab"));
        QTest::keyClick(p.memo(), Qt::Key_Return);
        QTest::keyClicks(p.memo(), QStringLiteral("c d"));
        QCOMPARE(p.page.GetOutputWidth(), 3);

        FileDialog::QueueAnswer({true, dir.filePath("typed.txt"), 1});
        p.click("BtnSaveTextAs");
        QFile file(dir.filePath("typed.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("ab\r\nc d\r\n"));

        p.click("BtnTextCopy");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab\nc d"));

        p.click("CBJoint");
        p.click("BtnCreate");
        QCOMPARE(p.output(), QStringList({"ab", "c d", " "}) + Rendered("Hi", EffectStriking, 8));
    }
};

QTEST_MAIN(TextArtPageEventsTest)
#include "TextArtPageEventsTest.moc"
