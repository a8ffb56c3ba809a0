// LevelRewards: what the level's rewarded videos grant, handed to the video service's placement
// table: placement 4 and 7 credit the backpack (7 also the goals) of the active level, placement 8
// gives its move limit five more moves. Each grant acts on the active scene and does nothing where
// the scene has no such object; the payment limits of the backpack and goals still hold.
#pragma once

class LevelRewards {
public:
    LevelRewards() = delete;
    // Fills the video service's level hooks; called once at start-up.
    static void Install();
    static void BankBackpack();
    static void BankGoals();
};
