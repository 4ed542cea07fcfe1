#pragma once
// The delay of a channel settings dialog: one delay code shown at once in
// milliseconds, metres and feet, each field with its spin, and on a fader
// with the longest delay at the top. The dialog binds the members to its
// template and stores what ShowFrom... hands back.

#include "controls/BitmapSlider.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"

#include <array>

class CDataExchange;

class CDelayControls {
public:
    static constexpr int kUnits = 3;  // ms, metres, feet

    struct Ids {
        std::array<int, kUnits> edits;
        std::array<int, kUnits> spins;
        int fader;
    };

    explicit CDelayControls(const Ids& ids) : m_ids(ids) {}

    void Bind(CDataExchange& dx);
    // Field types and the range of the model, the temperature of the metre
    // and foot fields, and the fader's look.
    void Setup(int model, int temperature);
    int GetMax() const { return m_nMax; }

    // Shows a delay code everywhere (nothing is told); codes beyond the range
    // show as its nearest end.
    void Show(int delay);
    // The delay entered in one unit, shown in the other two and on the fader.
    int FromUnit(int unit);
    // The delay the fader stands at, shown in the three fields.
    int FromFader();

    std::array<CNumEdit, kUnits> m_edit;
    std::array<CNumSpin, kUnits> m_spin;
    CBitmapSlider m_fader;

private:
    Ids m_ids;
    int m_nMax = 0;
};
