/*
 * Tests for the extended controls: picture loading, shape colours, speed-button groups, splitter
 * dragging and popup menus. Each test builds its controls on a form or alone, drives them through
 * public calls, and checks the visible state. The picture test writes its own JPEG and BMP files
 * under a per-process temporary name and removes them at the end.
 */
#include "platform/Application.h"
#include "platform/ExtCtrls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

#include <QImage>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <string>

extern "C" {
#include <jpeglib.h>
}

namespace {

// Directory is VT_BINARY_DIR if set, else /tmp, and the process id keeps parallel runs apart: with
// pid 4242, "panel.jpg" becomes "/tmp/platform_test_4242_panel.jpg".
std::string TempPath(const std::string &Name)
{
 const char *dir = std::getenv("VT_BINARY_DIR");
    return std::string(dir ? dir : "/tmp") + "/platform_test_" + std::to_string(::getpid()) + "_" + Name;
}

// A small JPEG made with libjpeg: the left half red, the right half blue.
std::string WriteJpeg(const std::string &Path, int W, int H)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    // The error manager must be in place before jpeg_create_compress, which reports through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    FILE *f = std::fopen(Path.c_str(), "wb");
    jpeg_stdio_dest(&c, f);
    c.image_width = static_cast<JDIMENSION>(W);
    c.image_height = static_cast<JDIMENSION>(H);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the size and colour space must be set first.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    // One row is reused for every scanline, and its green bytes stay zero; with W = 32, columns 0
    // to 15 are red and 16 to 31 blue.
    std::string row(static_cast<size_t>(W) * 3, '\0');
    for (int x = 0; x < W; ++x) {
        row[static_cast<size_t>(x) * 3] = static_cast<char>(x < W / 2 ? 255 : 0);
        row[static_cast<size_t>(x) * 3 + 2] = static_cast<char>(x < W / 2 ? 0 : 255);
    }
    // jpeg_write_scanlines advances next_scanline, which ends the loop after H rows.
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = reinterpret_cast<JSAMPROW>(&row[0]);
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // The file is closed only after jpeg_finish_compress has written the rest of the data.
    std::fclose(f);
    return Path;
}

TEST(Picture, JpegAndBmpDecodeAndBrokenFilesThrow)
{
    const std::string jpg = WriteJpeg(TempPath("panel.jpg"), 32, 8);
    TPicture pic;
    pic.LoadFromFile(jpg);
    EXPECT_EQ(pic.Width(), 32);
    EXPECT_EQ(pic.Height(), 8);
    // The threshold is 200 rather than 255 because JPEG is lossy; x = 2 lies in the red half and x
    // = 30 in the blue half.
    EXPECT_GT(pic.Pixel(2, 4) & 0xFF, 200);           // red, low byte
    EXPECT_GT((pic.Pixel(30, 4) >> 16) & 0xFF, 200);  // blue, high byte

    const std::string bmp = TempPath("Close.bmp");
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(qRgb(0, 255, 0));
    // Qt writes the BMP so that the loader is checked against a second encoder; the green fill
    // should read back as clLime.
    ASSERT_TRUE(img.save(QString::fromStdString(bmp), "BMP"));
    pic.LoadFromFile(bmp);
    EXPECT_EQ(pic.Width(), 4);
    EXPECT_EQ(pic.Pixel(1, 1), clLime);

    const std::string broken = TempPath("broken.jpg");
    std::ofstream(broken, std::ios::binary) << std::string("\xFF\xD8\xFF\xE0garbage", 10);
    // A corrupt file and a missing file must both raise an exception rather than leave a
    // half-loaded picture.
    EXPECT_THROW(pic.LoadFromFile(broken), std::exception);
    EXPECT_THROW(pic.LoadFromFile(TempPath("missing.bmp")), std::exception);
    // A button with no owner loads its glyph from the same BMP.
    TBitBtn btn(nullptr);
    btn.LoadGlyph(bmp);
    EXPECT_FALSE(btn.Glyph()->Empty());
    std::remove(jpg.c_str());
    std::remove(bmp.c_str());
    std::remove(broken.c_str());
}

TEST(Shape, BrushAndPenColours)
{
    TForm form(nullptr);
    auto *s = new TShape(&form);
    s->SetParent(&form);
    s->SetShape(stRectangle);
    // Bounds are set before the colours, and the colours must still read back unchanged.
    s->SetBounds(10, 1, 8, 6);
    s->Brush()->SetColor(clLime);
    s->Pen()->SetColor(clLime);
    EXPECT_EQ(s->Brush()->Color(), clLime);
    EXPECT_EQ(s->Pen()->Color(), clLime);
}

TEST(SpeedButton, GroupKeepsAtMostOneDown)
{
    TForm form(nullptr);
    auto *panel = new TPanel(&form);
    panel->SetParent(&form);
    std::vector<TSpeedButton *> b;
    for (int i = 0; i < 3; ++i) {
        auto *s = new TSpeedButton(&form);
        s->Name = "SpeedButton" + std::to_string(i + 1);
        s->SetParent(panel);
        s->SetGroupIndex(1);
        s->SetHint("9.2");
        b.push_back(s);
    }
    // AllowAllUp set on b[0] is seen on b[2], so it applies to the whole group.
    b[0]->SetAllowAllUp(true);
    EXPECT_TRUE(b[2]->AllowAllUp());
    b[0]->Click();
    EXPECT_TRUE(b[0]->Down());
    b[1]->Click();
    // Pressing b[1] releases b[0]: at most one button in group 1 is down.
    EXPECT_FALSE(b[0]->Down());
    EXPECT_TRUE(b[1]->Down());
    b[1]->Click();  // all up allowed
    EXPECT_FALSE(b[1]->Down());
    // The lookup ignores case: "speedbutton3" finds "SpeedButton3".
    EXPECT_EQ(form.FindComponent("speedbutton3"), b[2]);
    EXPECT_EQ(b[2]->Hint(), "9.2");
}

TEST(Splitter, DragResizesTheNeighbour)
{
    TForm form(nullptr);
    // Without a border the client is the full 400 pixels, so the positions below are exact.
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 400, 200);
    auto *right = new TPanel(&form);
    right->SetParent(&form);
    right->SetWidth(116);
    right->SetAlign(alRight);
    auto *split = new TSplitter(&form);
    split->SetParent(&form);
    split->SetAlign(alRight);
    EXPECT_EQ(split->Width(), 3);
    // The splitter aligns against the panel's left edge: 400 - 116 - 3 = 281.
    EXPECT_EQ(split->Left(), 400 - 116 - 3);
    split->DragBy(-20);
    // Dragging 20 pixels left widens the right neighbour from 116 to 136, and the splitter moves
    // to 261.
    EXPECT_EQ(right->Width(), 136);
    EXPECT_EQ(split->Left(), 400 - 136 - 3);
}

TEST(Menus, ItemsAndPopupComponent)
{
    TForm form(nullptr);
    auto *popup = new TPopupMenu(&form);
    auto *item = new TMenuItem(&form);
    item->Name = "PortInfo1";
    item->SetCaption("Port Information");
    int clicks = 0;
    item->OnClick = [&](TObject *) { ++clicks; };
    popup->Items()->Add(item);
    auto *btn = new TSpeedButton(&form);
    btn->SetParent(&form);
    btn->SetPopupMenu(popup);
    popup->SetPopupComponent(btn);
    item->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(popup->PopupComponent(), btn);
    item->SetVisible(false);
    item->SetEnabled(false);
    EXPECT_FALSE(item->Visible());
    // Find matches the caption regardless of case, and it still finds a hidden, disabled item.
    EXPECT_EQ(popup->Items()->Find("port information"), item);
    delete btn;  // the menu forgets a freed control
    EXPECT_EQ(popup->PopupComponent(), nullptr);
}

} // namespace
