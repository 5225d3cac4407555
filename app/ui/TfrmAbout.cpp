/*
 * Fills a fixed-size about box from ProductInfo, closes it through its button and opens the
 * product's page when the web label is clicked.
 */
#include "app/ui/TfrmAbout.h"

#include "app/ProductInfo.h"
#include "platform/ShellOpen.h"
#include "ui_TfrmAbout.h"

TfrmAbout::TfrmAbout(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmAbout>())
{
    ui->setupUi(this);
    setFixedSize(292, 206);
    ui->Edit1->setText(ProductInfo::EMail);
    ui->Label2->setText(ProductInfo::WebHost);
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Label2, &ClickLabel::clicked, this, &TfrmAbout::Label2Click);
}

// Defined here, where Ui::TfrmAbout is complete, because unique_ptr needs the full type to delete
// it.
TfrmAbout::~TfrmAbout() = default;

// The browser by its own name, not the desktop's default one.
void TfrmAbout::Label2Click()
{
    ShellOpen::StartProgram(QStringLiteral("x-www-browser"), {ProductInfo::WebPageAddress()});
}
