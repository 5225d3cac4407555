/*
 * Checks that a widget given a cursor number follows what is registered under that number,
 * whichever of the two comes first. The registrations are shared by the whole process, so each
 * test starts with numbers 1 and 2 removed. Results are read from the widget's own cursor: the
 * arrow means that its number is empty, a bitmap with the expected hot spot that it is filled.
 */
#include "platform/ui/Cursors.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <QtTest>

namespace {
const QString Pen = QStringLiteral(GLYPHMILL_RESOURCES "/pen.ico");
const QString Eraser = QStringLiteral(GLYPHMILL_RESOURCES "/eraser.ico");

bool showsArrow(const QWidget &widget)
{
    return widget.cursor().shape() == Qt::ArrowCursor;
}

bool showsPicture(const QWidget &widget, QPoint hotSpot)
{
    // The hot spot tells the two pictures apart: (1, 30) for the pen, (7, 24) for the eraser.
    return widget.cursor().shape() == Qt::BitmapCursor && widget.cursor().hotSpot() == hotSpot;
}
} // namespace

class CursorsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Cursors::Remove(1);
        Cursors::Remove(2);
    }

    void widgetSetBeforeTheCursorExistsFollowsItsRegistration()
    {
        QWidget canvas;
        Cursors::Apply(&canvas, 1);
        QVERIFY(showsArrow(canvas));

        QVERIFY(Cursors::RegisterFromFile(1, Pen));
        QVERIFY(showsPicture(canvas, QPoint(1, 30)));

        Cursors::Remove(1);
        QVERIFY(showsArrow(canvas));
    }

    void widgetFollowsOnlyTheIdItWasLastSetTo()
    {
        QWidget canvas;
        Cursors::Apply(&canvas, 1);
        Cursors::Apply(&canvas, 2);
        QVERIFY(Cursors::RegisterFromFile(1, Pen));
        // The widget has moved on to 2, so filling 1 must not change it.
        QVERIFY(showsArrow(canvas));
        QVERIFY(Cursors::RegisterFromFile(2, Eraser));
        QVERIFY(showsPicture(canvas, QPoint(7, 24)));
    }

    void unreadableFileRemovesTheId()
    {
        QWidget canvas;
        QVERIFY(Cursors::RegisterFromFile(1, Pen));
        Cursors::Apply(&canvas, 1);
        // A failed registration also drops the picture 1 held before.
        QVERIFY(!Cursors::RegisterFromFile(1, QStringLiteral(GLYPHMILL_RESOURCES "/no-such.ico")));
        QVERIFY(!Cursors::Find(1).has_value());
        QVERIFY(showsArrow(canvas));
    }

    void freedWidgetIsForgotten()
    {
        auto *canvas = new QWidget;
        Cursors::Apply(canvas, 1);
        delete canvas;
        QVERIFY(Cursors::RegisterFromFile(1, Pen)); // must not touch the freed widget
        QVERIFY(Cursors::Find(1).has_value());
    }
};

QTEST_MAIN(CursorsTest)
#include "CursorsTest.moc"
