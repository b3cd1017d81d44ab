#pragma once

#include "Game/Layer/Local/PopUp/HubPopUp.h"
#include "engine/widgets/ScrollTable.h"

/// A hub pop-up around one table, whose rows lead to questions. The hub keeps its scroll offset between openings.
class ListPopUp : public HubPopUp, public ScrollTableSource, public ScrollTableListener {
public:
    static constexpr float kRowGap = 2;
    static constexpr float kRowAspect = 416.0F / 120; ///< Width over height.

    [[nodiscard]] float getRowHeight() const override { return rowSize.height + kRowGap; }

protected:
    static constexpr const char* kGoldShortText = "ゴールドが足りない。";
    static constexpr const char* kFailureText = "エラー：失敗しました。";

    [[nodiscard]] static const char* nameOf(int soldierId);
    /// What is said before and after a fellow is bought.
    [[nodiscard]] static std::string obtainQuestion(int soldierId);
    [[nodiscard]] static std::string obtainedText(int soldierId);

    [[nodiscard]] static Size rowOfWidth(float width) { return {width, width / kRowAspect}; }
    /// Where a list has room. In a wide window the hub's area is lower than two rows, so it covers the bars as well.
    [[nodiscard]] static Rect listRoom(const Rect& hubArea);
    /// The frame of a list that takes all the room there is.
    [[nodiscard]] static Size fullFrameSize();
    /// The frame's rectangle less a margin on each side.
    [[nodiscard]] Rect insideFrame(Vec2 margin) const;
    /// Loads the rows at once, so the source must be ready.
    void addTable(const Rect& area, Size sizeOfRow);

    /// Under which the hub keeps the offset. A list without a key always opens at its top.
    [[nodiscard]] virtual std::optional<int> offsetKey() const { return getTag(); }
    [[nodiscard]] virtual Vec2 offsetToKeep() const { return table->getContentOffset(); }
    void storeOffset() const;
    void restoreOffset();

    /// Asks a question over the list. The subject is the dialog's additional data.
    void ask(const std::string& question, Variant subject, PopUpLayer::Callback onOk);
    virtual void onPopUpCancelCallback(PopUpLayer* dialog) { dialog->remove(); }
    /// Tells how a purchase went. One that succeeded is saved, and shows in the rows.
    void reportPurchase(bool succeeded, const std::string& successText);
    void keepPurchase();

    void onEnter() override;
    void onHide() override { storeOffset(); }

    ScrollTable* table = nullptr;
    Size rowSize;
};
