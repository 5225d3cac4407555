/*
 * Keeps one shared table of cursors by id, along with the widgets that show each id. Apply makes a
 * widget follow an id; Register and Remove change the table and then refresh that id's followers.
 * A widget may therefore be set to an id before its cursor exists.
 */
#include "platform/ui/Cursors.h"

#include "platform/CursorFile.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace Cursors {
namespace {
struct Table {
    QHash<int, QCursor> cursors;
    // Widgets set to an id follow later registrations and removals of it.
    QHash<int, QList<QPointer<QWidget>>> followers;
};

Table &table()
{
    static Table t;
    return t;
}

void show(QWidget *widget, int id)
{
    const auto cursor = Find(id);
    widget->setCursor(cursor ? *cursor : QCursor(Qt::ArrowCursor));
}

void refresh(int id)
{
    QList<QPointer<QWidget>> &widgets = table().followers[id];
    // A QPointer turns null when its widget is destroyed; those entries go first, or the loop
    // would call setCursor on null.
    widgets.removeAll(nullptr);
    for (QWidget *widget : widgets)
        show(widget, id);
}

void stopFollowing(QWidget *widget)
{
    for (auto &widgets : table().followers)
        widgets.removeAll(widget);
}
} // namespace

bool RegisterFromFile(int id, const QString &fileName)
{
    const auto picture = ReadCursorFile(fileName);
    if (!picture) {
        Remove(id);
        return false;
    }
    Register(id, QCursor(QPixmap::fromImage(picture->image), picture->hotSpot.x(), picture->hotSpot.y()));
    return true;
}

void Register(int id, const QCursor &cursor)
{
    table().cursors.insert(id, cursor);
    refresh(id);
}

void Remove(int id)
{
    table().cursors.remove(id);
    refresh(id);
}

std::optional<QCursor> Find(int id)
{
    const auto it = table().cursors.constFind(id);
    if (it == table().cursors.constEnd())
        return std::nullopt;
    return *it;
}

void Apply(QWidget *widget, int id)
{
    if (!widget)
        return;
    // A widget follows one id at a time: without this, a later change to its former id would
    // override the cursor set here.
    stopFollowing(widget);
    table().followers[id].append(widget);
    show(widget, id);
}

} // namespace Cursors
