#pragma once

#include <QCursor>
#include <optional>

// The program's table of cursors by id (1 pencil, 2 eraser).
namespace Cursors {

// Loads an .ico or .cur file; false (and the id removed) when it cannot.
bool RegisterFromFile(int id, const QString &fileName);
void Register(int id, const QCursor &cursor);
void Remove(int id);

// The registered cursor, or nothing: a control then shows the arrow.
std::optional<QCursor> Find(int id);

// Sets the widget's cursor to id, or the arrow when id is not registered.
void Apply(class QWidget *widget, int id);

} // namespace Cursors
