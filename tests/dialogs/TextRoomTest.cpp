// The longest texts the fields of the dialogs hold show whole, with no part
// scrolled out of sight.

#include "DeviceDialogFixture.h"

#include "frame/Dialog.h"
#include "dialogs/OutDataDlg.h"

#include <QLineEdit>
#include <QStyleOptionFrame>

namespace {

// The width a line edit gives its text: its contents rectangle less the text
// margins, the edit's own margin of 2 pixels on either side and the cursor.
int TextRoom(const QLineEdit& e)
{
    QStyleOptionFrame opt;
    opt.initFrom(&e);
    opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
    const QRect contents =
        e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e).marginsRemoved(e.textMargins());
    return contents.width() - 2 * 2 - e.style()->pixelMetric(QStyle::PM_TextCursorWidth, &opt, &e);
}

void ExpectWhole(const QLineEdit* e, const QString& text, int id)
{
    ASSERT_NE(e, nullptr) << id;
    EXPECT_EQ(e->text(), text) << id;
    EXPECT_LE(e->fontMetrics().horizontalAdvance(text), TextRoom(*e)) << id << " " << text.toStdString();
}

using TextRoomTest = DeviceDialogTest;

}  // namespace

TEST_P(TextRoomTest, TheLongestTextOfEachFieldShowsWhole)
{
    const QString name(8, 'W');
    const QString line(20, 'W');
    struct Row {
        int opener;  // the form's button of the dialog
        std::vector<int> fields;
        QString text;
    };
    const Row rows[] = {
        {Info().boxName, IdRun(1151, 12), name},  // every input and output name
        {Info().program, {1390}, name},
        {Info().interfaceButton, {1095, 1098}, line},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(RunDialog<CDialog>(r.opener, [&](CDialog& dlg) {
            for (int id : r.fields) {
                auto* e = qobject_cast<QLineEdit*>(dlg.GetDlgItem(id));
                if (e)
                    e->setText(r.text);
                ExpectWhole(e, r.text, id);
            }
        })) << r.opener;
    }

    // The release and ratio displays at their longest: 32 times an attack of
    // 100 ms, and the last ratio.
    Out(0).SetCompMode(1);
    Out(0).SetAttack(106);
    Out(0).SetRelease(5);
    Out(0).SetRatio(7);
    form->OpenOutDataDlg(0);
    COutDataDlg* out = form->FindOutDataDlg(0);
    ASSERT_NE(out, nullptr);
    ExpectWhole(qobject_cast<QLineEdit*>(out->GetDlgItem(COutDataDlg::IDC_RELEASE)), "32X (3200ms)",
                COutDataDlg::IDC_RELEASE);
    ExpectWhole(qobject_cast<QLineEdit*>(out->GetDlgItem(COutDataDlg::IDC_RATIO)), "1:maximum",
                COutDataDlg::IDC_RATIO);
}

INSTANTIATE_TEST_SUITE_P(Forms, TextRoomTest, ::testing::Values(*FindModelForm(kModelK480)), ModelFormName);
