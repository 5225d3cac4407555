// Qt's own save dialog, run for real: found as a top-level window once its
// modal loop runs, then answered with key and mouse events as a user would.
#include "platform/ui/FileDialog.h"
#include "tests/ui/InputFocus.h"
#include "tests/ui/LeftOpen.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// The code under test makes its dialogs itself, so they are searched for among the top-level
// windows. Hidden ones are passed over, as a closed dialog can stay in that list until it is
// deleted.
template <typename T> T *shownTopLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Runs answer on the first shown T once it is the active window and has the
// focus (what the keyboard reaches before then is lost), from inside
// whatever modal loop is running; a dialog an answer leaves open (a failed
// check) is cancelled.
template <typename T> void whenShown(std::function<void(T *)> answer)
{
    // On the heap, because whenShown returns before the dialog opens. The answer is copied into
    // the handler, but what it holds by reference must live until the dialog has closed; the tests
    // keep those locals beyond FileDialog::Save.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (T *found = shownTopLevel<T>()) {
            // Stopped before any waiting, or a tick during the wait would answer the same dialog
            // twice.
            timer->stop();
            // Not a plain delete, since the timer is still sending the signal this runs from.
            timer->deleteLater();
            if (!WaitForInputFocus(found)) {
                found->reject();
                QFAIL("the dialog never took the focus");
            }
            answer(found);
            CancelIfLeftOpen(found, "the dialog");
        }
    });
    timer->start(10);
}

// Into the name box, clicked first as a user does.
void typeName(QFileDialog *dialog, const QString &name)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    // The request offers a name, such as "first"; keys typed without clearing it would be added to
    // that name.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
}

void clickSave(QFileDialog *dialog)
{
    // A failed check here returns with the dialog still open; whenShown then cancels it, so Save
    // comes back.
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QPushButton *save = buttons->button(QDialogButtonBox::Save);
    QVERIFY(save);
    QVERIFY(save->isEnabled());
    // If the name exists and the question is asked, this click returns only once the question has
    // been answered.
    QTest::mouseClick(save, Qt::LeftButton);
}

void touch(const QString &path)
{
    // Opening for writing is enough to create the empty file; the destructor closes it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

FileDialog::Request textRequest(const QTemporaryDir &dir)
{
    FileDialog::Request request;
    request.title = QStringLiteral("Save As");
    request.filters = {QStringLiteral("Text Document (*.txt)")};
    request.defaultExt = QStringLiteral("txt");
    // The offered name carries the test folder, so a bare name typed later lands there: "art"
    // becomes art.txt in that folder.
    request.fileName = dir.filePath(QStringLiteral("first"));
    request.overwritePrompt = true;
    return request;
}
} // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void nameWithoutExtensionGetsTheDefaultOne_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "art"
                                      << "art.txt";
        // The name already has a suffix, so no ".txt" is put after it.
        QTest::newRow("an extension of its own") << "art.text"
                                                 << "art.text";
    }

    void nameWithoutExtensionGetsTheDefaultOne()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        QString title;
        // Set up before Save, which blocks until the dialog is closed; the answer runs inside that
        // call.
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            typeName(dialog, typed);
            clickSave(dialog);
        });
        const FileDialog::Result result = FileDialog::Save(nullptr, textRequest(dir));
        QCOMPARE(title, QStringLiteral("Save As"));
        QVERIFY(result.accepted);
        QCOMPARE(result.fileName, dir.filePath(saved));
        // Filter positions count from 1, so the single filter gives 1.
        QCOMPARE(result.filterIndex, 1);
    }

    void existingFileAsksBeforeItIsReplaced_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("Yes") << true;
        QTest::newRow("No, then cancel") << false;
    }

    void existingFileAsksBeforeItIsReplaced()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("art.txt")));
        QString question;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            // Watched for before Save is clicked, because the click blocks while the question is
            // open.
            whenShown<QMessageBox>([&, dialog](QMessageBox *box) {
                question = box->text();
                QTest::keyClick(box, replace ? Qt::Key_Y : Qt::Key_N);
                // After No the save dialog is still open and needs an Esc of its own. The zero
                // timer sends it once this handler has returned and the question can close; with
                // the dialog as context, nothing is sent if it is already gone.
                if (!replace)
                    QTimer::singleShot(0, dialog, [dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
            });
            typeName(dialog, QStringLiteral("art"));
            clickSave(dialog);
        });
        const FileDialog::Result result = FileDialog::Save(nullptr, textRequest(dir));
        // An empty text means that no question came, and fails here too.
        QVERIFY2(question.contains(QStringLiteral("art.txt")), qPrintable(question));
        QCOMPARE(result.accepted, replace);
        if (replace)
            QCOMPARE(result.fileName, dir.filePath(QStringLiteral("art.txt")));
    }

    void withoutTheQuestionAnExistingFileIsTakenAsIs()
    {
        QTemporaryDir dir;
        touch(dir.filePath(QStringLiteral("art.txt")));
        FileDialog::Request request = textRequest(dir);
        request.overwritePrompt = false;
        // A question, were one shown inside the click's modal loop, is noted
        // and closed there.
        bool asked = false;
        // Unlike the timer of whenShown, this one belongs to the test and ends with it, whether or
        // not a question came.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&asked] {
            if (auto *box = shownTopLevel<QMessageBox>()) {
                asked = true;
                box->reject();
            }
        });
        watch.start(10);
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            typeName(dialog, QStringLiteral("art"));
            clickSave(dialog);
        });
        const FileDialog::Result result = FileDialog::Save(nullptr, request);
        QVERIFY(!asked);
        QVERIFY(result.accepted);
        // The default extension is added without the question as well.
        QCOMPARE(result.fileName, dir.filePath(QStringLiteral("art.txt")));
    }

    // The picture types, chosen with the keyboard in the type list.
    void chosenFileTypeComesBack_data()
    {
        // Each Down key moves one entry on from the first, and the result counts from 1: two downs
        // go from JPEG over Gif to BMP, which is 3.
        QTest::addColumn<int>("downs");
        QTest::addColumn<int>("filterIndex");
        QTest::newRow("left as offered") << 0 << 1;
        QTest::newRow("one down") << 1 << 2;
        QTest::newRow("two down") << 2 << 3;
    }

    void chosenFileTypeComesBack()
    {
        QFETCH(int, downs);
        QFETCH(int, filterIndex);
        QTemporaryDir dir;
        FileDialog::Request request;
        request.title = QStringLiteral("Save As");
        request.filters = {QStringLiteral("JPEG Image (*.jpg)"), QStringLiteral("Gif Image (*.gif)"),
                           QStringLiteral("BMP Image (*.bmp)")};
        request.fileName = dir.filePath(QStringLiteral("picture"));
        request.overwritePrompt = true;
        QStringList offered;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            // Read while the dialog is alive; the order matters, since filterIndex is a position
            // in this list.
            for (int i = 0; i < types->count(); ++i)
                offered.append(types->itemText(i));
            types->setFocus();
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            typeName(dialog, QStringLiteral("drawing"));
            clickSave(dialog);
        });
        const FileDialog::Result result = FileDialog::Save(nullptr, request);
        QCOMPARE(offered, request.filters);
        QVERIFY(result.accepted);
        // No default extension was requested, so the name comes back bare whichever type was
        // chosen.
        QCOMPARE(result.fileName, dir.filePath(QStringLiteral("drawing")));
        QCOMPARE(result.filterIndex, filterIndex);
    }
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
