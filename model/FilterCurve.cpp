// CFilter response curves: every filter is a cascade of up to four biquad
// sections modelled at 96 kHz, evaluated at each point of the frequency grid.
// The constants are the processor's own, kept exactly as written.
#include "model/Filter.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.2831852;
constexpr double kSampleRate = 96000;
constexpr double kDesignAngle = 6.544985e-05;      // 2 pi / 96000
constexpr double kPeakDesignAngle = 3.2724925e-05;  // pi / 96000
constexpr double kLn2 = 0.69314718;

struct Section {
    double a0 = 1, a1 = 0, a2 = 0, b0 = 1, b1 = 0, b2 = 0;
};

// Sine and cosine of each grid point's evaluation angle, for the usual angle
// and for the peaking band's half angle; they depend on the grid alone.
struct GridAngles {
    double cosw[FREQ_POINTS], sinw[FREQ_POINTS];
    double cosHalf[FREQ_POINTS], sinHalf[FREQ_POINTS];
    GridAngles()
    {
        for (int k = 0; k < FREQ_POINTS; ++k) {
            const double w = kTwoPi * g_FreqTable[k + 1] / kSampleRate;
            const double half = w * 0.5;
            cosw[k] = std::cos(w);
            sinw[k] = std::sin(w);
            cosHalf[k] = std::cos(half);
            sinHalf[k] = std::sin(half);
        }
    }
};

const GridAngles& Angles()
{
    static const GridAngles angles;
    return angles;
}

// Sums the sections' levels in dB at every grid point into curve. A point that
// does not come out finite (only damaged values can cause one) reads 0 dB.
void Evaluate(std::array<double, FREQ_POINTS>& curve, const Section* sections, int count, bool halfAngle)
{
    struct Normalised { double B0, B1, B2, A1, A2; } n[4];
    for (int s = 0; s < count; ++s) {
        const Section& c = sections[s];
        n[s] = {c.b0 / c.a0, c.b1 / c.a0, c.b2 / c.a0, c.a1 / c.a0, c.a2 / c.a0};
    }
    const GridAngles& a = Angles();
    const double* cosw = halfAngle ? a.cosHalf : a.cosw;
    const double* sinw = halfAngle ? a.sinHalf : a.sinw;
    for (int k = 0; k < FREQ_POINTS; ++k) {
        double level = 0.0;
        for (int s = 0; s < count; ++s) {
            const Normalised& c = n[s];
            const double numRe = (c.B0 + c.B2) * cosw[k] + c.B1;
            const double numIm = (c.B0 - c.B2) * sinw[k];
            const double denRe = (1 + c.A2) * cosw[k] + c.A1;
            const double denIm = (1 - c.A2) * sinw[k];
            const double mag = std::sqrt((numRe * numRe + numIm * numIm) / (denRe * denRe + denIm * denIm));
            level += 20 * std::log10(mag);
        }
        curve[k] = std::isfinite(level) ? level : 0.0;
    }
}

// A cascade's a0 of exactly 0 (reachable only with a damaged frequency).
double NonZero(double a0)
{
    return a0 == 0 ? 1e-10 : a0;
}

// Section coefficients 1 / (2Q) of the digital crossover cascades; 0 marks an
// empty section. At 18 dB, c0 builds a first-order section.
struct CascadeDesign {
    double c[4];
    double divisor;
};

// [family][slope] for Linkwitz-Riley and Butterworth (high- and low-pass) and
// the Bessel high-pass.
constexpr CascadeDesign kCascades[3][4] = {
    {   // Linkwitz-Riley
        {{1.0, 0, 0, 0}, 1},
        {{1.0, 0.70422535211, 0, 0}, 1},
        {{0.70422535211, 0.70422535211, 0, 0}, 1},
        {{0.92592592593, 0.373134315, 0.92592592593, 0.373134315}, 1},
    },
    {   // Bessel, high-pass only
        {{0.70422535, 0, 0, 0}, 1.2683112435},
        {{0.756, 0.72463768, 0, 0}, 1.2854981442},
        {{0.96153846, 0.61728395, 0, 0}, 1.5006420029},
        {{0.98039216, 0.89285714, 0.70422535, 0.40650406}, 1.679120141},
    },
    {   // Butterworth
        {{0.70422535, 0, 0, 0}, 1},
        {{1.0, 0.5, 0, 0}, 1},
        {{0.92592593, 0.38167939, 0, 0}, 1},
        {{0.98039216, 0.83333333, 0.55555556, 0.1953125}, 1},
    },
};

// The Bessel low-pass: normalised analogue sections 1 / (B s^2 + A s + 1)
// through the bilinear transform; A = 0 marks an empty section.
struct BesselLowPassDesign {
    double A[4], B[4];
    double divisor;
};

constexpr BesselLowPassDesign kBesselLowPass[4] = {
    {{1.0, 0, 0, 0}, {0.3333333333, 0, 0, 0}, 1.3616541287},
    {{0.5693712514, 0.430628846, 0, 0}, {0.154812441, 0, 0, 0}, 1.75567236868},
    {{0.369, 0.6278294896, 0, 0}, {0.087858766, 0.109408, 0, 0}, 2.1139176749},
    {{0.117235677, 0.226516664, 0.3067559, 0.3494916166},
     {0.02064747, 0.0259273886, 0.0294683265, 0.031272257}, 3.17961723751},
};

} // namespace

void CFilter::CalcCurve()
{
    switch (m_nType) {
    case FILTER_PEQ:
        if (m_bBypass)
            m_dCurve.fill(0.0);
        else
            CalcPeakCurve();
        break;
    case FILTER_LOW_SHELF:
    case FILTER_HIGH_SHELF:
        if (m_bBypass)
            m_dCurve.fill(0.0);
        else
            CalcShelfCurve();
        break;
    case FILTER_HIGH_PASS:
        // 10 Hz means off.
        if (m_nFreq > 10)
            CalcHighPassCurve();
        else
            m_dCurve.fill(0.0);
        break;
    case FILTER_LOW_PASS:
        // 30 kHz means off.
        if (m_nFreq < 30000)
            CalcLowPassCurve();
        else
            m_dCurve.fill(0.0);
        break;
    default:
        break;
    }
}

void CFilter::CalcPeakCurve()
{
    const double A = std::pow(10.0, m_dGain / 40);
    const double theta = m_nFreq * kPeakDesignAngle;
    const double s = std::sin(theta);
    const double alpha = s * std::sinh(kLn2 * m_dBandwidth * theta / s);
    Section sec;
    sec.a0 = 1 + alpha / A;
    sec.b0 = 1 + alpha * A;
    sec.b1 = sec.a1 = -2 * std::cos(theta);
    sec.b2 = 1 - alpha * A;
    sec.a2 = 1 - alpha / A;
    // Designed and evaluated at pi f / 96000: half the usual angle.
    Evaluate(m_dCurve, &sec, 1, true);
}

void CFilter::CalcShelfCurve()
{
    const bool high = m_nType == FILTER_HIGH_SHELF;
    double S, m;
    if (m_nSlope == 0) {
        S = 0.5;
        m = high ? 0.4545454546 : 2.0;
    } else if (m_nSlope == 1) {
        S = 1.3;
        m = high ? 0.76923076923 : 1.2727272727;
    } else {
        // A shelf slope with no coefficients draws flat.
        m_dCurve.fill(0.0);
        return;
    }
    Section sec;
    if (m_dGain != 0) {
        const double w0 = m_nFreq * kDesignAngle * m;
        const double c = std::cos(w0);
        const double A = std::pow(10.0, m_dGain / 40);
        const double alpha = std::sin(w0) / 2 * std::sqrt((A + 1 / A) * (1 / S - 1) + 2);
        const double beta = 2 * std::sqrt(A) * alpha;
        if (high) {
            sec.a0 = (A + 1) - (A - 1) * c + beta;
            sec.a1 = 2 * ((A - 1) - (A + 1) * c);
            sec.a2 = (A + 1) - (A - 1) * c - beta;
            sec.b0 = A * ((A + 1) + (A - 1) * c + beta);
            sec.b1 = -2 * A * ((A - 1) + (A + 1) * c);
            sec.b2 = A * ((A + 1) + (A - 1) * c - beta);
        } else {
            sec.a0 = (A + 1) + (A - 1) * c + beta;
            sec.a1 = -2 * ((A - 1) + (A + 1) * c);
            sec.a2 = (A + 1) + (A - 1) * c - beta;
            sec.b0 = A * ((A + 1) - (A - 1) * c + beta);
            sec.b1 = 2 * A * ((A - 1) - (A + 1) * c);
            sec.b2 = A * ((A + 1) - (A - 1) * c - beta);
        }
    }
    Evaluate(m_dCurve, &sec, 1, false);
}

void CFilter::CalcHighPassCurve()
{
    CalcCrossoverCurve(true);
}

void CFilter::CalcLowPassCurve()
{
    CalcCrossoverCurve(false);
}

void CFilter::CalcCrossoverCurve(bool highPass)
{
    // A family or slope with no coefficients draws flat.
    if (m_nFamily < 0 || m_nFamily > 2 || m_nSlope < 0 || m_nSlope > 3) {
        m_dCurve.fill(0.0);
        return;
    }
    Section sec[4];
    if (!highPass && m_nFamily == FAMILY_BESSEL) {
        const BesselLowPassDesign& d = kBesselLowPass[m_nSlope];
        const double w0 = m_nFreq / d.divisor * kDesignAngle;
        const double K = std::tan(w0 / 2);
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            if (d.A[i] == 0)
                continue;  // identity
            const double A = d.A[i], B = d.B[i];
            sec[n++] = {A * K + K * K + B, 2 * K * K - 2 * B, K * K - A * K + B, K * K, 2 * K * K, K * K};
        }
        Evaluate(m_dCurve, sec, n, false);
        return;
    }

    const CascadeDesign& d = kCascades[m_nFamily][m_nSlope];
    const double w0 = m_nFreq / d.divisor * kDesignAngle;
    const double K = std::tan(w0 / 2);
    const double cosw0 = std::cos(w0);
    const double sinw0 = std::sin(w0);
    // Empty sections are the identity (0 dB) and are left out. Section 0 is
    // never empty.
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        if (d.c[i] == 0)
            continue;
        const double alpha = sinw0 * d.c[i];
        Section& s = sec[n++];
        s.a0 = NonZero(1 + alpha);
        s.a1 = -2 * cosw0;
        s.a2 = 1 - alpha;
        s.b0 = highPass ? (1 + cosw0) / 2 : (1 - cosw0) / 2;
        s.b1 = highPass ? -2 * s.b0 : 2 * s.b0;
        s.b2 = s.b0;
    }
    if (m_nSlope == 1) {
        const double c0 = d.c[0];
        sec[0] = highPass ? Section{NonZero(c0 * K + 1), c0 * K - 1, 0, 1, -1, 0}
                          : Section{NonZero(K + c0), K - c0, 0, K, K, 0};
    }
    Evaluate(m_dCurve, sec, n, false);
}
