/*
 * Tests the text that types itself, first as a single label and then in the opening story. The
 * fixture is the label's delegate and writes its reports into a trace, so their order and number
 * can be compared as one string.
 */
#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Layer/Story/BeginGameScene.h"
#include "Game/UI_Node/Theme.h"
#include "support/game/GameTest.h"

struct Typing : GameTest, CommandTextDelegate {
    void start(const char* text, unsigned lines = CommandText::kAllLines) {
        label = openStage().addChild(CommandText::create(text, theme::kRegularFont, 14));
        label->setDelegate(this);
        label->startRun(lines);
    }

    [[nodiscard]] std::string shown() const { return label->TextNode::getText(); }

    void commandTextDidProcessDone(unsigned lines) override { trace += "done " + std::to_string(lines) + " "; }
    void commandTextDidProcessToLine(unsigned lines) override {
        trace += "line " + std::to_string(lines) + " ";
        if (onLine)
            std::exchange(onLine, nullptr)();
    }

    CommandText* label = nullptr;
    std::function<void()> onLine;
    std::string trace;
};

TEST_F(Typing, ShowsWholeCharactersAndStopsAtTheLineBudget) {
    start("勇 者\nだ", 1);
    // The blank takes a step of its own but shows only with the character after it. The line
    // budget of 1 keeps the second line away.
    for (const char* expected : {"勇", "勇", "勇 者", "勇 者", "勇 者"}) {
        EXPECT_EQ(shown(), expected);
        step(0.1F);
    }
    EXPECT_EQ(trace, "line 1 done 1 ");
}

TEST_F(Typing, ARestartFromInsideAReportKeepsTheSpeed) {
    start("a\nb");
    onLine = [this] {
        label->resetToNewText("0123456789");
        label->startRun(CommandText::kAllLines);
    };
    // Five steps of 0.1 s give five characters. A timer left over from the first run would type
    // more.
    wait(0.5, 0.1F);
    EXPECT_EQ(shown(), "01234");
}

TEST_F(Typing, TheOpeningStoryHurriesWhileHeldAndEndsAfterSixteenTexts) {
    launchInWorld();
    show(BeginGameScene::create());
    wait(1.1);
    for (int text = 1; text <= 16; ++text) {
        // One log entry for each text so far proves that holding the screen hurries the writing
        // without skipping to the next text.
        ASSERT_EQ(log.count("play text"), text);
        runner().beginTouch({0, {5, 5}});
        wait(1.5);
        runner().endTouch({0, {5, 5}});
        if (text == 9)
            shoot("opening-story");
        tap(Vec2{5, 5});
    }
    waitForScene();
    EXPECT_TRUE(isIn<LocalRootScene>());
}
