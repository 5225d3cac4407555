#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmProcessing;
}

// The "Processing..." window shown, modeless, while one rendering runs; it
// advances once per pixel row.
class TfrmProcessing : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProcessing(QWidget *owner);
    ~TfrmProcessing() override;

    void SetProgressMax(int rows);
    void StepProgress();
    // After the last row, while the output still loads: the bar and the
    // label show how much of it has loaded, 0 to 100.
    void ShowLoadProgress(int percent);

    // Centres the window on the given one (the main window).
    void CentreOn(const QWidget *window);

public slots:
    // The window has no close box; Esc must not hide it either.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void ShowPercent();

    std::unique_ptr<Ui::TfrmProcessing> ui;
};
