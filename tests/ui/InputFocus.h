#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Keys typed into a dialog reach it only once it is the active window and
// its keyboard focus has settled inside it; under load a dialog can be shown
// (even be the active modal widget) while the focus is still in the window
// below, and keys sent then never reach it. Returns the dialog's focus
// widget, or nullptr when that did not happen in time.
inline QWidget *WaitForInputFocus(QWidget *window, int timeoutMs = 10000)
{
    const auto focusInside = [window] {
        QWidget *focus = QApplication::focusWidget();
        return window->isActiveWindow() && focus && (focus == window || window->isAncestorOf(focus));
    };
    if (!QTest::qWaitFor(focusInside, timeoutMs))
        return nullptr;
    return QApplication::focusWidget();
}
