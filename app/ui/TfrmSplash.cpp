/*
 * Sets up a frameless splash window of fixed size at a fixed place on screen.
 */
#include "app/ui/TfrmSplash.h"

#include "ui_TfrmSplash.h"

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), ui(std::make_unique<Ui::TfrmSplash>())
{
    ui->setupUi(this);
    setFixedSize(305, 197);
    move(372, 221);
}

TfrmSplash::~TfrmSplash() = default;
