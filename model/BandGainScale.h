#pragma once
// The EQ bands' gain index: 0.1 dB steps from -30.0 dB (index 0) to +15.0 dB
// (index 450), with 0 dB at index 300. A band set to index 300 is bypassed:
// it draws flat and shows "0.0". The filters, the records, the reply parser
// and the EQ dialogs all read the scale here.

namespace BandGainScale {

inline constexpr int kMaxIndex = 450;
inline constexpr int kZeroDbIndex = 300;
inline constexpr double kStepDb = 0.1;
inline constexpr double kOffsetDb = 30.0;  // dB = index * kStepDb - kOffsetDb
inline constexpr double kMinDb = -30.0;    // index 0
inline constexpr double kMaxDb = 15.0;     // index kMaxIndex

constexpr double IndexToDb(int index)
{
    return index * kStepDb - kOffsetDb;
}

// The nearest index, halves rounded up; a gain off the scale gives an index
// off it too.
int DbToIndex(double db);

}  // namespace BandGainScale
