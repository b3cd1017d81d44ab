#pragma once

#include "Game/Layer/Local/List/ListPopUp.h"

class FormationChooseTableViewDelegate {
public:
    /// The chooser has begun to close. A choice is already in force.
    virtual void updateExpAfterChoseFellow() {}
    virtual void formationChooseViewDidHide(bool /*changed*/) {}

protected:
    ~FormationChooseTableViewDelegate() = default;
};

/// The list of the fellows outside the party, one of whom is to take a position in it.
class FormationChooseTableView : public ListPopUp {
public:
    static Ref<FormationChooseTableView> create() { return createNode<FormationChooseTableView>(); }
    bool init();

    [[nodiscard]] FormationChooseTableViewDelegate* getDelegate() const { return delegate; }
    /// Not owned.
    void setDelegate(FormationChooseTableViewDelegate* receiver) { delegate = receiver; }
    /// The party position to fill.
    [[nodiscard]] int getFormationIdx() const { return formationIdx; }
    void setFormationIdx(int position) { formationIdx = position; }

    [[nodiscard]] std::size_t getRowCount() const override { return ids.size(); }
    [[nodiscard]] Ref<ScrollTableCell> createCell() override;
    void fillCell(ScrollTableCell& cell) override;
    void onRowTapped(ScrollTableCell& cell) override;

protected:
    [[nodiscard]] bool reportsScreenCode() const override { return false; }
    void onHide() override;

private:
    void reloadFellowID();
    void onPopUpConfirmChangeFormationOKCallback(PopUpLayer* dialog);
    void onHideDoneCallback();

    FormationChooseTableViewDelegate* delegate = nullptr;
    std::vector<int> ids;
    bool changed = false;
    int formationIdx = -1;
};
