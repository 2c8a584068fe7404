// Draws the front-panel pictures and connector glyphs from the panel geometry and writes
// them, JPEG-encoded with libjpeg, into a C++ source the front-panel library compiles in.
//   panel_picture_tool <output.cpp> [<folder for the .jpg files>]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "front_panels/PanelGeometry.h"

namespace {

struct Rgb {
    unsigned char R, G, B;
};

const Rgb Face{54, 59, 66};
const Rgb FaceEdge{88, 94, 102};
const Rgb FaceShadow{34, 37, 42};
const Rgb Recess{16, 17, 19};
const Rgb RecessRim{110, 116, 124};
const Rgb Label{228, 230, 232};
const Rgb Socket{22, 22, 24};
const Rgb SocketFrame{140, 144, 150};
const Rgb Contact{196, 160, 72};
const Rgb Cage{176, 180, 186};
const Rgb CageShade{120, 124, 130};
const Rgb Slot{30, 30, 34};

class Canvas {
public:
    Canvas(int w, int h, Rgb fill) : W(w), H(h), Px(static_cast<size_t>(w * h), fill) {}
    void Set(int x, int y, Rgb c)
    {
        if (x >= 0 && y >= 0 && x < W && y < H)
            Px[static_cast<size_t>(y * W + x)] = c;
    }
    void Fill(int l, int t, int w, int h, Rgb c)
    {
        for (int y = t; y < t + h; ++y)
            for (int x = l; x < l + w; ++x)
                Set(x, y, c);
    }
    void Frame(int l, int t, int w, int h, Rgb c)
    {
        Fill(l, t, w, 1, c);
        Fill(l, t + h - 1, w, 1, c);
        Fill(l, t, 1, h, c);
        Fill(l + w - 1, t, 1, h, c);
    }
    int W, H;
    std::vector<Rgb> Px;
};

// A 5 x 7 font: each glyph is seven rows of five bits, the leftmost pixel the highest bit.
struct Glyph5x7 {
    char C;
    unsigned char Rows[7];
};
const Glyph5x7 Font[] = {
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},   {'2', {14, 17, 1, 2, 4, 8, 31}},
    {'3', {31, 2, 4, 2, 1, 17, 14}},     {'4', {2, 6, 10, 18, 31, 2, 2}},  {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},    {'8', {14, 17, 17, 14, 17, 17, 14}},
    {'9', {14, 17, 17, 15, 1, 2, 12}},   {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}},
    {'C', {14, 17, 16, 16, 16, 17, 14}}, {'D', {28, 18, 17, 17, 17, 18, 28}}, {'E', {31, 16, 16, 30, 16, 16, 31}},
    {'F', {31, 16, 16, 30, 16, 16, 16}}, {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}},
    {'I', {14, 4, 4, 4, 4, 4, 14}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'P', {30, 17, 17, 30, 16, 16, 16}}, {'R', {30, 17, 17, 30, 20, 18, 17}}, {'S', {15, 16, 16, 14, 1, 1, 30}},
    {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}}, {'W', {17, 17, 17, 21, 21, 21, 10}},
    {'X', {17, 17, 10, 4, 10, 17, 17}},  {'-', {0, 0, 0, 31, 0, 0, 0}},    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

int TextWidth(const std::string &text, int scale) { return static_cast<int>(text.size()) * 6 * scale - scale; }

void Text(Canvas &c, int x, int y, const std::string &text, int scale, Rgb colour)
{
    for (char ch : text) {
        for (const Glyph5x7 &g : Font) {
            if (g.C != ch)
                continue;
            for (int r = 0; r < 7; ++r)
                for (int b = 0; b < 5; ++b)
                    if (g.Rows[r] & (16 >> b))
                        c.Fill(x + b * scale, y + r * scale, scale, scale, colour);
        }
        x += 6 * scale;
    }
}

// An RJ-45 socket filling the rectangle: frame, dark opening with the latch notch, contacts.
void DrawRj45(Canvas &c, int l, int t, int w, int h)
{
    c.Fill(l, t, w, h, SocketFrame);
    c.Fill(l + 1, t + 1, w - 2, h - 2, Socket);
    const int notchW = w / 3;
    c.Fill(l + (w - notchW) / 2, t + h - 1 - h / 5, notchW, h / 5, SocketFrame);
    for (int x = l + 3; x < l + w - 3; x += 2)
        c.Fill(x, t + 2, 1, std::max(2, h / 5), Contact);
}

// An SFP cage: a metal frame around a dark slot.
void DrawSfp(Canvas &c, int l, int t, int w, int h)
{
    c.Fill(l, t, w, h, Cage);
    c.Frame(l, t, w, h, CageShade);
    c.Fill(l + 3, t + 3, w - 6, h - 6, Slot);
    c.Fill(l + 3, t + 3, w - 6, 1, CageShade);
}

void DrawRecess(Canvas &c, const PanelHostDesc &h)
{
    c.Fill(h.Left - 1, h.Top - 1, h.Width + 2, h.Height + 2, RecessRim);
    c.Fill(h.Left, h.Top, h.Width, h.Height, Recess);
}

Canvas DrawPanel(const PanelModelDesc &m)
{
    Canvas c(m.ClientWidth, m.ClientHeight, Face);
    c.Fill(0, 0, c.W, 2, FaceEdge);
    c.Fill(0, c.H - 2, c.W, 2, FaceShadow);
    c.Fill(0, 0, 2, c.H, FaceEdge);
    c.Fill(c.W - 2, 0, 2, c.H, FaceShadow);

    // LED windows, with a short label beside each system LED.
    struct SystemLabel {
        const char *Host, *Text;
    };
    const SystemLabel systemLabels[] = {{"PowerLedPanel", "PWR"}, {"ConsoleLedPanel", "CON"}, {"RPSPanel", "RPS"},
                                        {"LinkLedPanel", "LINK"}, {"POELedPanel", "POE"}};
    // Where a host's window and its label end.
    auto hostEnd = [&](const PanelHostDesc &h) {
        for (const SystemLabel &s : systemLabels)
            if (std::strcmp(s.Host, h.Name) == 0)
                return h.Left + h.Width + 3 + TextWidth(s.Text, 1);
        return h.Left + h.Width;
    };
    for (const PanelHostDesc *h = m.Hosts; h->Name; ++h) {
        DrawRecess(c, *h);
        for (const SystemLabel &s : systemLabels)
            if (std::strcmp(s.Host, h->Name) == 0)
                Text(c, h->Left + h->Width + 3, h->Top, s.Text, 1, Label);
    }

    // Connectors under the buttons; the port number under each lower-row button.
    int firstButtonLeft = c.W;
    int lowestTop = 0;
    for (const PanelButtonDesc *b = m.Buttons; b->Width; ++b) {
        if (b->Medium == 2)
            DrawSfp(c, b->Left, b->Top, b->Width, b->Height);
        else
            DrawRj45(c, b->Left, b->Top, b->Width, b->Height);
        firstButtonLeft = std::min(firstButtonLeft, b->Left);
        lowestTop = std::max(lowestTop, b->Top);
    }
    for (const PanelButtonDesc *b = m.Buttons; b->Width; ++b) {
        const int y = b->Top + b->Height + 2;
        if (b->Top + 10 < lowestTop || y + 7 > c.H - 2)
            continue;
        const std::string n = std::to_string(b->Port);
        Text(c, b->Left + (b->Width - TextWidth(n, 1)) / 2, y, n, 1, Label);
    }

    if (m.HasImage2) {
        c.Fill(m.Image2Left - 1, m.Image2Top - 1, 28, 28, RecessRim);
        c.Fill(m.Image2Left, m.Image2Top, 26, 26, FaceShadow);
    }

    // The model name: large in the free space before the ports when there is room, else small
    // along the bottom edge.
    int occupied = 0;
    for (const PanelHostDesc *h = m.Hosts; h->Name; ++h)
        if (h->Left < firstButtonLeft)  // a label keeps two letters' room before the name
            occupied = std::max({occupied, h->Left + h->Width + 30, hostEnd(*h) + 12});
    if (m.HasPoeExtras)
        occupied = std::max(occupied, PoeImageLeft + PoeImageSize + 14);
    const std::string name = m.Model;
    if (firstButtonLeft - 10 - occupied >= TextWidth(name, 2))
        Text(c, occupied + (firstButtonLeft - 10 - occupied - TextWidth(name, 2)) / 2, 24, name, 2, Label);
    else
        Text(c, 8, c.H - 11, name, 1, Label);
    return c;
}

// A connector glyph for the buttons.
Canvas DrawGlyph(bool fiber)
{
    if (fiber) {
        Canvas c(17, 9, Cage);
        DrawSfp(c, 0, 0, 17, 9);
        return c;
    }
    Canvas c(13, 11, Socket);
    DrawRj45(c, 0, 0, 13, 11);
    return c;
}

// The small stack picture beside the ports: two stacked plates.
Canvas DrawImage2()
{
    Canvas c(16, 16, FaceShadow);
    c.Fill(2, 3, 12, 4, Cage);
    c.Fill(2, 9, 12, 4, Cage);
    c.Fill(3, 4, 2, 2, Contact);
    c.Fill(3, 10, 2, 2, Contact);
    return c;
}

// The PoE picture: a small lightning sign in a ring.
Canvas DrawImage3()
{
    Canvas c(PoeImageSize, PoeImageSize, Face);
    c.Frame(1, 1, PoeImageSize - 2, PoeImageSize - 2, Contact);
    const int bolt[][2] = {{13, 4}, {12, 5}, {11, 6}, {10, 7}, {9, 8}, {8, 9}, {8, 10}, {9, 10}, {10, 10},
                           {11, 10}, {12, 10}, {13, 10}, {12, 11}, {11, 12}, {10, 13}, {9, 14}, {8, 15}, {7, 16}, {7, 17}};
    for (const auto &p : bolt)
        c.Fill(p[0], p[1], 2, 1, Contact);
    return c;
}

// The model's picture for the About box: the switch seen slightly from above, its front the
// panel picture shrunk, on the dialog's face colour.
Canvas DrawModelPicture(const PanelModelDesc &m)
{
    const Rgb dialogFace{240, 240, 240};
    const int size = 32, frontTop = 13, frontHeight = 10, depth = 4;
    Canvas c(size, size, dialogFace);
    const Canvas panel = DrawPanel(m);
    // The front: each pixel the average of the panel block it covers.
    const int frontWidth = size - depth - 1;
    for (int y = 0; y < frontHeight; ++y)
        for (int x = 0; x < frontWidth; ++x) {
            const int x0 = x * panel.W / frontWidth, x1 = std::max(x0 + 1, (x + 1) * panel.W / frontWidth);
            const int y0 = y * panel.H / frontHeight, y1 = std::max(y0 + 1, (y + 1) * panel.H / frontHeight);
            long r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const Rgb &p = panel.Px[static_cast<size_t>(sy * panel.W + sx)];
                    r += p.R;
                    g += p.G;
                    b += p.B;
                    ++n;
                }
            c.Set(x, frontTop + y, {static_cast<unsigned char>(r / n), static_cast<unsigned char>(g / n),
                                    static_cast<unsigned char>(b / n)});
        }
    // The lid above the front and the side to its right, receding by one pixel a row.
    for (int d = 1; d <= depth; ++d) {
        c.Fill(d, frontTop - d, frontWidth, 1, FaceEdge);
        c.Fill(frontWidth - 1 + d, frontTop - d, 1, frontHeight, FaceShadow);
    }
    c.Fill(0, frontTop + frontHeight, frontWidth, 1, Recess);
    return c;
}

std::string EncodeJpeg(const Canvas &c)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(c.W);
    cinfo.image_height = static_cast<JDIMENSION>(c.H);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 92, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(c.W) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < c.W; ++x) {
            const Rgb &p = c.Px[static_cast<size_t>(y * c.W + x)];
            row[static_cast<size_t>(x) * 3] = p.R;
            row[static_cast<size_t>(x) * 3 + 1] = p.G;
            row[static_cast<size_t>(x) * 3 + 2] = p.B;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string out(reinterpret_cast<const char *>(buffer), size);
    std::free(buffer);
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << "usage: panel_picture_tool <output.cpp> [<jpeg folder>]\n";
        return 2;
    }
    struct Picture {
        std::string Name;
        std::string Jpeg;
    };
    std::vector<Picture> pictures;
    for (const PanelModelDesc *m : PanelModels)
        pictures.push_back({m->FormName, EncodeJpeg(DrawPanel(*m))});
    // The About box's model pictures, named as its images: "ImageNX812G" for "NX-812G".
    for (const PanelModelDesc *m : PanelModels) {
        std::string name = "Image";
        for (const char *p = m->Model; *p; ++p)
            if (*p != '-')
                name += *p;
        pictures.push_back({name, EncodeJpeg(DrawModelPicture(*m))});
    }
    pictures.push_back({"CopperGlyph", EncodeJpeg(DrawGlyph(false))});
    pictures.push_back({"FiberGlyph", EncodeJpeg(DrawGlyph(true))});
    pictures.push_back({"Image2", EncodeJpeg(DrawImage2())});
    pictures.push_back({"Image3", EncodeJpeg(DrawImage3())});

    std::string src = "// Generated by panel_picture_tool from the panel geometry; do not edit.\n"
                      "#include \"front_panels/PanelPictures.h\"\n\nnamespace {\n\n";
    for (size_t i = 0; i < pictures.size(); ++i) {
        src += "const unsigned char Picture" + std::to_string(i) + "[] = {";
        const std::string &b = pictures[i].Jpeg;
        for (size_t k = 0; k < b.size(); ++k) {
            if (k % 20 == 0)
                src += "\n    ";
            src += std::to_string(static_cast<unsigned char>(b[k])) + ",";
        }
        src += "\n};\n\n";
    }
    src += "}  // namespace\n\nstd::string PanelPictureBytes(const std::string &Name)\n{\n";
    for (size_t i = 0; i < pictures.size(); ++i)
        src += "    if (Name == \"" + pictures[i].Name + "\")\n        return std::string(reinterpret_cast<const char *>(Picture" +
               std::to_string(i) + "), sizeof Picture" + std::to_string(i) + ");\n";
    src += "    return std::string();\n}\n";

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << src;
    if (!out.good()) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    if (argc > 2)
        for (const Picture &p : pictures) {
            std::ofstream j(std::string(argv[2]) + "/" + p.Name + ".jpg", std::ios::binary | std::ios::trunc);
            j << p.Jpeg;
        }
    return 0;
}
