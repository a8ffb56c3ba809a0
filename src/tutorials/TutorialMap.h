// TutorialMap: the world map's tutorial, in the first episode only. It resumes
// at its stored step wherever its object is on, and keeps its panel template's
// own text when a step's text is empty.
#pragma once
#include "platform/Object.h"
#include "tutorials/TutorialOf.h"

class TutorialMap : public TutorialOf<TutorialMap> {
public:
    static constexpr std::string_view ClassName = "TutorialMap";

    platform::Ref<platform::GameObject> BuildingWindow;  // not used; kept for scene data

    void Deserialize(const platform::Fields& fields) override;
    void Awake() override;
    void Start() override;

protected:
    const Config& Settings() const override;
    bool ShowsText(const std::string& text) const override { return !text.empty(); }
};
