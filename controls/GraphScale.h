#pragma once
// Geometry of the response graph's scale: the plot area inside the client
// area, the x positions of the frequency grid, the rows of the level grid and
// where the level and frequency labels go. Label offsets are the ones that put
// each label under or beside its grid line at the forms' graph size.

#include "model/Filter.h"
#include "model/Rect.h"

#include <array>

namespace GraphScale {

// Margins of the plot inside the client area.
inline constexpr int kLeft = PLOT_LEFT;
inline constexpr int kTop = PLOT_TOP;
inline constexpr int kRight = 10;
inline constexpr int kBottom = 20;

// Height of a label's text cell; labels hang from their y.
inline constexpr int kLabelHeight = 16;

// Grid frequencies 10, 20, ..., 90, 100, ..., 20000, 30000 Hz.
inline constexpr int kGridCount = 30;
extern const std::array<int, kGridCount> kGridFreq;

// Horizontal grid lines: one every 5 dB from +15 to -35 dB.
inline constexpr int kLevelLines = 11;

struct Label {
    int x;
    int y;
    const char* text;
};

// The client rectangle less the margins (empty for a client too small).
CRect PlotRect(const CRect& client);

// Client x of each grid frequency: FreqToX(f, plot width) + the left margin.
std::array<int, kGridCount> GridX(const CRect& plot);

// Client y of horizontal grid line i (1 to 11): plot top + h / 12 * i, cut.
int GridY(const CRect& plot, int i);

// "+20" to "-40" down the left margin, and "10" to "30K" under the plot.
std::array<Label, 7> LevelLabels(const CRect& client, const CRect& plot);
std::array<Label, 12> FreqLabels(const CRect& plot);

}  // namespace GraphScale
