#pragma once

#include <QApplication>

// The application object: what an event handler lets escape is shown in the
// standard error box, and the program goes on.
class GlmApplication : public QApplication {
    Q_OBJECT
public:
    GlmApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
