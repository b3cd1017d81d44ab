#pragma once

#include "Game/Model/CurrencyModel.h"
#include "Game/Object/GameObjectSprite.h"

/// A coin or a stone on the coin page.
class CoinSprite : public GameObjectSprite {
public:
    /// Null when the coin picture is missing.
    static Ref<CoinSprite> create(const Currency& treasure) { return createNode<CoinSprite>(treasure); }
    bool init(const Currency& treasure);

    /// "" for EXP and for an unknown type.
    [[nodiscard]] static std::string displayFrameNameForType(CurrencyType type);

    [[nodiscard]] Currency getModel() const { return model; }
    /// Leaves the picture as it is.
    void setModel(Currency treasure) { model = treasure; }
    /// Keeps the amount, and for a type without a picture also the picture.
    void changeType(CurrencyType type);

    void appear();
    /// Fades out, then hides.
    void disappear();
    void invisible() { setVisible(false); }
    /// Not once it has begun to fade.
    [[nodiscard]] bool IsCanPicked() const { return getOpacity() == kOpaque; }

private:
    Currency model;
};
