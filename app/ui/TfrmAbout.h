#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmAbout;
}

// The about box: the product's picture, contact address, web site and version.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *owner);
    ~TfrmAbout() override;

public slots:
    void Label2Click();

private:
    std::unique_ptr<Ui::TfrmAbout> ui;
};
