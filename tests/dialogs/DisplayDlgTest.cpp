/*
 * Runs the box against a host the fixture plays itself: the dialog asks IsWaiting(), and a test
 * steers it by setting m_bWaiting. No test waits for the clock; each blink is forced by calling
 * OnTimer with the blink timer's id. A tick with the flag set swaps the text colour, and a tick
 * with it clear closes the box with IDOK. The flag must therefore be set before the box is shown
 * or run modally.
 */
#include "dialogs/DisplayDlg.h"
#include "dialogs/TransferHost.h"
#include "frame/CommandIds.h"
#include "frame/TemplateLoader.h"

#include <QCloseEvent>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

// The box as the form runs it: watching its host's waiting state.
class DisplayDlgTest : public ::testing::Test, public CTransferHost {
protected:
    void Open()
    {
        m_bWaiting = true;
        ASSERT_TRUE(m_dlg.Create());
        m_dlg.show();
    }
    bool IsWaiting() const override { return m_bWaiting; }
    bool m_bWaiting = false;
    // Declared after m_bWaiting, so the flag is initialised before the dialog receives its host
    // and outlives the dialog on teardown.
    CDisplayDlg m_dlg{*this};
};

}  // namespace

TEST_F(DisplayDlgTest, ShowsItsTemplate)
{
    Open();
    EXPECT_EQ(m_dlg.windowTitle(), "Connecting");
    // Arial 10: two pixels per unit.
    EXPECT_EQ(m_dlg.size(), QSize(374, 82));
    auto* text = qobject_cast<CFontStatic*>(m_dlg.GetDlgItem(1187));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "transmitting Data");
    EXPECT_EQ(text->geometry(), QRect(0, 0, 370, 82));
    EXPECT_EQ(text->GetDlgCtrlID(), 1187);
}

TEST_F(DisplayDlgTest, PaintsTheTextInItsBlinkColour)
{
    Open();
    // Looks for one pixel of exactly this colour, so blended edge pixels of the glyphs do not
    // count.
    auto painted = [this](const QColor& c) {
        const QImage img = m_dlg.GetDlgItem(1187)->grab().toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == c)
                    return true;
        return false;
    };
    EXPECT_TRUE(painted(kNavy));
    EXPECT_FALSE(painted(kRed));
    // Both phases stand on a dialog's light face, not on the dark theme.
    const QColor face(240, 240, 240);
    EXPECT_EQ(m_dlg.GetDlgItem(1187)->grab().toImage().pixelColor(1, 1), face);
    // The static covers x 0 to 369 of the 374 wide box, so x 372 samples the dialog's own
    // background.
    EXPECT_EQ(m_dlg.grab().toImage().pixelColor(372, 80), face);
    m_dlg.OnTimer(CDisplayDlg::kTimerBlink);
    EXPECT_TRUE(painted(kRed));
    EXPECT_FALSE(painted(kNavy));
}

TEST_F(DisplayDlgTest, BlinksRedThenNavyWhileTheFlagIsSet)
{
    Open();
    EXPECT_TRUE(m_dlg.GetBlink());
    EXPECT_EQ(m_dlg.GetTextColor(), kNavy);
    EXPECT_TRUE(m_dlg.IsTimerRunning());
    const QColor expected[] = {kRed, kNavy, kRed, kNavy};
    for (const QColor& c : expected) {
        m_dlg.OnTimer(CDisplayDlg::kTimerBlink);
        EXPECT_EQ(m_dlg.GetTextColor(), c);
        EXPECT_TRUE(m_dlg.isVisible());
    }
    // After four swaps the text is navy again; had the foreign id been taken for a blink, it would
    // now be red.
    m_dlg.OnTimer(99);  // not its timer
    EXPECT_EQ(m_dlg.GetTextColor(), kNavy);
}

TEST_F(DisplayDlgTest, ClosesOnTheFirstTickWithTheFlagClear)
{
    Open();
    m_dlg.OnTimer(CDisplayDlg::kTimerBlink);
    m_bWaiting = false;  // the last frame went out, or the link gave up
    // Clearing the flag closes nothing by itself; the box notices at its next tick.
    EXPECT_TRUE(m_dlg.isVisible());
    m_dlg.OnTimer(CDisplayDlg::kTimerBlink);
    EXPECT_FALSE(m_dlg.isVisible());
    EXPECT_EQ(m_dlg.result(), Wm::IDOK);
    EXPECT_FALSE(m_dlg.IsTimerRunning());
}

TEST_F(DisplayDlgTest, CannotBeClosedByTheUser)
{
    Open();
    QTest::keyClick(&m_dlg, Qt::Key_Escape);
    QTest::keyClick(&m_dlg, Qt::Key_Return);
    QTest::keyClick(&m_dlg, Qt::Key_Enter);
    EXPECT_TRUE(m_dlg.isVisible());
    EXPECT_FALSE(m_dlg.close());
    EXPECT_TRUE(m_dlg.isVisible());
    m_bWaiting = false;
    m_dlg.OnTimer(CDisplayDlg::kTimerBlink);
    EXPECT_FALSE(m_dlg.isVisible());
}

TEST_F(DisplayDlgTest, ModalRunEndsOnItsFirstTickEvenWhenTheBatchIsAlreadyDone)
{
    for (int run = 0; run < 2; ++run) {
        m_bWaiting = true;
        // The batch finishes at once; the box still opens and goes on its own tick.
        QTimer::singleShot(0, &m_dlg, [this] {
            // DoModal blocks, so this runs from its event loop, and the tick below is what lets it
            // return. The second run shows that the same object starts again in navy.
            m_bWaiting = false;
            EXPECT_TRUE(m_dlg.isVisible());
            EXPECT_EQ(m_dlg.GetTextColor(), kNavy);
            m_dlg.OnTimer(CDisplayDlg::kTimerBlink);
        });
        EXPECT_EQ(m_dlg.DoModal(), Wm::IDOK) << run;
        EXPECT_FALSE(m_dlg.IsTimerRunning());
    }
}
