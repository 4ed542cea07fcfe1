/*
 * Checks two label widgets by their pixels: a test sets up a label, grabs it or its parent into a
 * QImage, and looks at exact colours there. The transparent label is drawn on a filled parent, the
 * font label alone on a background of its own. Settings stay on a label between calls, so several
 * tests compare a grab before a change with one after it.
 */
#include "controls/FontStatic.h"
#include "controls/TransparentStatic.h"
#include "model/Message.h"

#include <QApplication>
#include <QImage>

#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace {

const QColor kParent(48, 54, 68);

using Probe::CountColour;

struct Dialog {
    QWidget parent;
    Dialog()
    {
        Probe::FillWith(parent, {200, 60}, kParent);
    }
};

// A font static whose face this machine does not have.
class CMissingFaceStatic : public CFontStatic {
public:
    using CFontStatic::CFontStatic;
    void UseFace(const QString& face) { m_strFont = face; }
};

}  // namespace

TEST(TransparentStatic, DrawsInItsOwnColourOverTheParent)
{
    Dialog d;
    // The parent owns the label and deletes it with the dialog.
    auto* label = new CTransparentStatic(&d.parent, 1154);
    label->setGeometry(0, 0, 200, 30);
    label->setText("Hz");
    label->setFont(QFont("DejaVu Serif", 30)); // a dialog's font is not used
    QImage img = d.parent.grab().toImage();
    // Well right of the two letters, where the parent's colour must come through unchanged.
    EXPECT_EQ(img.pixelColor(150, 5), kParent);
    EXPECT_GT(CountColour(img, Qt::white), 0);

    label->SetTextColor(Qt::black);
    img = d.parent.grab().toImage();
    EXPECT_EQ(CountColour(img, Qt::white), 0);
    EXPECT_GT(CountColour(img, Qt::black), 0);
}

TEST(TransparentStatic, ShorterTextLeavesNoRemainsOfTheOld)
{
    Dialog d;
    d.parent.show();
    auto* label = new CTransparentStatic(&d.parent, 2340);
    label->setGeometry(0, 0, 200, 30);
    label->show();
    label->setText("A much longer name");
    // The long text has to be painted once before it is replaced, or there would be no remains to
    // look for.
    QApplication::processEvents();
    label->setText("A");
    QApplication::processEvents();
    const QImage img = d.parent.grab().toImage();
    // Columns 30 to 199: the single A has to end before column 30 for this to hold.
    EXPECT_EQ(CountColour(img, Qt::white, QRect(30, 0, 170, 30)), 0);
}

TEST(TransparentStatic, FontSizeMakesTheTextSmaller)
{
    Dialog d;
    auto* label = new CTransparentStatic(&d.parent, 2340);
    label->setGeometry(0, 0, 200, 60);
    label->setText("Input A");
    const int big = CountColour(d.parent.grab().toImage(), Qt::white);
    label->SetFontSize(14);
    const int small = CountColour(d.parent.grab().toImage(), Qt::white);
    EXPECT_GT(small, 0);
    EXPECT_LT(small, big);
}

TEST(FontStatic, TextAndStyleOnItsBackground)
{
    CFontStatic label;
    label.resize(200, 30);
    label.SetTextAndStyle("transmitting Data", 20, QColor(0, 0, 128), CFontStatic::FS_BOLD | CFontStatic::FS_CENTER);
    QImage img = label.grab().toImage();
    EXPECT_EQ(img.pixelColor(1, 1), kParent);
    EXPECT_GT(CountColour(img, QColor(0, 0, 128)), 0);
    // Centred: as much background left of the text as right of it, give or take.
    int first = 200, last = -1;
    // With no ink at all, first and last would stay 200 and -1 and pass the check below, 199 -
    // (-1) being 200; the count above rules that out.
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 30; ++y)
            if (img.pixelColor(x, y) == QColor(0, 0, 128)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    // 199 - last is the free width on the right: ink from 40 to 159 leaves 40 on both sides.
    EXPECT_NEAR(first, 199 - last, 3);

    label.SetTextColor(QColor(255, 0, 0));
    img = label.grab().toImage();
    EXPECT_EQ(CountColour(img, QColor(0, 0, 128)), 0);
    EXPECT_GT(CountColour(img, QColor(255, 0, 0)), 0);
}

TEST(FontStatic, StyleBitsAreNeverCleared)
{
    CFontStatic bold, plain;
    for (CFontStatic* l : {&bold, &plain})
        l->resize(200, 30);
    bold.SetTextAndStyle("transmitting Data", 20, Qt::black, CFontStatic::FS_BOLD);
    // The second call passes no style, yet the text must stay bold and so cover more pixels than
    // the label that was never bold.
    bold.SetTextAndStyle("transmitting Data", 20, Qt::black, 0);
    plain.SetTextAndStyle("transmitting Data", 20, Qt::black, 0);
    EXPECT_GT(CountColour(bold.grab().toImage(), Qt::black), CountColour(plain.grab().toImage(), Qt::black));
}

TEST(FontStatic, MissingFaceFallsBackToTheDefaultFontAndIsToldOnceOutsideThePaint)
{
    CMessageRecorder messages;
    CMissingFaceStatic label;
    label.resize(200, 30);
    label.UseFace("No Such Face On Any Machine");
    label.SetTextAndStyle("transmitting Data", 20, Qt::black, 0);
    const QImage img = label.grab().toImage();
    EXPECT_GT(CountColour(img, Qt::black), 0);
    // A second paint before the event loop runs must not queue a second message.
    label.grab();
    EXPECT_TRUE(messages.Texts().empty()); // not from inside the paints
    QApplication::processEvents();
    label.grab();
    QApplication::processEvents();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Font could not be created!"});
}
