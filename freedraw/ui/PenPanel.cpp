/*
 * Builds one pen button from its tag, which gives both its character and its place, and reports
 * presses with itself as the sender. It does not mark itself: the receiver calls SetMarked.
 */
#include "freedraw/ui/PenPanel.h"

#include "freedraw/PenPalette.h"

#include <QMouseEvent>

PenPanel::PenPanel(int tag, QWidget *parent) : QLabel(parent), mTag(tag)
{
    // Plain text: "&" and "<" are shown as themselves.
    setTextFormat(Qt::PlainText);
    setText(PenCharacter(tag));
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Tag 35 is column 1 of row 1, so its corner is (24, 35).
    setGeometry(QRect(PenButtonPosition(tag), QSize(PenButtonSize, PenButtonSize)));
}

void PenPanel::SetMarked(bool marked)
{
    // The frame is the only record of the choice; IsLowered reads it back.
    setFrameShadow(marked ? QFrame::Sunken : QFrame::Raised);
    // Starting from a fresh font and palette lets an unmarked panel return to the inherited look.
    QFont style;
    style.setBold(marked);
    setFont(style);
    QPalette colours;
    if (marked)
        colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(colours);
}

void PenPanel::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit Pressed(this, event->button(), event->modifiers(), at.x(), at.y());
}
