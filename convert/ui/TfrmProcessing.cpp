/*
 * Shows a job's progress as a bar and a percent label; row steps and load percentages drive the
 * same bar, and the label is worked out from that bar's value and maximum.
 */
#include "convert/ui/TfrmProcessing.h"

#include "ui_TfrmProcessing.h"

#include <QCloseEvent>

TfrmProcessing::TfrmProcessing(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      ui(std::make_unique<Ui::TfrmProcessing>())
{
    ui->setupUi(this);
    setModal(false);
}

TfrmProcessing::~TfrmProcessing() = default;

// A negative count becomes 0. The label keeps its old text until the next step.
void TfrmProcessing::SetProgressMax(int rows)
{
    ui->PBImg->setRange(0, qMax(rows, 0));
    ui->PBImg->setValue(0);
}

void TfrmProcessing::StepProgress()
{
    QProgressBar *bar = ui->PBImg;
    // The bar ignores values outside its range, so hold it at the maximum.
    bar->setValue(qMin(bar->value() + 1, bar->maximum()));
    ShowPercent();
}

// Replaces the row range with 0 to 100, so counting rows again needs SetProgressMax first.
void TfrmProcessing::ShowLoadProgress(int percent)
{
    ui->PBImg->setRange(0, 100);
    ui->PBImg->setValue(qBound(0, percent, 100));
    ShowPercent();
}

void TfrmProcessing::ShowPercent()
{
    const QProgressBar *bar = ui->PBImg;
    const int maximum = bar->maximum();
    // Multiplies in 64 bits because 100 times a large row count can overflow an int. The division
    // rounds down: 2 of 3 rows give 66. A maximum of 0 gives 0.
    const int percent = maximum > 0 ? static_cast<int>(qint64(bar->value()) * 100 / maximum) : 0;
    ui->Label1->setText(QString::number(percent) + QStringLiteral("% Done..."));
}

void TfrmProcessing::CentreOn(const QWidget *window)
{
    if (!window)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(window->frameGeometry().center());
    move(frame.topLeft());
}

void TfrmProcessing::closeEvent(QCloseEvent *event)
{
    // An ignored close event leaves the window open, so close() cannot end it.
    event->ignore();
}
