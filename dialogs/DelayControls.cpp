/*
 * Keeps one delay code in step across three number fields and a fader. Setup has to run before a
 * delay is shown or read from the fader, because the upper limit is 0 until then and the code
 * would be clamped to 0. FromUnit and FromFader read the control the user moved, set the others to
 * its code and return it.
 */
#include "dialogs/DelayControls.h"

#include "frame/DataExchange.h"
#include "model/ModelValues.h"

#include <algorithm>

namespace {
constexpr int kFaderChannelBitmap = 141;
constexpr int kFaderThumbBitmap = 142;
}  // namespace

void CDelayControls::Bind(CDataExchange& dx)
{
    for (int u = 0; u < kUnits; ++u) {
        dx.Control(m_ids.edits[u], m_edit[u]);
        dx.Control(m_ids.spins[u], m_spin[u]);
    }
    dx.Control(m_ids.fader, m_fader);
}

void CDelayControls::Setup(int model, int temperature)
{
    const CModelValues& values = GetModelValues(model);
    m_nMax = static_cast<int>(values.delayMax);
    const std::array<int, kUnits> types = values.fineDelay
        ? std::array<int, kUnits>{NUMTYPE_DELAY_MS, NUMTYPE_DELAY_M, NUMTYPE_DELAY_FT}
        : std::array<int, kUnits>{NUMTYPE_DELAY_MS_SHORT, NUMTYPE_DELAY_M_SHORT, NUMTYPE_DELAY_FT_SHORT};

    m_fader.SetBitmapChannel(kFaderChannelBitmap);
    m_fader.SetBitmapThumb(kFaderThumbBitmap, 0, true);
    m_fader.SetMargin(4, 0, 0, 2);
    m_fader.SetVertical(true);
    m_fader.SetRange(0, m_nMax);
    for (int u = 0; u < kUnits; ++u) {
        m_edit[u].SetRange(0, m_nMax);
        m_edit[u].SetType(types[u]);
        // Metres and feet depend on the speed of sound and so on the temperature; milliseconds do
        // not.
        if (u > 0)
            m_edit[u].SetTemperature(temperature);
        m_spin[u].SetRange(0, m_nMax);
    }
}

void CDelayControls::Show(int delay)
{
    delay = std::clamp(delay, 0, m_nMax);
    for (CNumSpin& spin : m_spin)
        spin.SetPos(delay);
    // The fader counts downwards: with a maximum of 1000, delay 200 stands at position 800.
    m_fader.SetPos(m_nMax - delay);
}

int CDelayControls::FromUnit(int unit)
{
    const int delay = m_spin[unit].GetPos();
    for (int u = 0; u < kUnits; ++u)
        if (u != unit)
            m_spin[u].SetPos(delay);
    m_fader.SetPos(m_nMax - delay);
    return delay;
}

int CDelayControls::FromFader()
{
    const int delay = std::clamp(m_nMax - m_fader.GetPos(), 0, m_nMax);
    for (CNumSpin& spin : m_spin)
        spin.SetPos(delay);
    return delay;
}
