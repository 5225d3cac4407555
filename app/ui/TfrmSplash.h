#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TfrmSplash;
}

// The picture shown while the main window is made.
class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);
    ~TfrmSplash() override;

    Ui::TfrmSplash &Controls() { return *ui; }

private:
    std::unique_ptr<Ui::TfrmSplash> ui;
};
