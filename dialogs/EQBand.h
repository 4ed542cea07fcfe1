#pragma once
// The controls of one band column of an EQ dialog, top to bottom: type list,
// frequency row, bandwidth row (the shelf slope list lies over it), Q row,
// gain row, OFF button; the frequency, bandwidth and gain knobs stand at the
// right of their rows. The dialog binds them to its template.

#include "controls/KbutsliderCtrl.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/StateButton.h"
#include "controls/SxGroupBox.h"
#include "controls/TransparentStatic.h"

#include <QComboBox>

#include <array>

// First identifier of each control of a band; band i adds i, except the
// "Hz" labels, whose identifiers are no run.
struct CEQBandIds {
    int frame;
    int type;
    int slope;
    int freq;
    int freqSpin;
    int freqKnob;
    int bandwidth;
    int bandwidthSpin;
    int bandwidthKnob;
    int q;
    int qSpin;
    int gain;
    int gainSpin;
    int gainKnob;
    int off;
    int unit;     // "Oct" for a peaking band, "dB" for a shelf
    int qLabel;   // "Q"
    int dbLabel;  // "dB" of the gain row
    std::array<int, 8> hzLabel;
};

struct CEQBand {
    CSxGroupBox m_grpFrame;
    QComboBox m_cmbType;
    QComboBox m_cmbSlope;
    CNumEdit m_editFreq;
    CNumSpin m_spinFreq;
    CKbutsliderCtrl m_knobFreq;
    CNumEdit m_editBandwidth;
    CNumSpin m_spinBandwidth;
    CKbutsliderCtrl m_knobBandwidth;
    CNumEdit m_editQ;
    CNumSpin m_spinQ;
    CNumEdit m_editGain;
    CNumSpin m_spinGain;
    CKbutsliderCtrl m_knobGain;
    CStateButton m_btnOff;
    CTransparentStatic m_staticUnit;
    CTransparentStatic m_staticHz;
    CTransparentStatic m_staticQ;
    CTransparentStatic m_staticDb;

    std::array<QWidget*, 19> Widgets()
    {
        return {&m_grpFrame, &m_cmbType, &m_cmbSlope, &m_editFreq, &m_spinFreq, &m_knobFreq, &m_editBandwidth,
                &m_spinBandwidth, &m_knobBandwidth, &m_editQ, &m_spinQ, &m_editGain, &m_spinGain, &m_knobGain,
                &m_btnOff, &m_staticUnit, &m_staticHz, &m_staticQ, &m_staticDb};
    }
};
