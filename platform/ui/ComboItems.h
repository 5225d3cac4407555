#pragma once

#include <QStringList>

class QComboBox;

// The texts of a list's items, in order.
QStringList ComboItems(const QComboBox *box);

// Selects the item at index; a position outside the list leaves it without
// a selection.
void SelectComboIndex(QComboBox *box, int index);
