#include "controls/ButtonRadio.h"

CButtonRadio::CButtonRadio(QWidget* parent, int id) : QRadioButton(parent), CControlId(id)
{
    QPalette pal = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::WindowText, QColor(255, 255, 255));
        pal.setColor(g, QPalette::ButtonText, QColor(255, 255, 255));
    }
    setPalette(pal);
    setAutoFillBackground(false);
    connect(this, &QAbstractButton::clicked, this, [this] { emit Command(GetDlgCtrlID()); });
}
