#pragma once

#include <QLabel>

// One button of the pen palette: a small panel showing its character,
// raised, or lowered with a blue bold caption while it is the chosen pen.
class PenPanel : public QLabel {
    Q_OBJECT
public:
    PenPanel(int tag, QWidget *parent);

    int Tag() const { return mTag; }
    bool IsLowered() const { return frameShadow() == QFrame::Sunken; }
    void SetMarked(bool marked);

signals:
    void Pressed(PenPanel *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int mTag;
};
