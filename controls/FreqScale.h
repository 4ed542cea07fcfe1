#pragma once
// The continuous logarithmic frequency scale of the fader and the knob:
// step k stands for 10 * 3000^(k / 240) Hz, so 0 is 10 Hz and 240 is 30 kHz.
// (The response graph's 241-point grid is a different table.)

namespace FreqScale {

// 3000^(1/240), about 1.0339225.
double LogBase();

// trunc(log10(f div 10) / log10(base)). Frequencies below 10 Hz, which files
// and replies can carry, count as 10 Hz (step 0) instead of taking log10(0).
int FreqToStep(int hz);

// trunc(10 * base^step).
int StepToFreq(int step);

}  // namespace FreqScale

// The frequency an owner last set on a control in frequency mode. While the
// control still stands where that frequency put it, it hands the frequency
// back exactly, so a key press (which re-sends the position) does not turn
// 1000 Hz into 998 Hz.
class CExactFreq {
public:
    void Set(int hz, int at)
    {
        m_nFreq = hz;
        m_nAt = at;
        m_bValid = true;
    }
    void Forget() { m_bValid = false; }
    // The frequency set, while the control is still at `at`; otherwise the
    // scale's frequency.
    int Get(int at, int scaleFreq) const { return m_bValid && at == m_nAt ? m_nFreq : scaleFreq; }

private:
    int m_nFreq = 0;
    int m_nAt = 0;
    bool m_bValid = false;
};
