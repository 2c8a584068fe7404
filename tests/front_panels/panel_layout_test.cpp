// The panel forms without a device: every model's layout, its keys and hints, and that its
// picture has a connector under every button and an LED window under every LED host.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include "front_panels/FrontPanelForm.h"
#include "front_panels/ModelPorts.h"
#include "front_panels/PanelNX710PFormUnit.h"
#include "front_panels/PanelNX812GFormUnit.h"
#include "front_panels/PanelPictures.h"
#include "platform/ComCtrls.h"

namespace {

TEST(PanelInstances, PortAndLedInstances)
{
    struct Case {
        int32_t Unit;
        int Port, Medium;
        const char *Expected;
    } cases[] = {
        {1, 1, 1, "1.1"}, {1, 9, 2, "9.2"}, {2, 9, 2, "73.2"}, {3, 1, 1, "129.1"},
        {12, 1, 1, "705.1"}, {12, 9, 2, "713.2"}, {12, 9, 1, "713.1"}, {12, 12, 2, "716.2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PortInstance(c.Unit, c.Port, c.Medium), c.Expected) << c.Unit << "/" << c.Port;

    EXPECT_EQ(LedStatusInstance(false, 1), "0");
    // A stacked unit reads the stack-unit table's row of its own id.
    EXPECT_EQ(LedStatusInstance(true, 1), "1");
    EXPECT_EQ(LedStatusInstance(true, 3), "3");
    EXPECT_EQ(LedStatusInstance(true, 12), "12");
}

TEST(PanelInstances, ModelPortCounts)
{
    struct Case {
        const char *Model;
        int32_t Ports;
    } cases[] = {
        {"NX-710P", 26}, {"NX-820G", 27}, {"NX-820", 27}, {"NX-840", 50}, {"nx-840", 50}, {"NX-812G", 12},
        {"nx-812g", 12}, {"NX-710", 0},   {"NX-711", 0},  {"NX-730", 0},  {"NX-840 ", 0}, {"", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GetModelPortCount(c.Model), c.Ports) << "'" << c.Model << "'";
}

// Counts, sizes and hint suffixes of each model's buttons, and the hosts its LED keys use.
TEST(PanelLayout, EveryModelBuildsItsComponents)
{
    struct Case {
        const char *Model;
        int Width, Height, Buttons;
        const char *FirstFiberHint;  // the first button whose hint ends in ".2", unit 1
        int FirstFiberButton;
    } cases[] = {
        {"NX-812G", 800, 90, 16, "9.2", 9},   {"NX-730", 800, 90, 52, "45.2", 49}, {"NX-840", 792, 90, 52, "45.2", 49},
        {"NX-711", 800, 89, 28, "21.2", 25},  {"NX-710", 800, 90, 28, "21.2", 25}, {"NX-710P", 800, 89, 28, "21.2", 25},
        {"NX-820", 800, 89, 28, "21.2", 21},  {"NX-820G", 800, 90, 28, "21.2", 21},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Model);
        const PanelModelDesc *m = FindPanelModel(c.Model);
        ASSERT_NE(m, nullptr);
        TFrontPanelForm form(nullptr, *m);
        EXPECT_EQ(form.ClientWidth(), c.Width);
        EXPECT_EQ(form.ClientHeight(), c.Height);
        EXPECT_EQ(form.BorderStyle(), bsNone);
        ASSERT_EQ(form.SpeedButtonCount(), c.Buttons);
        form.UnitNumber = 1;
        form.InitPortButtons();
        EXPECT_EQ(form.SpeedButton(c.FirstFiberButton)->Hint(), c.FirstFiberHint);
        EXPECT_EQ(form.SpeedButton(1)->Hint(), "1.1");
        std::set<std::string> hints;
        for (int i = 1; i <= c.Buttons; ++i) {
            TSpeedButton *b = form.SpeedButton(i);
            EXPECT_EQ(b->Name, "SpeedButton" + std::to_string(i));
            EXPECT_EQ(b->GroupIndex(), 1);
            EXPECT_TRUE(b->AllowAllUp());
            EXPECT_FALSE(b->Glyph()->Empty());
            EXPECT_TRUE(hints.insert(b->Hint()).second) << "hint twice: " << b->Hint();
        }
        // Every host a LED key names is in the layout.
        for (const PanelLedGroupDesc *g = m->LedGroups; g->Keys; ++g)
            EXPECT_NE(form.LedHost(g->Host), nullptr) << g->Host;
        for (const PanelLedGroupDesc *g = m->FurtherLeds; g->Keys; ++g)
            EXPECT_NE(form.LedHost(g->Host), nullptr) << g->Host;
        for (int k = 0; k < 4; ++k) {
            EXPECT_NE(form.LedHost(m->Combos[k].LinkHost), nullptr);
            EXPECT_NE(form.LedHost(m->Combos[k].NoLinkHost), nullptr);
        }
    }
}

// A stack shows the same model on many panels: its picture and the button glyphs are decoded once
// and shown by every panel, while another model keeps its own picture.
TEST(PanelLayout, PanelsOfOneModelShareOneDecodedPicture)
{
    const PanelModelDesc *m = FindPanelModel("NX-812G");
    const PanelModelDesc *other = FindPanelModel("NX-730");
    ASSERT_NE(m, nullptr);
    ASSERT_NE(other, nullptr);
    TFrontPanelForm first(nullptr, *m), second(nullptr, *m), third(nullptr, *other);
    EXPECT_FALSE(first.Image1->Picture()->Empty());
    EXPECT_TRUE(first.Image1->Picture()->SharesImageWith(*second.Image1->Picture()));
    EXPECT_FALSE(first.Image1->Picture()->SharesImageWith(*third.Image1->Picture()));
    EXPECT_TRUE(first.SpeedButton(1)->Glyph()->SharesImageWith(*second.SpeedButton(1)->Glyph()));
    EXPECT_TRUE(first.SpeedButton(1)->Glyph()->SharesImageWith(*third.SpeedButton(1)->Glyph()));
    EXPECT_EQ(first.Image1->Picture()->Width(), second.Image1->Picture()->Width());
    EXPECT_EQ(first.Image1->Picture()->Pixel(10, 10), second.Image1->Picture()->Pixel(10, 10));
}

// The NX-820 is the one model whose main-row buttons 21-24 are the fiber sides.
TEST(PanelLayout, ComboButtonSuffixesByModel)
{
    struct Case {
        const char *Model;
        int Button;
        const char *Hint;
    } cases[] = {
        {"NX-812G", 13, "9.1"}, {"NX-812G", 16, "12.1"}, {"NX-730", 48, "48.1"}, {"NX-730", 52, "48.2"},
        {"NX-711", 24, "24.1"}, {"NX-711", 28, "24.2"},  {"NX-820", 21, "21.2"}, {"NX-820", 25, "21.1"},
        {"NX-820G", 24, "24.2"}, {"NX-820G", 28, "24.1"},
    };
    for (const Case &c : cases) {
        TFrontPanelForm form(nullptr, *FindPanelModel(c.Model));
        form.UnitNumber = 1;
        form.InitPortButtons();
        EXPECT_EQ(form.SpeedButton(c.Button)->Hint(), c.Hint) << c.Model << " button " << c.Button;
    }
    TPanelNX812GForm unit12(nullptr);
    unit12.UnitNumber = 12;
    unit12.InitPortButtons();
    EXPECT_EQ(unit12.SpeedButton(1)->Hint(), "705.1");
    EXPECT_EQ(unit12.SpeedButton(9)->Hint(), "713.2");
    EXPECT_EQ(unit12.SpeedButton(13)->Hint(), "713.1");
}

bool Dark(TColor c)
{
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return r < 45 && g < 45 && b < 45;
}

// The drawn picture matches the geometry: every LED host covers a dark LED window, and each
// button's middle is a connector opening (dark) rather than the grey face.
TEST(PanelPictureAlignment, PictureLinesUpWithHostsAndButtons)
{
    for (const PanelModelDesc *m : PanelModels) {
        SCOPED_TRACE(m->Model);
        TFrontPanelForm form(nullptr, *m);
        const TPicture *p = form.Image1->Picture();
        ASSERT_EQ(p->Width(), m->ClientWidth);
        ASSERT_EQ(p->Height(), m->ClientHeight);
        for (const PanelHostDesc *h = m->Hosts; h->Name; ++h)
            EXPECT_TRUE(Dark(p->Pixel(h->Left + h->Width / 2, h->Top + h->Height / 2))) << h->Name;
        int n = 0;
        for (const PanelButtonDesc *b = m->Buttons; b->Width; ++b) {
            ++n;
            EXPECT_TRUE(Dark(p->Pixel(b->Left + b->Width / 2, b->Top + b->Height / 2))) << "SpeedButton" << n;
        }
        // Away from everything the face is not dark.
        EXPECT_FALSE(Dark(p->Pixel(m->ClientWidth - 4, m->ClientHeight / 2)));
    }
    EXPECT_TRUE(PanelPictureBytes("no such picture").empty());
}

// The model's name starts well clear of the short labels beside the system LEDs ("LINK" did run
// into "NX-710P"). With VT_BINARY_DIR set the pictures are saved, twice the size, to look at.
TEST(PanelPictureAlignment, ModelNameStandsClearOfTheLedLabels)
{
    const std::pair<const char *, const char *> labels[] = {
        {"PowerLedPanel", "PWR"}, {"ConsoleLedPanel", "CON"}, {"RPSPanel", "RPS"}, {"LinkLedPanel", "LINK"},
        {"POELedPanel", "POE"}};
    for (const PanelModelDesc *m : PanelModels) {
        SCOPED_TRACE(m->Model);
        TFrontPanelForm form(nullptr, *m);
        const TPicture *p = form.Image1->Picture();
        for (const PanelHostDesc *h = m->Hosts; h->Name; ++h)
            for (const auto &[host, text] : labels) {
                if (std::string(host) != h->Name)
                    continue;
                const int end = h->Left + h->Width + 3 + static_cast<int>(std::string(text).size()) * 6 - 1;
                for (int x = end + 3; x < end + 10 && x < m->ClientWidth; ++x)
                    for (int y = std::max(0, h->Top - 8); y < h->Top + 12 && y < m->ClientHeight; ++y) {
                        const TColor c = p->Pixel(x, y);
                        EXPECT_LT(c & 0xFF, 150) << text << ": something light " << x - end << " px after it, at y " << y;
                    }
            }
        if (const char *dir = std::getenv("VT_BINARY_DIR")) {
            const std::string bytes = PanelPictureBytes(m->FormName);
            QImage img = QImage::fromData(reinterpret_cast<const uchar *>(bytes.data()), static_cast<int>(bytes.size()));
            ASSERT_FALSE(img.isNull());
            img = img.scaled(img.size() * 2);
            std::string name = std::string(dir) + "/panel_picture_" + m->Model + ".png";
            EXPECT_TRUE(img.save(QString::fromStdString(name), "PNG"));
        }
    }
}

TEST(PanelLayout, PoeModelKeepsItsSecondHostSetAboveTheFirst)
{
    TPanelNX710PForm form(nullptr);
    ASSERT_EQ(form.PoeHosts.size(), 15u);
    for (TPanel *p : form.PoeHosts) {
        const std::string first = p->Name.substr(0, p->Name.size() - 4);
        TPanel *under = form.LedHost(first);
        ASSERT_NE(under, nullptr) << first;
        EXPECT_EQ(p->BoundsRect().Left, under->BoundsRect().Left);
        EXPECT_EQ(p->BoundsRect().Top, under->BoundsRect().Top);
        EXPECT_TRUE(p->Visible());
    }
    EXPECT_FALSE(form.cmbxPOE->Visible());
    EXPECT_EQ(form.Timer1->Interval(), 2000u);
    EXPECT_TRUE(form.Timer1->Enabled());
}

}  // namespace
