/*
 * Lists the device's IPv4 mask profiles and adds or deletes one through a single binder, bound
 * item by item in FormCreate, with every action run inside RunAclStep and Afterward.
 * CheckMaskProfile checks only the fields that the chosen mask state, protocol and options use.
 * SendMaskProfile snapshots the binder's item flags, marks out every item that the choices leave
 * unused or the edits leave empty, sends one SET, restores the flags and reads the list again.
 * Delete marks out every item but the row status and sets that to Destroy.
 */
#include "dialogs/security/IPMaskInformationFormUnit.h"

#include "dialogs/common/TextValidators.h"
#include "dialogs/security/AclFormConventions.h"
#include "dialogs/common/FormKit.h"
#include "snmp_access/VtSNMPRequest2Edits.h"

#include <exception>

namespace {
// Items of the IPv4 profile table.
constexpr int ItemMaskState = 1;
constexpr int ItemSourceMask = 2;
constexpr int ItemDestinationMask = 3;
constexpr int ItemUseDscp = 4;
constexpr int ItemProtocolType = 5;
constexpr int ItemTcpOption = 6;
constexpr int ItemUdpOption = 7;
constexpr int ItemSourcePortMask = 8;
constexpr int ItemDestinationPortMask = 9;
constexpr int ItemTcpFlag = 10;
constexpr int ItemTcpFlagMask = 11;
constexpr int ItemProtocolIdOption = 12;
constexpr int ItemProtocolId = 13;
constexpr int ItemProtocolIdMask = 14;
// Item 0 is the profile ID. The ranges below run over consecutive values, so their order matters;
// for example, ItemTcpOption to ItemProtocolIdMask covers items 6 to 14.
constexpr int ItemRowStatus = 15;

// Passed to IsValidHexText for a bad hex mask. ValueMessage goes with the range checks of the
// numeric edits.
const char *const MaskMessage = "Invalid Mask!";
const char *const ValueMessage = "Please input a valid value";

// True when either the TCP or the UDP option text equals Value. Example: with tcp dst-addr and udp
// other, the result is true for dst-addr and false for src-addr.
bool IsEither(const std::string &A, const std::string &B, const char *Value) { return A == Value || B == Value; }
}  // namespace

// OnCreate is set before DoCreate so that FormCreate runs with every control built.
TIPMaskInformationForm::TIPMaskInformationForm(TComponent *AOwner) : TForm(AOwner)
{
    BuildLayout();
    ScaleAclForm(this);
    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    DoCreate();
}

TIPMaskInformationForm::~TIPMaskInformationForm() { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

void TIPMaskInformationForm::BuildLayout()
{
    Name = "IPMaskInformationForm";
    SetCaption("IP Mask Information");
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetClientWidth(680);
    SetClientHeight(520);

    ListView1 = NewAclListView(this, 8, 8, 664, 180);
    Panel1 = NewAclPanel(this, this, "Panel1", 8, 196, 664, 230);
    TAclFieldGrid grid(this, Panel1, 2, 328, 190, 110);
    IPIDEdit = grid.Edit("IPIDEdit", "IP Mask ID");
    IpAddMaskStateComboBox = grid.Combo("IpAddMaskStateComboBox", "IP Address Mask State");
    IpAddMaskSrcEdit = grid.Edit("IpAddMaskSrcEdit", "IP Address Mask Source");
    IpAddMaskDstEdit = grid.Edit("IpAddMaskDstEdit", "IP Address Mask Destination");
    UseDSCPComBo = grid.Combo("UseDSCPComBo", "Use DSCP");
    UseProTypeComBo = grid.Combo("UseProTypeComBo", "Use Protocol Type");
    TCPOptionComBo = grid.Combo("TCPOptionComBo", "TCP Option");
    UDPOptionComBo = grid.Combo("UDPOptionComBo", "UDP Option");
    TCPUDPSrcMaskEdit = grid.Edit("TCPUDPSrcMaskEdit", "TCP or UDP Srouce Port Mask");
    TCPUDPDstPortMaskEdit = grid.Edit("TCPUDPDstPortMaskEdit", "TCP or UDP Destination Port Mask");
    TCPFlagBitOptionComBo = grid.Combo("TCPFlagBitOptionComBo", "TCP Flag Bit Option");
    TCPFlagBitMaskEdit = grid.Edit("TCPFlagBitMaskEdit", "TCP Flag Bit Mask (0-63)");
    ProOptionComBo = grid.Combo("ProOptionComBo", "Protocol ID Option");
    ProtoIDEdit = grid.Edit("ProtoIDEdit", "Proto ID Mask(0-255)");
    ProIDMaskEdit = grid.Edit("ProIDMaskEdit", "User Mask");
    RowStatusComBo = grid.Combo("RowStatusComBo", "Row Status");

    BT_Get = NewAclButton(this, this, "BT_Get", "Refresh", 8, 436, [this](TObject *s) { BT_GetClick(s); });
    BT_Add = NewAclButton(this, this, "BT_Add", "Add", 101, 436, [this](TObject *s) { BT_AddClick(s); });
    BT_Delete = NewAclButton(this, this, "BT_Delete", "Delete", 194, 436, [this](TObject *s) { BT_DeleteClick(s); });
    StatusBar1 = NewAclStatusBar(this);
    ListView1->OnClick = [this](TObject *s) { ListView1Click(s); };
}

void TIPMaskInformationForm::FormCreate(TObject *)
{
    RunAclStep(
        Afterward(),
        [this] {
            SNMPRequest = NewAclBinder(this, "MibAcl#2", 1, ListView1, StatusBar1);
            SNMPRequest->BindEdits(0, "%i{n1x14l2}", IPIDEdit);
            SNMPRequest->BindComboBox(ItemMaskState, IpAddMaskStateComboBox);
            SNMPRequest->BindEdits(ItemSourceMask, "%s", IpAddMaskSrcEdit);
            SNMPRequest->BindEdits(ItemDestinationMask, "%s", IpAddMaskDstEdit);
            SNMPRequest->BindComboBox(ItemUseDscp, UseDSCPComBo);
            SNMPRequest->BindComboBox(ItemProtocolType, UseProTypeComBo);
            SNMPRequest->BindComboBox(ItemTcpOption, TCPOptionComBo);
            SNMPRequest->BindComboBox(ItemUdpOption, UDPOptionComBo);
            SNMPRequest->BindEdits(ItemSourcePortMask, "%s", TCPUDPSrcMaskEdit);
            SNMPRequest->BindEdits(ItemDestinationPortMask, "%s", TCPUDPDstPortMaskEdit);
            SNMPRequest->BindComboBox(ItemTcpFlag, TCPFlagBitOptionComBo);
            SNMPRequest->BindEdits(ItemTcpFlagMask, "%i", TCPFlagBitMaskEdit);
            SNMPRequest->BindComboBox(ItemProtocolIdOption, ProOptionComBo);
            SNMPRequest->BindEdits(ItemProtocolId, "%i", ProtoIDEdit);
            SNMPRequest->BindEdits(ItemProtocolIdMask, "%s", ProIDMaskEdit);
            SNMPRequest->BindComboBox(ItemRowStatus, RowStatusComBo);
            // Defaults before the first read: UseDSCPComBo, TCPFlagBitOptionComBo and
            // ProOptionComBo start at their second entry, the other combos at their first, and the
            // row status at Active. Add refuses Active until the status is changed to createAndGo.
            IpAddMaskStateComboBox->SetItemIndex(0);
            UseDSCPComBo->SetItemIndex(1);
            UseProTypeComBo->SetItemIndex(0);
            TCPOptionComBo->SetItemIndex(0);
            UDPOptionComBo->SetItemIndex(0);
            TCPFlagBitOptionComBo->SetItemIndex(1);
            ProOptionComBo->SetItemIndex(1);
            RowStatusComBo->SetItemIndex(AclRowStatus::Active);
            SNMPRequest->Get();
        },
        AclReport::BeforeReset);
}

void TIPMaskInformationForm::FormClose(TObject *, TCloseAction &) { FormKit::StopAndFreeBinderWithin(SNMPRequest, AclCloseWaitMs); }

TAclAfterward TIPMaskInformationForm::Afterward()
{
    return {StatusBar1, ListView1, [this] {
                NoSelectionState();
                ClearMaskFields();
            }};
}

void TIPMaskInformationForm::NoSelectionState() { ShowAclRowChosen({BT_Add, {IPIDEdit}, {BT_Delete}}, false); }

void TIPMaskInformationForm::RowSelectedState() { ShowAclRowChosen({BT_Add, {IPIDEdit}, {BT_Delete}}, true); }

// All eight edits are emptied; the combos keep their choices.
void TIPMaskInformationForm::ClearMaskFields()
{
    for (TEdit *edit : {IPIDEdit, IpAddMaskSrcEdit, IpAddMaskDstEdit, TCPUDPSrcMaskEdit, TCPUDPDstPortMaskEdit,
                        TCPFlagBitMaskEdit, ProIDMaskEdit, ProtoIDEdit})
        edit->SetText("");
}

void TIPMaskInformationForm::BT_GetClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;  // a read is still adding rows
    RunAclStep(Afterward(), [this] { SNMPRequest->Get(); }, AclReport::BeforeReset);
}

void TIPMaskInformationForm::ListView1Click(TObject *)
{
    if (ListView1->Selected()) {
        RowSelectedState();
    } else {
        NoSelectionState();
        ClearMaskFields();
    }
}

bool TIPMaskInformationForm::CheckMaskProfile()
{
    if (IPIDEdit->Text().empty())
        return RefuseAclAction("IP Mask ID must be set.", IPIDEdit);
    // Focuses the edit when it can take focus and returns false, with no message of its own.
    auto refuseFocus = [](TEdit *Edit) {
        if (Edit->CanFocus())
            Edit->SetFocus();
        return false;
    };
    const std::string state = IpAddMaskStateComboBox->Text();
    // An IP mask is checked only when the state names it and the edit is not empty. Example: with
    // dst-ip-addr a bad source mask passes here, and SendMaskProfile leaves the source out.
    if ((state == "src-ip-addr" || state == "dst-src-ip-addr") && !IpAddMaskSrcEdit->Text().empty() &&
        !IsValidIpText(IpAddMaskSrcEdit->Text()))
        return refuseFocus(IpAddMaskSrcEdit);
    if ((state == "dst-ip-addr" || state == "dst-src-ip-addr") && !IpAddMaskDstEdit->Text().empty() &&
        !IsValidIpText(IpAddMaskDstEdit->Text()))
        return refuseFocus(IpAddMaskDstEdit);

    const std::string protocol = UseProTypeComBo->Text();
    // ProIDMaskEdit is checked as hex only when its option is enable, and ProtoIDEdit must read as
    // 0 to 255. Example: a ProtoIDEdit that AclNumber reads as 300 is refused with ValueMessage.
    if (protocol == "protocolId") {
        if (ProOptionComBo->Text() == "enable" && !ProIDMaskEdit->Text().empty() &&
            !IsValidHexText(ProIDMaskEdit->Text(), 8, MaskMessage))
            return refuseFocus(ProIDMaskEdit);
        if (!ProtoIDEdit->Text().empty()) {
            const int32_t id = AclNumber(ProtoIDEdit->Text());
            if (id < 0 || id > 255)
                return RefuseAclAction(ValueMessage, ProtoIDEdit);
        }
    }
    if (protocol == "tcp" || protocol == "udp") {
        const std::string tcp = TCPOptionComBo->Text();
        const std::string udp = UDPOptionComBo->Text();
        // A port mask is checked when either option names it, destination before source. Example:
        // tcp src-addr with udp dst-src-addr checks both masks.
        if ((IsEither(tcp, udp, "dst-addr") || IsEither(tcp, udp, "dst-src-addr")) &&
            !TCPUDPDstPortMaskEdit->Text().empty() && !IsValidHexText(TCPUDPDstPortMaskEdit->Text(), 4, MaskMessage))
            return refuseFocus(TCPUDPDstPortMaskEdit);
        if ((IsEither(tcp, udp, "src-addr") || IsEither(tcp, udp, "dst-src-addr")) &&
            !TCPUDPSrcMaskEdit->Text().empty() && !IsValidHexText(TCPUDPSrcMaskEdit->Text(), 4, MaskMessage))
            return refuseFocus(TCPUDPSrcMaskEdit);
    }
    // The flag mask counts only for tcp with the flag option set to enable. A value AclNumber
    // reads as 64 is refused, and 63 passes.
    if (protocol == "tcp" && TCPFlagBitOptionComBo->Text() == "enable" && !TCPFlagBitMaskEdit->Text().empty()) {
        const int32_t mask = AclNumber(TCPFlagBitMaskEdit->Text());
        if (mask < 0 || mask > 63)
            return RefuseAclAction(ValueMessage, TCPFlagBitMaskEdit);
    }
    return true;
}

void TIPMaskInformationForm::BT_AddClick(TObject *)
{
    // The order is idle binder, field checks, duplicate ID, then row status. A busy binder returns
    // with no message.
    if (!AclBinderIdle(SNMPRequest))
        return;
    if (!CheckMaskProfile())
        return;
    if (HasAclRow(ListView1, IPIDEdit->Text())) {
        RefuseAclAction("There is already a record with the same IP Mask ID. Please modified it.", IPIDEdit);
        return;
    }
    if (RowStatusComBo->ItemIndex() != AclRowStatus::CreateAndGo) {
        RefuseAclAction("Row Status must be createAndGo.", RowStatusComBo);
        return;
    }
    SendMaskProfile();
}

// Marks out the columns the protocol does not use. Items 4 and 5 are never marked here, and a
// protocol text outside the four branches marks nothing. Example: udp drops the TCP option and
// items 10 to 14 but keeps port masks 8 and 9.
void TIPMaskInformationForm::ExcludeProtocolColumns()
{
    const std::string protocol = UseProTypeComBo->Text();
    if (protocol == "none" || protocol == "icmp" || protocol == "igmp") {
        MarkAclInvalidRange(SNMPRequest, ItemTcpOption, ItemProtocolIdMask);
    } else if (protocol == "tcp") {
        MarkAclInvalid(SNMPRequest, {ItemUdpOption, ItemProtocolIdOption, ItemProtocolId, ItemProtocolIdMask});
        // With the TCP option set to other, the option item itself is also left out.
        if (TCPOptionComBo->Text() == "other")
            MarkAclInvalid(SNMPRequest, {ItemTcpOption});
    } else if (protocol == "udp") {
        MarkAclInvalid(SNMPRequest, {ItemTcpOption});
        MarkAclInvalidRange(SNMPRequest, ItemTcpFlag, ItemProtocolIdMask);
        if (UDPOptionComBo->Text() == "other")
            MarkAclInvalid(SNMPRequest, {ItemUdpOption});
    } else if (protocol == "protocolId") {
        MarkAclInvalidRange(SNMPRequest, ItemTcpOption, ItemTcpFlagMask);
        if (ProOptionComBo->Text() == "disable")
            MarkAclInvalid(SNMPRequest, {ItemProtocolIdMask});
    }
}

void TIPMaskInformationForm::SendMaskProfile()
{
    // On a failure the flags are back (the guard) and the list is read again. The device's
    // refusal is shown, so that a profile that was not added is not taken for one that was.
    RunAclStep(
        Afterward(),
        [this] {
            // Snapshot of the binder's item flags before any marking. putBack returns one item's
            // flag to its snapshot value, undoing a mark made below.
            TAclSavedFlags flags(SNMPRequest);
            auto putBack = [&](int Item) { PutAclItemBack(SNMPRequest, Item, flags.Saved(Item)); };

            const std::string state = IpAddMaskStateComboBox->Text();
            if (state == "other")
                MarkAclInvalid(SNMPRequest, {ItemSourceMask, ItemDestinationMask});
            else if (state == "dst-ip-addr")
                MarkAclInvalid(SNMPRequest, {ItemSourceMask});
            else if (state == "src-ip-addr")
                MarkAclInvalid(SNMPRequest, {ItemDestinationMask});

            // The port masks go only with an option that names them.
            if (TCPOptionComBo->ItemIndex() == 0 || UDPOptionComBo->ItemIndex() == 0)
                MarkAclInvalid(SNMPRequest, {ItemSourcePortMask, ItemDestinationPortMask});
            // Both port masks were marked when either option sits at position 0, and the option
            // texts then put back the masks they name. Example: TCP dst-addr with UDP at position
            // 0 marks both masks, then puts the destination back to its snapshot state.
            const std::string tcp = TCPOptionComBo->Text();
            const std::string udp = UDPOptionComBo->Text();
            if (IsEither(tcp, udp, "dst-addr"))
                putBack(ItemDestinationPortMask);
            if (IsEither(tcp, udp, "src-addr"))
                putBack(ItemSourcePortMask);
            if (IsEither(tcp, udp, "dst-src-addr")) {
                putBack(ItemSourcePortMask);
                putBack(ItemDestinationPortMask);
            }

            // These marks come after the put-backs, so an exclusion here, in
            // ExcludeProtocolColumns or for an empty edit, wins. Example: an empty destination
            // port mask is dropped even when dst-addr is chosen.
            if (TCPFlagBitOptionComBo->Text() == "disable")
                MarkAclInvalid(SNMPRequest, {ItemTcpFlagMask});
            if (ProOptionComBo->Text() == "disable")
                MarkAclInvalid(SNMPRequest, {ItemProtocolIdMask});
            ExcludeProtocolColumns();

            // Each edit is paired with its item, so an empty edit is never sent.
            const std::pair<TEdit *, int> edits[] = {
                {TCPFlagBitMaskEdit, ItemTcpFlagMask}, {IpAddMaskSrcEdit, ItemSourceMask},
                {IpAddMaskDstEdit, ItemDestinationMask}, {TCPUDPSrcMaskEdit, ItemSourcePortMask},
                {TCPUDPDstPortMaskEdit, ItemDestinationPortMask}, {ProtoIDEdit, ItemProtocolId},
                {ProIDMaskEdit, ItemProtocolIdMask}};
            for (const auto &e : edits)
                if (e.first->Text().empty())
                    MarkAclInvalid(SNMPRequest, {e.second});

            // Restore runs only after a SET that did not throw, so the next write starts from the
            // snapshot; the Get then refreshes the list.
            SNMPRequest->Set(0, 1);
            flags.Restore();
            SNMPRequest->Get();
        },
        AclReport::AfterReset, [this] { ReadAfterFailure(); });
}

// Passed to RunAclStep by SendMaskProfile to read the list again after a failed send.
void TIPMaskInformationForm::ReadAfterFailure()
{
    try {
        SNMPRequest->Get();
    } catch (const std::exception &) {
        // The write's own failure is the one shown.
    }
}

void TIPMaskInformationForm::BT_DeleteClick(TObject *)
{
    if (!AclBinderIdle(SNMPRequest))
        return;
    // On a failure the flags are back; the list is not read again; the refusal is shown.
    RunAclStep(Afterward(), [this] {
        WriteAclRow(SNMPRequest, [this] {
            // Items 1 to 14 are left out and the row status is set to Destroy, so of items 1 to 15
            // only the row status goes out.
            MarkAclInvalidRange(SNMPRequest, ItemMaskState, ItemProtocolIdMask);
            RowStatusComBo->SetItemIndex(AclRowStatus::Destroy);
        });
    });
}
