#pragma once
// The program's look: the dark theme's colours, the form colours, and the
// Windows font faces that templates and controls name, mapped onto
// metric-compatible Linux fonts so that captions keep their widths.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;
class QWidget;

namespace Theme {

// Dark theme of the dialogs, the start page and most controls.
inline const QColor kBackground{48, 54, 68};
inline const QColor kText{255, 255, 255};
// Model forms: the form area, the red strip behind the device information and
// the dark panel behind the channel strips.
inline const QColor kFormArea{151, 163, 175};
inline const QColor kRedStrip{218, 37, 28};
inline const QColor kPanel{48, 54, 68};

// Fusion with an explicit palette, so the colours hold on every desktop.
void Apply(QApplication& app);

// The dark palette, for a widget that must carry it itself.
QPalette DarkPalette();
void SetDark(QWidget* w);

// A font by its Windows face name and height in pixels: "Arial" becomes
// Liberation Sans, "Times New Roman" Liberation Serif, "MS Sans Serif" an
// 11 px sans, "Microsoft Verdana" (a face Windows lacks and replaces by its
// swiss family) Liberation Sans too; others are asked for by name.
QFont Font(const QString& face, int pixelHeight, bool bold = false);

// The same face by a cell height in pixels (ascent plus descent), the way a
// positive font height names a font: the largest size whose lines fit it.
QFont FontByCellHeight(const QString& face, int cellHeight, bool bold = false);

}  // namespace Theme
