#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

// An answer that leaves its dialog open (keys lost, a check that refused)
// would hold the dialog's modal loop, and so the test, for ever. Gives the
// dialog's own handlers time to close it; if it is still open then, fails
// with what it showed and cancels it so that the test goes on.
inline void CancelIfLeftOpen(QDialog *shown, const char *what, int timeoutMs = 10000)
{
    const QPointer<QDialog> dialog(shown);
    const auto closed = [&dialog] { return !dialog || !dialog->isVisible(); };
    if (closed() || QTest::qWaitFor(closed, timeoutMs))
        return;
    if (!QTest::currentTestFailed()) {
        const QWidget *focus = QApplication::focusWidget();
        const QString message = QStringLiteral("%1 stayed open after its answer (active: %2, focus: %3)")
                                    .arg(QString::fromUtf8(what))
                                    .arg(dialog->isActiveWindow() ? "yes" : "no")
                                    .arg(focus ? focus->objectName() : QStringLiteral("none"));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
    dialog->reject();
}
