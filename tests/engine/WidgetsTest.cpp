/*
 * Drives line breaking, buttons, scroll tables and text boxes with simulated taps, drags, wheel
 * turns and typing. One fixture serves as row source and as listener, and its callbacks append to
 * a single trace string, so comparing that string checks the order of events and that nothing
 * extra happened. Y grows upwards, so row 0 of a table is at the top of its view.
 */
#include "engine/base/Text.h"
#include "engine/widgets/ButtonMenu.h"
#include "engine/widgets/ScrollTable.h"
#include "engine/widgets/TextInputBox.h"
#include "support/game/HeadlessWindow.h"
#include "support/game/ScreenTest.h"

struct Widgets : ScreenTest, ScrollTableSource, ScrollTableListener, TextInputBoxListener {
    // Runs while trace and rows still exist, so a callback made during the shutdown finds them; a
    // base destructor would come too late.
    ~Widgets() override { runner().shutDown(); }

    std::size_t getRowCount() const override { return rows; }
    float getRowHeight() const override { return 40; }
    Ref<ScrollTableCell> createCell() override {
        if (cellsToMake == 0)
            return nullptr;
        --cellsToMake;
        return std::make_shared<ScrollTableCell>();
    }
    void fillCell(ScrollTableCell&) override {}
    void onRowTapped(ScrollTableCell& cell) override { trace += std::to_string(cell.getIndex()) + " "; }
    void onEditingBegan(TextInputBox&) override { trace += "began "; }
    void onEditingEnded(TextInputBox&) override { trace += "ended "; }
    // Changes the text from within the callback, so setText must not report a change of its own,
    // or the two would call each other without end.
    void onTextChanged(TextInputBox& box) override { box.setText(box.getText() + "!"); }

    std::size_t rows = 50;
    int cellsToMake = -1; ///< That the source makes before it fails; below 0 for no end.
    std::string trace;
};

TEST_F(Widgets, JapaneseWrapsBetweenCharactersAndLatinAtSpaces) {
    // At four characters to a line, 旅 moves down with its full stop, which may not start a line,
    // and a final line break leaves an empty line.
    const std::pair<const char*, const char*> cases[] = {{"勇者の旅立ちだ", "勇者の旅|立ちだ|"},
                                                         {"勇者の旅。だ", "勇者の|旅。だ|"},
                                                         {"ab cde", "ab |cde|"},
                                                         {"abcdef", "abcd|ef|"},
                                                         {"a\n\n b\n", "a|| b||"}};
    for (const auto& [text, expected] : cases) {
        std::string joined;
        for (const TextLine& line : breakLines(utf8::decode(text), 4, [](char32_t) { return 1.0F; }))
            joined += utf8::encode(line.characters) + "|";
        EXPECT_EQ(joined, expected);
    }
}

TEST_F(Widgets, AMenuActivatesOnReleaseOverAnEnabledShowingButton) {
    const auto button = std::make_shared<ButtonItem>();
    button->setContentSize({40, 20});
    button->setCallback([this](ButtonItem*) { trace += "x"; });
    GraphNode* holder = openStage().addChild(GraphNode::create());
    holder->addChild(ButtonMenu::create({button}))->setPosition({100, 100});
    drag({100, 100}, {200, 100});
    holder->setVisible(false);
    tap(Vec2{100, 100});
    holder->setVisible(true);
    button->setEnabled(false);
    tap(Vec2{100, 100});
    EXPECT_EQ(trace, "");
    button->setEnabled(true);
    drag({100, 100}, {110, 105});
    EXPECT_EQ(trace, "x");
}

TEST_F(Widgets, ATableTellsTapsFromDragsReusesCellsAndBouncesBack) {
    ScrollTable* table = openStage().addChild(ScrollTable::create({100, 100}, *this, *this));
    EXPECT_EQ(table->getContentOffset().y, 100 - 50 * 40);
    tap(Vec2{50, 50});
    tap(Vec2{50, 110});
    drag({50, 10}, {50, 410});
    tap(Vec2{50, 50});
    runner().turnWheel({50, 50}, -1);
    tap(Vec2{50, 50});
    // Row 1 spans y 20 to 60. The tap at 110 misses the table, and dragging up by 400 moves on ten
    // rows of 40, to row 11.
    EXPECT_EQ(trace, "1 11 12 ");
    EXPECT_LE(table->getContainer()->getChildren().size(), 4U);

    rows = 2;
    table->reloadData();
    drag({50, 90}, {50, 10});
    wait(1);
    // Two rows are 80 high, so resting against the top of a view of 100 puts the offset at 20.
    EXPECT_EQ(table->getContentOffset().y, 20);
}

TEST_F(Widgets, ARowWithoutACellStaysEmptyAndTheOthersStillScrollAndTakeTaps) {
    cellsToMake = 2; // Then none: of the three rows in view, one stays empty wherever the table is.
    ScrollTable* table = openStage().addChild(ScrollTable::create({100, 100}, *this, *this));
    EXPECT_FALSE(table->cellAt(2));
    tap(Vec2{50, 10});
    tap(Vec2{50, 50});
    drag({50, 10}, {50, 410});
    tap(Vec2{50, 10});
    tap(Vec2{50, 50});
    EXPECT_EQ(trace, "1 11 ");
    EXPECT_EQ(log.take("could not make a cell"), 1);

    cellsToMake = -1;
    table->reloadData();
    // The table is still scrolled to rows 10 to 12, and row 12 was the empty one.
    EXPECT_TRUE(table->cellAt(12));
}

TEST_F(Widgets, ATextBoxEditsBetweenATapAndATouchElsewhere) {
    SceneRoot& stage = openStage({"main_common_1"});
    auto* box = stage.addChild(TextInputBox::create({200, 30}, SliceImage::create("main_frame_5.png", {11, 11, 10, 10}),
                                                    "PixelMplus12-Regular.ttf"));
    box->setPosition({160, 100});
    box->setListener(this);
    tap(box);
    tap(box);
    EXPECT_TRUE(window().keyboardOpen);
    type("a\n勇者");
    box->eraseLast();
    // The small letter comes back as a capital, the line break is dropped, and the listener adds
    // the mark at the end.
    EXPECT_EQ(box->getText(), "A勇者!");
    tap(Vec2{5, 500});
    tap(box);
    box->removeFromParent();
    EXPECT_EQ(trace, "began ended began ended ");
    EXPECT_FALSE(window().keyboardOpen);
}
