#pragma once
// The About box.

#include <cstdint>

#include "platform/Forms.h"
#include "platform/StdCtrls.h"

class TImage;

constexpr uint16_t VK_F3 = 114;

class TAboutForm : public TForm {
public:
    explicit TAboutForm(TComponent *AOwner);

    // One picture per front-panel model, all in the same place; only the module's own shows.
    TImage *ModelImages[8] = {};
    TLabel *AboutLabel;
    TLabel *VersionLabel;
    TLabel *CopyrightLabel;
    TButton *BT_Ok;

    void FormCreate(TObject *Sender);
    void FormActivate(TObject *Sender);
    void FormClose(TObject *Sender, TCloseAction &Action);
    void BT_OkClick(TObject *Sender);
    // Shift+Alt+F3 (Control may be held too) shows the fuller version line.
    void BT_OkKeyDown(TObject *Sender, uint16_t &Key, TShiftState Shift);
};

extern TAboutForm *AboutForm;

extern const char *const AboutVersionText;      // "Release Version 1.00(Build 2006/09/22)"
extern const char *const AboutFullVersionText;  // "Release Version 1.00V04(Build 2006/09/22)"
