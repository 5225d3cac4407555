#include "freedraw/ui/FreeDrawPage.h"

#include "ui_FreeDrawPage.h"

FreeDrawPage::FreeDrawPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::FreeDrawPage>())
{
    ui->setupUi(this);
}

FreeDrawPage::~FreeDrawPage() = default;

void FreeDrawPage::CreatePenButtons() {}
void FreeDrawPage::LoadSettings(IniFile &) {}
void FreeDrawPage::SaveSettings(IniFile &) {}
void FreeDrawPage::SizeCanvas() {}
void FreeDrawPage::DrawCanvasGrid() {}
void FreeDrawPage::FillFreeDrawText() {}
