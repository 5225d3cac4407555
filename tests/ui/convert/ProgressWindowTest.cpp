/*
 * Drives the TfrmProcessing progress window through its two phases and reads back the bar and
 * label a user would see. SetProgressMax opens a phase counted in rows, StepProgress advances it
 * by one row, and ShowLoadProgress then takes over with a percentage of its own. Every test builds
 * a fresh window without a parent; the widgets are found by object name, so renaming Label1 or
 * PBImg breaks the lookups.
 */
#include "convert/ui/TfrmProcessing.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

class ProgressWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutPercent()
    {
        TfrmProcessing window(nullptr);
        window.SetProgressMax(3);
        QCOMPARE(window.findChild<QLabel *>("Label1")->text(), QStringLiteral("Processing..."));
        QCOMPARE(window.windowTitle(), QStringLiteral("Processing..."));
    }

    void labelFollowsEachRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("three rows") << 3 << QStringList {"33% Done...", "66% Done...", "100% Done..."};
        // Percentages are cut, not rounded: 1 of 200 is 0.5 and shows 0%, 2 is exactly 1%, and 3
        // is 1.5 and still shows 1%.
        QTest::newRow("200 rows truncate") << 200 << QStringList {"0% Done...", "1% Done...", "1% Done..."};
        QTest::newRow("one row") << 1 << QStringList {"100% Done..."};
    }

    void labelFollowsEachRow()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, labels);
        TfrmProcessing window(nullptr);
        window.SetProgressMax(rows);
        auto *label = window.findChild<QLabel *>("Label1");
        for (const QString &expected : labels) {
            window.StepProgress();
            QCOMPARE(label->text(), expected);
        }
    }

    void barHoldsAtItsMaximum()
    {
        TfrmProcessing window(nullptr);
        window.SetProgressMax(2);
        for (int i = 0; i < 4; ++i)
            window.StepProgress();
        // Four steps were made against a maximum of 2; without the hold the label would run on to
        // 200%.
        QCOMPARE(window.findChild<QProgressBar *>("PBImg")->value(), 2);
        QCOMPARE(window.findChild<QLabel *>("Label1")->text(), QStringLiteral("100% Done..."));
    }

    void afterTheRowsFollowsTheLoad_data()
    {
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("label");
        QTest::newRow("load begins") << QList<int> {0} << 0 << "0% Done...";
        // 37 lies above the row maximum of 3, so the bar must have moved to a range of 100 for
        // this value to fit.
        QTest::newRow("load under way") << QList<int> {10, 37} << 37 << "37% Done...";
        QTest::newRow("load ends") << QList<int> {50, 100} << 100 << "100% Done...";
        QTest::newRow("out of range held") << QList<int> {150} << 100 << "100% Done...";
    }

    void afterTheRowsFollowsTheLoad()
    {
        QFETCH(QList<int>, percents);
        QFETCH(int, bar);
        QFETCH(QString, label);
        TfrmProcessing window(nullptr);
        window.SetProgressMax(3);
        for (int i = 0; i < 3; ++i)
            window.StepProgress();
        for (int percent : percents)
            window.ShowLoadProgress(percent);
        QCOMPARE(window.findChild<QProgressBar *>("PBImg")->value(), bar);
        QCOMPARE(window.findChild<QLabel *>("Label1")->text(), label);
    }

    void stepWithoutRowsDoesNotDivideByZero()
    {
        TfrmProcessing window(nullptr);
        window.SetProgressMax(0);
        // A maximum of 0 leaves the percentage without a divisor; the step still has to return and
        // show 0%.
        window.StepProgress();
        QCOMPARE(window.findChild<QLabel *>("Label1")->text(), QStringLiteral("0% Done..."));
    }

    void cannotBeClosedByTheUser()
    {
        TfrmProcessing window(nullptr);
        window.show();
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        // Escape arrives as a key and close() as a close event, so refusing one does not refuse
        // the other.
        window.close();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isModal());
    }

    void centresOnTheMainWindow()
    {
        QWidget main;
        main.setGeometry(100, 100, 780, 530);
        main.show();
        TfrmProcessing window(nullptr);
        window.show();
        window.CentreOn(&main);
        const QPoint offset = window.frameGeometry().center() - main.frameGeometry().center();
        // Centres are whole pixels, so each axis may be off by one: an offset of (1, 1) has length
        // 2 and still passes.
        QVERIFY(offset.manhattanLength() <= 2);
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "ProgressWindowTest.moc"
