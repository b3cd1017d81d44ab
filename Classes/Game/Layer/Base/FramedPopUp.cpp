#include "Game/Layer/Base/FramedPopUp.h"

#include "Game/UI_Node/Theme.h"
#include "Utils/SoundManager.h"
#include "engine/widgets/ButtonMenu.h"

#include <limits>
#include <utility>

namespace {

constexpr int kFrameTag = 0;
constexpr int kShieldZ = std::numeric_limits<int>::max();

} // namespace

void FramedPopUp::addFrame(Size size, Vec2 center) {
    frame = addChild(theme::makePanel(theme::kDialogPanel, size), kFrameTag, kFrameTag);
    frame->setPosition(center);
}

void FramedPopUp::clickAndHide() {
    playButtonSound();
    hide();
}

void FramedPopUp::hide() {
    if (std::exchange(closing, true))
        return;
    onHide();
    // A late reply must not open a message whose button leads back to a pop-up that is gone by then.
    stopListening();

    // The shield takes new touches, but another finger may already rest on a button.
    addChild(BasePopUpLayer::create({0, 0, 0, 0}), kShieldZ);
    for (const auto& child : frame->getChildren()) {
        if (auto* menu = dynamic_cast<ButtonMenu*>(child.get()))
            menu->setEnabled(false);
    }

    frame->stopAllActions();
    animateOut(frame, [this] {
        removeFromParent();
        if (onClosed)
            onClosed();
    });
}
