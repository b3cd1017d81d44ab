#pragma once

#include "Game/Layer/Local/LocalRootScene.h"
#include "Game/Model/ModelManager.h"
#include "engine/widgets/ScrollTable.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

/// The local hub of a new game. The shipped tables get re-tuned, so tests take their figures from the model.
class ManagementTest : public GameTest {
protected:
    void SetUp() override { launchInWorld(); }

    static const ModelManager& model() { return *ModelManager::getInstance(); }
    static LocalRootScene& hub() { return *LocalRootScene::getInstance(); }
    static const std::string& frameOf(const ImageNode* image) { return image->getFrame()->name; }

    static void give(CurrencyType type, double amount) { state().currency[type] = amount; }
    static void makeRich();
    /// Hires the world's humans and summons its monsters, until the player has that many.
    static void gatherFellows(std::size_t count);

    /// Runs one of the hub's openers and waits for the pop-up to grow.
    void open(void (LocalRootScene::*opener)());
    void close() { tapFrame("main_btn_continue_cancel.png"); }
    void sayYes() { tapFrame("main_btn_yes.png"); }
    /// Expects a dialog with exactly this text, and answers yes.
    void confirm(const std::string& text);

    /// Of the list in front. Rows are scrolled into view.
    static ScrollTable& table() { return *find<ScrollTable>(); }
    static ScrollTableCell& row(std::size_t index);
    static std::vector<std::string> rowTexts(std::size_t index) { return texts(row(index)); }
    void tapRow(std::size_t index) { tap(&row(index)); }
    /// Every text of every row lies inside its row.
    static void expectTextsFit(std::size_t rowCount);
};
