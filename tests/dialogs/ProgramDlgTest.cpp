/*
 * Drives the program dialog with simulated clicks and keys and checks what it selects, shows,
 * stores and sends. A test hands its steps to RunProgram, which runs them on the open dialog, and
 * the steps end by pressing the close box; checks after that call cover what outlives the dialog,
 * such as the image, the form's names and the processor's slots. Disconnected tests look at
 * widgets, messages and files, connected ones also at the frames sent to a simulated processor and
 * the records it holds. Frames are counted from a mark taken while the link is idle, so the order
 * of pumping, marking and acting matters.
 */
#include "DeviceDialogFixture.h"

#include "controls/Theme.h"
#include "dialogs/ProgramDlg.h"
#include "frame/FileDialog.h"
#include "model/Wyx48Doc.h"
#include "support/MarkOutline.h"
#include "tests/app/FormFileFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <set>

namespace {

// Clicks row `program` (1 to 30) of the list.
void ClickProgram(CProgramDlg& dlg, int program)
{
    QTableWidget& list = dlg.List();
    // Programs count from 1 and rows from 0, so program 13 is row 12; column 1 holds the names.
    QTableWidgetItem* item = list.item(program - 1, 1);
    // A row scrolled out of view has its rectangle outside the viewport, where a click would miss
    // it. The rectangle is therefore asked for only after the scrolling, and it is in viewport
    // coordinates, so the click goes to the viewport and not to the table.
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

void Click(QAbstractButton& b)
{
    QTest::mouseClick(&b, Qt::LeftButton);
}

// Tabs from where the dialog put the focus on to the list, as a user does.
void TabToList(CProgramDlg& dlg)
{
    // The limit of 20 turns a list that Tab cannot reach into a failed check instead of an endless
    // loop. The focus widget is asked for anew each time because every Tab may move it.
    for (int i = 0; i < 20 && !dlg.List().hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next step.
    ASSERT_TRUE(dlg.List().hasFocus());
}

// Types a name into the edit, reached with the mouse.
void TypeName(CProgramDlg& dlg, const char* name)
{
    QTest::mouseClick(&dlg.NameEdit(), Qt::LeftButton);
    // With the old text selected the first key replaces it; otherwise the new name would be
    // inserted into it.
    dlg.NameEdit().selectAll();
    QTest::keyClicks(&dlg.NameEdit(), name);
}

class ProgramDlgTest : public FormFileTest {
protected:
    bool RunProgram(const std::function<void(CProgramDlg&)>& steps)
    {
        // Looks the button up on the form, while the connected fixture passes Info().program on as
        // it is; the steps are written the same way for both.
        return RunModal<CProgramDlg>(*Item<QAbstractButton>(Info().program), steps);
    }
};

class ConnectedProgramDlgTest : public ConnectedDialogTest {
protected:
    bool RunProgram(const std::function<void(CProgramDlg&)>& steps)
    {
        return RunDialog<CProgramDlg>(Info().program, steps);
    }
    static QByteArray Payload(const std::unique_ptr<CSendData>& f)
    {
        // Takes what lies between the frame's fixed parts: it starts behind the header and is
        // kOverhead bytes shorter than the whole frame. The result has the form of a record in the
        // simulated processor, so the two can be compared or assigned.
        return Bytes(f).mid(Wire::kHeaderLength, f->GetLength() - Wire::kOverhead);
    }
    // The frames that read program `program`: every input, then every output.
    QList<QByteArray> ReadOf(int program)
    {
        // The order is part of the expectation: comparing the lists fails on a swapped, missing or
        // additional frame. A program makes 4 + 8 = 12 frames.
        QList<QByteArray> frames;
        for (int i = 0; i < 4; ++i)
            frames << Bytes(Image().MakeChannelReadPacket(program, Wire::kAreaInput,
                                                          Image().GetInData(i)->GetChannelCode(), 0));
        for (int i = 0; i < 8; ++i)
            frames << Bytes(Image().MakeChannelReadPacket(program, Wire::kAreaOutput,
                                                          Image().GetOutData(i)->GetChannelCode(), 0));
        return frames;
    }
};

}  // namespace

TEST_P(ProgramDlgTest, ListsTheThirtyNamesAndAClickSelectsOneRecallModeKeepsTheNameReadOnly)
{
    // Every row gets a different name, so a list shifted by one row shows up: row 29 has to read
    // "Prog30".
    for (int p = 1; p <= CProgramDlg::kPrograms; ++p)
        form->SetProgramName(p, "Prog" + std::to_string(p));
    // Comes after the loop, which would otherwise overwrite it with "Prog13".
    form->SetProgramName(13, "NewProgram12345");  // 15 bytes, as the device keeps them
    auto& button = dynamic_cast<CStateButton&>(*Item<QAbstractButton>(Info().program));
    ASSERT_TRUE(RunProgram([&](CProgramDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Program");
        // The button that opens the dialog is at state 0 while the dialog is up and has to be at 1
        // once it is closed, which is checked after RunProgram returns.
        EXPECT_EQ(button.GetState(), 0);
        QTableWidget& list = dlg.List();
        ASSERT_EQ(list.rowCount(), 30);
        ASSERT_EQ(list.columnCount(), 2);
        EXPECT_EQ(list.horizontalHeaderItem(0)->text(), "Program");
        EXPECT_EQ(list.horizontalHeaderItem(1)->text(), "Name");
        EXPECT_EQ(list.columnWidth(0), 70);
        EXPECT_EQ(list.columnWidth(1), 195);
        EXPECT_EQ(list.item(29, 0)->text(), "30");
        EXPECT_EQ(list.item(29, 1)->text(), "Prog30");
        EXPECT_EQ(list.item(0, 0)->textAlignment(), Qt::AlignCenter);
        // Nothing has been clicked yet: the dialog opens on program 1, in the mode where the name
        // cannot be typed.
        EXPECT_EQ(dlg.NumberLabel().text(), "1");
        EXPECT_EQ(dlg.NameEdit().text(), "Prog1");
        EXPECT_TRUE(dlg.NameEdit().isReadOnly());

        ClickProgram(dlg, 13);
        EXPECT_EQ(dlg.GetSelectedProgram(), 13);
        EXPECT_EQ(dlg.NumberLabel().text(), "13");
        EXPECT_EQ(dlg.NameEdit().text(), "NewProgram12345");
        EXPECT_TRUE(dlg.NameEdit().hasFocus());

        // Going to store and back to recall shows that the read-only state follows the radio both
        // ways and is not just set once on opening.
        Click(dlg.DeviceRadio(CProgramDlg::kStore));
        EXPECT_FALSE(dlg.NameEdit().isReadOnly());
        Click(dlg.DeviceRadio(CProgramDlg::kRecall));
        EXPECT_TRUE(dlg.NameEdit().isReadOnly());
        PressCloseBox(dlg);
    }));
    EXPECT_EQ(button.GetState(), 1);
}

TEST_P(ProgramDlgTest, DisconnectedTheDeviceOkOnlySaysSoWhileThePcPartKeepsFiles)
{
    const std::string name = Image().GetName();
    // A gain 21 steps above zero marks the image, so that the file written below can be told from
    // a reset one when it is read back.
    In(0).SetGain(Info().zeroDbGain + 21);
    // The answers are used up in order: the save gets the name without its extension, the load the
    // full one. The file is then looked for under the full name, so the save has to add the
    // extension itself.
    answers = {Path("one"), Path("one") + Single()};
    ASSERT_TRUE(RunProgram([&](CProgramDlg& dlg) {
        for (int mode : {CProgramDlg::kRecall, CProgramDlg::kStore}) {
            Click(dlg.DeviceRadio(mode));
            QTest::mouseClick(&dlg.NameEdit(), Qt::LeftButton);
            dlg.NameEdit().selectAll();
            QTest::keyClicks(&dlg.NameEdit(), "BASS");
            Click(dlg.DeviceOK());
        }
        // One message for each mode. In recall mode the edit is read-only and ignores the keys; in
        // store mode BASS does get typed, but must not reach the list row.
        EXPECT_EQ(m_recorder->Texts(), (std::vector<std::string>{"Please to Open COM-Port", "Please to Open COM-Port"}));
        EXPECT_EQ(dlg.List().item(0, 1)->text(), QString::fromLatin1(form->GetProgramName(1)));

        // "Store Program to PC" writes the current program, "Recall Program
        // From PC" reads it back.
        Click(dlg.PcOK());
        EXPECT_FALSE(Contents(Path("one") + Single()).isEmpty());
        // Puts the gain back to zero first; without this the check after loading would pass even
        // if nothing had been read.
        In(0).SetGain(Info().zeroDbGain);
        Click(dlg.PcRadio(CProgramDlg::kLoadProgram));
        Click(dlg.PcOK());
        EXPECT_EQ(In(0).GetGain(), Info().zeroDbGain + 21);
        EXPECT_TRUE(dlg.isVisible());
        PressCloseBox(dlg);
    }));
    // The BASS typed above has left no trace in the image's name, and no frame waits on the link.
    EXPECT_EQ(Image().GetName(), name);
    EXPECT_EQ(Link().GetQueueCount(), 0);
    EXPECT_EQ(boxRuns, 0);
}

TEST_P(ConnectedProgramDlgTest, StoreUnderANameReachesTheProcessorsSlotAndTheListRow)
{
    // Moves one output away from zero gain, so that the record compared at the end carries a value
    // this test has set.
    Image().GetOutData(0)->SetGain(Info().zeroDbGain - 30);
    ASSERT_TRUE(RunProgram([&](CProgramDlg& dlg) {
        ClickProgram(dlg, 5);
        Click(dlg.DeviceRadio(CProgramDlg::kStore));
        QTest::mouseClick(&dlg.NameEdit(), Qt::LeftButton);
        dlg.NameEdit().selectAll();
        QTest::keyClicks(&dlg.NameEdit(), "BASS");
        // The click is passed in as a function so that RunTransfer can start the transfer with it;
        // the row is checked once that call is back.
        RunTransfer([&] { Click(dlg.DeviceOK()); });
        EXPECT_EQ(dlg.List().item(4, 1)->text(), "BASS");
        EXPECT_TRUE(dlg.isVisible());
        PressCloseBox(dlg);
    }));
    // Frames can still be under way when the dialog closes, so the link has to be idle before the
    // processor's state is read.
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(Image().GetName(), "BASS");
    EXPECT_EQ(form->GetProgramName(5), "BASS");
    // The processor keeps a name as 15 bytes filled up with spaces, here BASS and 11 spaces, while
    // the form and the list show it without them.
    EXPECT_EQ(fake->State().ProgramName(5), QByteArray("BASS").leftJustified(15, ' '));
    EXPECT_EQ(fake->State().OutRecord(5, 0), Payload(Image().MakeOutChannelPacket(5, 0)));
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ConnectedProgramDlgTest, ArrowKeysSelectTheProgramThatOkStoresTo)
{
    // Gives program 6 a name of its own, so that the text in the edit tells whether the key has
    // moved the selection.
    form->SetProgramName(6, "Six");
    // Slot 5 is where the store would land if the key moved only the highlight and not the
    // selected program. Its name is remembered on both sides to show that it stays untouched.
    const QByteArray fifth = fake->State().ProgramName(5);
    const std::string fifthName = form->GetProgramName(5);
    ASSERT_TRUE(RunProgram([&](CProgramDlg& dlg) {
        ClickProgram(dlg, 5);
        Click(dlg.DeviceRadio(CProgramDlg::kStore));
        // The clicks before have taken the focus away from the list, and the arrow key only works
        // on the list with it.
        TabToList(dlg);
        QTest::keyClick(&dlg.List(), Qt::Key_Down);
        // As a click on row 6 does, but the focus stays for the next key.
        EXPECT_EQ(dlg.GetSelectedProgram(), 6);
        EXPECT_EQ(dlg.NumberLabel().text(), "6");
        EXPECT_EQ(dlg.NameEdit().text(), "Six");
        EXPECT_TRUE(dlg.List().hasFocus());
        TypeName(dlg, "KEYS");
        RunTransfer([&] { Click(dlg.DeviceOK()); });
        EXPECT_EQ(dlg.List().item(5, 1)->text(), "KEYS");
        PressCloseBox(dlg);
    }));
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(fake->State().ProgramName(6), QByteArray("KEYS").leftJustified(15, ' '));
    EXPECT_EQ(fake->State().ProgramName(5), fifth);
    EXPECT_EQ(form->GetProgramName(5), fifthName);
}

// Walking the list with the keys: the row the keys leave highlighted is the
// one program OK reads or stores, in either mode.
TEST_P(ConnectedProgramDlgTest, DownThreeTimesFromProgramOneActsOnProgramFourOnly)
{
    for (int p = 1; p <= CProgramDlg::kPrograms; ++p)
        form->SetProgramName(p, "Prog" + std::to_string(p));
    // The names the processor holds before the walk, program p at index p - 1. At the end only
    // index 3 is replaced by the new name, so a store into one of the other 29 slots fails the
    // comparison.
    std::vector<QByteArray> stored;
    for (int p = 1; p <= CProgramDlg::kPrograms; ++p)
        stored.push_back(fake->State().ProgramName(p));
    // Settles the link before the mark is taken, so that no earlier frame is counted as part of
    // the recall.
    ASSERT_TRUE(PumpUntilIdle());
    const qsizetype before = Sent().size();
    qsizetype afterRecall = 0;
    ASSERT_TRUE(RunProgram([&](CProgramDlg& dlg) {
        ASSERT_EQ(dlg.GetSelectedProgram(), 1);
        TabToList(dlg);
        // Three steps down from program 1, row 0, end on row 3, program 4.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&dlg.List(), Qt::Key_Down);
        EXPECT_TRUE(dlg.List().hasFocus());
        EXPECT_EQ(dlg.List().currentRow(), 3);
        EXPECT_EQ(dlg.NumberLabel().text(), "4");
        EXPECT_EQ(dlg.NameEdit().text(), "Prog4");

        Click(dlg.DeviceRadio(CProgramDlg::kRecall));
        RunTransfer([&] { Click(dlg.DeviceOK()); });
        ASSERT_TRUE(PumpUntilIdle());
        // Exactly the twelve reads of program 4: had a row passed on the way been read as well,
        // its frames would be in this list too.
        EXPECT_EQ(FramesSince(before), ReadOf(4));
        // A fresh mark, so that the frames of the recall cannot satisfy the later check that the
        // store has sent something.
        afterRecall = Sent().size();

        Click(dlg.DeviceRadio(CProgramDlg::kStore));
        TypeName(dlg, "WALK");
        RunTransfer([&] { Click(dlg.DeviceOK()); });
        EXPECT_EQ(dlg.List().item(3, 1)->text(), "WALK");
        EXPECT_EQ(dlg.List().item(0, 1)->text(), "Prog1");
        PressCloseBox(dlg);
    }));
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_FALSE(FramesSince(afterRecall).isEmpty());
    stored[3] = QByteArray("WALK").leftJustified(15, ' ');
    for (int p = 1; p <= CProgramDlg::kPrograms; ++p)
        EXPECT_EQ(fake->State().ProgramName(p), stored[p - 1]) << p;
    EXPECT_EQ(form->GetProgramName(4), "WALK");
    EXPECT_EQ(form->GetProgramName(1), "Prog1");
}

// A press, also on the row already highlighted, and a drag across rows are
// the mouse's choice: the focus goes on to the name edit.
TEST_P(ProgramDlgTest, PressOrDragInTheListSendsTheFocusToTheNameEdit)
{
    ASSERT_TRUE(RunProgram([&](CProgramDlg& dlg) {
        QTableWidget& list = dlg.List();
        auto centre = [&](int row) { return list.visualItemRect(list.item(row, 1)).center(); };
        TabToList(dlg);
        // Row 0 is current already, so this click changes no selection. The focus has to move
        // because of the press itself, not because of a change of row.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre(0));
        EXPECT_TRUE(dlg.NameEdit().hasFocus());
        EXPECT_EQ(dlg.GetSelectedProgram(), 1);

        TabToList(dlg);
        // The focus is checked between press and release: it moves at once, and the drag still has
        // to carry the selection from row 1 to row 4, which is program 5.
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, centre(1));
        EXPECT_TRUE(dlg.NameEdit().hasFocus());
        QTest::mouseMove(list.viewport(), centre(2));
        QTest::mouseMove(list.viewport(), centre(4));
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, centre(4));
        EXPECT_TRUE(dlg.NameEdit().hasFocus());
        EXPECT_EQ(list.currentRow(), 4);
        EXPECT_EQ(dlg.GetSelectedProgram(), 5);
        EXPECT_EQ(dlg.NumberLabel().text(), "5");
        PressCloseBox(dlg);
    }));
}

TEST_P(ConnectedProgramDlgTest, RecallReadsTheClickedProgramIntoTheCurrentOne)
{
    // A separate image supplies the records for slot 3, so the form's own image does not hold
    // these values until the recall brings them.
    CAudio_Data stored;
    stored.SetModel(Info().model);
    stored.GetInData(0)->SetGain(Info().zeroDbGain + 33);
    stored.GetOutData(1)->SetName("Recall");
    // Assigns through the returned reference, replacing the simulated processor's record. One
    // input and one output are changed so that both halves of the read are checked.
    fake->State().InRecord(3, 0) = Payload(stored.MakeInChannelPacket(3, 0));
    fake->State().OutRecord(3, 1) = Payload(stored.MakeOutChannelPacket(3, 1));
    ASSERT_TRUE(PumpUntilIdle());
    const qsizetype before = Sent().size();
    // The frames expected below read channels only, so the image's new name has to come from this
    // entry in the form's list.
    form->SetProgramName(3, "Drums");
    ASSERT_TRUE(RunProgram([&](CProgramDlg& dlg) {
        ClickProgram(dlg, 3);
        RunTransfer([&] { Click(dlg.DeviceOK()); });
        EXPECT_EQ(dlg.List().item(2, 1)->text(), "Drums");
        PressCloseBox(dlg);
    }));
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(Image().GetName(), "Drums");
    // One read of every channel of program 3: 4 inputs, then 8 outputs.
    EXPECT_EQ(FramesSince(before), ReadOf(3));
    EXPECT_EQ(Image().GetInData(0)->GetGain(), Info().zeroDbGain + 33);
    EXPECT_EQ(Image().GetOutData(1)->GetName(), "Recall");
    // The value has to get beyond the image, to the gain edit on the main form.
    EXPECT_EQ(form->InStrip(0).m_editGain.GetValue(), Info().zeroDbGain + 33);
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ConnectedProgramDlgTest, StoringAnEmptyNameSaysSoAndSendsNothing)
{
    ASSERT_TRUE(PumpUntilIdle());
    const qsizetype before = Sent().size();
    ASSERT_TRUE(RunProgram([&](CProgramDlg& dlg) {
        ClickProgram(dlg, 7);
        Click(dlg.DeviceRadio(CProgramDlg::kStore));
        QTest::mouseClick(&dlg.NameEdit(), Qt::LeftButton);
        dlg.NameEdit().clear();
        // Clicked without RunTransfer, since no transfer may start here; the transfer box has to
        // stay hidden.
        Click(dlg.DeviceOK());
        EXPECT_FALSE(ModelViewTestHook::TransferBox(*form).isVisible());
        PressCloseBox(dlg);
    }));
    EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"Program Name is not empty"});
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_TRUE(FramesSince(before).isEmpty());
}

// The list marks its current row while the keys hold its focus; the mark
// follows the keys and goes with the focus, and a click leaves the list as it
// looked without the focus.
TEST_P(ProgramDlgTest, TheKeysFocusIsMarkedOnTheListsCurrentRow)
{
    ASSERT_TRUE(RunProgram([&](CProgramDlg& dlg) {
        QTableWidget& list = dlg.List();
        auto rowRect = [&](int row) {
            const QRect cells = list.visualRect(list.model()->index(row, 0))
                                    .united(list.visualRect(list.model()->index(row, 1)));
            // The cell rectangles are in viewport coordinates, but the pictures show the whole
            // table with its header, so they are shifted by the viewport's position in the list.
            return cells.translated(list.viewport()->mapTo(&list, QPoint(0, 0)));
        };
        auto look = [&] { return list.grab().toImage(); };
        // Tab once past the list: the list as it looks without the focus.
        auto tabPast = [&] {
            TabToList(dlg);
            QTest::keyClick(&list, Qt::Key_Tab);
            return look();
        };
        // Pictures with and without the focus are taken with the same row highlighted, so that the
        // mark is what sets them apart.
        const QImage plain = tabPast();
        TabToList(dlg);
        const QRect mark = Probe::Outline(plain, look(), Theme::kText);
        EXPECT_FALSE(mark.isEmpty());
        EXPECT_TRUE(rowRect(0).contains(mark));

        QTest::keyClick(&list, Qt::Key_Down);
        const QImage second = look();
        // Row 1 needs a plain picture of its own: compared with the first one, the moved highlight
        // would count as a difference as well. The marked picture is taken before this, because
        // tabPast takes the focus away.
        const QImage secondPlain = tabPast();
        EXPECT_TRUE(rowRect(1).contains(Probe::Outline(secondPlain, second, Theme::kText)));

        // A click on the highlighted row sends the focus on to the edit.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1, 1)).center());
        ASSERT_TRUE(dlg.NameEdit().hasFocus());
        EXPECT_EQ(look(), secondPlain);
        PressCloseBox(dlg);
    }));
}

// Tab reaches the dialog's radios and buttons, and each shows it has the
// keys' focus; before, each looked as it does without the focus.
TEST_P(ProgramDlgTest, TabMarksTheFocusOnTheRadiosAndButtons)
{
    ASSERT_TRUE(RunProgram([&](CProgramDlg& dlg) {
        std::map<QWidget*, QImage> plain;
        // The pictures are taken before the first Tab, and their keys also serve as the list of
        // widgets that must be reached.
        for (QWidget* w : std::initializer_list<QWidget*>{&dlg.DeviceRadio(CProgramDlg::kRecall), &dlg.DeviceOK(),
                                                          &dlg.PcRadio(CProgramDlg::kSaveProgram), &dlg.PcOK()})
            plain[w] = w->grab().toImage();
        std::set<QWidget*> marked;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            // The count comes first because plain[focused] would add an empty picture for any
            // other widget, and the sizes compared below would no longer mean the same four
            // widgets.
            if (plain.count(focused) && !Probe::Outline(plain[focused], focused->grab().toImage(), Theme::kText).isEmpty())
                marked.insert(focused);
        }
        EXPECT_EQ(marked.size(), plain.size());
        PressCloseBox(dlg);
    }));
}

// Sending thirty programs from a file takes 390 frames; one model shows the
// list taking the file's names.
class ConnectedThirtyProgramsTest : public ConnectedProgramDlgTest {};

TEST_P(ConnectedThirtyProgramsTest, RecallAllFromPcSendsTheFileAndTheListShowsItsNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CWyx48Doc file;
    file.SetModel(Info().model);
    // Programs are indexed from 0 in the document, but their names count from 1 as in the list:
    // index 29 becomes "File30".
    for (int p = 0; p < CProgramDlg::kPrograms; ++p)
        file.m_Programs[p].name = "File" + std::to_string(p + 1);
    const CWyx48Doc::Bytes bytes = file.SaveProgramsFile();
    const QString path = dir.filePath(QStringLiteral("all.dat") + Info().extension);
    {
        // The inner block ends the life of f, which flushes and closes the file before the dialog
        // reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    // The lambda refers to the local path, so it must not stay installed after this test; the
    // previous chooser is kept and put back once the dialog has closed.
    CFileDialog::Chooser previous = CFileDialog::SetChooser([&](const CFileDialog&) { return path; });
    ASSERT_TRUE(RunProgram([&](CProgramDlg& dlg) {
        Click(dlg.PcRadio(CProgramDlg::kSendProgramsFromFile));
        RunTransfer([&] { Click(dlg.PcOK()); });
        EXPECT_EQ(dlg.List().item(0, 1)->text(), "File1");
        EXPECT_EQ(dlg.List().item(29, 1)->text(), "File30");
        // Program 1 is still selected, so the edit has to take the new name along with the list.
        EXPECT_EQ(dlg.NameEdit().text(), "File1");
        PressCloseBox(dlg);
    }));
    CFileDialog::SetChooser(std::move(previous));
    ASSERT_TRUE(PumpUntilIdle());
    // The last program's name shows that the transfer ran through to its end.
    EXPECT_EQ(fake->State().ProgramName(30), QByteArray("File30").leftJustified(15, ' '));
}

// The derived fixture is a suite of its own, so it can run for one model while its base runs for
// all of ModelForms().
INSTANTIATE_TEST_SUITE_P(K480, ConnectedThirtyProgramsTest, ::testing::Values(*FindModelForm(kModelK480)), ModelFormName);
INSTANTIATE_TEST_SUITE_P(Models, ProgramDlgTest, ::testing::ValuesIn(ModelForms()), ModelFormName);
INSTANTIATE_TEST_SUITE_P(Models, ConnectedProgramDlgTest, ::testing::ValuesIn(ModelForms()), ModelFormName);
