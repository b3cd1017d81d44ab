/*
 * Walks the scene graph once, from the back to the front, and notes which screens are up and what
 * on them invites a tap. The constructor starts with the scene's own box as the visible area, and
 * lookAt hands that area down to the children, replaced by the pane's box inside a scroll pane.
 * Since a target is named after the last screen noted, the scene itself has to be noted before its
 * targets.
 */
#include "Sight.h"

#include "Game/Layer/Base/BasePopUpLayer.h"
#include "Game/Layer/Base/BaseRootChildLayer.h"
#include "Game/Layer/Base/ModalLayer.h"
#include "Game/Layer/Story/NarrationLayer.h"
#include "Game/Object/Coin/CoinSprite.h"
#include "engine/scene/SceneRoot.h"
#include "engine/widgets/ButtonItem.h"
#include "engine/widgets/ScrollTable.h"
#include "engine/widgets/TextInputBox.h"

#include <cxxabi.h>

#include <cstdlib>

namespace {

template <class... Kinds>
bool isOneOf(const GraphNode& node) {
    return (... || (dynamic_cast<const Kinds*>(&node) != nullptr));
}

std::string classOf(const GraphNode& node) {
    // __cxa_demangle allocates with malloc, so free has to release the name.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

/// "" for a node that invites no tap.
std::string lookOf(const GraphNode& node) {
    if (const auto* button = dynamic_cast<const ButtonItem*>(&node))
        return button->isEnabled() && button->getFrame() ? button->getFrame()->name : "";
    if (const auto* coin = dynamic_cast<const CoinSprite*>(&node))
        return coin->getModel().type == CurrencyType::Coin ? "coin" : "stone";
    return isOneOf<ScrollTableCell, TextInputBox>(node) ? classOf(node) : "";
}

} // namespace

Sight::Sight(const GraphNode& scene) {
    lookAt(scene, scene.getContentRect());
}

void Sight::lookAt(const GraphNode& node, Rect view) {
    if (!node.isVisible())
        return;
    if (isOneOf<BasePopUpLayer, ModalLayer, NarrationLayer>(node)) {
        screens.push_back(classOf(node));
        // Each pop-up further to the front moves this on, so only targets noted after the last one
        // count as uncovered.
        firstUncovered = targets.size();
    } else if (isOneOf<SceneRoot, BaseRootChildLayer>(node)) {
        screens.push_back(classOf(node));
    } else if (isOneOf<ScrollPane>(node)) {
        view = node.getWorldBox();
    } else if (const std::string look = lookOf(node); !look.empty() && view.contains(node.getWorldBox().center())) {
        targets.push_back({screens.back() + " " + look, node.getWorldBox()});
    }
    for (const auto& child : node.getChildren())
        lookAt(*child, view);
}
