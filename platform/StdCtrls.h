// Standard controls: panels, labels, edits, lists, check boxes, buttons, memos.
#pragma once
#include "platform/Classes.h"
#include "platform/Controls.h"

#include <memory>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent *AOwner);
    ~TPanel() override;
    void SetCaption(const std::string &Value) override;
    TBevelCut BevelInner() const { return FBevelInner; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelInner(TBevelCut V);
    void SetBevelOuter(TBevelCut V);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int V);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int V);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment V);
    // Aligned children stay inside the border and bevels.
    TRect AlignRect() const override;

private:
    void Changed();
    TBevelCut FBevelInner = bvNone, FBevelOuter = bvRaised;
    int FBevelWidth = 1, FBorderWidth = 0;
    TAlignment FAlignment = taCenter;
};

// A framed box with its caption set into the top edge of the frame; its children sit inside.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent *AOwner);
    ~TGroupBox() override;
    void SetCaption(const std::string &Value) override;
    // Aligned children stay inside the frame, below the caption.
    TRect AlignRect() const override;

protected:
    void FontChanged() override;
};

class TLabel : public TControl {
public:
    explicit TLabel(TComponent *AOwner);
    void SetCaption(const std::string &Value) override;
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool V);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment V);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool V);
    void SetWordWrap(bool V);

protected:
    void FontChanged() override;
    void ColorChanged() override;
    void AdjustSize();
    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
    bool FTransparent = false;
};

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TStaticText : public TWinControl {
public:
    explicit TStaticText(TComponent *AOwner);
    void SetCaption(const std::string &Value) override;
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool V);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment V);
    TStaticBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TStaticBorderStyle V);

protected:
    void FontChanged() override;
    void AdjustSize();
    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
    TStaticBorderStyle FBorderStyle = sbsNone;
};

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent *AOwner);
    ~TEdit() override;
    bool ReadOnly() const;
    void SetReadOnly(bool V);
    // 0: no limit. Limits what the user types; text set by the program is kept whole.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int V);
    void SelectAll();
    // Non-zero: the edit echoes a mask in place of what it holds (keys, passwords).
    char PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char C);
    // Fires on every change of the text, from the user or from the program.
    TNotifyEvent OnChange;

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string &Value) override;
    void ColorChanged() override;

private:
    int FMaxLength = 0;
    char FPasswordChar = 0;
    struct Impl;
    std::unique_ptr<Impl> d;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent *AOwner);
    ~TComboBox() override;
    TStrings *Items() const;
    int ItemIndex() const;
    void SetItemIndex(int V);  // from code: no OnChange
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle V);
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int V) { FDropDownCount = V; }
    // Fires only when the user changes the selection (or types, in an editable box).
    TNotifyEvent OnChange;
    // Picks an entry as a user would (for tests): OnChange fires.
    void UserSelect(int Index);

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string &Value) override;
    void ColorChanged() override;

private:
    TComboBoxStyle FStyle = csDropDown;
    int FDropDownCount = 8;
    struct Impl;
    std::unique_ptr<Impl> d;
};

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent *AOwner);
    void SetCaption(const std::string &Value) override;
    bool Checked() const;
    // OnClick fires on every change of Checked, from the user or from the program.
    void SetChecked(bool V);
    void Click() override;  // toggles, as a click of the user does
};

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent *AOwner);
    void SetCaption(const std::string &Value) override;
    bool Checked() const;
    void SetChecked(bool V);  // OnClick fires when it becomes checked
    void Click() override;
};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent *AOwner);
    void SetCaption(const std::string &Value) override;
    // A button with a modal result ends its form's modal loop with it when clicked.
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int V) { FModalResult = V; }
    void Click() override;

private:
    int FModalResult = 0;
};

class TPicture;

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent *AOwner);
    ~TBitBtn() override;
    TPicture *Glyph() const { return FGlyph.get(); }
    // Loads the glyph from a BMP (or JPEG) file; throws when the file is missing or broken.
    void LoadGlyph(const std::string &FileName);

private:
    void GlyphChanged();
    std::unique_ptr<TPicture> FGlyph;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent *AOwner);
    ~TMemo() override;
    TStrings *Lines() const;
    bool ReadOnly() const;
    void SetReadOnly(bool V);
    void SetScrollBars(TScrollStyle V);
    void Clear();
    TNotifyEvent OnChange;

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string &Value) override;
    void ColorChanged() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent *AOwner);
    ~TRadioGroup() override;
    void SetCaption(const std::string &Value) override;
    TStrings *Items() const;
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int V);
    int Columns() const { return FColumns; }
    void SetColumns(int V);
    // Picks an entry as a user would (for tests): OnClick fires.
    void UserSelect(int Index);

protected:
    void ApplyBounds() override;
    void FontChanged() override;

private:
    void Rebuild();
    void Arrange();
    int FItemIndex = -1;
    int FColumns = 1;
    struct Impl;
    std::unique_ptr<Impl> d;
};
