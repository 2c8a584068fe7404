/*
 * Builds the PoE model's panel from its geometry entry. Over the first set it lays copies of the
 * fifteen PoeHostNames hosts, each named with PoeHostSuffix, and adds a hidden drop-down list, the
 * clickable Image3 picture and a two-second timer. Once the LEDs have started, the copies are
 * hidden and the first-set hosts are shown. Closing the panel stops the timer.
 */
#include "front_panels/PanelNX710PFormUnit.h"

#include "front_panels/PanelPictures.h"

TPanelNX710PForm::TPanelNX710PForm(TComponent *AOwner) : TFrontPanelForm(AOwner, *FindPanelModel("PanelNX710PForm"))
{
    // Created after the first set, so they stand above it until polling has started.
    for (const char *name : PoeHostNames) {
        // Each copy takes the bounds of the same-named host in the model's table, so the geometry
        // entry must list every name in PoeHostNames.
        const PanelHostDesc *h = FindPanelHost(Model(), name);
        auto *host = new TPanel(this);
        // The suffix keeps the copy's component name apart from the first-set host of the same
        // name, since both have this form as owner.
        host->Name = std::string(name) + PoeHostSuffix;
        host->SetParent(this);
        host->SetBounds(h->Left, h->Top, h->Width, h->Height);
        host->SetColor(clHighlightText);
        // Brought to the front as it is made, so each copy covers the LED host it duplicates.
        host->BringToFront();
        PoeHosts.push_back(host);
    }

    cmbxPOE = new TComboBox(this);
    cmbxPOE->Name = "cmbxPOE";
    cmbxPOE->SetParent(this);
    cmbxPOE->SetStyle(csDropDownList);
    cmbxPOE->SetVisible(false);

    Image3 = new TImage(this);
    Image3->Name = "Image3";
    Image3->SetParent(this);
    Image3->SetBounds(PoeImageLeft, PoeImageTop, PoeImageSize, PoeImageSize);
    Image3->Picture()->LoadFromBytes(PanelPictureBytes("Image3"), "Image3");
    Image3->OnClick = [this](TObject *Sender) { Image3Click(Sender); };

    Timer1 = new TTimer(this);
    Timer1->Name = "Timer1";
    // 2000 ms, so the timer fires every two seconds from construction on.
    Timer1->SetInterval(2000);
    Timer1->SetOnTimer([this](TObject *Sender) { Timer1Timer(Sender); });
    Timer1->SetEnabled(true);
}

void TPanelNX710PForm::Image3Click(TObject *) {}

void TPanelNX710PForm::Timer1Timer(TObject *) {}

void TPanelNX710PForm::LedsStarted()
{
    // Every copy is hidden, and then each first-set host that LedHost finds is shown; a name it
    // does not find is skipped.
    for (TPanel *host : PoeHosts)
        host->SetVisible(false);
    for (const char *name : PoeHostNames)
        if (TPanel *host = LedHost(name))
            host->SetVisible(true);
}

// Disabled on closing, so no tick reaches the form after that.
void TPanelNX710PForm::Closing() { Timer1->SetEnabled(false); }
