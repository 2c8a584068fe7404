// What the access-control rule forms and the Spanning Tree Algorithm dialog draw: every label
// ends before its control, and a rule form's port grid shows ports 1 to 12 without a scroll bar.
// With a display (tools/run-screenshots.sh) the forms are saved as pictures, and the IP Rule
// dialog once more over the window of a 12-unit stack, as the whole screen shows it.
#include "dialog_kit/StackingPortUitFormUnit.h"
#include "dialogs/layer2/SpanningTreeAlgorithmUnit.h"
#include "dialogs/security/EthernetInformationRuleUnit.h"
#include "dialogs/security/IPRuleUnit.h"
#include "dialogs/security/IPv6RuleInfoFormUnit.h"
#include "main_window/MainUnit.h"
#include "platform/Application.h"
#include "platform/StdCtrls.h"
#include "snmp_access/VtSNMPRequest2Edits.h"
#include "support/AclTestSupport.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct RuleFormCase {
    const char *Name;
    std::function<TForm *()> Make;
    std::function<TPanel *(TForm *)> Fields;
    std::function<TStackingPortUitForm *(TForm *)> Ports;
};

template <class F>
RuleFormCase Case(const char *Name)
{
    return {Name, [] { return static_cast<TForm *>(new F(nullptr)); },
            [](TForm *f) { return static_cast<F *>(f)->Panel1; },
            [](TForm *f) { return static_cast<F *>(f)->StackingPortForm; }};
}

const RuleFormCase RuleForms[] = {
    Case<TEthernetInformationRuleForm>("acl_ethernet_rule"),
    Case<TIPRuleForm>("acl_ip_rule"),
    Case<TIpv6RuleForm>("acl_ipv6_rule"),
};

// Every label of the container ends before the edit or combo box beside it, and that control
// ends inside the container.
void ExpectLabelsClearOfTheirControls(TWinControl *Box)
{
    std::vector<TLabel *> labels;
    std::vector<TWinControl *> fields;
    for (int i = 0; i < Box->ControlCount(); ++i) {
        TControl *c = Box->Controls(i);
        if (auto *l = dynamic_cast<TLabel *>(c))
            labels.push_back(l);
        else if (dynamic_cast<TEdit *>(c) || dynamic_cast<TComboBox *>(c))
            fields.push_back(static_cast<TWinControl *>(c));
    }
    ASSERT_FALSE(labels.empty());
    for (TLabel *l : labels) {
        SCOPED_TRACE(l->Caption());
        const TWinControl *beside = nullptr;
        for (const TWinControl *f : fields)
            if (f->Left() > l->Left() && l->Top() < f->Top() + f->Height() && f->Top() < l->Top() + l->Height() &&
                (!beside || f->Left() < beside->Left()))
                beside = f;
        ASSERT_NE(beside, nullptr);
        EXPECT_LT(l->Left() + l->Width(), beside->Left()) << "the label runs under " << beside->Name;
        EXPECT_LE(beside->Left() + beside->Width(), Box->ClientWidth()) << beside->Name;
    }
}

class RuleFormsLayout : public acl_test::AclAgentTest {};

TEST_F(RuleFormsLayout, LabelsEndBeforeTheirFieldsAndPortsOneToTwelveShowWithoutScrolling)
{
    for (const RuleFormCase &c : RuleForms) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TForm> form(c.Make());
        form->Show();
        ASSERT_TRUE(gui_test::PumpUntil([&] { return form->Showing(); }));
        gui_test::PumpFor(200);
        ExpectLabelsClearOfTheirControls(c.Fields(form.get()));

        TStackingPortUitForm *grid = c.Ports(form.get());
        ASSERT_NE(grid, nullptr);
        ASSERT_GE(grid->PortCheckBoxes.size(), 12u);
        QWidget *first = grid->PortCheckBoxes[0]->Widget();
        QScrollArea *area = nullptr;
        for (QWidget *w = first->parentWidget(); w && !area; w = w->parentWidget())
            area = qobject_cast<QScrollArea *>(w);
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        const QRect seen = area->viewport()->rect();
        for (int i = 0; i < 12; ++i) {
            QWidget *box = grid->PortCheckBoxes[static_cast<size_t>(i)]->Widget();
            ASSERT_TRUE(box->isVisible()) << "port " << i + 1;
            const QRect at(box->mapTo(area->viewport(), QPoint(0, 0)), box->size());
            EXPECT_TRUE(seen.contains(at)) << "port " << i + 1 << " lies outside the grid's window";
        }
        // The form stays within a 1024 x 768 screen.
        EXPECT_LE(form->Width(), 1024);
        EXPECT_LE(form->Height(), 768);
        form->Hide();
    }
}

TEST_F(RuleFormsLayout, SpanningTreeAlgorithmLabelEndsBeforeItsCombo)
{
    auto form = std::make_unique<TSpanningTreeAlgorithmForm>(nullptr);
    SpanningTreeAlgorithmForm = form.get();
    form->Show();
    ASSERT_TRUE(gui_test::PumpUntil([&] { return form->AlgorithmRequest->Busy == 0; }));
    ExpectLabelsClearOfTheirControls(form.get());
    // With room to spare: a label touching its combo reads as one with it.
    for (int i = 0; i < form->ControlCount(); ++i) {
        if (auto *l = dynamic_cast<TLabel *>(form->Controls(i))) {
            EXPECT_GE(form->ComboBox1->Left() - (l->Left() + l->Width()), 6) << l->Caption();
        }
    }
    form->Hide();
    SpanningTreeAlgorithmForm = nullptr;
}

std::string OutPath(const std::string &Name)
{
    const char *dir = std::getenv("VT_BINARY_DIR");
    return std::string(dir ? dir : ".") + "/" + Name;
}

void Save(TForm *Form, const std::string &Name)
{
    Form->Show();
    ASSERT_TRUE(gui_test::PumpUntil([&] { return Form->Showing(); }));
    gui_test::PumpFor(300);  // let the window system draw
    const std::string path = OutPath(Name);
    ASSERT_TRUE(Form->Widget()->grab().save(QString::fromStdString(path), "PNG"));
    std::printf("saved %s\n", path.c_str());
}

TEST_F(RuleFormsLayout, Screenshots)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    for (const RuleFormCase &c : RuleForms) {
        std::unique_ptr<TForm> form(c.Make());
        Save(form.get(), std::string(c.Name) + ".png");
        form->Hide();
    }
    auto sta = std::make_unique<TSpanningTreeAlgorithmForm>(nullptr);
    SpanningTreeAlgorithmForm = sta.get();
    gui_test::PumpUntil([&] { return sta->AlgorithmRequest->Busy == 0; });
    Save(sta.get(), "spanning_tree_algorithm.png");
    sta->Hide();
    SpanningTreeAlgorithmForm = nullptr;
}

class TwelveUnitStack : public acl_test::AclAgentTest {
protected:
    TwelveUnitStack() : AclAgentTest("bench-stack12") {}
};

// The window of a 12-unit stack stands 20 pixels below the screen's top and is 500 high: the
// IP Rule dialog centred over it would put its title bar above the screen.
TEST_F(TwelveUnitStack, IpRuleDialogOverTheStackKeepsItsTitleBarOnTheScreen)
{
    // The window as the start-up walk leaves it for more than four units.
    struct MainFormAs {
        explicit MainFormAs(TForm *F) : Saved(Application->MainForm()) { Application->SetMainForm(F); }
        ~MainFormAs() { Application->SetMainForm(Saved); }
        TForm *Saved;
    } mainForm(Main.get());
    Main->Show();
    Main->ApplyScrollingLayout();
    ASSERT_EQ(Main->Top(), 20);
    ASSERT_EQ(Main->Height(), 500);
    TIPRuleForm form(nullptr);
    ASSERT_LT(Main->Top() + (Main->Height() - form.Height()) / 2, 0);
    form.Show();
    ASSERT_TRUE(gui_test::PumpUntil([&] { return form.Showing(); }));
    EXPECT_EQ(form.Top(), 0);
    EXPECT_LE(form.Top() + form.Height(), Screen->Height());
    EXPECT_GE(form.Left(), 0);
    if (std::getenv("DISPLAY") && QGuiApplication::platformName() == QLatin1String("xcb")) {
        gui_test::PumpFor(500);
        // The whole screen (tools/run-screenshots.sh runs this at 1024 x 768): both windows,
        // without title bars, as no window manager runs there.
        const QRect r = QGuiApplication::primaryScreen()->geometry();
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, r.width(), r.height());
        const std::string path = OutPath("ip_rule_over_12_units_" + std::to_string(r.width()) + "x" +
                                         std::to_string(r.height()) + ".png");
        EXPECT_TRUE(screen.save(QString::fromStdString(path), "PNG"));
        std::printf("saved %s\n", path.c_str());
    }
    form.Hide();
}

}  // namespace
