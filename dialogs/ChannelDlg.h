#pragma once
// What the modeless channel dialogs (EQ and settings) share: the form, device
// image and graph they work on (handed to them when they are made), their
// place on the screen, their keys, a click into them and their going away.
// A form creates one per channel and kind, keeps it in a slot of its dialog
// table, and closes it before it connects and when it goes; the dialog clears
// its own slot when its window goes and then deletes itself.

#include "controls/SxGroupBox.h"
#include "controls/TransparentStatic.h"
#include "dialogs/ChannelDlgHost.h"
#include "frame/Dialog.h"

#include <QPointer>

#include <map>
#include <memory>
#include <span>

class CAudio_Data;
class CFStatic;

class CChannelDlg : public CDialog {
    Q_OBJECT
public:
    // Screen position of every channel settings window.
    static constexpr int kLeft = 10;
    static constexpr int kTop = 450;

    // The form that opens the dialog hands it its device image (which lives
    // as long as the form's document, and so longer than the dialog), its
    // graph for the dialogs that edit on it (or null), and itself as host.
    // tabKeys: whether Tab moves the focus between the controls.
    CChannelDlg(int templateId, bool tabKeys, CAudio_Data& data, CFStatic* graph, CChannelDlgHostRef host,
                QWidget* parent);

    // The form the dialog works for; null once the object bounding its host
    // has gone (for a form, from the start of its destruction), or when the
    // dialog was opened with no host.
    CChannelDlgHost* GetHost() const { return m_host.Get(); }

    // Closes the window as the close box does (the forms call it).
    void CloseDialog() { close(); }
    // A mouse click into the dialog (the graph dialogs show their channel).
    virtual void OnActivate() {}

protected:
    // The form's slot of this dialog, or -1.
    virtual int GetSlot() const = 0;

    CAudio_Data* m_pData;
    // The temperature for the metre and foot delays, as the image held it
    // when the dialog was made.
    int m_nTemperature;
    // The graph goes back to the overview of every channel when the dialog
    // closes.
    QPointer<CFStatic> m_pCurve;

    // The dialog's frames and labels by identifier, made by its constructor
    // and bound in its DoDataExchange; SetupStatics gives the frames white
    // titles.
    void AddStatics(std::span<const int> frames, std::span<const int> labels);
    void BindStatics(CDataExchange& dx);
    void SetupStatics();

    // Moves the window to its place; with a width in pixels (the outer width
    // of the platform's window), narrows it to that and hides every control
    // that lies beyond it, so that no key or click can reach one.
    void PlaceWindow(int outerWidth = 0);
    // Controls torn down with the dialog tell nobody, so a dialog being
    // deleted changes nothing outside itself; the destructors of the dialogs
    // call it before their controls go.
    void BlockNotices();
    // The focus goes to the dialog itself, so a field being typed in reads
    // its entry and tells its change.
    void CommitEntry();

    // The dark background.
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override;
    // Enter and Esc move the focus to the dialog itself, so a field being
    // typed in commits its entry, and end there: they close nothing.
    bool PreTranslateMessage(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // After the window has gone: clears the form's slot and deletes the
    // dialog once control has returned to the event loop.
    virtual void PostNcDestroy();

private:
    CChannelDlgHostRef m_host;
    bool m_bTabKeys;
    bool m_bClosing = false;
    std::map<int, std::unique_ptr<CSxGroupBox>> m_frames;
    std::map<int, std::unique_ptr<CTransparentStatic>> m_labels;
};
