#pragma once

#include "engine/widgets/ButtonItem.h"

/// A button that shows one of its entries, and goes on to the next before it calls its callback.
class ToggleButton : public ButtonItem {
public:
    static Ref<ToggleButton> create(Callback callback, const std::vector<Ref<ButtonItem>>& entries);

    [[nodiscard]] std::size_t getIndex() const { return index; }
    void setIndex(std::size_t shown);

    void selected() override { entries.at(index)->selected(); }
    void unselected() override { entries.at(index)->unselected(); }
    void activate() override;

private:
    std::vector<ButtonItem*> entries;
    std::size_t index = 0;
};
