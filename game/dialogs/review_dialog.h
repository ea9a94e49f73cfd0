#pragma once

namespace glowup {

class Common;

// The store-review prompt that a screen offers on entry at chapters 7, 9,
// 11 and 13 (Common decides when). Showing it marks the chapter as asked
// ("show_review_dialog"); following the link marks the game as reviewed
// ("is_review") so it is never asked again. Main thread only.
class ReviewDialog {
public:
    static constexpr const char* kLayout = "panels/dialogReview.json";
    static constexpr int kSparkleZ = 1;

    explicit ReviewDialog(Common& screen) : screen_(screen) {}

    // `createReviewDialog`: the prompt at z-order 15, popped in over 0.2 s a
    // step, with the sparkles in the middle of its window.
    void create();

private:
    Common& screen_;
};

}  // namespace glowup
