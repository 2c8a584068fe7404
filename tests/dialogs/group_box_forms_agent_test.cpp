// The dedicated forms that place group boxes: each box is a framed group box that draws its
// caption in its frame, and the port grids it holds lie inside the frame, below the caption.
// With a display (tools/run-screenshots.sh) two of them are saved as pictures.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/layer2/PacketStormControlFormUnit.h"
#include "dialogs/layer2/PortMirror.h"
#include "dialogs/layer2/PortSercurityDeleteFormUnit.h"
#include "dialogs/layer2/UnicastFilterInformationFormUnit.h"
#include "dialogs/layer3_system/RouteRedistributFormUnit.h"
#include "dialogs/layer3_system/TimeRangeFormUnit.h"
#include "dialogs/security/GuestVlanFormUnit.h"
#include "platform/StdCtrls.h"
#include "support/PortDialogsTestSupport.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Describes one form under test: a name for traces and file names, a factory that builds it, and
// its group boxes paired with the captions the layout should give them. An empty caption means the
// box should draw no text.
struct FormCase {
    const char *Form;
    std::function<TForm *()> Make;
    // The form's group boxes with the captions the layout gives them.
    std::function<std::vector<std::pair<TGroupBox *, std::string>>(TForm *)> Boxes;
};

// An unchecked downcast; each Cases entry pairs it with the factory of that same form type.
template <class F>
F *As(TForm *Form)
{
    return static_cast<F *>(Form);
}

// The order matters: Screenshots picks entries 1 and 6, which are the port mirror and time range
// forms.
const FormCase Cases[] = {
    {"unicast filter", [] { return static_cast<TForm *>(new TUnicastFilterInformationForm(nullptr)); },
     [](TForm *f) {
         return std::vector<std::pair<TGroupBox *, std::string>>{
             {As<TUnicastFilterInformationForm>(f)->GroupBox1, "Allow To Go To Port"}};
     }},
    {"port mirror", [] { return static_cast<TForm *>(new TPortMirrorForm(nullptr)); },
     [](TForm *f) {
         auto *m = As<TPortMirrorForm>(f);
         return std::vector<std::pair<TGroupBox *, std::string>>{
             {m->GroupBox2, ""}, {m->GroupBox1, "Source Port"}, {m->IngressPortGB, "Ingress Port"},
             {m->EgressPortGB, "Egress Port"}};
     }},
    {"storm control", [] { return static_cast<TForm *>(new TPacketStormControlForm(nullptr)); },
     [](TForm *f) {
         return std::vector<std::pair<TGroupBox *, std::string>>{
             {As<TPacketStormControlForm>(f)->gbStackingPort, "Packet Storm Recover"}};
     }},
    {"port security delete", [] { return static_cast<TForm *>(new TPrtSecDelCtrlForm(nullptr)); },
     [](TForm *f) {
         return std::vector<std::pair<TGroupBox *, std::string>>{{As<TPrtSecDelCtrlForm>(f)->GroupBox1, ""}};
     }},
    {"guest VLAN", [] { return static_cast<TForm *>(new TGuestVlanForm(nullptr)); },
     [](TForm *f) {
         return std::vector<std::pair<TGroupBox *, std::string>>{{As<TGuestVlanForm>(f)->gbStackingPort, "Port"}};
     }},
    {"route redistribution", [] { return static_cast<TForm *>(new TRouteRedistributForm(nullptr)); },
     [](TForm *f) {
         auto *r = As<TRouteRedistributForm>(f);
         return std::vector<std::pair<TGroupBox *, std::string>>{{r->GroupBox1, ""}, {r->GroupBox2, "Type"}};
     }},
    {"time range", [] { return static_cast<TForm *>(new TTimeRangeForm(nullptr)); },
     [](TForm *f) {
         auto *t = As<TTimeRangeForm>(f);
         return std::vector<std::pair<TGroupBox *, std::string>>{{t->GroupBox1, "Weekdays"}, {t->GroupBox2, "Daily"}};
     }},
};

// The darkest grey level in the caption's line of a group box.
int DarkestInCaptionLine(TGroupBox *Box)
{
    // Scans the rows above the box's inner area, stopping two rows above its top but covering at
    // least four rows, and the columns from 6 up to 140 or six short of the right edge. With an
    // AlignRect().Top of 18, that is rows 0 to 15; it returns 255 when nothing is scanned.
    const QImage img = Box->Widget()->grab().toImage();
    const int line = std::max(4, Box->AlignRect().Top - 2);
    int darkest = 255;
    for (int y = 0; y < line && y < img.height(); ++y)
        for (int x = 6; x < std::min(img.width() - 6, 140); ++x)
            darkest = std::min(darkest, qGray(img.pixel(x, y)));
    return darkest;
}

class GroupBoxForms : public port_test::SwitchFixture {};

TEST_F(GroupBoxForms, EachNamedGroupBoxIsAFramedBoxWithItsCaption)
{
    port_test::ScriptedBoxes boxes;
    // Each form is built, shown and destroyed in turn, and the ScriptedBoxes above collects any
    // box a form raises while it is open.
    for (const FormCase &c : Cases) {
        SCOPED_TRACE(c.Form);
        std::unique_ptr<TForm> form(c.Make());
        form->Show();
        // The condition never holds, so this just runs the event loop for the whole 300 limit,
        // letting layout and painting finish.
        port_test::PumpUntil([] { return false; }, 300);
        for (const auto &[box, caption] : c.Boxes(form.get())) {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Caption(), caption) << box->Name;
            if (!box->Showing())
                continue;  // the port security delete form's box stays hidden
            // A darkest level over 150 means no dark pixel and so no text; under 100 means caption
            // text was drawn.
            if (caption.empty())
                EXPECT_GT(DarkestInCaptionLine(box), 150) << box->Name << ": no caption, no text";
            else
                EXPECT_LT(DarkestInCaptionLine(box), 100) << box->Name << ": the caption is drawn";
            // What is docked inside (the port grids) keeps clear of the frame and the caption.
            const TRect inside = box->AlignRect();
            for (int i = 0; i < box->ControlCount(); ++i) {
                const TControl *child = box->Controls(i);
                // Only docked children are checked against the inner area; freely placed ones are
                // skipped.
                if (child->Align() == alNone)
                    continue;
                EXPECT_GE(child->Top(), inside.Top) << box->Name;
                EXPECT_GE(child->Left(), inside.Left) << box->Name;
                // The child's bottom edge must also stay within the inner area.
                EXPECT_LE(child->Top() + child->Height(), inside.Bottom) << box->Name;
            }
        }
        form->Hide();
    }
}

TEST_F(GroupBoxForms, Screenshots)
{
    // Rendering needs a display, so the test is skipped when DISPLAY is unset.
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    port_test::ScriptedBoxes boxes;
    const char *dir = std::getenv("VT_BINARY_DIR");
    for (size_t i : {size_t(1), size_t(6)}) {
        std::unique_ptr<TForm> form(Cases[i].Make());
        form->Show();
        ASSERT_TRUE(port_test::PumpUntil([&] { return form->Showing(); }));
        port_test::PumpUntil([] { return false; }, 300);
        // Spaces become underscores, giving names such as group_box_port_mirror.png, saved under
        // VT_BINARY_DIR or else the current directory.
        std::string name = std::string("group_box_") + Cases[i].Form + ".png";
        for (char &ch : name)
            if (ch == ' ')
                ch = '_';
        const std::string path = std::string(dir ? dir : ".") + "/" + name;
        ASSERT_TRUE(form->Widget()->grab().save(QString::fromStdString(path), "PNG"));
        std::printf("saved %s\n", path.c_str());
        form->Hide();
    }
}

}  // namespace
