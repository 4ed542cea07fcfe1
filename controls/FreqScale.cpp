/*
 * Converts between hertz and steps of a logarithmic scale; both directions truncate, so 1000 Hz
 * becomes step 138, which reads back as 998 Hz.
 */
#include "controls/FreqScale.h"

#include <cmath>

namespace FreqScale {

double LogBase()
{
    static const double base = std::pow(3000.0, 1.0 / 240.0);
    return base;
}

int FreqToStep(int hz)
{
    const int tens = hz / 10;
    if (tens < 1)
        return 0;
    return static_cast<int>(std::log10(static_cast<double>(tens)) / std::log10(LogBase()));
}

int StepToFreq(int step)
{
    return static_cast<int>(10.0 * std::pow(LogBase(), step));
}

}  // namespace FreqScale
