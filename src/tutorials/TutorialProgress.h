// TutorialProgress: the tutorials' part of the progress reset. It puts the
// eight tutorials that start over with a new save back at step 1 in memory (the
// reset deletes their keys); the main, bleeding, poison, boosts and map
// tutorials keep their in-memory step until they next load.
#pragma once

class TutorialProgress {
public:
    TutorialProgress() = delete;
    static void ResetProgress();
    // Every tutorial class back to a fresh process (tests).
    static void ResetAll();
};
