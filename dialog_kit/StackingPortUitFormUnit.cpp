/*
 * A borderless port picker: each unit gets a hidden tab page with a grid of numbered, hidden check
 * boxes, all appended to one shared list. ShowUnitPorts later reveals one unit's page and the
 * boxes of its ports, locating them by unit number; ClearAllPorts unchecks every box. Pages must
 * be added in unit order, unit 1 first, since the page list and the box offsets are indexed by
 * unit.
 */
#include "dialog_kit/StackingPortUitFormUnit.h"

#include "device_context/DeviceContext.h"
#include "platform/DateTime.h"
#include "platform/Files.h"

#include <exception>

namespace {
// The box list holds this many slots per unit, so unit u's boxes start at (u-1)*64; this holds
// only when each page was added with 64 slots.
constexpr int PortsPerUnitPage = 64;
}  // namespace

TStackingPortUitForm::TStackingPortUitForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "StackingPortUitForm";
    SetBorderStyle(bsNone);
    SetCaption("Form");
    SetClientWidth(543);
    SetClientHeight(252);
    SetColor(clBtnFace);

    UnitPageControl = new TPageControl(this);
    UnitPageControl->Name = "UnitPageControl";
    UnitPageControl->SetParent(this);
    UnitPageControl->SetAlign(alClient);

    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    DoCreate();
}

TStackingPortUitForm::~TStackingPortUitForm() = default;

void TStackingPortUitForm::FormCreate(TObject *Sender)
{
    PortCheckBoxes.clear();
    UnitPages.clear();
}

void TStackingPortUitForm::AddUnitPage(const std::string &Title, int FirstPort, int SlotCount, int PortsPerRow)
{
    auto *page = new TTabSheet(this);
    UnitPages.push_back(page);
    page->SetPageControl(UnitPageControl);
    page->SetCaption(Title);

    auto *box = new TScrollBox(this);
    box->SetParent(page);
    box->SetAlign(alClient);

    // Its presence alone asks for rows of ten; what it holds is not read.
    if (FileExists(GetCurrentDir() + "/DeviceInfo.ini"))
        PortsPerRow = 10;

    CreatePortCheckBoxes(box, SlotCount, PortsPerRow);
    // Hidden until ShowUnitPorts finds the unit.
    page->SetTabVisible(false);
}

void TStackingPortUitForm::CreatePortCheckBoxes(TScrollBox *Box, int SlotCount, int PortsPerRow)
{
    for (int i = 0; i < SlotCount; ++i) {
        auto *box = new TCheckBox(Box);
        const std::string caption = IntToStr(i + 1);
        box->SetCaption(caption);
        const int s = box->Font()->Size();
        box->SetVisible(false);
        box->SetParent(Box);
        // PortsPerRow must be above zero. Example with font size 8, rows of ten, i = 13: column 3
        // gives left 3*40+20 = 140, row 1 gives top one box height plus 4, and caption "14" gives
        // width 2*8+24 = 40.
        box->SetBounds((i % PortsPerRow) * s * 5 + 20, (i / PortsPerRow) * box->Height() + 4,
                       static_cast<int>(caption.size()) * s + 3 * s, box->Height());
        PortCheckBoxes.push_back(box);
    }
}

void TStackingPortUitForm::ShowUnitPorts(const std::string &UnitId, const std::string &ModelName, int FirstPort,
                                         int PortCount, int PortsPerRow)
{
    // A unit id that is not a number, a unit without a page or a count past the last box
    // stops here; what was done before stays.
    try {
        const int u = StrToInt(UnitId);
        if (u < 1 || u > static_cast<int>(UnitPages.size()))
            return;
        TTabSheet *page = UnitPages[static_cast<size_t>(u - 1)];
        page->SetTabVisible(true);
        // Each call appends the model name again.
        page->SetCaption(page->Caption() + " " + ModelName);
        if (DeviceContext.ST_StackMode != "enabled") {
            // One unit only: its ports show without a tab.
            page->SetTabVisible(false);
            page->SetVisible(true);
        }
        const size_t first = static_cast<size_t>(u - 1) * PortsPerUnitPage;
        for (int k = 0; k < PortCount; ++k) {
            const size_t i = first + static_cast<size_t>(k);
            if (i >= PortCheckBoxes.size())
                return;
            PortCheckBoxes[i]->SetVisible(true);
        }
    } catch (const std::exception &) {
        // The picker reports nothing of its own.
    }
}

void TStackingPortUitForm::ClearAllPorts()
{
    // Unchecks boxes of every page, hidden ones included.
    for (TCheckBox *box : PortCheckBoxes)
        box->SetChecked(false);
}
