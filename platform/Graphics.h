// Colours, fonts and pictures.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// 32-bit colour: red in the low byte, then green, then blue. Values with the top bit set
// name a system colour, resolved by ColorToRGB.
using TColor = int32_t;

constexpr TColor RGB(unsigned r, unsigned g, unsigned b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F), clWindow = static_cast<TColor>(0x80000005),
                 clWindowText = static_cast<TColor>(0x80000008), clBtnText = static_cast<TColor>(0x80000012),
                 clHighlight = static_cast<TColor>(0x8000000D), clHighlightText = static_cast<TColor>(0x8000000E),
                 clInfoBk = static_cast<TColor>(0x80000018), clGrayText = static_cast<TColor>(0x80000011);

// The plain colour a (system) colour stands for.
TColor ColorToRGB(TColor Color);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// A control's font; 8-point "MS Sans Serif" by default. Changes are reported to the owner.
class TFont {
public:
    TFont();
    std::string Name() const { return FName; }
    void SetName(const std::string &Value);
    int Size() const { return FSize; }  // points
    void SetSize(int Points);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    unsigned Style() const { return FStyle; }
    void SetStyle(unsigned Value);
    // Height in pixels at the screen's dots per inch, as the toolkit rounds it.
    int PixelHeight() const;
    void Assign(const TFont &Other);

    std::function<void()> OnChange;

private:
    void Changed();
    std::string FName = "MS Sans Serif";
    int FSize = 8;
    TColor FColor = clWindowText;
    unsigned FStyle = 0;
};

// A decoded picture (BMP or JPEG). Empty when nothing was loaded.
class TPicture {
public:
    TPicture();
    ~TPicture();
    TPicture(const TPicture &) = delete;
    TPicture &operator=(const TPicture &) = delete;

    // Loads a BMP or a JPEG file (told apart by content); throws on a missing or broken file.
    void LoadFromFile(const std::string &FileName);
    // The same from the bytes of a picture built into the program; Source names it in errors.
    void LoadFromBytes(const std::string &Bytes, const std::string &Source);
    // Takes Source's picture; both then show the same decoded pixels.
    void Assign(const TPicture &Source);
    // Whether both show the same decoded pixels (one decode, not two equal ones).
    bool SharesImageWith(const TPicture &Other) const;
    void Clear();
    bool Empty() const;
    int Width() const;
    int Height() const;
    // The colour of one pixel (for tests and hit checks); clNone outside.
    TColor Pixel(int X, int Y) const;

    std::function<void()> OnChange;

    struct Impl;
    Impl *Data() const { return d.get(); }

private:
    std::unique_ptr<Impl> d;
};

// Decodes JPEG bytes with libjpeg into 8-bit RGB rows; throws on broken data.
struct TRgbImage {
    int Width = 0, Height = 0;
    std::string Rgb; // Width * Height * 3 bytes, row after row
};
TRgbImage DecodeJpeg(const std::string &Bytes);
