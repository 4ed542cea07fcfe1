#pragma once
// Builds a form or a dialog from its template (DialogTemplate.h): gives the
// host the template's font, size and caption, and creates and places every
// control in template order (which is also the focus order). A control bound
// in the CDataExchange is the member itself, reparented to the host and
// placed; any other control is made here as a standard widget:
//
//   class       widget                     style words
//   button      QPushButton                default
//   checkbox    QCheckBox
//   radio       QRadioButton               group (starts a new exclusive group)
//   groupbox    QGroupBox
//   text        QLabel                     center, right, centerimage, noprefix
//   bitmap      QLabel with bitmap `image` (sized to the picture)
//   icon        QLabel with icon `image` (32 x 32)
//   edit        QLineEdit                  readonly, password
//   combobox    QComboBox                  dropdown (editable), dropdownlist,
//                                          sort (its owner fills it in order)
//   updown      CNumSpin                   alignright, arrowkeys, autobuddy
//                                          (its buddy: the control before it)
//
// and on every control: disabled, hidden, tabstop (kept for the record).
// The style words of edit, combobox and updown apply to a bound member too,
// which must be of that class (else the build fails); other classes (knob,
// listview, progress) are bound members only.
// A bound member gets the template text through its `text` property (a
// Q_PROPERTY, else a dynamic property it may read); a group box as its title.
// Every control carries its identifier in the property "dlgCtrlId", and a
// control derived from CControlId is given it by SetDlgCtrlID.

#include "frame/DataExchange.h"
#include "frame/DialogTemplate.h"

class QWidget;

namespace TemplateLoader {

// Builds template `id` (or `tpl`) into host. False when the template is
// missing or a bound identifier is not in it (that member is left unplaced).
bool Build(QWidget& host, int id, const CDataExchange& bindings = {});
bool Build(QWidget& host, const CDlgTemplate& tpl, const CDataExchange& bindings = {});

// The control of that identifier among host's template controls, or nullptr.
QWidget* GetDlgItem(const QWidget& host, int id);
// The template identifier of a control built by the loader, or 0.
int GetDlgCtrlID(const QWidget& control);

}  // namespace TemplateLoader
