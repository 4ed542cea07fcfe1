#pragma once
// Eight-segment vertical level meter beside each channel strip. The form feeds
// it the level codes the device reports on every meter poll.

#include "controls/ControlId.h"

#include <QWidget>

#include <array>

class CSLamp : public QWidget, public CControlId {
    Q_OBJECT
public:
    explicit CSLamp(QWidget* parent = nullptr, int id = 0);

    // Lays the segments out in the current client area; call once the control
    // has its size.
    void Init();
    // Lights the segments for a device level code and redraws.
    void SetLevel(int level);

    // Which segments a level code lights, segment 0 at the bottom.
    static std::array<bool, 8> SegmentsFor(int level);

    int SegmentHeight() const { return m_nSegHeight; }
    bool IsLit(int segment) const { return m_bLit[segment]; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nSegHeight = 0;
    // A new meter shows full until its first level.
    std::array<bool, 8> m_bLit{true, true, true, true, true, true, true, true};
};
