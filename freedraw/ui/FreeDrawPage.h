#pragma once

#include <QWidget>
#include <memory>

class IniFile;
namespace Ui { class FreeDrawPage; }

// The "Free Draw" page of the main window.
class FreeDrawPage : public QWidget {
    Q_OBJECT
public:
    explicit FreeDrawPage(QWidget *parent = nullptr);
    ~FreeDrawPage() override;

    void CreatePenButtons();
    void LoadSettings(IniFile &ini);      // section FreeDraw, in row order
    void SaveSettings(IniFile &ini);
    void SizeCanvas();
    void DrawCanvasGrid();
    void FillFreeDrawText();

private:
    std::unique_ptr<Ui::FreeDrawPage> ui;
};
