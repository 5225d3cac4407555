#pragma once

#include "freedraw/FreeDrawOptions.h"
#include "freedraw/FreeDrawText.h"

#include <QList>
#include <QWidget>
#include <memory>
#include <optional>

class IniFile;
class PenPanel;
class QMenu;
class QScrollBar;
namespace Ui {
class FreeDrawPage;
}

// The "Free Draw" page of the main window: a canvas of character cells
// painted with the mouse, its text mirror and the pen palette.
class FreeDrawPage : public QWidget {
    Q_OBJECT
public:
    explicit FreeDrawPage(QWidget *parent = nullptr);
    ~FreeDrawPage() override;

    void CreatePenButtons();
    void LoadSettings(IniFile &ini); // section FreeDraw, in row order
    void SaveSettings(IniFile &ini);

    // What the controls hold; setting them chooses the pen as a press would.
    FreeDrawOptions Options() const;
    void SetOptions(const FreeDrawOptions &options);
    void SizeCanvas();
    void DrawCanvasGrid();
    void FillFreeDrawText();
    void ResizeFreeDrawText();

    // Gives the default pen's index while no panel is lowered, so the result is a usable index
    // even when PenText is empty.
    int GetPenIndex() const;
    const QString &PenText() const { return FPenText; }

public slots:
    void ImgFreeDrawMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ImgFreeDrawMouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y);
    void SBarCanvasBottomChange();
    void SBarCanvasLeftChange();
    void BtnResizeCanvasClick();
    void BtnCanvasClearClick();
    void BtnCanvasSaveClick();

    void ChoosePenText(PenPanel *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void SelectPenEraser();
    void ChangeToPen();
    void ChangeToEraser();

private:
    void SetUpControls();
    void ConnectHandlers();
    int CanvasW() const;
    int CanvasH() const;
    void PaintStrokePoint(int x, int y);
    static void EnableScrollBar(QScrollBar *bar, std::optional<int> maximum);

    std::unique_ptr<Ui::FreeDrawPage> ui;
    // A child of the page, deleted by Qt with it.
    QMenu *PMDraw = nullptr;
    FreeDrawText mText;
    // In tag order, and owned by their group box.
    QList<PenPanel *> FPenPanels;
    QString FPenText;
};
