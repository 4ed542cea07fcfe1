#include "controls/CurveNotify.h"
#include "controls/FStatic.h"
#include "controls/TimerSet.h"

#include "model/AudioData.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/ModelValues.h"

#include <QImage>
// Mouse events go through the window system interface, as a real pointer's
// do: moves outside the window reach the graph only through Qt's grab.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A client of 645 x 270 leaves a plot of 600 x 240 at (35, 10).
constexpr int kWidth = 645;
constexpr int kHeight = 270;
constexpr int kPlotW = 600;
constexpr int kPlotH = 240;

struct NoticeRecorder : CCurveNotify {
    void OnCurveDragged(int item, int mode) override { notices.emplace_back(item, mode); }
    std::vector<std::pair<int, int>> notices;
};

QColor Rgb(RgbColor c)
{
    return QColor(c.r, c.g, c.b);
}

QPoint At(CPoint p)
{
    return QPoint(p.x, p.y);
}

// Client pixels of a level and a frequency.
int YOf(double dB)
{
    return GainToY(dB, kPlotH) + 10;
}

int XOf(double hz)
{
    return FreqToX(hz, kPlotW) + 35;
}

class FStaticTest : public ::testing::Test {
protected:
    CTimerSet::CDrivenByTest driven;  // notices go out only on the ticks a test gives
    // The forms' set-up order, on a shown graph of a known size.
    void SetUpGraph(int model)
    {
        graph.reset();
        owned = std::make_unique<CAudio_Data>();
        audio = owned.get();
        audio->SetModel(model);
        graph = std::make_unique<CFStatic>();
        graph->resize(kWidth, kHeight);
        graph->SetAudioData(audio);
        graph->InitGraph();
        graph->SetMode(kDisplayOverview);
        graph->SetNotifyWnd(&notify);
        graph->DrawGraph();
        graph->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(graph.get()));
    }

    // Input A's band 0 as a peaking band of the given gain index.
    CFilter* PlaceInputBand(int band, int hz, int gainIndex)
    {
        CFilter* f = audio->GetInData(0)->GetFilter(band);
        f->SetType(FILTER_PEQ);
        f->SetFreq(hz);
        f->SetGainIndex(gainIndex);
        f->SetBandwidthIndex(95);  // 1.00 octave
        return f;
    }

    // Switches off the curves of the inputs and outputs from these on.
    void HideChannelsFrom(int firstIn, int firstOut)
    {
        for (int i = firstIn; i < audio->GetInCount(); ++i)
            audio->GetInData(i)->SetEnabled(0);
        for (int i = firstOut; i < audio->GetOutCount(); ++i)
            audio->GetOutData(i)->SetEnabled(0);
    }

    void EditInput(int index)
    {
        graph->SetInChannel(index);
        graph->SetMode(kDisplayInEQ);
    }

    QImage Shot() { return graph->grab().toImage(); }
    QColor Pixel(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }

    void Move(CPoint p) { QTest::mouseMove(graph.get(), At(p)); }
    void Press(CPoint p) { QTest::mousePress(graph.get(), Qt::LeftButton, Qt::NoModifier, At(p)); }
    // Hovers the filter's handle and presses the button on its centre.
    CPoint Grab(const CFilter* f)
    {
        const CPoint c = f->GetBandRect().CenterPoint();
        Move(c);
        Press(c);
        return c;
    }
    void Release(CPoint p) { QTest::mouseRelease(graph.get(), Qt::LeftButton, Qt::NoModifier, At(p)); }
    // Grab what is under the pointer at from, move to each point, let go at the last.
    void Drag(CPoint from, std::initializer_list<CPoint> path)
    {
        Move(from);
        Press(from);
        CPoint last = from;
        for (CPoint p : path) {
            Move(p);
            last = p;
        }
        Release(last);
    }

    Qt::CursorShape Cursor() const { return graph->cursor().shape(); }

    std::unique_ptr<CAudio_Data> owned = std::make_unique<CAudio_Data>();
    CAudio_Data* audio = owned.get();
    NoticeRecorder notify;
    std::unique_ptr<CFStatic> graph;
};

TEST_F(FStaticTest, LaysOutOnlyWhenItsSizeLeavesAPlot)
{
    QWidget form;
    auto* g = new CFStatic(&form, 1361);  // a child starts at 100 x 30: no plot
    g->SetAudioData(audio);
    g->InitGraph();
    g->DrawGraph();
    EXPECT_EQ(audio->GetInData(0)->GetCurve().back().x, 0);
    g->setGeometry(16, 35, kWidth, kHeight);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(audio->GetInData(0)->GetCurve().front().x, 35);
    EXPECT_EQ(audio->GetOutData(7)->GetCurve().back().x, 35 + kPlotW);
    EXPECT_EQ(audio->GetInData(0)->GetFilter(0)->GetBandRect().Width(), 16);
}

TEST_F(FStaticTest, DrawsFrameAndGridAtKnownPositions)
{
    SetUpGraph(kModelK480);
    HideChannelsFrom(0, 0);
    const QImage img = Shot();
    const QColor grid(149, 149, 149), white(255, 255, 255), black(0, 0, 0);
    EXPECT_EQ(Pixel(img, 0, 0), QColor(100, 100, 100));  // scale frame
    EXPECT_EQ(Pixel(img, 20, 100), black);                // scale background
    // Plot frame: its right and bottom sides are the last column and row inside.
    EXPECT_EQ(Pixel(img, 35, 15), white);
    EXPECT_EQ(Pixel(img, 634, 15), white);
    EXPECT_EQ(Pixel(img, 100, 10), white);
    EXPECT_EQ(Pixel(img, 100, 249), white);
    EXPECT_EQ(Pixel(img, 635, 15), black);
    // Eleven level lines, one every 20 px; nothing between them.
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(Pixel(img, 40, 10 + 20 * i), grid) << i;
        EXPECT_EQ(Pixel(img, 40, 10 + 20 * i + 1), black) << i;
    }
    // 28 frequency lines, 20 Hz to 20 kHz.
    const int hz[] = {20,   30,   40,   50,   60,   70,   80,   90,   100,  200,   300,   400,   500,   600,
                      700,  800,  900,  1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};
    for (int f : hz) {
        EXPECT_EQ(Pixel(img, XOf(f), 15), grid) << f;
        EXPECT_EQ(Pixel(img, XOf(f) + 1, 15), black) << f;
    }
}

// Flat channels all lie on the 0 dB line; the last one drawn is on top, and
// the channels the model lacks are never drawn.
TEST_F(FStaticTest, OverviewDrawsEveryEnabledChannelInOrder)
{
    struct Case {
        int model;
        int topOutput;
    };
    for (Case c : {Case{kModelK480, 7}, Case{kModelK360, 5}, Case{kModelK240, 3}}) {
        SetUpGraph(c.model);
        const QColor top = Rgb(audio->GetOutData(c.topOutput)->GetColor());
        EXPECT_EQ(Pixel(Shot(), 300, YOf(0)), top) << c.model;
        audio->GetOutData(c.topOutput)->SetEnabled(0);
        graph->DrawGraph();
        EXPECT_EQ(Pixel(Shot(), 300, YOf(0)), Rgb(audio->GetOutData(c.topOutput - 1)->GetColor())) << c.model;
    }
}

bool RowHolds(const QImage& img, int y, const QColor& c, int x0 = 0, int x1 = kWidth)
{
    for (int x = x0; x < x1; ++x)
        if (QColor(img.pixel(x, y)) == c)
            return true;
    return false;
}

TEST_F(FStaticTest, CurvesClipToThePlot)
{
    SetUpGraph(kModelK480);
    // Input A: +6 dB gain and a +15 dB low shelf reach +21 dB, above the top.
    CAudio_InData* in = audio->GetInData(0);
    in->SetGain(460);
    CFilter* shelf = in->GetFilter(0);
    shelf->SetType(FILTER_LOW_SHELF);
    shelf->SetFreq(1000);
    shelf->SetGainIndex(450);
    // Output 1: -40 dB gain and a -30 dB band fall below the bottom.
    CAudio_OutData* out = audio->GetOutData(0);
    out->SetGain(100);
    CFilter* cut = out->GetFilter(0);
    cut->SetFreq(1000);
    cut->SetGainIndex(0);
    cut->SetBandwidthIndex(95);
    graph->DrawGraph();
    const QImage img = Shot();
    const QColor red = Rgb(in->GetColor()), blue = Rgb(out->GetColor());
    ASSERT_LT(YOf(21), 10);
    for (int y = 0; y < 10; ++y)
        EXPECT_FALSE(RowHolds(img, y, red)) << y;
    EXPECT_TRUE(RowHolds(img, 11, red));
    for (int y = 250; y < kHeight; ++y)
        EXPECT_FALSE(RowHolds(img, y, blue)) << y;
    EXPECT_TRUE(RowHolds(img, YOf(-30), blue));
    EXPECT_FALSE(RowHolds(img, 100, red, 636, kWidth));
}

TEST_F(FStaticTest, OutOfRangeFilterValuesStillDraw)
{
    SetUpGraph(kModelK480);
    HideChannelsFrom(1, 1);
    // Values as a damaged file or record might carry them.
    CFilter* band = audio->GetInData(0)->GetFilter(0);
    band->SetFreq(40000);
    band->SetGainIndex(1000);
    audio->GetInData(0)->GetHighPass()->SetFreq(-5);
    audio->GetOutData(0)->GetHighPass()->SetFreq(-5);
    audio->GetOutData(0)->GetLowPass()->SetFreq(0);
    const QColor red = Rgb(audio->GetInData(0)->GetColor());
    const QColor blue = Rgb(audio->GetOutData(0)->GetColor());
    for (int mode : {kDisplayOverview, kDisplayInEQ, kDisplayOutXover}) {
        graph->SetMode(mode);
        const QImage img = Shot();
        EXPECT_TRUE(RowHolds(img, YOf(10), red, 40, 635)) << mode;
        // The edited input is drawn last, on top.
        EXPECT_TRUE(RowHolds(img, YOf(0), mode == kDisplayInEQ ? red : blue, 40, 300)) << mode;
    }
}

TEST_F(FStaticTest, HoverSelectsABandAndShowsTheMoveCursor)
{
    SetUpGraph(kModelK480);
    audio->GetInData(0)->SetEnabled(0);  // only the handles in input A's colour
    CFilter* band = PlaceInputBand(0, 1000, 240);  // -6 dB
    EditInput(0);
    const CPoint centre = band->GetBandRect().CenterPoint();
    EXPECT_EQ(centre, (CPoint{XOf(1000), YOf(-6)}));
    Move(centre);
    EXPECT_EQ(Cursor(), Qt::SizeAllCursor);
    EXPECT_TRUE(band->m_bHover[HANDLE_BAND]);
    // Off every handle the band stays selected: its bandwidth handles still show.
    Move({100, 200});
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    const QImage img = Shot();
    const QColor red = Rgb(audio->GetInData(0)->GetColor());
    for (const CRect& r : {band->GetLeftBandwidthRect(), band->GetRightBandwidthRect()}) {
        EXPECT_EQ(Pixel(img, r.left, r.top), red);
        EXPECT_EQ(Pixel(img, r.right - 1, r.bottom - 1), red);
        EXPECT_EQ(Pixel(img, r.left + 4, r.top + 4), QColor(0, 0, 0));
    }
    EXPECT_EQ(band->GetFreq(), 1000);
    EXPECT_EQ(band->GetGainIndex(), 240);
}

TEST_F(FStaticTest, BandDraggedFarAwayStopsAtTheClamps)
{
    SetUpGraph(kModelK480);
    CFilter* band = PlaceInputBand(0, 1000, 240);
    EditInput(0);
    const CPoint c = Grab(band);
    Move({c.x, -400});  // far above the graph, the mouse still held
    const int top = band->GetGainIndex();
    EXPECT_LE(top, 450);
    EXPECT_GT(top, 440);
    Move({c.x, -4000});
    EXPECT_EQ(band->GetGainIndex(), top);
    Move({c.x, 2000});
    EXPECT_EQ(band->GetGainIndex(), 0);
    Move({5000, 2000});
    EXPECT_EQ(band->GetFreq(), 30000);
    Release({5000, 2000});
    EXPECT_EQ(band->m_bDrag[HANDLE_BAND], 0);
    Move({5000, -400});
    EXPECT_EQ(band->GetGainIndex(), 0);
}

TEST_F(FStaticTest, BandwidthHandleDragSetsTheBandwidth)
{
    SetUpGraph(kModelK480);
    CFilter* band = PlaceInputBand(0, 1000, 390);  // +9 dB
    EditInput(0);
    Move(band->GetBandRect().CenterPoint());  // select it
    const CPoint right = band->GetRightBandwidthRect().CenterPoint();
    Drag(right, {{2000, right.y}});
    EXPECT_EQ(band->GetBandwidthIndex(), 295);  // 3.00 octaves
    const CPoint left = band->GetLeftBandwidthRect().CenterPoint();
    Drag(left, {{XOf(1000) + 1, left.y}});
    EXPECT_EQ(band->GetBandwidthIndex(), 0);  // 0.05 octave
}

// A bandwidth handle dragged over the band handle and let go there: the
// release ends the drag, so moving on without the button changes nothing.
TEST_F(FStaticTest, ReleaseEndsABandwidthDragOverTheBandHandle)
{
    SetUpGraph(kModelK480);
    CFilter* band = PlaceInputBand(0, 1000, 390);
    EditInput(0);
    Move(band->GetBandRect().CenterPoint());
    const CPoint right = band->GetRightBandwidthRect().CenterPoint();
    Drag(right, {{right.x + 40, right.y}, band->GetBandRect().CenterPoint()});
    const int bw = band->GetBandwidthIndex();
    Move({600, 200});
    Move({620, 200});
    EXPECT_EQ(band->GetBandwidthIndex(), bw);
    EXPECT_EQ(band->m_bDrag[HANDLE_RIGHT], 0);
}

TEST_F(FStaticTest, ShelfOffersNoBandwidthHandles)
{
    SetUpGraph(kModelK480);
    CFilter* shelf = PlaceInputBand(0, 1000, 390);
    shelf->SetType(FILTER_HIGH_SHELF);
    EditInput(0);
    Move(shelf->GetBandRect().CenterPoint());
    const CPoint right = shelf->GetRightBandwidthRect().CenterPoint();
    const int bw = shelf->GetBandwidthIndex();
    Move(right);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    Drag(right, {{2000, right.y}});
    EXPECT_EQ(shelf->GetBandwidthIndex(), bw);
}

// The notice goes out from the timer only: one per tick at most, with the
// dragged filter's item and the mode, and none on the tick after.
TEST_F(FStaticTest, DragIsNoticedOnceAtTheNextTick)
{
    struct Case {
        int mode;
        int band;
    };
    for (Case c : {Case{kDisplayOutEQ, 2}, Case{kDisplayInEQ, 3}}) {
        SetUpGraph(kModelK480);
        CFilter* band = c.mode == kDisplayInEQ ? audio->GetInData(1)->GetFilter(c.band) : audio->GetOutData(4)->GetFilter(c.band);
        band->SetFreq(500);
        band->SetGainIndex(360);
        if (c.mode == kDisplayInEQ)
            graph->SetInChannel(1);
        else
            graph->SetOutChannel(4);
        graph->SetMode(c.mode);
        const CPoint from = Grab(band);
        Move({from.x + 30, from.y + 10});
        Move({from.x + 60, from.y + 20});
        EXPECT_TRUE(notify.notices.empty());
        graph->OnTimer(CFStatic::kNoticeTimer);
        EXPECT_EQ(notify.notices, (std::vector<std::pair<int, int>>{{c.band, c.mode}}));
        graph->OnTimer(CFStatic::kNoticeTimer);
        EXPECT_EQ(notify.notices.size(), 1u);
        // The last step before the release is reported at the tick after it.
        Move({from.x + 90, from.y + 20});
        Release({from.x + 90, from.y + 20});
        graph->OnTimer(2);
        EXPECT_EQ(notify.notices.size(), 1u);
        graph->OnTimer(CFStatic::kNoticeTimer);
        EXPECT_EQ(notify.notices.size(), 2u);
        graph->OnTimer(CFStatic::kNoticeTimer);
        EXPECT_EQ(notify.notices.size(), 2u);
        EXPECT_EQ(band->GetFreq(), XToFreq(from.x + 90 - 35, kPlotW));
        notify.notices.clear();
        graph.reset();
    }
}

TEST_F(FStaticTest, WithoutNotifyWindowDragsChangeAndNobodyHears)
{
    SetUpGraph(kModelK480);
    graph->SetNotifyWnd(nullptr);
    CFilter* band = PlaceInputBand(0, 1000, 240);
    EditInput(0);
    const CPoint c = band->GetBandRect().CenterPoint();
    Drag(c, {{c.x, c.y - 40}});
    EXPECT_EQ(band->GetGainIndex(), 240 + 100);  // 40 px of 4 px per dB
    graph->OnTimer(CFStatic::kNoticeTimer);
    EXPECT_TRUE(notify.notices.empty());
}

TEST_F(FStaticTest, HighPassDraggedOntoTheLowPassStopsThere)
{
    SetUpGraph(kModelK480);
    CAudio_OutData* out = audio->GetOutData(2);
    CFilter* hp = out->GetHighPass();
    CFilter* lp = out->GetLowPass();
    hp->SetFreq(100);
    lp->SetFreq(1000);
    graph->SetOutChannel(2);
    graph->SetMode(kDisplayOutXover);
    const CPoint h = hp->GetBandRect().CenterPoint();
    Move(h);
    EXPECT_EQ(Cursor(), Qt::SizeAllCursor);
    Drag(h, {{XOf(5000), h.y}});
    EXPECT_EQ(hp->GetFreq(), 1000);
    graph->OnTimer(CFStatic::kNoticeTimer);
    EXPECT_EQ(notify.notices, (std::vector<std::pair<int, int>>{{6, 3}}));

    lp->SetFreq(5000);
    graph->DrawGraph();
    const CPoint l = lp->GetBandRect().CenterPoint();
    Move({l.x, l.y + 100});  // off the handles
    Drag(l, {{XOf(100), l.y}});
    EXPECT_EQ(lp->GetFreq(), 1000);
    graph->OnTimer(CFStatic::kNoticeTimer);
    EXPECT_EQ(notify.notices.back(), std::make_pair(7, 3));
}

TEST_F(FStaticTest, OverviewIgnoresPresses)
{
    SetUpGraph(kModelK480);
    CFilter* band = PlaceInputBand(0, 1000, 240);
    graph->SetMode(kDisplayInEQ);
    graph->SetMode(kDisplayOverview);
    const CPoint c = band->GetBandRect().CenterPoint();
    Move(c);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    Drag(c, {{c.x + 50, c.y - 50}});
    EXPECT_EQ(band->GetFreq(), 1000);
    EXPECT_EQ(band->GetGainIndex(), 240);
    graph->OnTimer(CFStatic::kNoticeTimer);
    EXPECT_TRUE(notify.notices.empty());
}

TEST_F(FStaticTest, PressOverEmptyPlotChangesNothing)
{
    SetUpGraph(kModelK480);
    CFilter* band = PlaceInputBand(0, 1000, 240);
    EditInput(0);
    Move(band->GetBandRect().CenterPoint());
    Drag({100, 200}, {{200, 100}, {380, 114}});
    EXPECT_EQ(band->GetFreq(), 1000);
    EXPECT_EQ(band->GetGainIndex(), 240);
    graph->OnTimer(CFStatic::kNoticeTimer);
    EXPECT_TRUE(notify.notices.empty());
}

// Every input holds 8 bands; the K360 and K240 show and offer the first 6.
TEST_F(FStaticTest, SmallModelsOfferOnlySixInputBands)
{
    struct Case {
        int model;
        bool offered;
    };
    for (Case c : {Case{kModelK480, true}, Case{kModelK360, false}, Case{kModelK240, false}}) {
        for (int hidden : {6, 7}) {
            SetUpGraph(c.model);
            CFilter* sixth = PlaceInputBand(5, 200, 360);
            CFilter* band = PlaceInputBand(hidden, 2000, 360);
            EditInput(0);
            Move(sixth->GetBandRect().CenterPoint());
            EXPECT_EQ(Cursor(), Qt::SizeAllCursor) << c.model;
            const CPoint s = band->GetBandRect().CenterPoint();
            Move(s);
            EXPECT_EQ(Cursor() == Qt::SizeAllCursor, c.offered) << c.model << " band " << hidden + 1;
            Drag(s, {{s.x, s.y + 40}});
            EXPECT_EQ(band->GetGainIndex() != 360, c.offered) << c.model << " band " << hidden + 1;
        }
    }
}

// Changing the mode drops the selection with its drag: coming back, the band
// does not follow the pointer without the button.
TEST_F(FStaticTest, ModeChangeDropsAGrabbedBand)
{
    SetUpGraph(kModelK480);
    CFilter* band = PlaceInputBand(0, 1000, 240);
    EditInput(0);
    const CPoint c = Grab(band);
    graph->SetMode(kDisplayOverview);
    Release(c);
    Move(c);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    graph->SetMode(kDisplayInEQ);
    Move(c);
    Move({c.x + 100, c.y - 50});
    EXPECT_EQ(band->GetFreq(), 1000);
    EXPECT_EQ(band->GetGainIndex(), 240);
}

}  // namespace
