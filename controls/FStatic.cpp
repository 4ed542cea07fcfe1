#include "controls/FStatic.h"

#include "controls/CurveNotify.h"
#include "controls/Theme.h"
#include "model/AudioData.h"
#include "model/Filter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kScaleText{100, 100, 100};
const QColor kGridLine{149, 149, 149};
const QColor kBlack{0, 0, 0};
const QColor kWhite{255, 255, 255};

// Far enough outside the plot that a clipped segment looks the same, near
// enough that the painter's fixed-point arithmetic never overflows: a curve
// point of a filter whose values came in out of range may lie anywhere.
constexpr int kCoordLimit = 1 << 14;

int Bound(int v)
{
    return std::clamp(v, -kCoordLimit, kCoordLimit);
}

QRect ToQRect(const CRect& r)
{
    const int l = Bound(r.left), t = Bound(r.top);
    return QRect(l, t, std::max(0, Bound(r.right) - l), std::max(0, Bound(r.bottom) - t));
}

QColor ToQColor(RgbColor c)
{
    return QColor(c.r, c.g, c.b);
}

CPoint ToCPoint(const QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

const CRect& HandleRect(const CFilter& f, int handle)
{
    switch (handle) {
    case HANDLE_LEFT:
        return f.GetLeftBandwidthRect();
    case HANDLE_RIGHT:
        return f.GetRightBandwidthRect();
    default:
        return f.GetBandRect();
    }
}

}  // namespace

CFStatic::CFStatic(QWidget* parent, int id)
    : QWidget(parent), CControlId(id), m_timers(this, [this](int timer) { OnTimer(timer); })
{
    // The platform's system font the scale and the handle numbers were drawn
    // in: a bold sans in a 16 px cell.
    m_font = Theme::Font(QStringLiteral("Arial"), 12, true);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CFStatic::SetAudioData(CAudio_Data* audio)
{
    ClearSelection();
    m_pAudio = audio;
    if (m_pAudio != nullptr && m_bLaidOut)
        m_pAudio->SetGraphRect(m_rectPlot);
    update();
}

void CFStatic::InitGraph()
{
    m_bInit = true;
    LayOut();
    m_timers.SetTimer(kNoticeTimer, kNoticePeriodMs);
}

void CFStatic::LayOut()
{
    // The plot is laid out only once the widget has a size that leaves one:
    // the scale conversions need a positive width and height.
    const CRect client(0, 0, width(), height());
    const CRect plot = GraphScale::PlotRect(client);
    if (!m_bInit || plot.IsRectEmpty() || (m_bLaidOut && client == m_rectClient))
        return;
    m_rectClient = client;
    m_rectPlot = plot;
    m_gridX = GraphScale::GridX(plot);
    m_bLaidOut = true;
    if (m_pAudio != nullptr)
        m_pAudio->SetGraphRect(plot);
    update();
}

void CFStatic::resizeEvent(QResizeEvent*)
{
    LayOut();
}

void CFStatic::showEvent(QShowEvent*)
{
    LayOut();
}

void CFStatic::SetMode(int mode)
{
    ClearSelection();
    m_nMode = mode;
    DrawGraph();
}

void CFStatic::SetInChannel(int index)
{
    m_nInChannel = index;
    ClearSelection();
    DrawGraph();
}

void CFStatic::SetOutChannel(int index)
{
    m_nOutChannel = index;
    // Re-laying out the output recomputes its filters' handles and curves.
    if (CAudio_OutData* out = CurrentOut(); out != nullptr && m_bLaidOut)
        out->SetGraphRect(m_rectPlot);
    ClearSelection();
    DrawGraph();
}

void CFStatic::ClearSelection()
{
    // The dropped filter's hover and drag flags go with it, so a drag cut short
    // by a change of mode or channel cannot resume without the button; and with
    // no selected filter the pointer is over no handle.
    if (m_pSelFilter != nullptr) {
        for (int h = HANDLE_BAND; h <= HANDLE_RIGHT; ++h) {
            m_pSelFilter->m_bHover[h] = 0;
            m_pSelFilter->m_bDrag[h] = 0;
        }
    }
    m_pSelFilter = nullptr;
    m_bOverHandle = false;
    OnSetCursor();
}

CAudio_InData* CFStatic::CurrentIn() const
{
    return m_pAudio != nullptr ? m_pAudio->GetInData(m_nInChannel) : nullptr;
}

CAudio_OutData* CFStatic::CurrentOut() const
{
    return m_pAudio != nullptr ? m_pAudio->GetOutData(m_nOutChannel) : nullptr;
}

// Filter i of the channel the current mode edits.
CFilter* CFStatic::EditedFilter(int i) const
{
    if (m_nMode == kDisplayInEQ) {
        const CAudio_InData* in = CurrentIn();
        return in != nullptr ? in->GetFilter(i) : nullptr;
    }
    const CAudio_OutData* out = CurrentOut();
    return out != nullptr ? out->GetFilter(i) : nullptr;
}

// EQ bands shown and offered: every input holds 8, but the model may show
// fewer (the K360 and K240 the first 6); outputs show their 6 on every model.
int CFStatic::VisibleBands() const
{
    if (m_nMode == kDisplayInEQ) {
        const CAudio_InData* in = CurrentIn();
        if (in == nullptr)
            return 0;
        return GetModelValues(m_pAudio->GetModel()).inEQBands;
    }
    const CAudio_OutData* out = CurrentOut();
    return out != nullptr ? out->GetFilterCount() - 2 : 0;
}

void CFStatic::DrawGraph()
{
    // The plot is painted as one block in the next paint; Qt buffers the
    // widget, so repeated redraws during a drag do not flicker.
    if (IsReady())
        update(ToQRect(m_rectPlot));
}

void CFStatic::OnTimer(int id)
{
    if (id != kNoticeTimer)
        return;
    if (m_pNotifyWnd != nullptr && m_bNoticePending) {
        m_bNoticePending = false;
        m_pNotifyWnd->OnCurveDragged(m_nItem, m_nMode);
    }
}

// ---- Painting ------------------------------------------------------------

void CFStatic::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    OnPaint(dc);
}

void CFStatic::OnPaint(QPainter& dc)
{
    dc.setFont(m_font);
    DrawScale(dc);
    if (!IsReady())
        return;
    // Nothing is drawn on or beyond the plot's edges: curves and handles that
    // reach past them are cut off there.
    dc.save();
    dc.setClipRect(ToQRect(m_rectPlot));
    switch (m_nMode) {
    case kDisplayOverview:
        DrawAllCurves(dc);
        break;
    case kDisplayInEQ:
        DrawInEQ(dc);
        break;
    case kDisplayOutEQ:
        DrawOutEQ(dc);
        break;
    case kDisplayOutXover:
        DrawCrossover(dc);
        break;
    default:
        break;
    }
    dc.restore();
}

void CFStatic::DrawScale(QPainter& dc)
{
    const QRect client = rect();
    dc.fillRect(client, kBlack);
    dc.setPen(kScaleText);
    dc.drawRect(client.adjusted(0, 0, -1, -1));
    if (!m_bLaidOut)
        return;
    const auto draw = [&](const GraphScale::Label& l) {
        dc.drawText(QRect(l.x, l.y, 64, GraphScale::kLabelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                    QString::fromLatin1(l.text));
    };
    for (const auto& l : GraphScale::LevelLabels(m_rectClient, m_rectPlot))
        draw(l);
    for (const auto& l : GraphScale::FreqLabels(m_rectPlot))
        draw(l);
}

void CFStatic::DrawBackground(QPainter& dc)
{
    const QRect plot = ToQRect(m_rectPlot);
    dc.fillRect(plot, kBlack);
    dc.setPen(kWhite);
    dc.drawRect(plot.adjusted(0, 0, -1, -1));
    // 20 Hz to 20 kHz; 10 Hz and 30 kHz are the plot's edges.
    dc.setPen(kGridLine);
    for (int i = 1; i < GraphScale::kGridCount - 1; ++i)
        dc.drawLine(m_gridX[i], m_rectPlot.top, m_gridX[i], m_rectPlot.bottom - 1);
    for (int i = 1; i <= GraphScale::kLevelLines; ++i) {
        const int y = GraphScale::GridY(m_rectPlot, i);
        dc.drawLine(m_rectPlot.left, y, m_rectPlot.right - 1, y);
    }
}

template <class Channel>
void CFStatic::DrawCurve(QPainter& dc, const Channel& channel)
{
    const auto& curve = channel.GetCurve();
    std::array<QPoint, Channel::kCurvePoints> points;
    for (std::size_t k = 0; k < points.size(); ++k)
        points[k] = QPoint(Bound(curve[k].x), Bound(curve[k].y));
    dc.setPen(ToQColor(channel.GetColor()));
    dc.drawPolyline(points.data(), static_cast<int>(points.size()));
}

// Every enabled input, then every enabled output; a channel recomputes its
// curve first where asked, else it is drawn as it stands.
void CFStatic::DrawOverlays(QPainter& dc, bool recomputeInputs, bool recomputeOutputs)
{
    const auto overlay = [&](auto* channel, bool recompute) {
        if (channel == nullptr || !channel->IsEnabled())
            return;
        if (recompute)
            channel->UpdateCurve();
        DrawCurve(dc, *channel);
    };
    for (int i = 0; i < m_pAudio->GetInCount(); ++i)
        overlay(m_pAudio->GetInData(i), recomputeInputs);
    for (int i = 0; i < m_pAudio->GetOutCount(); ++i)
        overlay(m_pAudio->GetOutData(i), recomputeOutputs);
}

void CFStatic::DrawAllCurves(QPainter& dc)
{
    DrawBackground(dc);
    DrawOverlays(dc, true, true);
}

void CFStatic::DrawInEQ(QPainter& dc)
{
    DrawEQ(dc, CurrentIn(), true);
}

void CFStatic::DrawOutEQ(QPainter& dc)
{
    DrawEQ(dc, CurrentOut(), false);
}

template <class Channel>
void CFStatic::DrawEQ(QPainter& dc, Channel* channel, bool input)
{
    DrawBackground(dc);
    if (channel == nullptr)
        return;
    DrawBandNumbers(dc);
    DrawBandwidthHandles(dc, channel->GetColor());
    DrawEdited(dc, channel, input);
}

void CFStatic::DrawCrossover(QPainter& dc)
{
    CAudio_OutData* out = CurrentOut();
    DrawBackground(dc);
    if (out == nullptr)
        return;
    const CFilter* hp = out->GetHighPass();
    const CFilter* lp = out->GetLowPass();
    const auto edge = [](int hz) -> Qt::Alignment {
        if (hz <= 10)
            return Qt::AlignRight;
        if (hz >= 28000)
            return Qt::AlignLeft;
        return Qt::AlignHCenter;
    };
    DrawHandleText(dc, hp->GetBandRect(), QStringLiteral("H"), edge(hp->GetFreq()));
    DrawHandleText(dc, lp->GetBandRect(), QStringLiteral("L"), edge(lp->GetFreq()));
    DrawEdited(dc, out, false);
}

// The edited channel recomputes its curve; the overlays recompute the
// channels of its kind and draw the others as they stand; the edited curve
// goes last, on top.
template <class Channel>
void CFStatic::DrawEdited(QPainter& dc, Channel* channel, bool input)
{
    channel->UpdateCurve();
    DrawOverlays(dc, input, !input);
    if (channel->IsEnabled())
        DrawCurve(dc, *channel);
}

// From the last visible band down to band 1, so that band 1 lies on top where
// handles overlap.
void CFStatic::DrawBandNumbers(QPainter& dc)
{
    for (int i = VisibleBands() - 1; i >= 0; --i) {
        const CFilter* f = EditedFilter(i);
        const CRect& r = f->GetBandRect();
        // A handle at either edge of the plot is half cut off: its number is
        // pushed into the visible half.
        Qt::Alignment align = Qt::AlignHCenter;
        if (r.right >= m_rectPlot.right)
            align = Qt::AlignLeft;
        else if (f->GetFreq() <= 10)
            align = Qt::AlignRight;
        DrawHandleText(dc, r, QString::number(i + 1), align);
    }
}

void CFStatic::DrawBandwidthHandles(QPainter& dc, RgbColor color)
{
    if (m_pSelFilter == nullptr || m_pSelFilter->GetType() != FILTER_PEQ)
        return;
    dc.setPen(ToQColor(color));
    for (const CRect* r : {&m_pSelFilter->GetLeftBandwidthRect(), &m_pSelFilter->GetRightBandwidthRect()}) {
        const QRect q = ToQRect(*r);
        dc.fillRect(q, kBlack);
        dc.drawRect(q.adjusted(0, 0, -1, -1));
    }
}

// White text on an opaque black box, hanging from the handle's top edge.
void CFStatic::DrawHandleText(QPainter& dc, const CRect& handle, const QString& text, Qt::Alignment align)
{
    const QRect r = ToQRect(handle);
    const QFontMetrics fm(dc.font());
    const int w = std::min(fm.horizontalAdvance(text), r.width());
    const int h = std::min(GraphScale::kLabelHeight, r.height());
    int x = r.left() + (r.width() - w) / 2;
    if (align & Qt::AlignLeft)
        x = r.left();
    else if (align & Qt::AlignRight)
        x = r.left() + r.width() - w;
    const QRect box(x, r.top(), w, h);
    dc.fillRect(box, kBlack);
    dc.setPen(kWhite);
    dc.drawText(box, Qt::AlignCenter, text);
}

// ---- Mouse ---------------------------------------------------------------
// Qt grabs the mouse for the widget while a button is held, so a drag goes on
// when the pointer leaves the graph; the release ends the grab.

void CFStatic::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(ToCPoint(event));
    QWidget::mousePressEvent(event);
}

void CFStatic::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(ToCPoint(event));
    QWidget::mouseReleaseEvent(event);
}

void CFStatic::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(ToCPoint(event));
    QWidget::mouseMoveEvent(event);
}

void CFStatic::OnSetCursor()
{
    if (m_bOverHandle)
        setCursor(m_cursorDrag);
    else
        setCursor(Qt::ArrowCursor);
}

void CFStatic::OnLButtonDown(CPoint point)
{
    if (!IsReady() || m_pSelFilter == nullptr)
        return;
    CFilter& f = *m_pSelFilter;
    if (m_nMode == kDisplayInEQ || m_nMode == kDisplayOutEQ) {
        if (m_bOverHandle && f.m_bHover[HANDLE_BAND]) {
            f.m_bDrag[HANDLE_BAND] = 1;
            f.BeginDrag(point);
        } else if (f.GetType() == FILTER_PEQ) {
            // A shelf's bandwidth handles are never grabbed.
            if (f.m_bHover[HANDLE_LEFT])
                f.m_bDrag[HANDLE_LEFT] = 1;
            else if (f.m_bHover[HANDLE_RIGHT])
                f.m_bDrag[HANDLE_RIGHT] = 1;
        }
    } else if (m_nMode == kDisplayOutXover) {
        if (m_bOverHandle && f.m_bHover[HANDLE_BAND]) {
            f.m_bDrag[HANDLE_BAND] = 1;
            f.BeginDrag(point);
        }
    }
}

void CFStatic::OnLButtonUp(CPoint point)
{
    if (!IsReady() || m_pSelFilter == nullptr)
        return;
    CFilter& f = *m_pSelFilter;
    if (m_nMode == kDisplayInEQ || m_nMode == kDisplayOutEQ) {
        if (f.m_bHover[HANDLE_BAND]) {
            f.m_bHover[HANDLE_BAND] = 0;
            // Mode 1 keeps the drag cursor until the next move.
            if (m_nMode == kDisplayOutEQ)
                m_bOverHandle = false;
        } else if (m_nMode == kDisplayInEQ || f.GetType() == FILTER_PEQ) {
            for (int h : {HANDLE_LEFT, HANDLE_RIGHT}) {
                if (f.m_bHover[h]) {
                    f.m_bHover[h] = 0;
                    m_bOverHandle = false;
                    break;
                }
            }
        }
        // The release ends whatever drag was going on, also one whose handle
        // the pointer left for another (a bandwidth handle dragged over the
        // band handle), which would otherwise go on without the button.
        for (int h = HANDLE_BAND; h <= HANDLE_RIGHT; ++h)
            f.m_bDrag[h] = 0;
    } else if (m_nMode == kDisplayOutXover) {
        f.m_bDrag[HANDLE_BAND] = 0;
        if (f.GetBandRect().PtInRect(point)) {
            f.m_bHover[HANDLE_BAND] = 1;
            m_bOverHandle = true;
        } else {
            f.m_bHover[HANDLE_BAND] = 0;
            m_bOverHandle = false;
            m_pSelFilter = nullptr;
        }
    }
    OnSetCursor();
}

void CFStatic::OnMouseMove(CPoint point)
{
    if (!IsReady())
        return;
    if (m_nMode == kDisplayInEQ || m_nMode == kDisplayOutEQ) {
        if (!TrackSelectedBand(point))
            SelectBandAt(point);
    } else if (m_nMode == kDisplayOutXover) {
        TrackCrossover(point);
    }
    OnSetCursor();
}

// The selected band's handles come first, so it keeps the pointer where
// handles overlap. False when the pointer is over none of them and none is
// being dragged.
bool CFStatic::TrackSelectedBand(CPoint point)
{
    if (m_pSelFilter == nullptr)
        return false;
    CFilter& f = *m_pSelFilter;
    // Bandwidth handles are shown and offered for peaking bands only.
    const int last = f.GetType() == FILTER_PEQ ? HANDLE_RIGHT : HANDLE_BAND;
    for (int h = HANDLE_BAND; h <= last; ++h) {
        if (!HandleRect(f, h).PtInRect(point)) {
            if (f.m_bDrag[h]) {
                DragStep(h, point, false);
                m_bOverHandle = false;
                return true;
            }
            f.m_bHover[h] = 0;
            continue;
        }
        f.m_bHover[h] = 1;
        if (m_nMode == kDisplayOutEQ) {
            for (int o = HANDLE_BAND; o <= HANDLE_RIGHT; ++o)
                if (o != h)
                    f.m_bHover[o] = 0;
        } else if (h == HANDLE_RIGHT) {
            f.m_bHover[HANDLE_LEFT] = 0;
        }
        if (f.m_bDrag[h])
            DragStep(h, point, true);
        m_bOverHandle = HandleRect(f, h).PtInRect(point);
        return true;
    }
    return false;
}

// The first visible band whose handle holds the pointer, from band 1 up. With
// none, the previous selection stays.
void CFStatic::SelectBandAt(CPoint point)
{
    const int bands = VisibleBands();
    for (int i = 0; i < bands; ++i) {
        CFilter* f = EditedFilter(i);
        if (f->GetBandRect().PtInRect(point)) {
            m_pSelFilter = f;
            f->m_bHover[HANDLE_BAND] = 1;
            m_nItem = i;
            DrawGraph();
            m_bOverHandle = true;
            return;
        }
    }
    m_bOverHandle = false;
}

void CFStatic::DragStep(int handle, CPoint point, bool inside)
{
    CFilter& f = *m_pSelFilter;
    const bool changed = handle == HANDLE_BAND ? f.DragEQHandle(point) : f.DragBandwidth(point);
    if (changed) {
        m_bNoticePending = true;
        DrawGraph();
    } else if (m_nMode == kDisplayOutEQ && handle == HANDLE_BAND && !inside) {
        DrawGraph();
    }
}

void CFStatic::TrackCrossover(CPoint point)
{
    CAudio_OutData* out = CurrentOut();
    if (out == nullptr)
        return;
    CFilter* hp = out->GetHighPass();
    CFilter* lp = out->GetLowPass();
    if (m_pSelFilter != nullptr) {
        CFilter& f = *m_pSelFilter;
        // The high-pass never passes the low-pass, nor the low-pass the high-pass.
        const int limit = &f == hp ? lp->GetFreq() : hp->GetFreq();
        const bool inside = f.GetBandRect().PtInRect(point);
        if (!inside && !f.m_bDrag[HANDLE_BAND]) {
            f.m_bHover[HANDLE_BAND] = 0;
            m_pSelFilter = nullptr;
            m_bOverHandle = false;
            return;
        }
        if (f.m_bDrag[HANDLE_BAND]) {
            const bool changed = f.DragXoverHandle(point, limit);
            if (changed)
                m_bNoticePending = true;
            if (changed || !inside)
                DrawGraph();
        }
        m_bOverHandle = true;
        return;
    }
    for (CFilter* f : {hp, lp}) {
        if (f->GetBandRect().PtInRect(point)) {
            m_pSelFilter = f;
            f->m_bHover[HANDLE_BAND] = 1;
            m_nItem = f == hp ? out->GetHighPassIndex() : out->GetLowPassIndex();
            DrawGraph();
            m_bOverHandle = true;
            return;
        }
    }
    m_bOverHandle = false;
}
