/*
 * Reads a combo box's item texts and sets its selection, turning positions out of range into Qt's
 * -1 for none.
 */
#include "platform/ui/ComboItems.h"

#include <QComboBox>

QStringList ComboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

void SelectComboIndex(QComboBox *box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}
