#pragma once

#include "Game/Layer/Local/Fellows/FormationChooseTableView.h"

/// The party, a row for each position, under its base EXP speed. A tap on a row opens the chooser for it.
class FormationTableView : public ListPopUp, public FormationChooseTableViewDelegate {
public:
    static Ref<FormationTableView> create() { return createNode<FormationTableView>(); }
    bool init();

    void updateExpAfterChoseFellow() override { updateEXPSpeed(); }
    void formationChooseViewDidHide(bool changed) override;
    /// Unlocks the monster that a dialog is about, and leaves the dialog open. No row asks such a question.
    void onPopUpOKCallback(PopUpLayer* dialog);

    [[nodiscard]] std::size_t getRowCount() const override;
    [[nodiscard]] Ref<ScrollTableCell> createCell() override;
    void fillCell(ScrollTableCell& cell) override;
    void onRowTapped(ScrollTableCell& cell) override;

protected:
    [[nodiscard]] bool reportsScreenCode() const override { return false; }

private:
    void addHeader(Vec2 center);
    void updateEXPSpeed();

    TextNode* speedLabel = nullptr;
};
