// TutorialBoosts: the tutorial on carried boosts, offered while the stone-tools
// mission is current and a small stock of metal, branches and rope is held. The
// condition is tested once, at creation; it lifts its targets onto their own
// canvas like the basics tutorial.
#pragma once
#include "tutorials/TutorialOf.h"

class TutorialBoosts : public TutorialOf<TutorialBoosts> {
public:
    static constexpr std::string_view ClassName = "TutorialBoosts";
    static constexpr std::string_view MissionKey = "Tasks.Name.7";
    static constexpr int MetalNeeded = 2, BranchesNeeded = 1, RopeNeeded = 2;

    void Awake() override;
    void Start() override;

protected:
    const Config& Settings() const override;
};
