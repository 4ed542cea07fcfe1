#pragma once
// The parameter table: every parameter of every channel of the form's
// current program, one column per channel and one row per parameter, laid
// out for the model; and its printout. It only reads the program, once, when
// it opens.

#include "frame/Dialog.h"

#include <QPushButton>
#include <QString>
#include <QTableWidget>

class CAudio_Data;

class CDataViewDlg : public CDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 105;
    static constexpr int IDC_PRINT = 1086;
    static constexpr int IDC_LIST = 1097;
    // On-screen column widths; the printout keeps their proportions.
    static constexpr int kLabelColumnWidth = 160;
    static constexpr int kChannelColumnWidth = 90;

    // The table of a model (a model code) from an image the opener keeps.
    CDataViewDlg(int model, const CAudio_Data& image, QWidget* parent = nullptr);

    int GetModel() const { return m_nModel; }
    const CAudio_Data& GetImage() const { return m_image; }

    // The table of the model from the image; empty for an unknown model.
    void FillList();
    // Prints the table (button 1086). The dialog stays open meanwhile, but
    // neither prints again nor closes until the job is done.
    void OnPrint();
    bool IsPrinting() const { return m_bPrinting; }

    QTableWidget m_List;
    QPushButton m_btnPrint;
    QString m_strPrintTitle;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    int m_nModel;
    const CAudio_Data& m_image;
    bool m_bPrinting = false;
};
