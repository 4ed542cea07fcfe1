/*
 * Rebuilds the list from the table's non-zero entries and reads the returned ID back from its
 * first item.
 */
#include "dialogs/OfferedIds.h"

#include "model/DataDefine.h"

#include <QComboBox>

int FillOfferedIds(QComboBox& box)
{
    box.clear();
    for (int i = 0; i < DEVICE_ID_COUNT; ++i)
        if (g_DeviceIdTable[i] != 0)
            box.addItem(QString::number(g_DeviceIdTable[i]));
    if (box.count() == 0)
        return 0;
    box.setCurrentIndex(0);
    return box.itemText(0).toInt();
}
