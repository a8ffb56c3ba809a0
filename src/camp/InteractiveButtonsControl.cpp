/*
 * Swaps button pictures from four lists that run parallel to Buttons. SetSprite and DisableAll
 * paint from the two current lists, and ChangeSprite overwrites one position of those lists with
 * its v2 pictures, so an upgrade lasts through later selections.
 */
#include "camp/InteractiveButtonsControl.h"

#include "platform/Fields.h"
#include "platform/ui/Image.h"

InteractiveButtonsControl::InteractiveButtonsControl() {
    Expose("SetSprite", &InteractiveButtonsControl::SetSprite);
    Expose("DisableAll", &InteractiveButtonsControl::DisableAll);
}

void InteractiveButtonsControl::Deserialize(const platform::Fields& f) {
    f.Get("Buttons", Buttons);
    f.Get("HoldSprites", HoldSprites);
    f.Get("SelectSprites", SelectSprites);
    f.Get("SelectSprites_v2", SelectSprites_v2);
    f.Get("HoldSprites_v2", HoldSprites_v2);
    for (auto* list : {&HoldSprites, &SelectSprites, &SelectSprites_v2, &HoldSprites_v2})
        if (list->size() != Buttons.size()) {
            f.Error("Buttons", "every picture list needs one picture per button");
            // Equal lengths let ChangeSprite index all four lists with one position. Entries added
            // here are empty strings, which Show skips, leaving the button's picture alone.
            list->resize(Buttons.size());
        }
}

void InteractiveButtonsControl::Show(size_t i, const std::vector<std::string>& sprites) {
    if (i >= Buttons.size() || !Buttons[i] || i >= sprites.size() || sprites[i].empty()) return;
    Buttons[i]->SetSprite(sprites[i]);
}

void InteractiveButtonsControl::SetSprite(int index) {
    if (index < 0 || index >= int(Buttons.size())) return;
    // Everything is reset first; in the other order the reset would paint over the new selection.
    // An index out of range returns earlier and leaves the bar unchanged.
    DisableAll();
    Show(size_t(index), SelectSprites);
}

void InteractiveButtonsControl::DisableAll() {
    for (size_t i = 0; i < Buttons.size(); ++i) Show(i, HoldSprites);
}

int InteractiveButtonsControl::PositionOf(Modification_::ModificateType Type) {
    switch (Type) {
        case Modification_::ModificateType::Bonfire: return 1;
        case Modification_::ModificateType::Storage: return 0;
        case Modification_::ModificateType::Abatis: return 4;
        default: return -1;
    }
}

void InteractiveButtonsControl::ChangeSprite(Modification_::ModificateType Type) {
    int p = PositionOf(Type);
    if (p < 0 || p >= int(Buttons.size())) return;
    HoldSprites[size_t(p)] = HoldSprites_v2[size_t(p)];
    SelectSprites[size_t(p)] = SelectSprites_v2[size_t(p)];
    // Paints the unselected picture even if this button was selected; the selected one appears at
    // the next SetSprite.
    Show(size_t(p), HoldSprites);
}
