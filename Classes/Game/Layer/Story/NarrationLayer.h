#pragma once

#include "Game/Layer/Story/CommandText.h"
#include "engine/scene/LayerNode.h"

/// The story box. It types the texts of one narration, waits for a tap after each, and takes every touch meanwhile.
/// After the last it winds down: wait 1, fade, func 1, wait 2, func 2, wait 3, note the narration as seen, remove
/// itself, func 3.
class NarrationLayer : public LayerNode, private CommandTextDelegate {
public:
    /// The value is the narration's bit in the stored story flag.
    enum class NarrationType {
        None = -1,
        Opening,
        AquaKingdom,
        FlameKingdom,
        VanKingdom,
        SoilKingdom,
        DemonCastle,
        Ending
    };
    using Callback = std::function<void()>;

    [[nodiscard]] static bool wasSeen(NarrationType type);
    static void markSeen(NarrationType type);
    [[nodiscard]] static bool wereAllKingdomsSeen();
    /// The narration of the first kingdom that is freed and not yet told of, or none.
    [[nodiscard]] static NarrationType dueKingdom();
    [[nodiscard]] static bool isEndingDue();

    /// The position is the box's centre.
    static Ref<NarrationLayer> create(NarrationType type, Vec2 position) {
        return createNode<NarrationLayer>(type, position);
    }
    bool init(NarrationType type, Vec2 position);

    /// Until then the box is hidden.
    void showNarrate();

    [[nodiscard]] int getTextStep() const { return textStep; }
    [[nodiscard]] NarrationType getNarrationType() const { return narrationType; }
    /// A text is being typed, and taps do nothing.
    [[nodiscard]] bool getWaitTextAction() const { return waitTextAction; }

    /// In seconds.
    [[nodiscard]] float getFinishWaitTime1() const { return finishWaitTime1; }
    [[nodiscard]] float getFinishWaitTime2() const { return finishWaitTime2; }
    [[nodiscard]] float getFinishWaitTime3() const { return finishWaitTime3; }
    void setFinishWaitTime1(float seconds) { finishWaitTime1 = seconds; }
    void setFinishWaitTime2(float seconds) { finishWaitTime2 = seconds; }
    void setFinishWaitTime3(float seconds) { finishWaitTime3 = seconds; }
    [[nodiscard]] Callback getFinishFunc1() const { return finishFunc1; }
    [[nodiscard]] Callback getFinishFunc2() const { return finishFunc2; }
    [[nodiscard]] Callback getFinishFunc3() const { return finishFunc3; }
    void setFinishFunc1(Callback function) { finishFunc1 = std::move(function); }
    void setFinishFunc2(Callback function) { finishFunc2 = std::move(function); }
    void setFinishFunc3(Callback function) { finishFunc3 = std::move(function); }

private:
    [[nodiscard]] static std::vector<const char*> textsOf(NarrationType type);

    void showNextText() { narrate(narrationType, textStep); }
    void narrate(NarrationType type, int step);
    void windDown();
    void commandTextDidProcessDone(unsigned) override;
    bool onTapNarration();
    void markNarrationSeen();
    void removeNarrationLayer() { removeFromParent(); }

    GraphNode* frame = nullptr;
    CommandText* textLabel = nullptr;
    TextNode* tapLabel = nullptr;
    int textStep = 0; ///< The index of the next text.
    NarrationType narrationType = NarrationType::None;
    bool waitTextAction = true;
    float finishWaitTime1 = 1;
    float finishWaitTime2 = 0.5F;
    float finishWaitTime3 = 0.2F;
    Callback finishFunc1;
    Callback finishFunc2;
    Callback finishFunc3;
};
