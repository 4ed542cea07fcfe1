#pragma once
// What tells the three model forms apart: channel counts, gain scales, the
// identifiers of their template's controls, the device-type code, captions
// and file extensions. CModelView does everything else the same way for each.

#include <string>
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

struct CModelInfo {
    int model;         // model code: 1 K480, 2 K360, 3 K240
    int templateId;    // form template under res/
    int inputs;        // strips shown, and channel dialogs per kind
    int outputs;
    int inGainMax;     // gain code range 0..max; fader position = max - code
    int outGainMax;
    double gainOffset; // the edit shows code * 0.1 - offset dB
    const std::string* typeCode;  // the device-type text the device must report
    const char* caption;          // main caption while the form is open
    const char* sendCaption;      // caption prefix while a program is sent
    const char* extension;        // "48": .dia48 and .dat48
    int panelTopOffset;           // the dark panel starts at client bottom / 2 - this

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

    // Channel dialog slots of the form's table: input EQ, input settings,
    // output EQ, output settings, one run of slots per kind.
    int InEQSlot(int ch) const { return ch; }
    int InDataSlot(int ch) const { return inputs + ch; }
    int OutEQSlot(int ch) const { return 2 * inputs + ch; }
    int OutDataSlot(int ch) const { return 2 * inputs + outputs + ch; }
    int DialogSlots() const { return 2 * (inputs + outputs); }
};
