/*
 * Computes where the response graph's plot, grid lines and labels go, in client pixels. PlotRect
 * comes first, as the grid and label functions take its result; nothing is stored between calls.
 */
#include "controls/GraphScale.h"

#include "model/DataDefine.h"

namespace GraphScale {

const std::array<int, kGridCount> kGridFreq = {
    10,   20,   30,   40,   50,   60,   70,   80,   90,    100,   200,   300,   400,   500,   600,
    700,  800,  900,  1000, 2000, 3000, 4000, 5000, 6000,  7000,  8000,  9000,  10000, 20000, 30000,
};

CRect PlotRect(const CRect& client)
{
    CRect plot(client.left + kLeft, client.top + kTop, client.right - kRight, client.bottom - kBottom);
    if (plot.IsRectEmpty())
        return {};
    return plot;
}

std::array<int, kGridCount> GridX(const CRect& plot)
{
    std::array<int, kGridCount> x{};
    for (int i = 0; i < kGridCount; ++i)
        x[i] = FreqToX(kGridFreq[i], plot.Width()) + kLeft;
    return x;
}

int GridY(const CRect& plot, int i)
{
    return plot.top + static_cast<int>(plot.Height() / 12.0 * i);
}

std::array<Label, 7> LevelLabels(const CRect& client, const CRect& plot)
{
    // Whole pixels per 5 dB row, so labels 10 dB apart step by two rows: at height 250 this is 20
    // and "0dB" lands at 83.
    const int s = plot.Height() / 12;
    return {{
        {6, client.top + 5, "+20"},
        {6, s * 2 + 3, "+10"},
        {6, s * 4 + 3, "0dB"},
        {6, s * 6 + 5, "-10"},
        {6, s * 8 + 9, "-20"},
        {6, s * 10 + 9, "-30"},
        {6, plot.Height(), "-40"},
    }};
}

std::array<Label, 12> FreqLabels(const CRect& plot)
{
    const int w = plot.Width();
    const int t = w / 3;
    const int y = plot.bottom;
    return {{
        {30, y, "10"},
        {t - 186, y, "20"},
        {t - 85, y, "50"},
        {t - 18, y, "100"},
        {2 * t - 230, y, "200"},
        {2 * t - 132, y, "500"},
        {2 * t - 51, y, "1K"},
        {2 * t + 22, y, "2K"},
        {w - 165, y, "5K"},
        {w - 98, y, "10K"},
        {w - 23, y, "20K"},
        {w + 15, y, "30K"},
    }};
}

}  // namespace GraphScale
