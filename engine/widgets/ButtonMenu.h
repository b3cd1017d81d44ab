#pragma once

#include "engine/widgets/ButtonItem.h"

/// Gives touches to the buttons among its children, one finger at a time. It claims only a touch that begins on a
/// visible, enabled button, and none while it or an ancestor is hidden. It has no size of its own.
class ButtonMenu : public GraphNode {
public:
    ButtonMenu();

    static Ref<ButtonMenu> create(const std::vector<Ref<ButtonItem>>& items = {});

    [[nodiscard]] bool isEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }
    [[nodiscard]] std::vector<ButtonItem*> getItems() const;

    /// Lines the children up around the menu's position by their scaled sizes, left to right or top to bottom.
    void alignInRow(float padding) { align({1, 0}, padding); }
    void alignInColumn(float padding) { align({0, -1}, padding); }

protected:
    void onExit() override;

private:
    void align(Vec2 direction, float padding);
    [[nodiscard]] Ref<ButtonItem> itemAt(Vec2 location) const;
    void press(const Ref<ButtonItem>& item);
    bool onTouchBegan(const Touch& touch);
    void onTouchEnded();
    void release();

    bool enabled = true;
    bool tracking = false;
    Ref<ButtonItem> pressed;
};
