#pragma once
// One output channel of the processor image: the shared channel settings plus
// the choice of inputs that feed it and a compressor/limiter, with a filter
// set of 6 EQ bands and 2 crossovers and a compressor changed flag; and the
// route of the eight outputs 1 to 8.

#include "model/AudioChannel.h"
#include "model/ChannelRoute.h"

#include <cstdint>
#include <string>

class CArchive;
struct OutChannelRecord;

class CAudio_OutData : public CAudio_Channel {
public:
    static constexpr int kFilterCount = 8;

    CAudio_OutData();

    void SetRoute(std::uint8_t route);  // level: bit n set = input n feeds the output
    // Compressor/limiter fields: each raises the compressor flag.
    void SetThreshold(int threshold);
    void SetAttack(std::uint8_t attack);
    void SetRelease(std::uint8_t release);
    void SetLevel2(int level2);
    void SetRatio(int ratio);
    void SetCompMode(int mode);  // 0 limiter, 1 compressor
    void SetAuto(int autoTimes);  // 1 automatic attack and release
    void SetCompChanged(int changed) { m_bCompChanged = changed != 0; }

    std::uint8_t GetRoute() const { return m_nRoute; }
    int GetThreshold() const { return m_nThreshold; }
    std::uint8_t GetAttack() const { return m_nAttack; }
    std::uint8_t GetRelease() const { return m_nRelease; }
    int GetLevel2() const { return m_nLevel2; }
    int GetRatio() const { return m_nRatio; }
    int GetCompMode() const { return m_nMode; }
    int GetAuto() const { return m_nAuto; }
    bool IsCompChanged() const { return m_bCompChanged; }
    std::uint8_t GetCompGroupCode() const { return m_nCompGroupCode; }

    int GetHighPassIndex() const { return kFilterCount - 2; }
    int GetLowPassIndex() const { return kFilterCount - 1; }

    // Attack code sent in automatic mode, chosen by the high-pass frequency.
    int GetAutoAttack() const;

    std::string GetRouteAText() const { return RouteText(0); }
    std::string GetRouteBText() const { return RouteText(1); }
    std::string GetRouteCText() const { return RouteText(2); }
    std::string GetRouteDText() const { return RouteText(3); }
    std::string GetThresholdText() const;
    std::string GetModeText() const;
    std::string GetAttackText() const;
    std::string GetReleaseText() const;
    std::string GetLevel2Text() const;
    std::string GetRatioText() const;
    std::string GetAutoText() const;

    // Copies every setting and filter of other; reserved word 2, group codes,
    // channel code, colour, enabled, model and flags stay. No flag, no curve update.
    void CopyFrom(const CAudio_OutData& other);
    // Loads the channel from the device's record form (its spare byte is not
    // used). No channel flag; the bands are left marked changed. No curve update.
    void LoadRecord(const OutChannelRecord& record);
    // The channel's section of the single-program file.
    void Serialize(CArchive& ar);

private:
    std::string RouteText(int input) const;
    bool IsCompressor() const { return m_nMode != 0; }
    // In compressor mode with automatic times the attack and release are not shown.
    bool TimesHidden() const { return IsCompressor() && m_nAuto != 0; }

    int m_nReserved1 = 0;
    std::uint8_t m_nRoute = 1;
    int m_nReserved2 = 0;
    int m_nThreshold = 400;
    std::uint8_t m_nAttack = 0;
    std::uint8_t m_nRelease = 0;
    int m_nLevel2 = 20;
    int m_nRatio = 0;
    int m_nMode = 0;
    int m_nAuto = 0;
    std::uint8_t m_nCompGroupCode = 8;
    bool m_bCompChanged = false;
};

// The eight outputs 1 to 8, owned here, on every model.
class CAudio_OutRoute : public CChannelRoute<CAudio_OutData, 8> {
public:
    CAudio_OutRoute();
    // Each output's section in order, no count.
    void Serialize(CArchive& ar);
};
