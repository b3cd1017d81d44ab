#pragma once

#include "Game/Layer/Base/ModalLayer.h"
#include "Game/Layer/Base/SceneSheets.h"

class ButtonMenu;

/// The help pictures over the whole screen: all of them, with arrows to slide between them, or a single one.
/// A tap anywhere else closes it. It holds its own sprite sheet.
class HelpLayer : public ModalLayer {
public:
    static constexpr int kAllPages = -1;
    static constexpr int kPageCount = 4;

    /// A page from 0 to 3, or kAllPages.
    static Ref<HelpLayer> create(int page) { return createNode<HelpLayer>(page); }
    bool init(int page);

    /// Slides to a page. One that does not exist is passed over.
    void moveHelpTo(int page);
    /// A dot under the pictures for each page, which leads to it. No screen asks for them.
    void addPageDots();

protected:
    void onTransitionFinished() override;
    void onExit() override;

private:
    void addBackground();
    void addPage(int page);
    void addArrows();
    void setMoveButton(int page);
    [[nodiscard]] Vec2 dotPosition(int page) const;

    void moveLeft(ButtonItem*) { moveHelpTo(currentPage - 1); }
    void moveRight(ButtonItem*) { moveHelpTo(currentPage + 1); }
    void moveByNavigation(ButtonItem* dot);
    void closeHelp(ButtonItem* background);
    void removeHelp() { removeFromParent(); }

    SceneSheets sheets{{"help_gameimage"}};
    int currentPage = 0;
    bool fullMode = false;
    std::vector<GraphNode*> pages;
    ButtonItem* leftArrow = nullptr;
    ButtonItem* rightArrow = nullptr;
    ButtonMenu* dotMenu = nullptr;
    GraphNode* marker = nullptr; ///< Over the current page's dot.
};
