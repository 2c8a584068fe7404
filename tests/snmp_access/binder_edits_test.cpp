// The edits binder without a device: bindings, the list view's columns and
// rows, row selection, and the conversions between item values and controls.
#include "platform/ComCtrls.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "snmp_access/util/VtOptionList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace VtSyntax;
using namespace VtAccess;

// An all-null descriptor that ends each item table; kItems and kTable both put it last.
constexpr VtSNMPVarDesc End{nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// The option list ends at the {0, nullptr} entry, so it holds two choices. A check box bound to
// item 2 treats the second entry, "disabled", as checked, and a combo bound to it gets two items.
const VtOptionDesc kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
VtOptionList EnabledDisabled(kEnabledDisabled);

const VtOptionDesc kOidPrefixes[] = {{"1.3.6.1.2.1", "mib-2"}, {"1.3.6.1.4.1", "enterprises"}, {"", nullptr}};
// Keys here are strings rather than numbers, and the count of three includes the terminating
// entry. Item 7 uses this list to split an object id into a combo choice and an edit holding the
// rest.
VtOptionList OidPrefixes(kOidPrefixes, 3);

// One item of each shape the conversions care about.
const VtSNMPVarDesc kItems[] = {
    {"1.1", "Index", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},      // 0
    {"1.2", "Ports", bitstr, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},       // 1
    {"1.3", "State", integer, readwrite, &EnabledDisabled, nullptr, nullptr, nullptr, nullptr, nullptr},  // 2
    {"1.4", "Address", ipaddress, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},  // 3
    {"1.5", "Uptime", timeticks, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},   // 4
    {"1.6", "Name", displaystr, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},    // 5
    {"1.7", "Bytes", octetstr, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},     // 6
    {"1.8", "Object", objectid, readwrite, &OidPrefixes, nullptr, nullptr, nullptr, nullptr, nullptr},  // 7
    {"1.9", "Counter", counter, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},     // 8
    {"1.10", "Flag", boolean, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},      // 9
    {"1.11", "Mac", macaddress, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},    // 10
    End,
};

// Returns the HelpContext of a VtException thrown by the action, or 0 if nothing was thrown. Tests
// compare the result with the negative codes the binder raises. An exception of another type
// passes through, and one carrying HelpContext 0 would look like success.
int RaisedCode(const std::function<void()> &action)
{
    try {
        action();
    } catch (const VtException &e) {
        return e.HelpContext;
    }
    return 0;
}

// Each test gets a fresh form and binder. Controls are created with the form as their owner
// argument and are never deleted by the tests themselves.
class EditsBinder : public ::testing::Test {
protected:
    void SetUp() override
    {
        Form = std::make_unique<TForm>(nullptr);
        Binder = std::make_unique<VtSNMPRequest2Edits>(Form.get());
        // Item(i) below indexes this list, so the numbers in kItems' trailing comments are the
        // item numbers the tests pass to the binder.
        Binder->Request->VarList = VtSNMPVarList(kItems, MVT_FMV, 1);
    }
    void TearDown() override
    {
        // The binder is reset before the form, so it never outlives the controls it was bound to.
        Binder.reset();
        Form.reset();
    }
    VtSNMPVarItem *Item(int i) { return Binder->Request->VarList.Item(i); }
    template <class T> T *Make() { return new T(Form.get()); }
    std::vector<TEdit *> Edits(int n)
    {
        std::vector<TEdit *> edits;
        for (int i = 0; i < n; ++i)
            edits.push_back(Make<TEdit>());
        return edits;
    }

    std::unique_ptr<TForm> Form;
    std::unique_ptr<VtSNMPRequest2Edits> Binder;
};

// Bits are counted from the top of each byte: A0 is 10100000, which sets bits 0 and 2 and leaves
// bit 1 clear. After the boxes change, bits 0 and 1 are set, giving 11000000 = C0, and the second
// byte FF is untouched.
TEST_F(EditsBinder, PortListBitsShowAndCollectKeepingBytesBeyondTheBoxes)
{
    std::vector<TCheckBox *> boxes{Make<TCheckBox>(), Make<TCheckBox>(), Make<TCheckBox>()};
    // The binding takes the item number, the bit numbers, the first control and the remaining
    // controls, one control per number.
    Binder->BindCheckBoxes(1, "0,1,2", boxes[0], {boxes[1], boxes[2]});
    Item(1)->Value = "A0FF";
    Binder->ValuesToControls(1);
    EXPECT_TRUE(boxes[0]->Checked());
    EXPECT_FALSE(boxes[1]->Checked());
    EXPECT_TRUE(boxes[2]->Checked());

    boxes[1]->SetChecked(true);
    boxes[2]->SetChecked(false);
    Binder->ControlsToValues(1);
    // Bits the boxes do not name are cleared in the bytes they cover; later bytes stay.
    EXPECT_EQ(Item(1)->Value, "C0FF");
}

// A cell the device did not return, in either form, shows as nothing in every kind of control
// and is never decoded; the other items are still shown.
TEST_F(EditsBinder, AbsentCellsShowNothingAndTheRestIsFilled)
{
    std::vector<TCheckBox *> ports{Make<TCheckBox>(), Make<TCheckBox>()};
    auto *stateCombo = Make<TComboBox>();
    auto *stateGroup = Make<TRadioGroup>();
    auto *stateLabel = Make<TLabel>();
    auto *flag = Make<TCheckBox>();
    auto address = Edits(4);
    auto *name = Make<TEdit>();
    auto *nameText = Make<TStaticText>();
    Binder->BindCheckBoxes(1, "20,21", ports[0], {ports[1]});
    Binder->BindComboBox(2, stateCombo);
    Binder->BindRadioGroup(2, stateGroup, 2);
    Binder->BindLabel(2, stateLabel);
    Binder->BindCheckBox(9, flag);
    Binder->BindEdits(3, "%u%u%u%u", address[0], {address[1], address[2], address[3]});
    Binder->BindEdits(5, "%s", name);
    Binder->BindStaticText(5, nameText);
    // Both markers are absent values. Each pass first puts stale content into the controls so the
    // test can see that it gets cleared.
    for (const char *mark : {"(NOTDONE)", ""}) {
        SCOPED_TRACE(mark);
        // What the previous row showed.
        for (TCheckBox *box : ports)
            box->SetChecked(true);
        flag->SetChecked(true);
        stateCombo->SetItemIndex(0);
        stateGroup->SetItemIndex(0);
        stateLabel->SetCaption("enabled");
        for (TEdit *edit : address)
            edit->SetText("9");
        // Items 1, 2, 3 and 9 cover bits, an option list, an edit group and a boolean. Item 5
        // keeps a real value to show that conversion continues past the absent ones.
        for (int i : {1, 2, 3, 9})
            Item(i)->Value = mark;
        Item(5)->Value = "core-7";
        // Bits 20 and 21 lie past any value, yet nothing is raised, because an absent cell is
        // never decoded.
        EXPECT_EQ(RaisedCode([&] { Binder->ValuesToControls(-1); }), 0);
        EXPECT_FALSE(ports[0]->Checked());
        EXPECT_FALSE(ports[1]->Checked());
        EXPECT_FALSE(flag->Checked());
        EXPECT_EQ(stateCombo->ItemIndex(), -1);
        EXPECT_EQ(stateGroup->ItemIndex(), -1);
        EXPECT_EQ(stateLabel->Caption(), "");
        for (TEdit *edit : address)
            EXPECT_EQ(edit->Text(), "");
        EXPECT_EQ(name->Text(), "core-7");
        EXPECT_EQ(nameText->Caption(), "core-7");
    }
}

// The value 01 is one byte, so bit 7 is its lowest bit and is set. Bit 8 would need a second byte,
// which raises -519.
TEST_F(EditsBinder, BitNumbersPastTheValueRaise)
{
    std::vector<TCheckBox *> boxes{Make<TCheckBox>(), Make<TCheckBox>()};
    Binder->BindCheckBoxes(1, "7,8", boxes[0], {boxes[1]});
    Item(1)->Value = "01";
    EXPECT_EQ(RaisedCode([&] { Binder->ValuesToControls(1); }), -519);
    EXPECT_TRUE(boxes[0]->Checked());  // converted before the failure
}

TEST_F(EditsBinder, ElementBindingNeedsAControlPerNumber)
{
    TCheckBox *box = Make<TCheckBox>();
    // Two bit numbers with only one box raise -522, and the failed bind adds nothing to Bindings.
    EXPECT_EQ(RaisedCode([&] { Binder->BindCheckBoxes(1, "0,1", box); }), -522);
    EXPECT_TRUE(Binder->Bindings.empty());
}

TEST_F(EditsBinder, CheckBoxOnAnOptionListUsesTheSecondEntryAsChecked)
{
    TCheckBox *box = Make<TCheckBox>();
    Binder->BindCheckBox(2, box);
    Item(2)->Value = "disabled";
    Binder->ValuesToControls(2);
    EXPECT_TRUE(box->Checked());
    Item(2)->Value = "enabled";
    Binder->ValuesToControls(2);
    EXPECT_FALSE(box->Checked());
    box->SetChecked(true);
    Binder->ControlsToValues(2);
    EXPECT_EQ(Item(2)->Value, "disabled");
}

// Without an option list, the check box reads and writes "true" and "false". Item 5 is a display
// string, which the binder accepts at bind time but refuses with -517 when converting.
TEST_F(EditsBinder, CheckBoxWithoutListNeedsABooleanSyntax)
{
    TCheckBox *flag = Make<TCheckBox>();
    Binder->BindCheckBox(9, flag);
    Item(9)->Value = "true";
    Binder->ValuesToControls(9);
    EXPECT_TRUE(flag->Checked());
    flag->SetChecked(false);
    Binder->ControlsToValues(9);
    EXPECT_EQ(Item(9)->Value, "false");

    TCheckBox *wrong = Make<TCheckBox>();
    Binder->BindCheckBox(5, wrong);
    EXPECT_EQ(RaisedCode([&] { Binder->ValuesToControls(5); }), -517);
}

// Each edit holds one octet. Collecting 300 raises -518 and leaves the item's previous value in
// place.
TEST_F(EditsBinder, AddressInFourEditsRefusesANumberPastAnOctet)
{
    auto edits = Edits(4);
    Binder->BindEdits(3, "%u%u%u%u", edits[0], {edits[1], edits[2], edits[3]});
    Item(3)->Value = "10.1.2.3";
    Binder->ValuesToControls(3);
    EXPECT_EQ(edits[0]->Text(), "10");
    EXPECT_EQ(edits[3]->Text(), "3");
    edits[3]->SetText("300");
    EXPECT_EQ(RaisedCode([&] { Binder->ControlsToValues(3); }), -518);
    EXPECT_EQ(Item(3)->Value, "10.1.2.3");
    edits[3]->SetText("30");
    Binder->ControlsToValues(3);
    EXPECT_EQ(Item(3)->Value, "10.1.2.30");
}

TEST_F(EditsBinder, AnAddressEditShowingWhatTheDeviceGaveCollectsAsBefore)
{
    TEdit *address = Make<TEdit>();
    Binder->BindEdits(3, "%s", address);
    // These texts count as nothing typed, so collecting leaves the item unchanged. A five-part
    // address typed into the single edit is refused with -518.
    for (const char *shown : {"(NOTDONE)", "(NULL)", ""}) {
        SCOPED_TRACE(shown);
        address->SetText(shown);
        Item(3)->Value = "10.1.2.3";
        Binder->ControlsToValues(3);
        EXPECT_EQ(Item(3)->Value, "10.1.2.3");  // nothing typed: the device's value stays
    }
    address->SetText("10.1.2.3.4");
    EXPECT_EQ(RaisedCode([&] { Binder->ControlsToValues(3); }), -518);
}

TEST_F(EditsBinder, EditGroupsShowAndCollectByTheirSyntax)
{
    // Timeticks split into day, hours, minutes, seconds and hundredths, which are all 1 in "1 day
    // 1:01:01.01". With the day set to 0, the collected text drops the day part.
    auto ticks = Edits(5);
    Binder->BindEdits(4, "%u%u%u%u%u", ticks[0], {ticks[1], ticks[2], ticks[3], ticks[4]});
    Item(4)->Value = "1 day 1:01:01.01";
    Binder->ValuesToControls(4);
    for (TEdit *e : ticks)
        EXPECT_EQ(e->Text(), "1");
    ticks[0]->SetText("0");
    Binder->ControlsToValues(4);
    EXPECT_EQ(Item(4)->Value, "1:01:01.01");

    auto mac = Edits(6);
    // Each %h edit holds one byte. The text 5 collects as 05, and the empty first edit ends up as
    // 00 in the collected value.
    Binder->BindEdits(10, "%h%h%h%h%h%h", mac[0], {mac[1], mac[2], mac[3], mac[4], mac[5]});
    Item(10)->Value = "0011223344AB";
    Binder->ValuesToControls(10);
    EXPECT_EQ(mac[5]->Text(), "AB");
    mac[0]->SetText("");
    mac[1]->SetText("5");
    Binder->ControlsToValues(10);
    EXPECT_EQ(Item(10)->Value, "0005223344AB");

    // A value not read leaves the edits as they were.
    Item(10)->Value = "(NULL)";
    mac[2]->SetText("EE");
    Binder->ValuesToControls(10);
    EXPECT_EQ(mac[2]->Text(), "EE");
}

TEST_F(EditsBinder, TooFewEditsForTheSyntaxRaise)
{
    auto edits = Edits(3);
    // Bound directly with the ipaddress syntax, three edits are one short of the four octets. Both
    // directions raise -522.
    Binder->AddEditsBinding(3, 0, ipaddress, nullptr, {edits[0], edits[1], edits[2]});
    Item(3)->Value = "10.1.2.3";
    EXPECT_EQ(RaisedCode([&] { Binder->ValuesToControls(3); }), -522);
    EXPECT_EQ(RaisedCode([&] { Binder->ControlsToValues(3); }), -522);
}

TEST_F(EditsBinder, WholeValuesInOneEdit)
{
    TEdit *name = Make<TEdit>();
    TEdit *bytes = Make<TEdit>();
    // An item number of -1 converts every bound item. The %s edit rebuilds the whole display
    // string, while the %h edit replaces only the leading bytes it holds.
    Binder->BindEdits(5, "%s{l16}", name);
    Binder->BindEdits(6, "%h", bytes);
    Item(5)->Value = "switch-lab";
    Item(6)->Value = "AABBCC";
    Binder->ValuesToControls(-1);
    EXPECT_EQ(name->Text(), "switch-lab");
    EXPECT_EQ(bytes->Text(), "AABBCC");
    name->SetText("sw");
    bytes->SetText("DD");
    Binder->ControlsToValues(-1);
    EXPECT_EQ(Item(5)->Value, "sw");      // a display string is rebuilt from its edit alone
    EXPECT_EQ(Item(6)->Value, "DDBBCC");  // bytes beyond the edit stay
}

TEST_F(EditsBinder, PrefixListComboWithItsEdit)
{
    auto *combo = Make<TComboBox>();
    TEdit *rest = Make<TEdit>();
    // A combo alone on a prefix-list object id is refused with -522. Binding the combo together
    // with an edit for the rest is accepted.
    EXPECT_EQ(RaisedCode([&] { Binder->BindComboBox(7, combo); }), -522);
    EXPECT_TRUE(Binder->Bindings.empty());
    Binder->AddBinding(7, 0, objectid, nullptr, combo, rest);
    Item(7)->Value = "1.3.6.1.4.1.32473.9";
    // The value starts with the second entry's key, so the combo shows index 1 and the edit shows
    // what follows that key. Collecting writes the chosen entry's name, "mib-2", followed by the
    // edit's text.
    Binder->ValuesToControls(7);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(rest->Text(), "32473.9");
    combo->SetItemIndex(0);
    rest->SetText("2.1");
    Binder->ControlsToValues(7);
    EXPECT_EQ(Item(7)->Value, "mib-2.2.1");
}

TEST_F(EditsBinder, ComboAndRadioGroupNeedAnOptionList)
{
    auto *combo = Make<TComboBox>();
    // A display string has no option list, so both the combo and the radio group are refused with
    // -520 and neither is kept.
    EXPECT_EQ(RaisedCode([&] { Binder->BindComboBox(5, combo); }), -520);
    auto *group = Make<TRadioGroup>();
    EXPECT_EQ(RaisedCode([&] { Binder->BindRadioGroup(5, group, 2); }), -520);
    EXPECT_TRUE(Binder->Bindings.empty());

    Binder->BindComboBox(2, combo);
    // Binding a combo switches it to a drop-down list and fills it from the option list. The
    // terminator adds no entry, so the count is 2.
    EXPECT_EQ(combo->Style(), csDropDownList);
    EXPECT_EQ(combo->Items()->Count(), 2);
    Binder->BindRadioGroup(2, group, 2);
    Item(2)->Value = "disabled";
    Binder->ValuesToControls(2);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(group->ItemIndex(), 1);
    combo->SetItemIndex(0);
    // The item is unbound and only the combo is bound again before the values are collected.
    Binder->Unbind(2);
    Binder->BindComboBox(2, combo);
    combo->SetItemIndex(0);
    Binder->ControlsToValues(2);
    EXPECT_EQ(Item(2)->Value, "enabled");
}

TEST_F(EditsBinder, PartBindingsReadAndWriteTheirBytes)
{
    const VtOptionDesc kOnOff[] = {{1, "on"}, {2, "off"}, {0, nullptr}};
    VtOptionList onOff(kOnOff);
    auto *combo = Make<TComboBox>();
    TEdit *number = Make<TEdit>();
    // The parts sit at byte offsets 1 and 2 of AA020102. Byte 1 holds 02, which is "off" at index
    // 1. Bytes 2 and 3 read high byte first as 0x0102 = 258. Writing "on" gives 01 and 65534 gives
    // FFFE, while byte 0 (AA) stays.
    Binder->BindPart(6, 1, uint8, &onOff, combo);
    Binder->BindPartEdits(6, 2, uint16, nullptr, "%u", number);
    Item(6)->Value = "AA020102";
    Binder->ValuesToControls(6);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(number->Text(), "258");
    combo->SetItemIndex(0);
    number->SetText("65534");
    Binder->ControlsToValues(6);
    EXPECT_EQ(Item(6)->Value, "AA01FFFE");
    Binder->Unbind(6);  // before onOff goes away
}

// Item 8 is readonly, so it is shown but "9" is never collected. Item 5 carries the invalid flag,
// so its label is never filled.
TEST_F(EditsBinder, InvalidAndReadOnlyItemsAreLeftAlone)
{
    TEdit *counter = Make<TEdit>();
    TLabel *name = Make<TLabel>();
    Binder->BindEdits(8, "%u", counter);
    Binder->BindLabel(5, name);
    Item(8)->Value = "7";
    Item(5)->Value = "x";
    Item(5)->Access |= invalid;
    Binder->ValuesToControls(-1);
    EXPECT_EQ(counter->Text(), "7");
    EXPECT_EQ(name->Caption(), "");
    counter->SetText("9");
    Binder->ControlsToValues(-1);
    EXPECT_EQ(Item(8)->Value, "7");
}

TEST_F(EditsBinder, FormatConversionsTakeOneEditEach)
{
    auto edits = Edits(2);
    // A format with one conversion binds one edit, whatever follows in braces. Two conversions
    // need two edits, and two conversions with one edit raise -522.
    Binder->BindEdits(5, "%i{n0x65535l5}", edits[0]);
    ASSERT_EQ(Binder->Bindings.size(), 1u);
    EXPECT_EQ(Binder->Bindings[0]->ControlCount, 1);
    Binder->BindEdits(6, "%h{l2}%h{l2}", edits[0], {edits[1]});
    EXPECT_EQ(Binder->Bindings[1]->ControlCount, 2);
    EXPECT_EQ(RaisedCode([&] { Binder->BindEdits(6, "%h%h", edits[0]); }), -522);
}

TEST_F(EditsBinder, UnknownItemIsRefused)
{
    // Item 99 lies past the end of the list and is refused with -516.
    EXPECT_EQ(RaisedCode([&] { Binder->BindLabel(99, Make<TLabel>()); }), -516);
}

TEST_F(EditsBinder, UnbindGivesTheEditItsHandlersBack)
{
    TEdit *edit = Make<TEdit>();
    int changes = 0;
    // The test installs its own OnChange before binding. After Unbind, typing reaches it exactly
    // once.
    edit->OnChange = [&](TObject *) { ++changes; };
    Binder->BindEdits(5, "%s{l4}", edit);
    Binder->Unbind(5);
    edit->SetText("abc");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Binder->Bindings.empty());
}

// ---- List view --------------------------------------------------------------------------------

const VtSNMPVarDesc kTable[] = {
    {"2.1", "VID", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"2.2", "Key", displaystr, writeonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"2.3", "Name", displaystr, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"2.4", "Count", counter, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    End,
};

// Reuses the edit fixture but swaps in a four-item table and binds a list view to it.
class ListBinder : public EditsBinder {
protected:
    void SetUp() override
    {
        EditsBinder::SetUp();
        Binder->Request->VarList = VtSNMPVarList(kTable, MVT_FMV, 1);
        List = Make<TListView>();
        // The list's own select handler is set before binding and records each selected flag. The
        // binder calls it on after handling a selection, and it gets it back when the binder is
        // destroyed.
        List->OnSelectItem = [this](TObject *, TListItem *, bool selected) { Chained.push_back(selected); };
        Binder->BindListView(List, 1);
    }
    // Row values are assigned to items 0, 1, 2 and so on, in order, and the binder's AddRow then
    // builds one list row from them.
    void AddRow(const std::vector<std::string> &values)
    {
        for (size_t i = 0; i < values.size(); ++i)
            Item(static_cast<int>(i))->Value = values[i];
        Binder->AddRow();
    }
    TListView *List = nullptr;
    std::vector<bool> Chained;
};

TEST_F(ListBinder, ColumnsPutHiddenItemsFirst)
{
    TListColumns *columns = List->Columns();
    ASSERT_EQ(columns->Count(), 4);
    const char *captions[] = {"Key", "VID", "Name", "Count"};
    // Only zero versus nonzero width is compared. The writeonly Key column comes first and has
    // zero width, and the other columns are visible.
    const int widths[] = {0, ColumnHeaderWidth, ColumnHeaderWidth, ColumnHeaderWidth};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(columns->Items(c)->Caption(), captions[c]);
        EXPECT_EQ(columns->Items(c)->Width() == 0, widths[c] == 0) << c;
    }
    EXPECT_TRUE(List->RowSelect());
    EXPECT_TRUE(List->GridLines());
    EXPECT_FALSE(List->HideSelection());
}

TEST_F(ListBinder, SelectingARowFillsItemsAndControlsAndEnablesThem)
{
    TEdit *name = Make<TEdit>();
    TStaticText *count = Make<TStaticText>();
    Binder->BindEdits(2, "%s", name);
    Binder->BindStaticText(3, count);
    AddRow({"1", "k1", "default", "10"});
    AddRow({"7", "k7", "lab", "70"});
    // The bound controls start disabled so the test can see that selecting a row enables them
    // again.
    Binder->EnableBoundControls(false);

    // Selecting the second row copies its values into every item, including the hidden Key,
    // refreshes the bound controls and passes selected=true on to the chained handler.
    List->SetSelected(List->Items()->Items(1));
    EXPECT_EQ(Item(0)->Value, "7");
    EXPECT_EQ(Item(1)->Value, "k7");
    EXPECT_EQ(name->Text(), "lab");
    EXPECT_EQ(count->Caption(), "70");
    EXPECT_TRUE(name->Enabled());
    ASSERT_FALSE(Chained.empty());
    EXPECT_TRUE(Chained.back());

    // Losing the selection changes nothing.
    name->SetText("edited");
    List->SetSelected(nullptr);
    EXPECT_EQ(name->Text(), "edited");
}

TEST_F(ListBinder, SecretColumnsAreMaskedButKeepTheirValueForWrites)
{
    // Items 1 and 2 are marked secret before the edit is bound, and the edit bound afterwards gets
    // a password character.
    Binder->SetSecretItem(1, true);
    Binder->SetSecretItem(2, true);
    TEdit *name = Make<TEdit>();
    Binder->BindEdits(2, "%s", name);
    EXPECT_NE(name->PasswordChar(), 0);
    AddRow({"3", "s3cret", "hidden-name", "5"});
    // The row caption is column 0, which holds Key. Column 1 is VID and column 2 is Name. The
    // masked cells still hold their real values, which ColumnValue returns.
    TListItem *row = List->Items()->Items(0);
    EXPECT_EQ(row->Caption(), VtSecretMask);
    EXPECT_EQ(row->ColumnText(2), VtSecretMask);
    EXPECT_EQ(row->ColumnText(1), "3");
    EXPECT_EQ(Binder->ColumnValue(row, 0), "s3cret");

    List->SetSelected(row);
    EXPECT_EQ(Item(1)->Value, "s3cret");
    EXPECT_EQ(name->Text(), "hidden-name");

    // A write collects the device's own values, not the mask, also for a
    // column that was marked invalid after the rows were filled.
    Item(3)->Access |= invalid;
    Binder->Mode = 2;  // prepare only
    Binder->Set(0, 1);
    EXPECT_EQ(Item(1)->Value, "s3cret");
    EXPECT_EQ(Item(2)->Value, "hidden-name");
    EXPECT_EQ(Item(0)->Value, "3");
}

TEST_F(ListBinder, CatalogueSecretTestMarksColumns)
{
    // The global hook marks column 2.2 as secret while rows are added. It is cleared at once so
    // that later tests do not see it.
    VtSNMPSecretColumnTest = [](const std::string &oid) { return oid == "2.2"; };
    AddRow({"3", "key", "n", "5"});
    VtSNMPSecretColumnTest = nullptr;
    EXPECT_EQ(List->Items()->Items(0)->Caption(), VtSecretMask);
    EXPECT_EQ(List->Items()->Items(0)->ColumnText(2), "n");
}

// With no row selected, collection starts from empty values. Item 0 ends up empty, and item 2
// takes the edit's text.
TEST_F(ListBinder, CollectWithoutSelectionStartsFromEmptyValues)
{
    TEdit *name = Make<TEdit>();
    Binder->BindEdits(2, "%s", name);
    AddRow({"3", "k", "n", "5"});
    name->SetText("new");
    Binder->Mode = 2;
    Binder->Set(0, 1);
    EXPECT_EQ(Item(0)->Value, "");
    EXPECT_EQ(Item(2)->Value, "new");
}

TEST_F(ListBinder, DestructorGivesTheListItsHandlerBack)
{
    // Once the binder is destroyed, the list's handler is the test's own lambda again. A direct
    // call therefore records exactly one flag.
    Binder.reset();
    ASSERT_TRUE(static_cast<bool>(List->OnSelectItem));
    List->OnSelectItem(List, nullptr, true);
    EXPECT_EQ(Chained.size(), 1u);
}

}  // namespace
