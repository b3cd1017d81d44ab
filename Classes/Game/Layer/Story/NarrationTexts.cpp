/*
 * Holds the wording of the narrations, as one list of pages per type. NarrationLayer::narrate asks
 * for the list on each step and takes the page at its index, so the order here is the order of
 * telling, and the length decides when the box winds down.
 */
#include "Game/Layer/Story/NarrationLayer.h"

std::vector<const char*> NarrationLayer::textsOf(NarrationType type) {
    switch (type) {
    case NarrationType::Opening:
        // Eight pages: showNarrate brings index 0, seven taps bring the rest, and the eighth asks
        // for index 8 and ends the narration.
        return {
            "あるところに　たくさんの\n種族が　共に　生きる\n一つの　世界が　あった",
            "しかし\nその平穏は　壊されてしまう",
            "魔王が　現れたのだ",
            "魔王は　世界を　バラバラに\n切り裂いて\nそして　バラバラの　世界を\n支配したのだ",
            "全ての　人々が　悲しみに\n暮れるなか\n勇気を　持って　立ち上がる\n人々がいた",
            "特殊な　力を　持ち\nみんなの　ために　修行\nしてきた　者達だ",
            "世界の　平和のため\n再び　世界を　一つに\nするために！！",
            "魔法学校の　若き　魔法使いが\n世界を　救う　旅に出る",
        };
    case NarrationType::AquaKingdom:
        return {
            "【アクアキングダム】は\n魔法使い達の　手によって\n再び　平穏な　日々を\nおくれるようになった",
            "澄んだ　水と　氷の　大地に\n穏やかな　流れが\n取り戻された",
        };
    case NarrationType::FlameKingdom:
        return {
            "【フレイムキングダム】は\n魔法使い達の　手によって\n平穏を　取り戻した",
            "大地は　再び　命の　炎が\n燃え盛り\n人々は　手に手をとって\n喜んだ",
        };
    case NarrationType::VanKingdom:
        return {
            "【ヴァンキングダム】は\n魔法使い達の　手によって\n平穏を　取り戻した",
            "たおやかな　風が　大地を\n走り抜け\n草木の　命が　再び　芽吹く",
        };
    case NarrationType::SoilKingdom:
        return {
            "【ソイルキングダム】は\n魔法使い達の　手によって\n再び　平穏な　日々を\nおくれるようになった",
            "大地は　再び　鼓動を取り戻し\n寡黙な　人々も　今日ばかりは\n大声で　喜んだ",
        };
    case NarrationType::DemonCastle:
        return {
            "全ての　国を　取り戻した\n残るは　魔王の　居城\n【イーブルラトゥール】\nのみだ",
            "巨悪の根源　魔王を　打ち倒し\n世界に　平和を　取り戻すのだ！",
            "さあ　皆の　力を　合わせ\n魔王の　もとへ　旅立とう！",
        };
    case NarrationType::Ending:
        return {
            "魔王は　魔法使い達　によって\n倒された",
            "世界は　再び　一つに　なり\n平和な　毎日を　取り戻した",
            "この　悲劇が　二度と\n起こらぬよう\n魔法使い達は　世界を\n守り続ける事　を　誓い",
            "いつまでも　人々の　為に\n魔法を　使い続けた",
        };
    default:
        // None ends up here; with no page at index 0, narrate goes straight to winding down.
        return {};
    }
}
