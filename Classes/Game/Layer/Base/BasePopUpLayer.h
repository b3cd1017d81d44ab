#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/ColorQuad.h"

/// The base of every pop-up: a translucent rectangle that keeps touches from whatever lies under it, from its
/// set-up until it first leaves the scene. A derived pop-up runs one of the set-ups first, and chains to onExit.
class BasePopUpLayer : public ColorQuad {
public:
    static constexpr Rgba kDimColor{0, 0, 0, 100};
    static constexpr float kAnimationSeconds = 0.15F;

    /// As large as the window, unless a size is given.
    static Ref<BasePopUpLayer> create(Rgba color = kDimColor);
    static Ref<BasePopUpLayer> create(Rgba color, float width, float height);
    bool init() { return initWithColor(kDimColor); }
    bool initWithColor(Rgba color);
    bool initWithColor(Rgba color, float width, float height);

    void changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }
    void changeWidth(float width) { changeWidthAndHeight(width, getContentSize().height); }
    void changeHeight(float height) { changeWidthAndHeight(getContentSize().width, height); }

    /// Whether touches are kept from what lies below. Hiding the pop-up does not let them through.
    void setTouchEnable(bool enable) { touchListener().enabled = enable; }
    [[nodiscard]] Blend getBlendFunc() const { return blendFunc; }
    void setBlendFunc(Blend blend) { blendFunc = blend; }
    [[nodiscard]] std::string getDescription() const;

    /// Grows a pop-up's frame out of nothing while it fades in, then runs the callback.
    static void animateIn(GraphNode* node, std::function<void()> callback = {});
    /// Shrinks and fades it, then runs the callback. Removing anything is the callback's business.
    static void animateOut(GraphNode* node, std::function<void()> callback = {});

protected:
    /// Claims a touch on the rectangle, edges included.
    virtual bool onTouchBegin(const Touch& touch) { return containsWorldPoint(touch.location); }
    void onExit() override;
    void draw(Canvas& canvas, const Brush& brush) override;

private:
    Blend blendFunc = Blend::Normal;
};
