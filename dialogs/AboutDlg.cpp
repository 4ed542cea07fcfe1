#include "dialogs/AboutDlg.h"

#include <QApplication>
#include <QStyle>

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(100, parent)
{
    // The About box sets no colours of its own: the standard dialog look.
    setPalette(QApplication::style()->standardPalette());
}
