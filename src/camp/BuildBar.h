// BuildBar: the cost cells of the build preview. Each time the preview is shown it lays out one
// cell per resource of the chosen building's recipe (available or missing by the stock), each
// explaining its resource on a tap; when hidden, the cells go.
#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"

class BuildBar : public platform::Component {
public:
    static constexpr float OddStep = 125.0f;
    static constexpr float EvenStep = 62.5f;
    static constexpr float CellScale = 1.5f;

    platform::TemplateRef Cell;
    platform::Ref<platform::GameObject> Panel;

    void Deserialize(const platform::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The horizontal place of cell i of n: the centre first, then pairs left then right.
    static float CellX(int i, int count);
};
