/*
 * Standard controls (group box, panel, labels, edit, combo box, check and radio buttons, push
 * buttons, memo and radio group) each wrap a Qt widget made in the constructor and given to
 * SetWidget. Setters keep a field or write straight to the widget. Many then call AdjustSize,
 * AlignControls or Arrange to redo sizes and child placement. Qt signals become OnChange and Click
 * through FireEvent and TWinControl::Click, and several setters block the widget's signals so a
 * change from code fires nothing. Item lists are TStrings adapters that read and write the widgets
 * directly.
 */
#include "platform/StdCtrls.h"
#include "platform/ControlsPrivate.h"
#include "platform/Forms.h"
#include "platform/Graphics.h"
#include "platform/QtBridge.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QValidator>

using vt_qt::Q;
using vt_qt::S;

namespace {

// Every alignment is centred vertically; any value other than right-justify or centre is
// left-aligned.
Qt::Alignment QAlign(TAlignment A)
{
    switch (A) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Draws width nested one-pixel frames, shrinking by one each step. Raised puts white on the top
// and left and grey on the bottom and right; any other cut but bvNone is the reverse.
void DrawBevel(QPainter &p, QRect r, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return;
    const QColor light = Qt::white, dark = QColor(0xA0, 0xA0, 0xA0);
    const QColor tl = cut == bvRaised ? light : dark, br = cut == bvRaised ? dark : light;
    for (int i = 0; i < width; ++i) {
        p.setPen(tl);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(br);
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

class PanelWidget : public QWidget {
public:
    explicit PanelWidget(TPanel *P) : Panel(P) { setAutoFillBackground(true); }
    TPanel *Panel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QRect r = rect();
        // The outer bevel sits at the edge, then the border width as blank space, then the inner
        // bevel. With an outer bevel of width 1 and a border of 2, the inner bevel starts 3 pixels
        // in.
        DrawBevel(p, r, Panel->BevelOuter(), Panel->BevelWidth());
        if (Panel->BevelOuter() != bvNone)
            r.adjust(Panel->BevelWidth(), Panel->BevelWidth(), -Panel->BevelWidth(), -Panel->BevelWidth());
        r.adjust(Panel->BorderWidth(), Panel->BorderWidth(), -Panel->BorderWidth(), -Panel->BorderWidth());
        DrawBevel(p, r, Panel->BevelInner(), Panel->BevelWidth());
        if (!Panel->Caption().empty()) {
            p.setPen(palette().color(QPalette::WindowText));
            // The caption is laid out over the whole widget with 2 pixels free at each side, not
            // inside the bevels.
            p.drawText(rect().adjusted(2, 0, -2, 0), QAlign(Panel->Alignment()), Q(Panel->Caption()));
        }
    }
};

// MaxLength on typing only: the program may still write a longer text.
class LengthValidator : public QValidator {
public:
    int Max = 0;
    // Only over-long input is rejected; Max 0 means no limit.
    State validate(QString &input, int &) const override
    {
        return Max > 0 && input.size() > Max ? Invalid : Acceptable;
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------

TGroupBox::TGroupBox(TComponent *AOwner) : TWinControl(AOwner)
{
    FWidth = 185;
    FHeight = 105;
    auto *box = new QGroupBox;
    box->setAutoFillBackground(true);
    SetWidget(box);
}

TGroupBox::~TGroupBox()
{
    MarkTreeDestroying();
    DestroyChildControls();
}

void TGroupBox::SetCaption(const std::string &Value)
{
    TWinControl::SetCaption(Value);
    static_cast<QGroupBox *>(Widget())->setTitle(Q(Value));
    AlignControls(nullptr);
}

void TGroupBox::FontChanged()
{
    TWinControl::FontChanged();
    AlignControls(nullptr);  // the caption's line grows with the font
}

TRect TGroupBox::AlignRect() const
{
    if (!Widget())
        return ClientRect();
    // The style's own margins: the frame, and the caption's line at the top.
    const QMargins m = Widget()->contentsMargins();
    // The child area is the widget less its style margins; max keeps right and bottom from passing
    // left and top, so a box smaller than its margins gives an empty area.
    return {m.left(), m.top(), std::max(m.left(), FWidth - m.right()), std::max(m.top(), FHeight - m.bottom())};
}

// ---------------------------------------------------------------------------------------------

TPanel::TPanel(TComponent *AOwner) : TWinControl(AOwner)
{
    FWidth = 185;
    FHeight = 41;
    SetWidget(new PanelWidget(this));
}

TPanel::~TPanel()
{
    MarkTreeDestroying();
    DestroyChildControls();
}

// Bevels and border change the inset area, so children are realigned as well as repainted.
void TPanel::Changed()
{
    AlignControls(nullptr);
    Widget()->update();
}

void TPanel::SetCaption(const std::string &Value)
{
    TWinControl::SetCaption(Value);
    Widget()->update();
}
void TPanel::SetBevelInner(TBevelCut V) { FBevelInner = V; Changed(); }
void TPanel::SetBevelOuter(TBevelCut V) { FBevelOuter = V; Changed(); }
void TPanel::SetBevelWidth(int V) { FBevelWidth = V; Changed(); }
void TPanel::SetBorderWidth(int V) { FBorderWidth = V; Changed(); }
// Alignment only moves the caption, so a repaint is enough.
void TPanel::SetAlignment(TAlignment V) { FAlignment = V; Widget()->update(); }

// Matches the insets paintEvent draws. A border of 2 with both bevels of width 1 gives 4 on each
// side.
TRect TPanel::AlignRect() const
{
    int inset = FBorderWidth;
    if (FBevelOuter != bvNone)
        inset += FBevelWidth;
    if (FBevelInner != bvNone)
        inset += FBevelWidth;
    TRect r = ClientRect();
    r.Left += inset;
    r.Top += inset;
    r.Right = std::max(r.Left, r.Right - inset);
    r.Bottom = std::max(r.Top, r.Bottom - inset);
    return r;
}

// ---------------------------------------------------------------------------------------------

TLabel::TLabel(TComponent *AOwner) : TControl(AOwner)
{
    FWidth = 65;
    FHeight = 13;
    auto *l = new QLabel;
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetWidget(l);
    AdjustSize();
}

void TLabel::SetCaption(const std::string &Value)
{
    TControl::SetCaption(Value);
    static_cast<QLabel *>(Widget())->setText(Q(Value));
    AdjustSize();
}

void TLabel::SetAutoSize(bool V)
{
    FAutoSize = V;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment V)
{
    FAlignment = V;
    // Only the horizontal part of QAlign is kept, and the text sits at the top.
    static_cast<QLabel *>(Widget())->setAlignment((QAlign(V) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void TLabel::SetTransparent(bool V)
{
    FTransparent = V;
    ColorChanged();
}

void TLabel::SetWordWrap(bool V) { static_cast<QLabel *>(Widget())->setWordWrap(V); }

void TLabel::FontChanged()
{
    TControl::FontChanged();
    AdjustSize();
}

void TLabel::ColorChanged()
{
    TControl::ColorChanged();
    // The background is filled only when the label is opaque and its colour differs from
    // clBtnFace; otherwise the parent shows through.
    Widget()->setAutoFillBackground(!FTransparent && FColor != clBtnFace);
}

void TLabel::AdjustSize()
{
    if (!FAutoSize || !Widget())
        return;
    const QFontMetrics fm(Widget()->font());
    // Fits the caption on one line at the current position: its advance as the width, one line's
    // height as the height.
    SetBounds(FLeft, FTop, fm.horizontalAdvance(Q(Caption())), fm.height());
}

// ---------------------------------------------------------------------------------------------

TStaticText::TStaticText(TComponent *AOwner) : TWinControl(AOwner)
{
    FWidth = 65;
    FHeight = 17;
    auto *l = new QLabel;
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetWidget(l);
    AdjustSize();
}

void TStaticText::SetCaption(const std::string &Value)
{
    TWinControl::SetCaption(Value);
    static_cast<QLabel *>(Widget())->setText(Q(Value));
    AdjustSize();
}

void TStaticText::SetAutoSize(bool V)
{
    FAutoSize = V;
    AdjustSize();
}

void TStaticText::SetAlignment(TAlignment V)
{
    FAlignment = V;
    // Unlike TLabel, static text is centred vertically.
    static_cast<QLabel *>(Widget())->setAlignment((QAlign(V) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

void TStaticText::SetBorderStyle(TStaticBorderStyle V)
{
    FBorderStyle = V;
    auto *l = static_cast<QLabel *>(Widget());
    // sbsSingle gives a plain box; any other style but sbsNone gives a sunken panel.
    l->setFrameStyle(V == sbsNone ? QFrame::NoFrame : V == sbsSingle ? (QFrame::Box | QFrame::Plain) : (QFrame::Panel | QFrame::Sunken));
    AdjustSize();
}

void TStaticText::FontChanged()
{
    TWinControl::FontChanged();
    AdjustSize();
}

void TStaticText::AdjustSize()
{
    if (!FAutoSize || !Widget())
        return;
    const QFontMetrics fm(Widget()->font());
    // Two pixels per side for a frame: text 40 wide and 13 high gives 44 by 17.
    const int frame = FBorderStyle == sbsNone ? 0 : 2;
    SetBounds(FLeft, FTop, fm.horizontalAdvance(Q(Caption())) + 2 * frame, fm.height() + 2 * frame);
}

// ---------------------------------------------------------------------------------------------

struct TEdit::Impl {
    LengthValidator validator;
    // Set by textEdited and cleared once OnChange has run, so SetTextValue can tell a handler that
    // reacts to a keystroke from other writes.
    bool typing = false;  // the text changes by the user's hand
};

TEdit::TEdit(TComponent *AOwner) : TWinControl(AOwner), d(new Impl)
{
    FWidth = 121;
    FHeight = 21;
    FColor = clWindow;
    auto *e = new QLineEdit;
    // The validator belongs to Impl, not to the widget.
    e->setValidator(&d->validator);
    SetWidget(e);
    SetTabStop(true);
    ControlAccess::SetMouseClicks(this, true);
    // A user's change comes as textEdited, then textChanged.
    QObject::connect(e, &QLineEdit::textEdited, [this] { d->typing = true; });
    // OnChange may destroy this control; the QPointer shows whether the widget, and so d, still
    // exists before the flag is cleared.
    QObject::connect(e, &QLineEdit::textChanged, [this, e] {
        const QPointer<QLineEdit> alive(e);
        FireEvent(this, OnChange, this);
        if (alive)
            d->typing = false;
    });
}

TEdit::~TEdit()
{
    MarkTreeDestroying();
    // Impl, which holds the validator, is destroyed before the widget may be, so the widget must
    // stop pointing at it.
    static_cast<QLineEdit *>(Widget())->setValidator(nullptr);
}

bool TEdit::ReadOnly() const { return static_cast<QLineEdit *>(Widget())->isReadOnly(); }
void TEdit::SetReadOnly(bool V) { static_cast<QLineEdit *>(Widget())->setReadOnly(V); }

void TEdit::SetMaxLength(int V)
{
    // Negative lengths become 0, which the validator takes as no limit.
    FMaxLength = std::max(0, V);
    d->validator.Max = FMaxLength;
}

void TEdit::SelectAll() { static_cast<QLineEdit *>(Widget())->selectAll(); }

void TEdit::SetPasswordChar(char C)
{
    FPasswordChar = C;
    // Any nonzero character turns on masked echo; the character itself is only stored.
    static_cast<QLineEdit *>(Widget())->setEchoMode(C ? QLineEdit::Password : QLineEdit::Normal);
}

std::string TEdit::GetText() const { return S(static_cast<QLineEdit *>(Widget())->text()); }

void TEdit::SetTextValue(const std::string &Value)
{
    // A value longer than the box shows its start, the cursor before the first character.
    // A change handler that rewrites what the user is typing leaves the cursor at the end,
    // so the next key goes after what was typed.
    auto *e = static_cast<QLineEdit *>(Widget());
    // Read before setText, because setText's textChanged handler clears the flag.
    const bool typing = d->typing;
    e->setText(Q(Value));
    if (!typing)
        e->setCursorPosition(0);
}

void TEdit::ColorChanged()
{
    QPalette p = Widget()->palette();
    SetEnabledColor(p, QPalette::Base, ToQColor(FColor));
    Widget()->setPalette(p);
}

// ---------------------------------------------------------------------------------------------

namespace {

class ComboItems : public TStrings {
public:
    explicit ComboItems(QComboBox *B) : Box(B) {}
    QComboBox *Box;
    int Count() const override { return Box->count(); }
    std::string Get(int Index) const override
    {
        // Index must name an existing entry; Insert passes true to also allow Index == Count for
        // appending.
        CheckIndex(Index, Count(), false);
        return S(Box->itemText(Index));
    }
    void Put(int Index, const std::string &Str) override
    {
        CheckIndex(Index, Count(), false);
        Box->setItemText(Index, Q(Str));
    }
    void Insert(int Index, const std::string &Str) override
    {
        CheckIndex(Index, Count(), true);
        const QSignalBlocker b(Box);
        const int sel = Box->currentIndex();
        Box->insertItem(Index, Q(Str));
        // Adding an entry never picks one by itself.
        Box->setCurrentIndex(sel >= Index && sel >= 0 ? sel + 1 : sel);
    }
    void Delete(int Index) override
    {
        CheckIndex(Index, Count(), false);
        const QSignalBlocker b(Box);
        const int sel = Box->currentIndex();
        Box->removeItem(Index);
        // Deleting the selected entry clears the selection; deleting an earlier one shifts it:
        // selection 3, delete 1, selection 2.
        Box->setCurrentIndex(sel == Index ? -1 : sel > Index ? sel - 1 : sel);
    }
    void Clear() override
    {
        const QSignalBlocker b(Box);
        Box->clear();
    }
};

} // namespace

struct TComboBox::Impl {
    std::unique_ptr<ComboItems> items;
};

TComboBox::TComboBox(TComponent *AOwner) : TWinControl(AOwner), d(new Impl)
{
    FWidth = 145;
    FHeight = 21;
    FColor = clWindow;
    auto *b = new QComboBox;
    b->setEditable(true);
    // Text typed in the edit is never added to the list.
    b->setInsertPolicy(QComboBox::NoInsert);
    d->items.reset(new ComboItems(b));
    SetWidget(b);
    SetTabStop(true);
    ControlAccess::SetMouseClicks(this, false);
    // A choice from the list fires OnChange and then Click, and Click is skipped while events are
    // blocked.
    QObject::connect(b, QOverload<int>::of(&QComboBox::activated), [this](int) {
        FireEvent(this, OnChange, this);
        if (!EventsBlocked())
            TWinControl::Click();
    });
    // Typing in the edit fires OnChange only, not Click.
    QObject::connect(b->lineEdit(), &QLineEdit::textEdited, [this] { FireEvent(this, OnChange, this); });
}

TComboBox::~TComboBox() { MarkTreeDestroying(); }

TStrings *TComboBox::Items() const { return d->items.get(); }

int TComboBox::ItemIndex() const { return static_cast<QComboBox *>(Widget())->currentIndex(); }

void TComboBox::SetItemIndex(int V)
{
    auto *b = static_cast<QComboBox *>(Widget());
    const QSignalBlocker block(b);
    // An index out of range clears the selection. A negative one also empties the edit, and the
    // blocker keeps either change from firing events.
    b->setCurrentIndex(V >= 0 && V < b->count() ? V : -1);
    if (V < 0 && b->lineEdit())
        b->lineEdit()->clear();
}

void TComboBox::SetStyle(TComboBoxStyle V)
{
    FStyle = V;
    auto *b = static_cast<QComboBox *>(Widget());
    const int sel = b->currentIndex();
    // Only an editable box has a line edit; the policy and the OnChange connection are set up for
    // it here.
    b->setEditable(V != csDropDownList);
    if (b->lineEdit()) {
        b->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(b->lineEdit(), &QLineEdit::textEdited, [this] { FireEvent(this, OnChange, this); });
    }
    // Restores the selection read before the switch, without events.
    SetItemIndex(sel);
}

void TComboBox::UserSelect(int Index)
{
    auto *b = static_cast<QComboBox *>(Widget());
    SetItemIndex(Index);
    // Emitting activated as a user's choice would makes OnChange and Click run; an invalid index
    // passes -1.
    emit b->activated(b->currentIndex());
}

std::string TComboBox::GetText() const
{
    auto *b = static_cast<QComboBox *>(Widget());
    if (b->lineEdit())
        return S(b->lineEdit()->text());
    // Without an edit, no selection reads as an empty text.
    return b->currentIndex() >= 0 ? S(b->currentText()) : std::string();
}

void TComboBox::SetTextValue(const std::string &Value)
{
    auto *b = static_cast<QComboBox *>(Widget());
    // Text that matches no entry leaves the list with no selection.
    if (FStyle == csDropDownList) {
        // A list without an edit can only show one of its entries.
        int found = -1;
        for (int i = 0; i < b->count(); ++i)
            if (S(b->itemText(i)) == Value) {
                found = i;
                break;
            }
        SetItemIndex(found);
        return;
    }
    const QSignalBlocker block(b);
    // Selects the exactly matching entry or none, then sets the edit text, so text matching no
    // entry is still shown; no events fire.
    b->setCurrentIndex(b->findText(Q(Value), Qt::MatchExactly));
    b->lineEdit()->setText(Q(Value));
}

void TComboBox::ColorChanged()
{
    QPalette p = Widget()->palette();
    SetEnabledColor(p, QPalette::Base, ToQColor(FColor));
    Widget()->setPalette(p);
}

// ---------------------------------------------------------------------------------------------

TCheckBox::TCheckBox(TComponent *AOwner) : TWinControl(AOwner)
{
    FWidth = 97;
    FHeight = 17;
    auto *c = new QCheckBox;
    SetWidget(c);
    SetTabStop(true);
    ControlAccess::SetMouseClicks(this, false);
    // The base Click is called, not this class's Click, which would flip the box again. toggled
    // also fires when code changes the state.
    QObject::connect(c, &QCheckBox::toggled, [this](bool) { TWinControl::Click(); });
}

void TCheckBox::SetCaption(const std::string &Value)
{
    TWinControl::SetCaption(Value);
    static_cast<QCheckBox *>(Widget())->setText(Q(Value));
}

bool TCheckBox::Checked() const { return static_cast<QCheckBox *>(Widget())->isChecked(); }
void TCheckBox::SetChecked(bool V) { static_cast<QCheckBox *>(Widget())->setChecked(V); }
// Flipping the state emits toggled, which then runs the base Click as a user's click would.
void TCheckBox::Click() { SetChecked(!Checked()); }

TRadioButton::TRadioButton(TComponent *AOwner) : TWinControl(AOwner)
{
    FWidth = 113;
    FHeight = 17;
    auto *r = new QRadioButton;
    SetWidget(r);
    SetTabStop(true);
    ControlAccess::SetMouseClicks(this, false);
    QObject::connect(r, &QRadioButton::toggled, [this](bool on) {
        // Only the button being turned on clicks, not the one an exclusive set turns off.
        if (on)
            TWinControl::Click();
    });
}

void TRadioButton::SetCaption(const std::string &Value)
{
    TWinControl::SetCaption(Value);
    static_cast<QRadioButton *>(Widget())->setText(Q(Value));
}

bool TRadioButton::Checked() const { return static_cast<QRadioButton *>(Widget())->isChecked(); }
void TRadioButton::SetChecked(bool V)
{
    auto *r = static_cast<QRadioButton *>(Widget());
    // The window system refuses to uncheck the checked button of an exclusive set; the
    // toolkit's radio buttons may all be unchecked from code.
    const bool exclusive = r->autoExclusive();
    if (!V && exclusive)
        r->setAutoExclusive(false);
    r->setChecked(V);
    r->setAutoExclusive(exclusive);
}
void TRadioButton::Click() { SetChecked(true); }

// ---------------------------------------------------------------------------------------------

namespace {

// Return and Enter press the focused button, as Space does.
class PushButton : public QPushButton {
protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // Keypad Enter still counts, as its only modifier is the keypad flag; any other modifier
        // goes to the default handling.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
            (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (isEnabled())
                click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

}  // namespace

TButton::TButton(TComponent *AOwner) : TWinControl(AOwner)
{
    FWidth = 75;
    FHeight = 25;
    auto *b = new PushButton;
    // Focus alone does not make this button a dialog's default.
    b->setAutoDefault(false);
    SetWidget(b);
    SetTabStop(true);
    ControlAccess::SetMouseClicks(this, false);
    QObject::connect(b, &QPushButton::clicked, [this] {
        // Calls the virtual Click, so the modal result below is set on the way.
        if (!EventsBlocked())
            RunGuarded([this] { Click(); });
    });
}

void TButton::SetCaption(const std::string &Value)
{
    TWinControl::SetCaption(Value);
    static_cast<QPushButton *>(Widget())->setText(Q(Value));
}

void TButton::Click()
{
    // The form's modal result is set before the handler runs, as the handler may change it again.
    if (FModalResult != 0)
        if (TForm *f = ParentForm())
            f->SetModalResult(FModalResult);
    TWinControl::Click();
}

TBitBtn::TBitBtn(TComponent *AOwner) : TButton(AOwner), FGlyph(new TPicture)
{
    // Every change to the picture rebuilds the icon.
    FGlyph->OnChange = [this] { GlyphChanged(); };
}

TBitBtn::~TBitBtn()
{
    MarkTreeDestroying();
    // A picture change during destruction must not reach GlyphChanged.
    FGlyph->OnChange = nullptr;
}

void TBitBtn::LoadGlyph(const std::string &FileName) { FGlyph->LoadFromFile(FileName); }

void TBitBtn::GlyphChanged()
{
    auto *b = static_cast<QPushButton *>(Widget());
    if (FGlyph->Empty()) {
        b->setIcon(QIcon());
        return;
    }
    QImage img(FGlyph->Width(), FGlyph->Height(), QImage::Format_ARGB32);
    // The bottom-left pixel's colour is the glyph's transparent colour.
    const TColor transparent = FGlyph->Pixel(0, FGlyph->Height() - 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const TColor c = FGlyph->Pixel(x, y);
            // TColor keeps red in the low byte, then green, then blue; qRgb takes them in that
            // order.
            img.setPixel(x, y, c == transparent ? 0 : qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    b->setIcon(QIcon(QPixmap::fromImage(img)));
    // The icon is shown at the glyph's own size, unscaled.
    b->setIconSize(img.size());
}

// ---------------------------------------------------------------------------------------------

namespace {

class MemoLines : public TStrings {
public:
    explicit MemoLines(QPlainTextEdit *E) : Edit(E) {}
    QPlainTextEdit *Edit;
    // The whole text is split on every call, so Count and Get cost time linear in the text. An
    // empty text gives no lines rather than one empty line.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> v;
        const QString all = Edit->toPlainText();
        if (all.isEmpty())
            return v;
        for (const QString &l : all.split(QChar('\n')))
            v.push_back(S(l));
        return v;
    }
    void SetLines(const std::vector<std::string> &v)
    {
        QString all;
        for (size_t i = 0; i < v.size(); ++i) {
            if (i)
                all += QChar('\n');
            all += Q(v[i]);
        }
        Edit->setPlainText(all);
        // Moving the cursor to the end brings the last line into view.
        Edit->moveCursor(QTextCursor::End);
    }
    int Count() const override { return static_cast<int>(Lines().size()); }
    std::string Get(int Index) const override
    {
        const auto v = Lines();
        CheckIndex(Index, static_cast<int>(v.size()), false);
        return v[static_cast<size_t>(Index)];
    }
    void Put(int Index, const std::string &Str) override
    {
        auto v = Lines();
        CheckIndex(Index, static_cast<int>(v.size()), false);
        v[static_cast<size_t>(Index)] = Str;
        SetLines(v);
    }
    void Insert(int Index, const std::string &Str) override
    {
        auto v = Lines();
        CheckIndex(Index, static_cast<int>(v.size()), true);
        if (Index == static_cast<int>(v.size())) {
            // Appending keeps the rest of the text as it is and shows the new line.
            Edit->appendPlainText(Q(Str));
            Edit->moveCursor(QTextCursor::End);
            return;
        }
        v.insert(v.begin() + Index, Str);
        SetLines(v);
    }
    void Delete(int Index) override
    {
        auto v = Lines();
        CheckIndex(Index, static_cast<int>(v.size()), false);
        v.erase(v.begin() + Index);
        SetLines(v);
    }
    void Clear() override { Edit->clear(); }
};

} // namespace

struct TMemo::Impl {
    std::unique_ptr<MemoLines> lines;
};

TMemo::TMemo(TComponent *AOwner) : TWinControl(AOwner), d(new Impl)
{
    FWidth = 185;
    FHeight = 89;
    FColor = clWindow;
    auto *e = new QPlainTextEdit;
    // Wrapping at the widget's width until SetScrollBars turns it off.
    e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    d->lines.reset(new MemoLines(e));
    SetWidget(e);
    SetTabStop(true);
    ControlAccess::SetMouseClicks(this, false);
    ControlAccess::Watch(this, e->viewport());
    QObject::connect(e, &QPlainTextEdit::textChanged, [this] { FireEvent(this, OnChange, this); });
}

TMemo::~TMemo() { MarkTreeDestroying(); }

TStrings *TMemo::Lines() const { return d->lines.get(); }
bool TMemo::ReadOnly() const { return static_cast<QPlainTextEdit *>(Widget())->isReadOnly(); }
void TMemo::SetReadOnly(bool V) { static_cast<QPlainTextEdit *>(Widget())->setReadOnly(V); }
void TMemo::Clear() { d->lines->Clear(); }

void TMemo::SetScrollBars(TScrollStyle V)
{
    auto *e = static_cast<QPlainTextEdit *>(Widget());
    e->setHorizontalScrollBarPolicy(V == ssHorizontal || V == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    e->setVerticalScrollBarPolicy(V == ssVertical || V == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    // Horizontal scrolling and wrapping exclude each other: ssHorizontal and ssBoth show long
    // lines unwrapped.
    e->setLineWrapMode(V == ssHorizontal || V == ssBoth ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

std::string TMemo::GetText() const { return d->lines->Text(); }
void TMemo::SetTextValue(const std::string &Value) { d->lines->SetText(Value); }

void TMemo::ColorChanged()
{
    QPalette p = Widget()->palette();
    SetEnabledColor(p, QPalette::Base, ToQColor(FColor));
    Widget()->setPalette(p);
}

// ---------------------------------------------------------------------------------------------

struct TRadioGroup::Impl {
    // items drives buttons: each change to the list runs Rebuild, which makes one button per
    // entry.
    TStringList items;
    std::vector<QRadioButton *> buttons;
    QButtonGroup *group = nullptr;
};

TRadioGroup::TRadioGroup(TComponent *AOwner) : TWinControl(AOwner), d(new Impl)
{
    FWidth = 185;
    FHeight = 105;
    auto *g = new QGroupBox;
    // Parented to the group box, so it is freed with the widget.
    d->group = new QButtonGroup(g);
    d->group->setExclusive(true);
    SetWidget(g);
    d->items.OnChange = [this] { Rebuild(); };
    // Button ids are item indexes. Clicking the already selected one does nothing; otherwise
    // FItemIndex changes before Click runs.
    QObject::connect(d->group, &QButtonGroup::idClicked, [this](int id) {
        if (id == FItemIndex)
            return;
        FItemIndex = id;
        TWinControl::Click();
    });
}

TRadioGroup::~TRadioGroup()
{
    MarkTreeDestroying();
    // Later list changes must not Rebuild into a control being destroyed.
    d->items.OnChange = nullptr;
}

void TRadioGroup::SetCaption(const std::string &Value)
{
    TWinControl::SetCaption(Value);
    static_cast<QGroupBox *>(Widget())->setTitle(Q(Value));
    Arrange();  // the caption's line sets where the buttons start
}

void TRadioGroup::FontChanged()
{
    TWinControl::FontChanged();
    Arrange();
}

TStrings *TRadioGroup::Items() const { return &d->items; }

void TRadioGroup::SetItemIndex(int V)
{
    // Anything outside -1 to Count-1 becomes -1, no selection.
    if (V < -1 || V >= d->items.Count())
        V = -1;
    FItemIndex = V;
    // An exclusive group cannot have every button unchecked, so exclusivity is off while the
    // states are set; V = -1 then leaves all unchecked. setChecked does not emit idClicked, so no
    // Click fires.
    d->group->setExclusive(false);
    for (size_t i = 0; i < d->buttons.size(); ++i)
        d->buttons[i]->setChecked(static_cast<int>(i) == V);
    d->group->setExclusive(true);
}

void TRadioGroup::UserSelect(int Index)
{
    // click() acts as a user's click, so idClicked updates ItemIndex and runs Click; an index out
    // of range is ignored.
    if (Index >= 0 && Index < static_cast<int>(d->buttons.size()))
        d->buttons[static_cast<size_t>(Index)]->click();
}

void TRadioGroup::SetColumns(int V)
{
    // At least one column, since Arrange divides by it.
    FColumns = std::max(1, V);
    Arrange();
}

void TRadioGroup::Rebuild()
{
    // All buttons are recreated from the items, with id equal to index; a selection past the new
    // end becomes -1.
    for (QRadioButton *b : d->buttons) {
        d->group->removeButton(b);
        delete b;
    }
    d->buttons.clear();
    for (int i = 0; i < d->items.Count(); ++i) {
        auto *b = new QRadioButton(Q(d->items.Get(i)), Widget());
        d->group->addButton(b, i);
        d->buttons.push_back(b);
        // Children added to a widget already shown stay hidden until shown.
        b->show();
    }
    if (FItemIndex >= d->items.Count())
        FItemIndex = -1;
    SetItemIndex(FItemIndex);
    Arrange();
}

void TRadioGroup::ApplyBounds()
{
    // A new size rearranges the buttons.
    TWinControl::ApplyBounds();
    Arrange();
}

void TRadioGroup::Arrange()
{
    if (!d || d->buttons.empty())
        return;
    const int n = static_cast<int>(d->buttons.size());
    // Buttons fill column by column: 5 items in 2 columns give 3 rows, items 0 to 2 in column 0
    // and 3 to 4 in column 1.
    const int rows = (n + FColumns - 1) / FColumns;
    // The rows share the area inside the frame, below the caption's line as the style draws it;
    // each button is as high as its row, so its circle and text stay centred in it.
    const QMargins m = Widget()->contentsMargins();
    const int left = std::max(8, m.left()), top = m.top();
    // At least one pixel per row, even in a box too small for its margins.
    const int inner = std::max(rows, FHeight - top - m.bottom());
    // At least 8 pixels at each side, and each column at least 1 wide.
    const int colW = std::max(1, (FWidth - left - std::max(8, m.right())) / FColumns), rowH = inner / rows;
    // The rows' leftover pixels are split above and below: inner 80 over 3 rows gives rowH 26, 2
    // spare, so the first row starts 1 pixel lower.
    const int first = top + (inner % rows) / 2;
    for (int i = 0; i < n; ++i) {
        const int col = i / rows, row = i % rows;
        d->buttons[static_cast<size_t>(i)]->setGeometry(left + col * colW, first + row * rowH, colW, rowH);
    }
}
