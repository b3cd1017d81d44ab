#pragma once

#include "Game/Layer/Local/Fellows/FormationTableViewCell.h"

/// A row of the chooser: the party's row, with letters that grow with its height.
class FormationChooseTableViewCell : public FormationTableViewCell {
public:
    static Ref<FormationChooseTableViewCell> create(Size size) {
        return createNode<FormationChooseTableViewCell>(size);
    }
    bool init(Size size) {
        constexpr float kLevelShift = -7;
        setUpTexts(size, lineHeight(size), kLevelShift);
        return true;
    }

protected:
    [[nodiscard]] const char* unknownSoldierMessage() const override { return "Invalid soldier id"; }
};
