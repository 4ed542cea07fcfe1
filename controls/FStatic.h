#pragma once
// The frequency-response graph of the model forms: a log frequency axis from
// 10 Hz to 30 kHz against +20 to -40 dB, with the curves of the device image's
// channels. Display mode kDisplayOverview shows every enabled channel;
// kDisplayInEQ, kDisplayOutEQ and kDisplayOutXover (model/ModelValues.h) add
// the handles of the current channel's filters, which the user drags with
// the mouse. A drag changes the filter through its own drag operations; the
// notify window hears of it at most once per tick of timer 3 (300 ms).

#include "controls/ControlId.h"
#include "controls/GraphScale.h"
#include "controls/TimerSet.h"
#include "model/ModelValues.h"
#include "model/Rect.h"

#include <QCursor>
#include <QFont>
#include <QWidget>

#include <array>

class CAudio_Data;
class CAudio_InData;
class CAudio_OutData;
class CCurveNotify;
class CFilter;
class QPainter;
struct RgbColor;

class CFStatic : public QWidget, public CControlId {
    Q_OBJECT

public:
    static constexpr int kNoticeTimer = 3;
    static constexpr int kNoticePeriodMs = 300;

    explicit CFStatic(QWidget* parent = nullptr, int id = 0);

    // Set-up, in the forms' order: SetAudioData, InitGraph,
    // SetMode(kDisplayOverview), SetNotifyWnd, DrawGraph.
    void SetAudioData(CAudio_Data* audio);
    // Lays out the plot as soon as the widget has a size that leaves a plot
    // (now, or at the next resize or show), and starts timer 3.
    void InitGraph();
    // nullptr: drags still change the filters, and nobody is told.
    void SetNotifyWnd(CCurveNotify* wnd) { m_pNotifyWnd = wnd; }
    // One of the display modes kDisplayOverview to kDisplayOutXover.
    void SetMode(int mode);

    void SetInChannel(int index);
    void SetOutChannel(int index);
    int GetInChannel() const { return m_nInChannel; }
    int GetOutChannel() const { return m_nOutChannel; }
    int GetMode() const { return m_nMode; }

    // Redraws the plot for the current mode; callers use it after every
    // change of a channel or filter.
    void DrawGraph();

    // Timer 3 sends the pending change notice; other ids are ignored.
    void OnTimer(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void LayOut();
    bool IsReady() const { return m_pAudio != nullptr && m_bLaidOut; }
    CAudio_InData* CurrentIn() const;
    CAudio_OutData* CurrentOut() const;
    CFilter* EditedFilter(int i) const;
    int VisibleBands() const;
    void ClearSelection();

    // Painting.
    void OnPaint(QPainter& dc);
    void DrawScale(QPainter& dc);
    void DrawBackground(QPainter& dc);
    void DrawAllCurves(QPainter& dc);
    void DrawInEQ(QPainter& dc);
    void DrawOutEQ(QPainter& dc);
    void DrawCrossover(QPainter& dc);
    void DrawBandNumbers(QPainter& dc);
    void DrawBandwidthHandles(QPainter& dc, RgbColor color);
    void DrawOverlays(QPainter& dc, bool recomputeInputs, bool recomputeOutputs);
    void DrawHandleText(QPainter& dc, const CRect& handle, const QString& text, Qt::Alignment align);
    template <class Channel>
    void DrawEQ(QPainter& dc, Channel* channel, bool input);
    template <class Channel>
    void DrawEdited(QPainter& dc, Channel* channel, bool input);
    template <class Channel>
    void DrawCurve(QPainter& dc, const Channel& channel);

    // Mouse, in client pixels.
    void OnLButtonDown(CPoint point);
    void OnLButtonUp(CPoint point);
    void OnMouseMove(CPoint point);
    void OnSetCursor();
    bool TrackSelectedBand(CPoint point);
    void SelectBandAt(CPoint point);
    void TrackCrossover(CPoint point);
    void DragStep(int handle, CPoint point, bool inside);

    CCurveNotify* m_pNotifyWnd = nullptr;
    CAudio_Data* m_pAudio = nullptr;
    int m_nInChannel = 0;
    int m_nOutChannel = 0;
    int m_nMode = 0;

    bool m_bInit = false;
    bool m_bLaidOut = false;
    CRect m_rectClient;
    CRect m_rectPlot;
    std::array<int, GraphScale::kGridCount> m_gridX{};

    CFilter* m_pSelFilter = nullptr;
    int m_nItem = 0;
    bool m_bOverHandle = false;
    bool m_bNoticePending = false;
    QCursor m_cursorDrag{Qt::SizeAllCursor};

    QFont m_font;
    CTimerSet m_timers;
};
