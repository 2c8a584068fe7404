/*
 * Implements the shape, image, splitter and speed-button controls. Each constructor hands a Qt
 * widget to SetWidget, and the control draws or reacts through it. Shapes and images paint through
 * a closure on a small widget. The brush, pen and picture they hold call back through OnChange, so
 * a change repaints or resizes the control. A splitter's widget turns mouse drags into DragBy
 * calls, which resize the aligned neighbour it touches. A speed button wraps a checkable tool
 * button. Its checked state is overwritten from FDown after each handled click, so group
 * membership and the down state live in the control, not in Qt.
 */
#include "platform/ExtCtrls.h"
#include "platform/ControlsPrivate.h"
#include "platform/GraphicsPrivate.h"
#include "platform/QtBridge.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWidget>

namespace {

// A widget that paints through a closure.
class PaintWidget : public QWidget {
public:
    // Set by the owning control's constructor; while it is empty the widget paints nothing itself.
    std::function<void(QPainter &, QWidget *)> Painter;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (Painter)
            Painter(p, this);
    }
};

} // namespace

void TBrush::SetColor(TColor V)
{
    // OnChange fires on every assignment, even of the same colour; a shape uses it to repaint.
    FColor = V;
    if (OnChange)
        OnChange();
}

void TPen::SetColor(TColor V)
{
    FColor = V;
    if (OnChange)
        OnChange();
}

void TPen::SetWidth(int V)
{
    FWidth = V;
    if (OnChange)
        OnChange();
}

TShape::TShape(TComponent *AOwner) : TControl(AOwner)
{
    FWidth = 65;
    FHeight = 65;
    auto *w = new PaintWidget;
    w->Painter = [this](QPainter &p, QWidget *) {
        // The outline is inset by half the pen width so a thick pen stays inside the bounds. A
        // 65x65 shape with a 3-pixel pen draws in QRect(1, 1, 62, 62). A pen width of 0 or less
        // turns the outline off.
        const int pw = FPen.Width();
        p.setPen(pw > 0 ? QPen(ToQColor(FPen.Color()), pw) : QPen(Qt::NoPen));
        p.setBrush(ToQColor(FBrush.Color()));
        QRect r(pw / 2, pw / 2, FWidth - pw, FHeight - pw);
        // The square variants take the largest square centred in that rectangle. For example,
        // 100x60 with a 1-pixel pen gives 99x59, a side of 59 and a left edge at 20.
        if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
            const int s = std::min(r.width(), r.height());
            r = QRect(r.left() + (r.width() - s) / 2, r.top() + (r.height() - s) / 2, s, s);
        }
        switch (FShape) {
        case stEllipse:
        case stCircle: p.drawEllipse(r); break;
        case stRoundRect:
        // Rounded variants use a fixed 4-pixel corner radius, whatever the size.
        case stRoundSquare: p.drawRoundedRect(r, 4, 4); break;
        default: p.drawRect(r); break;
        }
    };
    SetWidget(w);
    // Any brush or pen change repaints the shape.
    FBrush.OnChange = [this] { Widget()->update(); };
    FPen.OnChange = [this] { Widget()->update(); };
}

void TShape::SetShape(TShapeType V)
{
    FShape = V;
    Widget()->update();
}

// ---------------------------------------------------------------------------------------------

TImage::TImage(TComponent *AOwner) : TControl(AOwner), FPicture(new TPicture)
{
    FWidth = 105;
    FHeight = 105;
    auto *w = new PaintWidget;
    w->Painter = [this](QPainter &p, QWidget *) {
        // An empty picture draws nothing.
        if (FPicture->Empty())
            return;
        const QImage &img = FPicture->Data()->image;
        const int pw = img.width(), ph = img.height();
        // Stretch wins over Center. Centring an image larger than the control gives a negative
        // offset: a 200-pixel image in 105 pixels starts at -47, so its middle shows.
        if (FStretch)
            p.drawImage(QRect(0, 0, FWidth, FHeight), img);
        else if (FCenter)
            p.drawImage(QPoint((FWidth - pw) / 2, (FHeight - ph) / 2), img);
        else
            p.drawImage(QPoint(0, 0), img);
    };
    SetWidget(w);
    // Every picture change goes through PictureChanged, which may also resize the control.
    FPicture->OnChange = [this] { PictureChanged(); };
}

TImage::~TImage()
{
    MarkDestroying();
    // Unhooked here because FPicture is destroyed after this body runs; a callback from the
    // picture then can no longer reach this image.
    FPicture->OnChange = nullptr;
}

void TImage::PictureChanged()
{
    // AutoSize keeps the position and takes the picture's size; an empty picture leaves the size
    // as it was.
    if (FAutoSize && !FPicture->Empty())
        SetBounds(FLeft, FTop, FPicture->Width(), FPicture->Height());
    Widget()->update();
}

void TImage::SetStretch(bool V)
{
    FStretch = V;
    Widget()->update();
}

void TImage::SetCenter(bool V)
{
    FCenter = V;
    Widget()->update();
}

void TImage::SetAutoSize(bool V)
{
    FAutoSize = V;
    // Turning AutoSize on resizes at once to the current picture.
    PictureChanged();
}

// ---------------------------------------------------------------------------------------------

namespace {

class SplitterWidget : public QWidget {
public:
    explicit SplitterWidget(TSplitter *S) : Splitter(S) { setAutoFillBackground(true); }
    TSplitter *Splitter;
    int last = 0;

protected:
    // The press records the starting coordinate along the drag axis.
    void mousePressEvent(QMouseEvent *e) override { last = Pos(e); }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        if (!(e->buttons() & Qt::LeftButton))
            return;
        const int now = Pos(e);
        const int delta = now - last;
        // Each move passes only the change since the previous move. While events are blocked the
        // step is dropped, but last still advances, so the step is not replayed later.
        if (delta != 0 && !Splitter->EventsBlocked())
            RunGuarded([&] { Splitter->DragBy(delta); });
        last = Pos(e);
    }

private:
    int Pos(QMouseEvent *e) const
    {
        // Screen coordinates are used because the splitter can move as its neighbour is resized,
        // and local coordinates would shift under the mouse.
        const QPoint g = e->globalPosition().toPoint();
        // A splitter aligned top or bottom drags vertically; any other alignment drags
        // horizontally.
        return Splitter->Align() == alTop || Splitter->Align() == alBottom ? g.y() : g.x();
    }
};

} // namespace

TSplitter::TSplitter(TComponent *AOwner) : TControl(AOwner)
{
    FWidth = 3;
    FHeight = 100;
    auto *w = new SplitterWidget(this);
    SetWidget(w);
    ControlAccess::SetMouseClicks(this, false);
    SetAlign(alLeft);
}

// Looks among the parent's visible controls for one with the same alignment whose edge exactly
// touches the splitter's matching edge. For alLeft, that is a control at Left 0 with Width 100
// beside a splitter at Left 100. Returns the first match in control order, or null when there is
// no parent or no match.
TControl *TSplitter::FindNeighbour() const
{
    TWinControl *p = Parent();
    if (!p)
        return nullptr;
    for (int i = 0; i < p->ControlCount(); ++i) {
        TControl *c = p->Controls(i);
        if (c == this || !c->Visible() || c->Align() != Align())
            continue;
        switch (Align()) {
        case alLeft: if (c->Left() + c->Width() == Left()) return c; break;
        case alRight: if (c->Left() == Left() + Width()) return c; break;
        case alTop: if (c->Top() + c->Height() == Top()) return c; break;
        case alBottom: if (c->Top() == Top() + Height()) return c; break;
        default: break;
        }
    }
    return nullptr;
}

void TSplitter::DragBy(int Delta)
{
    TControl *n = FindNeighbour();
    if (!n)
        return;
    switch (Align()) {
    // A neighbour on the left or top grows with a positive delta; one on the right or bottom
    // shrinks. Sizes never go below FMinSize: a 100-pixel neighbour dragged by -80 with the
    // default 30 becomes 30.
    case alLeft: n->SetWidth(std::max(FMinSize, n->Width() + Delta)); break;
    case alRight: n->SetWidth(std::max(FMinSize, n->Width() - Delta)); break;
    case alTop: n->SetHeight(std::max(FMinSize, n->Height() + Delta)); break;
    case alBottom: n->SetHeight(std::max(FMinSize, n->Height() - Delta)); break;
    default: return;
    }
    // Fires after each step that found a neighbour, also when the clamp left its size unchanged.
    FireEvent(this, OnMoved, this);
}

// ---------------------------------------------------------------------------------------------

TSpeedButton::TSpeedButton(TComponent *AOwner) : TControl(AOwner), FGlyph(new TPicture)
{
    FWidth = 23;
    FHeight = 22;
    auto *b = new QToolButton;
    // Checkable so Qt shows the pressed look; Paint then overwrites Qt's own toggle with FDown.
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SetWidget(b);
    ControlAccess::SetMouseClicks(this, false);
    QObject::connect(b, &QToolButton::clicked, [this] {
        if (!EventsBlocked())
            RunGuarded([this] { Click(); });
    });
    FGlyph->OnChange = [this] { GlyphChanged(); };
}

TSpeedButton::~TSpeedButton()
{
    MarkDestroying();
    FGlyph->OnChange = nullptr;
}

void TSpeedButton::SetCaption(const std::string &Value)
{
    TControl::SetCaption(Value);
    static_cast<QToolButton *>(Widget())->setText(vt_qt::Q(Value));
}

// Only pushes FDown to the tool button, undoing whatever toggle Qt applied on the click.
void TSpeedButton::Paint() { static_cast<QToolButton *>(Widget())->setChecked(FDown); }

void TSpeedButton::SetAllowAllUp(bool V)
{
    FAllowAllUp = V;
    // The setting holds for the whole group.
    if (FGroupIndex && Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto *s = dynamic_cast<TSpeedButton *>(Parent()->Controls(i)))
                if (s->FGroupIndex == FGroupIndex)
                    s->FAllowAllUp = V;
}

void TSpeedButton::SetDown(bool V)
{
    if (FGroupIndex == 0)
        V = false;  // a button outside any group never stays down
    // Same state: the tool button is still resynchronised, since Qt may have toggled it on the
    // click.
    if (V == FDown) {
        Paint();
        return;
    }
    if (!V && !FAllowAllUp) {
        // The last button down of a group that must keep one down stays down.
        Paint();
        return;
    }
    // Going down releases every other down button of the same group under the same parent; those
    // buttons are only repainted, and no click runs for them.
    FDown = V;
    if (V && Parent())
        for (int i = 0; i < Parent()->ControlCount(); ++i)
            if (auto *s = dynamic_cast<TSpeedButton *>(Parent()->Controls(i)))
                if (s != this && s->FGroupIndex == FGroupIndex && s->FDown) {
                    s->FDown = false;
                    s->Paint();
                }
    Paint();
}

void TSpeedButton::SetFlat(bool V)
{
    FFlat = V;
    static_cast<QToolButton *>(Widget())->setAutoRaise(V);
}

void TSpeedButton::Click()
{
    // In a group, a click presses the button, or lifts it when it was down and AllowAllUp is set.
    // Outside a group it only resets the tool button to up.
    if (FGroupIndex != 0)
        SetDown(!FDown || !FAllowAllUp ? true : false);
    else
        Paint();
    TControl::Click();
}

void TSpeedButton::GlyphChanged()
{
    auto *b = static_cast<QToolButton *>(Widget());
    if (FGlyph->Empty()) {
        b->setIcon(QIcon());
        return;
    }
    const QImage &img = FGlyph->Data()->image;
    // The icon size follows the image, so the glyph shows at its own pixel size.
    b->setIcon(QIcon(QPixmap::fromImage(img)));
    b->setIconSize(img.size());
}
