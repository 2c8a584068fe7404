/*
 * Maps toolkit colours to plain RGB, keeps font settings that report each change through OnChange,
 * and loads BMP or JPEG bytes into the QImage behind a TPicture. JPEG goes through libjpeg in
 * DecodeJpeg and is then copied into a QImage, while Qt decodes BMP itself. A load that fails
 * throws before the stored image is touched, and each successful load, assign or clear ends with
 * OnChange.
 */
#include "platform/Graphics.h"
#include "platform/GraphicsPrivate.h"
#include "platform/Application.h"
#include "platform/QtBridge.h"

#include <QFile>
#include <QImage>
#include <cstdio>
#include <csetjmp>
#include <stdexcept>

extern "C" {
#include <jpeglib.h>
}

TColor ColorToRGB(TColor Color)
{
    // A clear top bit means a plain colour, and the top byte is dropped. A system colour is looked
    // up by its low byte: clBtnFace reaches case 0x0F and gives RGB(0xF0, 0xF0, 0xF0), and unknown
    // ones get that grey too.
    if (!(static_cast<uint32_t>(Color) & 0x80000000u))
        return Color & 0xFFFFFF;
    switch (static_cast<uint32_t>(Color) & 0xFF) {
    case 0x05: return clWhite;                 // window
    case 0x08: return clBlack;                 // window text
    case 0x0D: return RGB(0x31, 0x6A, 0xC5);   // highlight
    case 0x0E: return clWhite;                 // highlight text
    case 0x0F: return RGB(0xF0, 0xF0, 0xF0);   // button face
    case 0x11: return clGray;                  // grey text
    case 0x12: return clBlack;                 // button text
    case 0x18: return RGB(0xFF, 0xFF, 0xE1);   // hint background
    default: return RGB(0xF0, 0xF0, 0xF0);
    }
}

TFont::TFont() = default;

void TFont::Changed()
{
    if (OnChange)
        OnChange();
}

void TFont::SetName(const std::string &Value) { FName = Value; Changed(); }
void TFont::SetSize(int Points) { FSize = Points; Changed(); }
void TFont::SetColor(TColor Value) { FColor = Value; Changed(); }
void TFont::SetStyle(unsigned Value) { FStyle = Value; Changed(); }

int TFont::PixelHeight() const
{
    const int dpi = Screen ? Screen->PixelsPerInch() : 96;
    // Adding 36, half of 72, rounds points to the nearest pixel: 8 points at 96 dpi gives (768 +
    // 36) / 72 = 11. Without a Screen, 96 dpi is assumed.
    return (FSize * dpi + 36) / 72;
}

void TFont::Assign(const TFont &Other)
{
    FName = Other.FName;
    FSize = Other.FSize;
    FColor = Other.FColor;
    FStyle = Other.FStyle;
    Changed();
}

// ---------------------------------------------------------------------------------------------


TPicture::TPicture() : d(new Impl) {}
TPicture::~TPicture() = default;

namespace {

// pub must stay the first member, because JpegErrorExit casts cinfo->err back to the whole struct.
struct JpegError {
    jpeg_error_mgr pub;
    jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's error exit: the message is kept in text, and control jumps back to
// DecodeJpeg's setjmp instead of returning into the library.
void JpegErrorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<JpegError *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->text);
    longjmp(err->jump, 1);
}

} // namespace

TRgbImage DecodeJpeg(const std::string &Bytes)
{
    jpeg_decompress_struct cinfo{};
    JpegError jerr{};
    cinfo.err = jpeg_std_error(&jerr.pub);
    jerr.pub.error_exit = JpegErrorExit;
    TRgbImage out;
    // On any libjpeg error, control arrives here a second time through longjmp; the decompressor
    // is released and the error becomes an exception.
    if (setjmp(jerr.jump)) {
        jpeg_destroy_decompress(&cinfo);
        throw std::runtime_error(std::string("JPEG error: ") + jerr.text);
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(Bytes.data()), static_cast<unsigned long>(Bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Asks for three bytes per pixel, which the stride below relies on.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    out.Width = static_cast<int>(cinfo.output_width);
    out.Height = static_cast<int>(cinfo.output_height);
    const size_t stride = static_cast<size_t>(out.Width) * 3;
    out.Rgb.resize(stride * static_cast<size_t>(out.Height));
    while (cinfo.output_scanline < cinfo.output_height) {
        // Each scanline is written in place at its own row of Rgb, one row per call.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&out.Rgb[stride * cinfo.output_scanline]);
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return out;
}

void TPicture::LoadFromFile(const std::string &FileName)
{
    QFile f(vt_qt::Q(FileName));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file \"" + FileName + "\"");
    const QByteArray bytes = f.readAll();
    LoadFromBytes(std::string(bytes.constData(), static_cast<size_t>(bytes.size())), FileName);
}

void TPicture::LoadFromBytes(const std::string &Bytes, const std::string &Source)
{
    QImage img;
    // The format is told by the first two bytes, not by the file name; fewer than two bytes end in
    // the unknown-format error.
    if (Bytes.size() >= 2 && static_cast<unsigned char>(Bytes[0]) == 0xFF && static_cast<unsigned char>(Bytes[1]) == 0xD8) {
        const TRgbImage rgb = DecodeJpeg(Bytes);
        // copy() gives the QImage its own pixels: the constructor only wraps rgb's buffer, which
        // goes away at the end of this block.
        img = QImage(reinterpret_cast<const uchar *>(rgb.Rgb.data()), rgb.Width, rgb.Height, rgb.Width * 3,
                     QImage::Format_RGB888).copy();
    } else if (Bytes.compare(0, 2, "BM") == 0) {
        if (!img.loadFromData(reinterpret_cast<const uchar *>(Bytes.data()), static_cast<int>(Bytes.size()), "BMP"))
            throw std::runtime_error("Bitmap image is not valid: \"" + Source + "\"");
    } else {
        throw std::runtime_error("Unknown picture file format: \"" + Source + "\"");
    }
    d->image = img;
    if (OnChange)
        OnChange();
}

void TPicture::Assign(const TPicture &Source)
{
    // Self-assignment returns early, so no OnChange fires.
    if (&Source == this)
        return;
    d->image = Source.d->image;  // shared until one of them changes
    if (OnChange)
        OnChange();
}

bool TPicture::SharesImageWith(const TPicture &Other) const
{
    // Equal cache keys mean the same shared image data; two empty pictures never count as sharing.
    return !d->image.isNull() && d->image.cacheKey() == Other.d->image.cacheKey();
}

void TPicture::Clear()
{
    d->image = QImage();
    if (OnChange)
        OnChange();
}

bool TPicture::Empty() const { return d->image.isNull(); }
int TPicture::Width() const { return d->image.width(); }
int TPicture::Height() const { return d->image.height(); }

TColor TPicture::Pixel(int X, int Y) const
{
    // Out-of-range coordinates give clNone; inside, the channels are repacked in TColor's red-low
    // order.
    if (!d->image.valid(X, Y))
        return clNone;
    const QRgb p = d->image.pixel(X, Y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}
