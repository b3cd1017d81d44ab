#pragma once

#include "engine/widgets/ButtonItem.h"

/// The button of every screen. Its pictures are sprite frames, and a press tints and scales it until it is released.
class MenuItemSpriteFrame : public ButtonItem {
public:
    /// An empty name gives no picture for that state.
    static Ref<MenuItemSpriteFrame> create(const std::string& normal, const std::string& pressed,
                                           const std::string& disabled, Callback onTap = {});
    static Ref<MenuItemSpriteFrame> create(const std::string& normal, const std::string& pressed, Callback onTap);

    /// The target must outlive the button.
    template <class Target>
    static Ref<MenuItemSpriteFrame> create(const std::string& normal, const std::string& pressed,
                                           const std::string& disabled, Target* target,
                                           void (Target::*handler)(ButtonItem*)) {
        return create(normal, pressed, disabled, std::bind_front(handler, target));
    }
    template <class Target>
    static Ref<MenuItemSpriteFrame> create(const std::string& normal, const std::string& pressed, Target* target,
                                           void (Target::*handler)(ButtonItem*)) {
        return create(normal, pressed, "", target, handler);
    }

    /// The usual button: one picture, which turns grey while it is pressed.
    static Ref<MenuItemSpriteFrame> createTinted(const std::string& frameName, Callback onTap);

    void setSelectedScaleRatio(float ratio) { selectedScaleRatio = ratio; }
    void setSelectedColor(Color color) { selectedColor = color; }

    void activate() override;
    void selected() override;
    void unselected() override;

private:
    void scaleSmoothlyTo(Vec2 target);

    float selectedScaleRatio = 1;
    Vec2 normalScale{1, 1};
    Color normalColor;
    Color selectedColor;
};
