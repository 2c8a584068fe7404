#pragma once
// The IPv4 access-control profiles: which fields of an IPv4 packet (addresses under a mask,
// DSCP, one protocol type with its ports, flag bits or protocol ID) the rules of a profile look
// at. An Add leaves out the columns that the chosen state, protocol and options make
// meaningless, and the edits left empty.

#include <cstdint>
#include <string>

#include "dialogs/security/AclFormConventions.h"
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class VtSNMPRequest2Edits;

class TIPMaskInformationForm : public TForm {
public:
    explicit TIPMaskInformationForm(TComponent *AOwner);
    ~TIPMaskInformationForm() override;

    TListView *ListView1;
    TPanel *Panel1;
    TEdit *IPIDEdit;
    TComboBox *IpAddMaskStateComboBox;
    TEdit *IpAddMaskSrcEdit;
    TEdit *IpAddMaskDstEdit;
    TComboBox *UseDSCPComBo;
    TComboBox *UseProTypeComBo;
    TComboBox *TCPOptionComBo;
    TComboBox *UDPOptionComBo;
    TEdit *TCPUDPSrcMaskEdit;
    TEdit *TCPUDPDstPortMaskEdit;
    TComboBox *TCPFlagBitOptionComBo;
    TEdit *TCPFlagBitMaskEdit;
    TComboBox *ProOptionComBo;
    TEdit *ProtoIDEdit;
    TEdit *ProIDMaskEdit;
    TComboBox *RowStatusComBo;
    TButton *BT_Get;
    TButton *BT_Add;
    TButton *BT_Delete;
    TStatusBar *StatusBar1;

    VtSNMPRequest2Edits *SNMPRequest = nullptr;

    void FormCreate(TObject *Sender);
    void BT_GetClick(TObject *Sender);
    void BT_AddClick(TObject *Sender);
    void BT_DeleteClick(TObject *Sender);
    void ListView1Click(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);

    void ClearMaskFields();
    bool CheckMaskProfile();
    void SendMaskProfile();
    void ExcludeProtocolColumns();

private:
    void BuildLayout();
    void NoSelectionState();
    void RowSelectedState();
    void ReadAfterFailure();
    // No row chosen and the fields emptied; a failure to panel 0.
    TAclAfterward Afterward();
};
