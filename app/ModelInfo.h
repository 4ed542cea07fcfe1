#pragma once
// What tells the three model forms apart: the model's values (channel counts,
// gain scales, device-type code, captions, file extensions) from the one
// table in model/ModelValues.h, and what is the form's own: its template and
// the identifiers of the template's controls, its labels and its layout.
// CModelView does everything else the same way for each.

#include "model/ModelValues.h"

#include <initializer_list>
#include <utility>
#include <vector>

// First identifier of each control of a strip row; channel i adds i.
struct CStripIds {
    int curve;     // curve switch (shown flag)
    int polarity;  // "+Normal" / "-Invert"
    int eq;        // EQ dialog button
    int data;      // settings dialog button
    int gain;      // gain edit
    int fader;     // gain fader
    int meter;     // level meter
    int mute;      // mute button
    int name;      // channel name
};

// The identifiers first, first + 1, ..., first + count - 1.
inline std::vector<int> IdRun(int first, int count)
{
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

// The runs one after the other.
inline std::vector<int> IdRuns(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> ids;
    for (const auto& [first, count] : runs)
        for (int id : IdRun(first, count))
            ids.push_back(id);
    return ids;
}

// The form's own part: template, control identifiers, labels and layout.
struct CModelForm {
    int templateId;      // form template under res/
    int panelTopOffset;  // the dark panel starts at client bottom / 2 - this
    // The K480 raises its Connection button as soon as the port is open; the
    // K360 and K240 leave it sunken until the connect handler ends.
    bool raiseConnectionOnOpen;

    CStripIds in;
    CStripIds out;

    int graph;
    int inputFrame;   // "INPUT" and "OUTPUT" group boxes
    int outputFrame;
    int lamp;         // connection lamp
    // Right-hand column.
    int connection, dataView, device, program, copy, interfaceButton, boxName, esc;
    // Disabled displays along the top; inputSource 0 when the form has none.
    int deviceIdDisplay, portDisplay, inputSourceDisplay, linkDisplay;
    // Labels drawn in black over the red strip, and every other label (row
    // labels, fader scales, "dB") drawn in white over the dark panel.
    std::vector<int> blackLabels;
    std::vector<int> whiteLabels;
};

// Read as one: m_info.inputs comes from the table, m_info.templateId from the
// form.
struct CModelInfo : CModelValues, CModelForm {
    CModelInfo(int model, CModelForm form) : CModelValues(GetModelValues(model)), CModelForm(std::move(form)) {}

    // Channel dialog slots of the form's table: input EQ, input settings,
    // output EQ, output settings, one run of slots per kind.
    int InEQSlot(int ch) const { return ch; }
    int InDataSlot(int ch) const { return inputs + ch; }
    int OutEQSlot(int ch) const { return 2 * inputs + ch; }
    int OutDataSlot(int ch) const { return 2 * inputs + outputs + ch; }
    int DialogSlots() const { return 2 * (inputs + outputs); }
};
