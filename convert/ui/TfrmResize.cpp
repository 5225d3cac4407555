#include "convert/ui/TfrmResize.h"

#include "ui_TfrmResize.h"

#include "convert/ResizeRules.h"
#include "platform/ui/GuardedHandler.h"
#include "platform/ui/MessageBox.h"

#include <QKeyEvent>
#include <QTextLayout>
#include <algorithm>

namespace {
// Where the characters from..to stand when the text is wrapped at words to
// the given width, as a label draws it; they must not be broken.
QRectF TextGap(const QString &text, const QFont &font, int width, qsizetype from, qsizetype to)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal y = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        y += leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    const QTextLine line = layout.lineForTextPosition(static_cast<int>(from));
    const qreal left = line.cursorToX(static_cast<int>(from));
    const qreal right = line.cursorToX(static_cast<int>(to));
    return QRectF(left, line.y(), right - left, line.height());
}
} // namespace

TfrmResize::TfrmResize(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TfrmResize>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowStaysOnTopHint);
    setFixedSize(285, 175);
    ui->Image1->setPixmap(QPixmap(QStringLiteral(":/forms/images/padlock.png")));
    for (QLineEdit *edit : {ui->EditImageWidth, ui->EditImageHeight})
        edit->installEventFilter(this);
    connect(ui->BtnStart, &QPushButton::clicked, this, &TfrmResize::BtnStartClick);
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::reject);
    PlaceLimitLabel();
}

TfrmResize::~TfrmResize() = default;

QLineEdit *TfrmResize::EditImageWidth() const
{
    return ui->EditImageWidth;
}
QLineEdit *TfrmResize::EditImageHeight() const
{
    return ui->EditImageHeight;
}

void TfrmResize::SetSourceSize(int width, int height)
{
    ui->EditImageWidth->setText(QString::number(width));
    ui->EditImageHeight->setText(QString::number(height));
    FSourceWidth = width;
    FAspectRatio = static_cast<double>(width) / height;
}

double TfrmResize::ScaleFactor() const
{
    return ResizeFactor(ui->EditImageWidth->text(), FSourceWidth);
}

void TfrmResize::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->EditImageWidth->setFocus();
    ui->EditImageWidth->selectAll();
}

bool TfrmResize::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && event->type() == QEvent::KeyPress)
        return EditImageWidthKeyPress(static_cast<QKeyEvent *>(event));
    if (edit && event->type() == QEvent::KeyRelease)
        EditImageWidthKeyUp(edit);
    return QDialog::eventFilter(watched, event);
}

// Tab, Enter, Esc and the editing shortcuts carry a lone control code and
// keep their usual meaning; any other text must be digits or backspace.
bool TfrmResize::EditImageWidthKeyPress(QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const char16_t first = text.front().unicode();
    if (text.size() == 1 && (first < 0x20 || first == 0x7F))
        return false;
    return !std::all_of(text.cbegin(), text.cend(), IsSizeEditCharacter);
}

void TfrmResize::EditImageWidthKeyUp(QLineEdit *edit)
{
    if (FAspectRatio == 0)
        FAspectRatio = 1;
    const bool width = edit->property("Tag").toInt() == 0;
    QLineEdit *other = width ? ui->EditImageHeight : ui->EditImageWidth;
    RunGuarded(this, [&] {
        const auto text = ProportionalSizeText(width ? SizeEdit::Width : SizeEdit::Height, edit->text(), FAspectRatio);
        if (text)
            other->setText(*text);
    });
}

void TfrmResize::BtnStartClick()
{
    if (IsSizeMissing(ui->EditImageWidth->text()))
        return FailCheck(ui->EditImageWidth, QStringLiteral("Please fill image width."));
    if (IsSizeMissing(ui->EditImageHeight->text()))
        return FailCheck(ui->EditImageHeight, QStringLiteral("Please fill image height."));
    accept();
}

void TfrmResize::FailCheck(QLineEdit *edit, const QString &message)
{
    edit->setFocus();
    edit->selectAll();
    MessageBox::ShowInformation(this, message);
}

// The red "200" stands in the room that the blanks after "than" leave. They
// are drawn as figure spaces: as wide as digits and never broken, so the
// number fits there and stays beside "than" in whatever font stands in.
void TfrmResize::PlaceLimitLabel()
{
    const QString blanks(5, QChar(' '));
    const QString room(5, QChar(0x2007));
    QString text = ui->Label3->text();
    text.replace(QLatin1String("than") + blanks + QLatin1String("pixels"),
                 QLatin1String("than") + room + QLatin1String("pixels"));
    ui->Label3->setText(text);
    // A wider stand-in font may need a fourth line; the edits leave room.
    ui->Label3->resize(ui->Label3->width(),
                       std::max(ui->Label3->height(), ui->Label3->heightForWidth(ui->Label3->width())));
    const qsizetype from = text.indexOf(room);
    const QRectF gap = TextGap(text, ui->Label3->font(), ui->Label3->width(), from, from + room.size());
    ui->Label4->resize(ui->Label4->sizeHint());
    const int x = qRound(gap.center().x() - ui->Label4->width() / 2.0);
    ui->Label4->move(ui->Label3->pos() + QPoint(x, qRound(gap.top())));
}
