#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;
namespace Ui {
class TfrmResize;
}

// The prompt that offers a smaller size before a wide picture is converted.
// Width and height stay in the picture's proportions while either is typed.
class TfrmResize : public QDialog {
    Q_OBJECT
public:
    explicit TfrmResize(QWidget *owner = nullptr);
    ~TfrmResize() override;

    // Puts the picture's size into the edits and sets FSourceWidth and
    // FAspectRatio from it.
    void SetSourceSize(int width, int height);

    int SourceWidth() const { return FSourceWidth; }
    double AspectRatio() const { return FAspectRatio; }
    void SetAspectRatio(double ratio) { FAspectRatio = ratio; }

    // The accepted width over FSourceWidth; throws GlmError when the width
    // text is no integer.
    double ScaleFactor() const;

    QLineEdit *EditImageWidth() const;
    QLineEdit *EditImageHeight() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void BtnStartClick();

private:
    bool EditImageWidthKeyPress(QKeyEvent *event);
    void EditImageWidthKeyUp(QLineEdit *edit);
    void FailCheck(QLineEdit *edit, const QString &message);
    void PlaceLimitLabel();

    std::unique_ptr<Ui::TfrmResize> ui;
    int FSourceWidth = 0;
    double FAspectRatio = 0;
};
