// The edits binder's two conversions between item value texts and controls.
#include "snmp_access/VtSNMPRequest2Edits.h"

#include "platform/DateTime.h"
#include "platform/StdCtrls.h"
#include "snmp_access/SnmpValues.h"
#include "snmp_access/VtPartialData.h"
#include "snmp_access/VtSNMPCodec.h"
#include "snmp_access/VtSNMPMessages.h"
#include "snmp_access/util/VtDateTime.h"
#include "snmp_access/util/VtOptionList.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

using namespace VtSyntax;

// The three boolean syntaxes; a check box bound without an option list accepts only these, and any
// other syntax raises.
bool IsBooleanSyntax(int32_t syntax) { return syntax == boolean || syntax == bool8 || syntax == bool16; }

// Two upper-case hex digits, zero-padded, so the byte 0x0A gives "0A".
std::string HexByte(unsigned char b)
{
    char out[3];
    std::snprintf(out, sizeof out, "%02X", b);
    return out;
}

// Edits a syntax spreads its value over; 0: at least one per byte or sub-identifier.
int EditsNeeded(int32_t syntax)
{
    // A result of 0 marks the variable-length syntaxes, whose edit count comes from the value
    // itself. The callers raise only when there are fewer edits than the result, so 0 never raises
    // there.
    switch (syntax) {
    case bitstr: case octetstr: case opaque: case objectid: return 0;
    case ipaddress: case nsapaddr: return 4;
    case timeticks: return 5;
    case macaddress: return 6;
    case datetime: return 10;
    case bcdatetime: return 7;
    case ipv6address: return 16;
    default: return 1;
    }
}

// Reads at most the first four bytes, lowest byte first, and counts missing bytes as zero. For
// example, the bytes 0x10 0x27 give 10000.
uint32_t LittleEndian32(const std::string &bytes)
{
    uint32_t v = 0;
    for (size_t k = 0; k < 4 && k < bytes.size(); ++k)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])) << (8 * k);
    return v;
}

// A control that is not an edit becomes a null entry, which SetEdit skips and EditText reads as
// empty text.
std::vector<TEdit *> EditsOf(const VtSNMPBinding &b)
{
    std::vector<TEdit *> edits;
    for (TControl *c : b.Controls)
        edits.push_back(dynamic_cast<TEdit *>(c));
    return edits;
}

void SetEdit(TEdit *edit, const std::string &text)
{
    if (edit)
        edit->SetText(text);
}

std::string EditText(TEdit *edit) { return edit ? edit->Text() : std::string(); }

// The hex rule of byte edits: an empty edit is "00", a single digit gets a "0" before it.
std::string HexOfEdits(const std::vector<TEdit *> &edits, size_t count)
{
    std::string text;
    // Only the first count edits are read. For example, edits "A", "" and "1F" give "0A001F".
    for (size_t k = 0; k < count && k < edits.size(); ++k) {
        const std::string t = EditText(edits[k]);
        if (t.empty())
            text += "00";
        else if (t.size() == 1)
            text += "0" + t;
        else
            text += t;
    }
    return text;
}

// Byte-oriented syntaxes are shown from the encoded bytes, while objectid and datetime are parsed
// from the text. The caller supplies both.
void ShowInEdits(const std::vector<TEdit *> &edits, int32_t syntax, const std::string &text, const std::string &bytes)
{
    const int needed = EditsNeeded(syntax);
    const size_t count = edits.size();
    switch (syntax) {
    case bitstr: case octetstr: case opaque:
        // Too few edits for the bytes raises. Edits beyond the value's length keep whatever text
        // they had.
        if (count < bytes.size())
            VtRaise(-522);
        for (size_t k = 0; k < bytes.size(); ++k)
            SetEdit(edits[k], HexByte(static_cast<unsigned char>(bytes[k])));
        return;
    case objectid: {
        const Oid oid(text);
        // An identifier that does not parse fills no edit at all.
        const size_t n = oid.valid() ? oid.len() : 0;
        if (count < n)
            VtRaise(-522);
        for (size_t k = 0; k < n; ++k)
            SetEdit(edits[k], std::to_string(oid[k]));
        return;
    }
    default:
        break;
    }
    // For fixed-size syntaxes the edit count is checked before anything is written, so a short
    // group leaves every edit unchanged.
    if (count < static_cast<size_t>(needed))
        VtRaise(-522);
    if (needed > 1 && text == "(NULL)")
        return;  // a value not read leaves what the edits hold
    switch (syntax) {
    case ipaddress: case nsapaddr:
        for (size_t k = 0; k < 4 && k < bytes.size(); ++k)
            SetEdit(edits[k], std::to_string(static_cast<unsigned char>(bytes[k])));
        break;
    case timeticks: {
        // The value is in hundredths of a second, split into days, hours, minutes, seconds and
        // hundredths. For example, 9378405 gives 1, 2, 3, 4 and 5.
        const uint32_t t = LittleEndian32(bytes);
        SetEdit(edits[0], std::to_string(t / 8640000));
        SetEdit(edits[1], std::to_string((t % 8640000) / 360000));
        SetEdit(edits[2], std::to_string((t % 360000) / 6000));
        SetEdit(edits[3], std::to_string((t % 6000) / 100));
        SetEdit(edits[4], std::to_string(t % 100));
        break;
    }
    case macaddress: case ipv6address:
        // Only as many bytes as there are edits are shown; a shorter value leaves the trailing
        // edits as they were.
        for (size_t k = 0; k < bytes.size() && k < count; ++k)
            SetEdit(edits[k], HexByte(static_cast<unsigned char>(bytes[k])));
        break;
    case datetime: {
        // Parsed from the text, not the bytes; the ten fields fill the ten edits in order, with
        // the sign character in the eighth.
        const VtDateTime dt(text);
        SetEdit(edits[0], std::to_string(dt.Year));
        SetEdit(edits[1], std::to_string(dt.Month));
        SetEdit(edits[2], std::to_string(dt.Day));
        SetEdit(edits[3], std::to_string(dt.Hour));
        SetEdit(edits[4], std::to_string(dt.Minute));
        SetEdit(edits[5], std::to_string(dt.Second));
        SetEdit(edits[6], std::to_string(dt.DeciSecond));
        SetEdit(edits[7], std::string(1, dt.UtcDirection));
        SetEdit(edits[8], std::to_string(dt.UtcHours));
        SetEdit(edits[9], std::to_string(dt.UtcMinutes));
        break;
    }
    case bcdatetime: {
        // A value shorter than eight bytes leaves all seven edits untouched.
        if (bytes.size() < 8)
            break;
        double days = 0;
        unsigned char raw[8];
        for (int k = 0; k < 8; ++k)
            raw[k] = static_cast<unsigned char>(bytes[static_cast<size_t>(k)]);
        // The eight bytes are assembled lowest first into a 64-bit pattern and reinterpreted as a
        // double. The same double goes to both DecodeDate and DecodeTime.
        uint64_t bits = 0;
        for (int k = 7; k >= 0; --k)
            bits = bits << 8 | raw[k];
        std::memcpy(&days, &bits, sizeof days);
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
        DecodeDate(days, year, month, day);
        DecodeTime(days, hour, minute, second, ms);
        // The seventh edit gets the milliseconds that DecodeTime returns.
        const int parts[7] = {year, month, day, hour, minute, second, ms};
        for (int k = 0; k < 7; ++k)
            SetEdit(edits[static_cast<size_t>(k)], std::to_string(parts[k]));
        break;
    }
    default:
        // Every other syntax shows its whole text in the first edit.
        SetEdit(edits[0], text);
        break;
    }
}

// Only the leading number of the edit's text counts, as VtLeadingNumber reads it.
int64_t Number(TEdit *edit) { return VtLeadingNumber(EditText(edit)); }

// A cell the device did not return, or no value at all.
bool IsAbsentValue(const std::string &text) { return text.empty() || text == VtAbsentValue; }

// What controls show for a value that is not there: no text, no check, no choice.
void ShowNothing(const std::vector<TControl *> &controls)
{
    // A null control fails every dynamic_cast and is skipped; controls of other kinds are left as
    // they are.
    for (TControl *c : controls) {
        if (auto *label = dynamic_cast<TLabel *>(c))
            label->SetCaption("");
        else if (auto *staticText = dynamic_cast<TStaticText *>(c))
            staticText->SetCaption("");
        else if (auto *box = dynamic_cast<TCheckBox *>(c))
            box->SetChecked(false);
        else if (auto *combo = dynamic_cast<TComboBox *>(c))
            combo->SetItemIndex(-1);
        else if (auto *group = dynamic_cast<TRadioGroup *>(c))
            group->SetItemIndex(-1);
        else if (auto *edit = dynamic_cast<TEdit *>(c))
            edit->SetText("");
    }
}

// The controls are as ShowNothing leaves them: nobody has put a value into them.
bool ShowsNothing(const std::vector<TControl *> &controls)
{
    // ControlsToValues uses this as the counterpart of ShowNothing, to keep an absent cell absent.
    // Null controls and controls of other kinds count as showing nothing.
    for (TControl *c : controls) {
        if (!c)
            continue;
        if (auto *label = dynamic_cast<TLabel *>(c)) {
            if (!label->Caption().empty())
                return false;
        } else if (auto *staticText = dynamic_cast<TStaticText *>(c)) {
            if (!staticText->Caption().empty())
                return false;
        } else if (auto *box = dynamic_cast<TCheckBox *>(c)) {
            if (box->Checked())
                return false;
        } else if (auto *combo = dynamic_cast<TComboBox *>(c)) {
            if (combo->ItemIndex() >= 0)
                return false;
        } else if (auto *group = dynamic_cast<TRadioGroup *>(c)) {
            if (group->ItemIndex() >= 0)
                return false;
        } else if (auto *edit = dynamic_cast<TEdit *>(c)) {
            if (!edit->Text().empty())
                return false;
        }
    }
    return true;
}

// This is the inverse of ShowInEdits: it builds the text form of the value that
// EncodeTypedPartialData then encodes. It raises when there are fewer edits than the syntax needs.
std::string TextOfEdits(const std::vector<TEdit *> &edits, int32_t syntax)
{
    const int needed = EditsNeeded(syntax);
    if (edits.size() < static_cast<size_t>(needed))
        VtRaise(-522);
    switch (syntax) {
    case bitstr: case octetstr: case opaque:
        // Byte syntaxes join every edit through the hex rule, so the value has as many bytes as
        // there are edits.
        return HexOfEdits(edits, edits.size());
    case objectid: {
        std::string text;
        for (size_t k = 0; k < edits.size(); ++k) {
            if (k)
                text += '.';
            // Each edit contributes its leading number, so edits "1", "3" and "6" give "1.3.6".
            text += std::to_string(static_cast<int32_t>(Number(edits[k])));
        }
        return text;
    }
    case ipaddress: case nsapaddr:
        return std::to_string(static_cast<int32_t>(Number(edits[0]))) + "." +
               std::to_string(static_cast<int32_t>(Number(edits[1]))) + "." +
               std::to_string(static_cast<int32_t>(Number(edits[2]))) + "." +
               std::to_string(static_cast<int32_t>(Number(edits[3])));
    case timeticks: {
        // This reverses the split in ShowInEdits: 1, 2, 3, 4 and 5 give 9378405 ticks before the
        // text conversion.
        const int64_t ticks = Number(edits[0]) * 8640000 + Number(edits[1]) * 360000 + Number(edits[2]) * 6000 +
                              Number(edits[3]) * 100 + Number(edits[4]);
        return VtTimeTicksText(static_cast<uint32_t>(ticks));
    }
    case macaddress: return HexOfEdits(edits, 6);
    case ipv6address: return HexOfEdits(edits, 16);
    case datetime: {
        VtDateTime dt;
        dt.Year = static_cast<uint16_t>(Number(edits[0]));
        dt.Month = static_cast<uint8_t>(Number(edits[1]));
        dt.Day = static_cast<uint8_t>(Number(edits[2]));
        dt.Hour = static_cast<uint8_t>(Number(edits[3]));
        dt.Minute = static_cast<uint8_t>(Number(edits[4]));
        dt.Second = static_cast<uint8_t>(Number(edits[5]));
        dt.DeciSecond = static_cast<uint8_t>(Number(edits[6]));
        // An empty sign edit throws std::out_of_range before any text is built.
        const std::string direction = EditText(edits[7]);
        if (direction.empty())
            throw std::out_of_range("Range check error");
        dt.UtcDirection = direction[0];
        dt.UtcHours = static_cast<uint8_t>(Number(edits[8]));
        dt.UtcMinutes = static_cast<uint8_t>(Number(edits[9]));
        return dt.ToText();
    }
    case bcdatetime: {
        // An impossible date or time raises the toolkit's conversion error.
        const TDateTime date = EncodeDate(static_cast<int>(Number(edits[0])), static_cast<int>(Number(edits[1])),
                                          static_cast<int>(Number(edits[2])));
        const TDateTime time = EncodeTime(static_cast<int>(Number(edits[3])), static_cast<int>(Number(edits[4])),
                                          static_cast<int>(Number(edits[5])), static_cast<int>(Number(edits[6])));
        // Date and time are added into one toolkit value and formatted with a 12-hour clock and an
        // am/pm mark.
        return FormatDateTime("yyyy/mm/dd hh:nn:ss am/pm", date + time);
    }
    default:
        return EditText(edits[0]);
    }
}

}  // namespace

// ---- Values to controls -------------------------------------------------------------------------

void VtSNMPRequest2Edits::ValuesToControls(int item)
{
    // A copy: a control's event may bind or unbind while we go.
    std::vector<VtSNMPBinding *> bindings;
    // A negative item selects every binding; otherwise only the bindings of that one item are
    // selected.
    for (const auto &b : Bindings)
        if (item < 0 || b->ItemIndex == item)
            bindings.push_back(b.get());
    for (VtSNMPBinding *b : bindings) {
        CheckItem(b->ItemIndex);
        // An item marked with invalid access is skipped, so its controls keep what they showed.
        if (Request->VarList.Item(b->ItemIndex)->Access & VtAccess::invalid)
            continue;
        ShowBinding(*b);
    }
}

void VtSNMPRequest2Edits::ShowBinding(const VtSNMPBinding &b)
{
    // A binding without a first control shows nothing and raises nothing.
    if (b.Controls.empty() || !b.Controls[0])
        return;
    const VtSNMPVarItem *v = Request->VarList.Item(b.ItemIndex);
    // A cell the device did not return is no port list, address or number: its controls
    // show nothing, and nothing is decoded from the mark. A binding that cannot work
    // still says so.
    const bool absent = IsAbsentValue(v->Value);
    std::string text = v->Value;
    // Option captions are first turned back into raw values, so the encoding below sees the
    // device's form.
    if (v->Options && !absent)
        text = v->Options->CaptionToValue(text);
    TControl *first = b.Controls[0];
    auto *edit = dynamic_cast<TEdit *>(first);
    auto *box = dynamic_cast<TCheckBox *>(first);
    const bool part = IsPartBinding(b);
    // The bytes are needed for parts, bit numbers and edit groups only; a whole
    // value shown as text does not go through them.
    const bool needBytes = part || (box && !b.Elements.empty()) || (edit && b.Controls.size() > 1);
    std::string bytes;
    // An absent value is never encoded; its bytes stay empty.
    if (needBytes && !absent)
        bytes = EncodePartialData(text, v->Syntax);
    VtOptionList *list = nullptr;
    if (part) {
        if (!absent) {
            // A part binding cuts its own syntax's bytes out at PartOffset and decodes them alone.
            // It uses only the list given at bind time, not the item's list.
            bytes = ExtractPart(bytes, b.PartOffset, b.PartSyntax);
            text = DecodePartialData(bytes, b.PartSyntax);
        }
        list = b.BindingOptions;
    } else {
        // A whole-value binding takes its list from EffectiveList.
        list = EffectiveList(b);
    }
    if (list && !absent)
        text = list->ValueToCaption(text);

    if (auto *label = dynamic_cast<TLabel *>(first)) {
        label->SetCaption(absent ? std::string() : ShownText(b.ItemIndex, text));
    } else if (auto *staticText = dynamic_cast<TStaticText *>(first)) {
        staticText->SetCaption(absent ? std::string() : ShownText(b.ItemIndex, text));
    } else if (box && !b.Elements.empty()) {
        if (absent) {
            ShowNothing(b.Controls);
            return;
        }
        for (size_t k = 0; k < b.Controls.size() && k < b.Elements.size(); ++k) {
            const int32_t n = b.Elements[k];
            // Bits are numbered from the most significant bit of the first byte. For example, n =
            // 10 reads byte 1 under the mask 0x20. A bit past the value's end raises.
            if (n < 0 || static_cast<size_t>(n / 8) >= bytes.size())
                VtRaise(-519);
            const unsigned char byte = static_cast<unsigned char>(bytes[static_cast<size_t>(n / 8)]);
            if (auto *each = dynamic_cast<TCheckBox *>(b.Controls[k]))
                each->SetChecked((byte >> (7 - n % 8)) & 1);
        }
    } else if (box) {
        if (list) {
            // The text is matched as a caption first, then as a raw value. An index of 0 or no
            // match leaves the box unchecked.
            int32_t i = list->IndexOfCaption(text);
            if (i < 0)
                i = list->IndexOfValue(text);
            box->SetChecked(!absent && i > 0);  // the list's first entry means unchecked
        } else if (IsBooleanSyntax(b.PartSyntax)) {
            box->SetChecked(!absent && text == "true");
        } else {
            VtRaise(-517);
        }
    } else if (auto *combo = dynamic_cast<TComboBox *>(first)) {
        if (!list)
            VtRaise(-520);
        if (absent) {
            ShowNothing(b.Controls);
            return;
        }
        list->SelectInComboBox(combo, text);
        // An optional second control gets whatever follows the selected caption's length in the
        // text.
        if (b.Controls.size() > 1 && b.Controls[1]) {
            const int index = combo->ItemIndex();
            const std::string caption = index >= 0 ? combo->Items()->Get(index) : std::string();
            // For example, the text "1.3.6.1.4" with the caption "1.3.6" leaves ".1.4", and the
            // objectid case then drops the dot to give "1.4".
            std::string rest = text.substr(std::min(caption.size(), text.size()));
            if (b.PartSyntax == objectid && !rest.empty())
                rest.erase(0, 1);  // the dot between prefix and rest
            b.Controls[1]->SetText(rest);
        }
    } else if (auto *group = dynamic_cast<TRadioGroup *>(first)) {
        if (!list)
            VtRaise(-520);
        if (absent)
            group->SetItemIndex(-1);
        else
            list->SelectInRadioGroup(group, text);
    } else if (edit && b.Controls.size() == 1) {
        // A single edit shows the text as it is, after the option mapping.
        edit->SetText(absent ? std::string() : text);
    } else if (edit) {
        if (absent) {
            // Even for an absent value, a group with too few edits still raises, as the comment
            // above requires.
            if (b.Controls.size() < static_cast<size_t>(EditsNeeded(b.PartSyntax)))
                VtRaise(-522);
            ShowNothing(b.Controls);
            return;
        }
        ShowInEdits(EditsOf(b), b.PartSyntax, text, bytes);
    } else {
        VtRaise(-521);
    }
}

// ---- Controls to values -------------------------------------------------------------------------

void VtSNMPRequest2Edits::ControlsToValues(int item)
{
    // A negative item writes back every item; otherwise only that item is written.
    VtSNMPVarList &list = Request->VarList;
    for (int i = 0; i < list.GetCount(); ++i) {
        // Unwritable items are never touched, whatever their controls show.
        if ((item >= 0 && i != item) || !list.IsWritable(i))
            continue;
        VtSNMPVarItem *v = list.Item(i);
        std::vector<const VtSNMPBinding *> own;
        for (const auto &b : Bindings)
            if (b->ItemIndex == i)
                own.push_back(b.get());
        if (own.empty())
            continue;  // an item without bindings keeps its value
        // A numeric row key typed into an edit goes on as typed: the write refuses a text that
        // is empty or no number, where the conversion would name the row of its leading number.
        if (list.PKeyCount > i && (list.ItemType == MVT_FMV || list.ItemType == MVT_UMV) && !v->Options &&
            VtIsNumericKeySyntax(v->Syntax) && own.size() == 1 && own[0]->Controls.size() == 1 &&
            !IsPartBinding(*own[0])) {
            // When the one control is not an edit, the item falls through to the general path
            // below.
            if (auto *edit = dynamic_cast<TEdit *>(own[0]->Controls[0])) {
                v->Value = edit->Text();
                continue;
            }
        }
        // A cell the selected row lacks stays absent, and out of a write, until a value is
        // put into one of its controls.
        if (v->Value == VtAbsentValue &&
            std::all_of(own.begin(), own.end(), [](const VtSNMPBinding *b) { return ShowsNothing(b->Controls); }))
            continue;

        std::string bytes;
        // A displaystr item starts from empty bytes, so its bound parts alone make the value.
        if (v->Syntax != displaystr) {
            // Bytes outside the bound ranges stay as the device gave them.
            std::string text = v->Value;
            if (v->Options)
                text = v->Options->CaptionToValue(text);
            // An empty text or a binding mark gives no baseline bytes; only the bound parts fill
            // them.
            if (!text.empty() && !VtIsBindingMark(text))
                bytes = EncodePartialData(text, v->Syntax);
        }
        for (const VtSNMPBinding *b : own) {
            if (b->Controls.empty() || !b->Controls[0])
                continue;
            TControl *first = b->Controls[0];
            VtOptionList *options = EffectiveList(*b);
            std::string part;
            auto *box = dynamic_cast<TCheckBox *>(first);
            // The part is built from zero bytes, so every bit inside the bytes it covers that has
            // no box ends up cleared. For example, Elements {0, 9} make a two-byte part with 0x80
            // in byte 0 and 0x40 in byte 1.
            if (box && !b->Elements.empty()) {
                for (size_t k = 0; k < b->Controls.size() && k < b->Elements.size(); ++k) {
                    const int32_t n = b->Elements[k];
                    if (n < 0)
                        VtRaise(-519);
                    const size_t at = static_cast<size_t>(n / 8);
                    if (part.size() <= at)
                        part.resize(at + 1, '\0');
                    const unsigned char mask = static_cast<unsigned char>(0x80 >> (n % 8));
                    auto *each = dynamic_cast<TCheckBox *>(b->Controls[k]);
                    unsigned char byte = static_cast<unsigned char>(part[at]);
                    // A control in the list that is not a check box clears its bit.
                    byte = (each && each->Checked()) ? (byte | mask) : (byte & ~mask);
                    part[at] = static_cast<char>(byte);
                }
            } else {
                std::string t;
                if (auto *label = dynamic_cast<TLabel *>(first)) {
                    t = label->Caption();
                } else if (auto *staticText = dynamic_cast<TStaticText *>(first)) {
                    t = staticText->Caption();
                } else if (box) {
                    if (options) {
                        // An unchecked box writes the list's entry 0 and a checked box writes
                        // entry 1. A list with fewer entries yields empty text.
                        const int entry = box->Checked() ? 1 : 0;
                        t = entry < options->Count() ? options->Item(entry)->Caption : std::string();
                    } else if (IsBooleanSyntax(b->PartSyntax)) {
                        t = box->Checked() ? "true" : "false";
                    } else {
                        VtRaise(-517);
                    }
                } else if (auto *combo = dynamic_cast<TComboBox *>(first)) {
                    const int index = combo->ItemIndex();
                    t = index >= 0 ? combo->Items()->Get(index) : std::string();
                    // A second control's text is appended to the caption, joined by a dot for
                    // objectid, which mirrors the split in ShowBinding.
                    if (b->Controls.size() > 1 && b->Controls[1]) {
                        if (b->PartSyntax == objectid)
                            t += ".";
                        t += b->Controls[1]->Text();
                    }
                } else if (auto *group = dynamic_cast<TRadioGroup *>(first)) {
                    // No selection fails with the toolkit's list-index error.
                    t = group->Items()->Get(group->ItemIndex());
                } else if (auto *edit = dynamic_cast<TEdit *>(first)) {
                    // A single edit goes in as typed; a group is assembled by TextOfEdits for the
                    // part's syntax.
                    t = b->Controls.size() == 1 ? edit->Text() : TextOfEdits(EditsOf(*b), b->PartSyntax);
                } else {
                    continue;  // a control of another kind contributes nothing
                }
                // Captions are mapped back to raw values before encoding, with the same list that
                // ShowBinding used.
                if (options)
                    t = options->CaptionToValue(t);
                part = EncodeTypedPartialData(t, b->PartSyntax);
            }
            // A negative offset is treated as zero.
            const size_t offset = static_cast<size_t>(b->PartOffset < 0 ? 0 : b->PartOffset);
            // The value grows with zero bytes to hold the part. For example, a two-byte part at
            // offset 4 turns a three-byte value into six bytes.
            if (bytes.size() < offset + part.size())
                bytes.resize(offset + part.size(), '\0');
            // Bindings are applied in the order they were added, so a later binding overwrites any
            // bytes that overlap an earlier one.
            bytes.replace(offset, part.size(), part);
        }
        // The merged bytes are decoded with the item's own syntax, and the result is stored in
        // caption form when the item has options.
        std::string text = DecodePartialData(bytes, v->Syntax);
        if (v->Options)
            text = v->Options->ValueToCaption(text);
        v->Value = text;
    }
}
