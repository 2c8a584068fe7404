/*
 * Builds the About box in code: eight model pictures stacked at one spot, decoded from the panel
 * picture bytes, plus three labels and an OK button. Each activation shows only the last picture
 * and sets the captions for the module's own model. Shift+Alt+F3 on the button puts the fuller
 * version line in place of the short one.
 */
#include "main_window/About.h"

#include "front_panels/PanelPictures.h"
#include "platform/ExtCtrls.h"

// Set only while the main window's About command holds the box open, and null otherwise.
TAboutForm *AboutForm = nullptr;

const char *const AboutVersionText = "Release Version 1.00(Build 2006/09/22)";
const char *const AboutFullVersionText = "Release Version 1.00V04(Build 2006/09/22)";

namespace {
// In the order of the main window's model names; the last is the module's own model.
const char *const ModelImageNames[8] = {"ImageNX820", "ImageNX820G", "ImageNX840",  "ImageNX710",
                                        "ImageNX711", "ImageNX730",  "ImageNX710P", "ImageNX812G"};
}  // namespace

TAboutForm::TAboutForm(TComponent *AOwner) : TForm(AOwner)
{
    Name = "AboutForm";
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu);
    SetPosition(poMainFormCenter);
    Font()->SetName("MS Sans Serif");
    SetClientWidth(323);
    SetClientHeight(105);

    // All eight pictures share the bounds 8, 8, 32, 32, so visibility alone decides which one the
    // user sees.
    for (int i = 0; i < 8; ++i) {
        auto *image = new TImage(this);
        image->Name = ModelImageNames[i];
        image->SetParent(this);
        image->SetBounds(8, 8, 32, 32);
        // Drawn from the same panel geometry as the front-panel pictures, decoded the same way.
        image->SetStretch(true);
        // The image name is both the key into the picture bytes and the name passed to the loader;
        // an unknown key yields empty bytes.
        image->Picture()->LoadFromBytes(PanelPictureBytes(ModelImageNames[i]), ModelImageNames[i]);
        ModelImages[i] = image;
    }

    AboutLabel = new TLabel(this);
    AboutLabel->Name = "AboutLabel";
    AboutLabel->SetParent(this);
    AboutLabel->SetBounds(56, 8, 250, 16);
    AboutLabel->Font()->SetStyle(fsBold);

    VersionLabel = new TLabel(this);
    VersionLabel->Name = "VersionLabel";
    VersionLabel->SetParent(this);
    VersionLabel->SetBounds(56, 30, 250, 13);
    VersionLabel->SetCaption(AboutVersionText);

    CopyrightLabel = new TLabel(this);
    CopyrightLabel->Name = "CopyrightLabel";
    CopyrightLabel->SetParent(this);
    CopyrightLabel->SetBounds(56, 48, 250, 13);
    CopyrightLabel->SetCaption("Copyright (C) 2006 Veltra. All rights reserved.");

    BT_Ok = new TButton(this);
    BT_Ok->Name = "BT_Ok";
    BT_Ok->SetParent(this);
    BT_Ok->SetBounds(124, 72, 75, 25);
    BT_Ok->SetCaption("OK");
    BT_Ok->OnClick = [this](TObject *Sender) { BT_OkClick(Sender); };
    BT_Ok->OnKeyDown = [this](TObject *Sender, uint16_t &Key, TShiftState Shift) { BT_OkKeyDown(Sender, Key, Shift); };

    OnCreate = [this](TObject *Sender) { FormCreate(Sender); };
    OnActivate = [this](TObject *Sender) { FormActivate(Sender); };
    OnClose = [this](TObject *Sender, TCloseAction &Action) { FormClose(Sender, Action); };
    // Runs FormCreate now, after every control and handler exists.
    DoCreate();
}

void TAboutForm::FormCreate(TObject *) {}

void TAboutForm::FormActivate(TObject *)
{
    // Index 7 is the last entry of ModelImageNames, the module's own model, so only that picture
    // shows.
    for (int i = 0; i < 8; ++i)
        ModelImages[i]->SetVisible(i == 7);
    AboutLabel->SetCaption("Veltra NX-812G Management Module");
    SetCaption("About NX-812G Module");
}

void TAboutForm::FormClose(TObject *, TCloseAction &Action) { Action = caFree; }

void TAboutForm::BT_OkClick(TObject *) { Close(); }

void TAboutForm::BT_OkKeyDown(TObject *, uint16_t &Key, TShiftState Shift)
{
    // Shift and Alt are tested as separate flags, so other held keys do not stop the match. The
    // fuller line stays until the box closes, and the next box starts again from the short text.
    if ((Shift & ssShift) && (Shift & ssAlt) && Key == VK_F3)
        VersionLabel->SetCaption(AboutFullVersionText);
}
