// Shapes, images, splitters and speed buttons.
#pragma once
#include "platform/Controls.h"
#include "platform/Graphics.h"

#include <memory>

// stSquare, stRoundSquare and stCircle draw in the largest square centred in the bounds; the
// others use the whole bounds.
enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TBrush {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor V);
    // Called after each SetColor; the owning shape sets it to repaint.
    std::function<void()> OnChange;

private:
    TColor FColor = clWhite;
};

class TPen {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor V);
    int Width() const { return FWidth; }
    // A width of 0 or less draws no outline; each change fires OnChange.
    void SetWidth(int V);
    std::function<void()> OnChange;

private:
    TColor FColor = clBlack;
    int FWidth = 1;
};

// 65x65 by default; repaints after any shape, brush or pen change.
class TShape : public TControl {
public:
    explicit TShape(TComponent *AOwner);
    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType V);
    TBrush *Brush() { return &FBrush; }
    TPen *Pen() { return &FPen; }

private:
    TShapeType FShape = stRectangle;
    TBrush FBrush;
    TPen FPen;
};

// 105x105 by default; Stretch takes precedence over Center when both are set.
class TImage : public TControl {
public:
    explicit TImage(TComponent *AOwner);
    ~TImage() override;
    TPicture *Picture() const { return FPicture.get(); }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool V);
    bool Center() const { return FCenter; }
    void SetCenter(bool V);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool V);

private:
    void PictureChanged();
    // Owned by the image; its OnChange is wired to PictureChanged until the image's destructor
    // clears it.
    std::unique_ptr<TPicture> FPicture;
    bool FStretch = false, FCenter = false, FAutoSize = false;
};

// Drags the edge of the control it is docked against.
class TSplitter : public TControl {
public:
    explicit TSplitter(TComponent *AOwner);
    int MinSize() const { return FMinSize; }
    // Only stores the bound; the next drag step applies it.
    void SetMinSize(int V) { FMinSize = V; }
    // Fired after each drag step that found a neighbour to resize.
    TNotifyEvent OnMoved;
    // Moves the splitter by Delta pixels, as a drag of the user does.
    void DragBy(int Delta);

private:
    TControl *FindNeighbour() const;
    // Lower bound in pixels for the neighbour's width or height during a drag.
    int FMinSize = 30;
};

class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent *AOwner);
    ~TSpeedButton() override;
    void SetCaption(const std::string &Value) override;
    // Buttons of one parent with the same non-zero group index: at most one is down.
    int GroupIndex() const { return FGroupIndex; }
    // Only stores the index; the one-down rule is applied when a button of the group next goes
    // down.
    void SetGroupIndex(int V) { FGroupIndex = V; }
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool V);
    bool Down() const { return FDown; }
    void SetDown(bool V);
    bool Flat() const { return FFlat; }
    void SetFlat(bool V);
    TPicture *Glyph() const { return FGlyph.get(); }
    void Click() override;

private:
    void GlyphChanged();
    void Paint();
    int FGroupIndex = 0;
    // FDown is the real pressed state; every Paint overwrites the tool button's checked state from
    // it.
    bool FAllowAllUp = false, FDown = false, FFlat = false;
    // Owned; each change updates the tool button's icon and icon size.
    std::unique_ptr<TPicture> FGlyph;
};
