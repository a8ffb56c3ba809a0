/*
 * Checks PlanLayerPatch, which compares the graphics a layer held before with those it holds now
 * and gives either the rectangles to repaint or no plan, meaning the layer is painted whole. Each
 * case carries both lists and the expected answer, and one parameterised test body runs them all.
 * Rectangles are compared in order and to the exact pixel.
 */
#include "platform/render/LayerPatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

Box At(float x0, float y0, float x1, float y1) {
    Box b;
    b.Add(x0, y0, x1, y1);
    return b;
}

// An entry pairs a number with a box. The cases treat equal number and box as the same graphic, so
// a changed look shows as a new number in the old box.
struct PatchCase {
    const char* name;
    std::vector<LayerEntry> before, after;
    bool planned;                  // false: the layer must be painted whole
    std::vector<SDL_Rect> places;  // when planned
};

class LayerPatchTest : public ::testing::TestWithParam<PatchCase> {};

// The half pixel makes the outward rounding visible: a box from 100 to 180 grows to 97.5 and
// 182.5, then to 97 and 183, which is the width of 86 expected below.
constexpr float Pad = 2.5f;
const LayerPatchLimits Limits{720, 1280, 0.6f, 8};

TEST_P(LayerPatchTest, RepaintsAroundWhatOnlyOneListHolds) {
    const PatchCase& c = GetParam();
    auto plan = PlanLayerPatch(c.before, c.after, Pad, Limits);
    ASSERT_EQ(plan.has_value(), c.planned);
    if (!plan) return;
    ASSERT_EQ(plan->size(), c.places.size());
    for (size_t i = 0; i < c.places.size(); ++i) {
        const SDL_Rect &got = (*plan)[i], &want = c.places[i];
        EXPECT_TRUE(got.x == want.x && got.y == want.y && got.w == want.w && got.h == want.h)
            << "place " << i << ": " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
}

const Box Sky = At(0, 0, 720, 1280), Cell = At(100, 200, 180, 280), Other = At(500, 900, 560, 960);

// A join happens when padded boxes overlap: one ends at 183 and the other starts at 167, giving a
// single place from 97 to 203. Nothing is clipped, so a box at the top right starts at y -3. No
// plan comes back when shared graphics swap order, when the backdrop changes, or when nine small
// changes stay apart. The names become test names, which gtest limits to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerPatchTest,
    ::testing::Values(
        PatchCase{"NothingChanged", {{1, Sky}, {2, Cell}}, {{1, Sky}, {2, Cell}}, true, {}},
        // The cell's new look and its old one share a box: one place, grown by the pad to whole pixels.
        PatchCase{"AGraphicChangedItsLook", {{1, Sky}, {2, Cell}}, {{1, Sky}, {3, Cell}}, true, {{97, 197, 86, 86}}},
        PatchCase{"AGraphicLeft", {{1, Sky}, {2, Cell}, {4, Other}}, {{1, Sky}, {4, Other}}, true, {{97, 197, 86, 86}}},
        PatchCase{"AGraphicCameLast", {{1, Sky}}, {{1, Sky}, {4, Other}}, true, {{497, 897, 66, 66}}},
        PatchCase{"TwoChangesApartAreTwoPlaces",
                  {{1, Sky}, {2, Cell}, {4, Other}},
                  {{1, Sky}, {3, Cell}, {5, Other}},
                  true,
                  {{97, 197, 86, 86}, {497, 897, 66, 66}}},
        PatchCase{"OverlappingChangesJoin",
                  {{1, Sky}, {2, Cell}},
                  {{1, Sky}, {3, Cell}, {6, At(170, 270, 200, 300)}},
                  true,
                  {{97, 197, 106, 106}}},
        // Two copies of one graphic: the one that left is the second.
        PatchCase{"OneOfTwoLikeGraphicsLeft",
                  {{1, Sky}, {2, Cell}, {4, Other}, {2, Cell}},
                  {{1, Sky}, {2, Cell}, {4, Other}},
                  true,
                  {{97, 197, 86, 86}}},
        PatchCase{"AtTheEdgeThePlaceReachesPastTheScreen",
                  {{1, Sky}, {2, At(680, 0, 720, 40)}},
                  {{1, Sky}},
                  true,
                  {{677, -3, 46, 46}}},
        PatchCase{"SharedGraphicsInAnotherOrder",
                  {{1, Sky}, {2, Cell}, {4, Other}},
                  {{1, Sky}, {4, Other}, {2, Cell}},
                  false,
                  {}},
        PatchCase{"TheBackdropItselfChanged", {{1, Sky}, {2, Cell}}, {{7, Sky}, {2, Cell}}, false, {}},
        PatchCase{"TooManyPlaces",
                  {{1, Sky}},
                  {{1, Sky},
                   {11, At(0, 0, 10, 10)},
                   {12, At(0, 100, 10, 110)},
                   {13, At(0, 200, 10, 210)},
                   {14, At(0, 300, 10, 310)},
                   {15, At(0, 400, 10, 410)},
                   {16, At(0, 500, 10, 510)},
                   {17, At(0, 600, 10, 610)},
                   {18, At(0, 700, 10, 710)},
                   {19, At(0, 800, 10, 810)}},
                  false,
                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
