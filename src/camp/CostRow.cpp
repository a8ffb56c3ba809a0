/*
 * Fills a row of resource icons and counts from a recipe and reports whether the stock covers it.
 * Slot s joins icon s, text s and resource s, so the order of the scene lists decides where a
 * resource appears. The row remembers nothing about the recipe or the stock, so Show has to run
 * again after either changes.
 */
#include "camp/CostRow.h"

#include "camp/CampManager.h"
#include "camp/ContextWindowCaller.h"
#include "camp/ContextWindowInstantiateDynamic.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Modification_ {

std::vector<ResoursesImagesAndText> ResoursesImagesAndText::ReadList(const platform::Fields& f, const char* key) {
    std::vector<ResoursesImagesAndText> out;
    for (auto& e : f.List(key)) {
        ResoursesImagesAndText row;
        e.Get("ResoursesImages", row.ResoursesImages);
        e.Get("ResoursesText", row.ResoursesText);
        // The mismatch is reported but the row is kept; Show copes with icons that have no text.
        if (row.ResoursesImages.size() != row.ResoursesText.size())
            e.Error("ResoursesText", "needs as many texts as ResoursesImages has icons");
        out.push_back(std::move(row));
    }
    return out;
}

bool ResoursesImagesAndText::Show(const std::vector<Crafting_::RequiredResources::Resource>& resources) const {
    // An empty recipe leaves this true. The loop runs over the icons, so the row needs at least as
    // many icons as the recipe has resources.
    bool met = true;
    CampManager* hub = CampManager::instance.get();
    // An open information window may belong to an icon that is about to be hidden or given another
    // resource.
    ContextWindowInstantiateDynamic::DestroyWindow();
    for (size_t s = 0; s < ResoursesImages.size(); ++s) {
        platform::Image* icon = ResoursesImages[s].get();
        platform::Text* text = s < ResoursesText.size() ? ResoursesText[s].get() : nullptr;
        if (s >= resources.size()) {
            if (icon) icon->gameObject().SetActive(false);
            if (text) text->gameObject().SetActive(false);
            continue;
        }
        const auto& r = resources[s];
        bool enough = PersonResources::GetResource(r.resource) >= r.Count;
        // One shortage settles the result: 3 of 5 followed by 9 of 4 still gives false.
        met = met && enough;
        if (icon) {
            // An earlier, shorter recipe may have hidden this slot.
            icon->gameObject().SetActive(true);
            if (hub) hub->ShowIcon(icon, r.resource, !enough);
            ContextWindowCaller::Attach(&icon->gameObject(), &icon->gameObject(), r.resource);
        }
        if (text) {
            text->gameObject().SetActive(true);
            text->SetText(std::to_string(PersonResources::GetResource(r.resource)) + "/" + std::to_string(r.Count));
            text->color = enough ? platform::Color{0.16f, 0.42f, 0.16f, 1} : platform::Color{0.75f, 0.2f, 0.16f, 1};
        }
    }
    return met;
}

// Switching on also reveals slots that Show had hidden, so Show must come after it to hide them
// again.
void ResoursesImagesAndText::SetVisible(bool on) const {
    for (auto& i : ResoursesImages)
        if (i) i->gameObject().SetActive(on);
    for (auto& t : ResoursesText)
        if (t) t->gameObject().SetActive(on);
}

}  // namespace Modification_
