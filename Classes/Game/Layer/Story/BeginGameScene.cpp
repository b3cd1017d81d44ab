/*
 * Types a fixed list of texts into a framed box, one per tap, and then fades to the local root
 * scene. The end of the scene's transition starts the first text after a pause. From then on the
 * box reports each finished text by its tag when the player taps, and that tag picks the next one.
 */
#include "Game/Layer/Story/BeginGameScene.h"

#include "Game/Layer/Base/FadeToScene.h"
#include "Game/Layer/Local/LocalRootScene.h"
#include "Utils/GameViewHelper.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/VisibleArea.h"

#include <array>

namespace {

constexpr std::array kTexts{
    "これは とある せかいの\nものがたり。",
    "いずこより あくまのけしん\nまおうが あらわれ\nせかいを ５にちで せいふく\nすると せんげんした。",
    "ひとびとは ふるえあがり\nだれも まおうに たたかいを\nいどもうとは しなかった。",
    "そんななか。",
    "ゆうしゃの ちをひく\nひとりの わかものが、\nだとう まおうに むけて\nたちあがる。",
    "せかいせいふく までの\nタイムリミットは、\nあと ５にち。",
    "ゲーム せつめい",
    "1.\nいろいろな　ほうほうで\nけいけんちを　あげて、\nまおうに\nちょうせん　しましょう。",
    "2.\n５にちかんで　なんども\nちょうせん　できますが、\n"
    "まけてしまうと　３０ぷん\nレベル　あげが\nできなく　なります。",
    "3.\nがめんを　タップすると、\nよりはやく　けいけんちを\nあげることが　できます。",
    "4.\nなかまや　とくしゅこうげきを\nてにいれ　れべるを　あげると、\n"
    "さらに　はやく　けいけんちが\nあがっていきます。",
    "5.\nゴールドを　あつめると、\nべんりな　アイテムや\nふっかつの　じゅもんが\nこうにゅう　できます。",
    "6.\nまれに　てにはいる\nいしを　つかうと、\nモンスターを　なかまとして\nしょうかん　できます。",
    "7.\n「しれんのどうくつ」では\nいっきに　けいけんちが\n"
    "かくとく　できますが、\nしっぱいすると\nぜんめつして　しまいます。",
    "では、おきをつけて\nまおう とうばつの たびへ\nいってらっしゃい。",
    "せかいの めいうんは、\nあなたの かつやくに\nかかっています！",
};

constexpr float kMarginPoints = 10;
constexpr float kBoxHeightPerWidth = 190.0F / 400;
constexpr float kFontSize = 18;
constexpr float kSecondsPerCharacter = 0.05F;
constexpr float kFastSecondsPerCharacter = 0.01F;
constexpr float kFirstTextDelaySeconds = 1;
constexpr float kLeaveSeconds = 1.45F;

} // namespace

bool BeginGameScene::init() {
    const float width = VisibleArea::size().width - 2 * kMarginPoints;
    const Rect rect{kMarginPoints, GameViewHelper::getAdHeight() + kMarginPoints, width, width * kBoxHeightPerWidth};
    textBox = addChild(CommandTextLayer::create(rect, kFontSize));
    if (!textBox)
        return false;
    textBox->setDelegate(this);
    textBox->getTextControll()->setNormalDelayPerChar(kSecondsPerCharacter);
    textBox->getTextControll()->setFastDelayPerChar(kFastSecondsPerCharacter);
    return true;
}

void BeginGameScene::onTransitionFinished() {
    textIndex = 1;
    // No text has been played yet, so a tap now would report tag -1, set textIndex to 0 and make
    // at() throw. runNextText turns touch on again.
    textBox->setTouchEnable(false);
    runAction(act::after(kFirstTextDelaySeconds, [this] { runNextTextScheudle(kFirstTextDelaySeconds); }));
}

void BeginGameScene::runNextText() {
    const char* text = kTexts.at(textIndex - 1);
    DebugLog("play text: %s", text);
    // Measured whole, the text can be typed from a fixed top and still end up in the middle of the box.
    CommandText& label = *textBox->getTextControll();
    label.setText(text);
    // The label hangs from its top edge: in a box 142 high, a text 40 high gets its top at (142 +
    // 40) / 2 = 91, which leaves 51 above and below.
    label.setPositionY((textBox->getSize().height + label.getBoundingBox().height) / 2);
    textBox->setTouchEnable(true);
    textBox->playText(text, textIndex);
}

void BeginGameScene::commandTextLayerDidPlayDone(int textTag) {
    textIndex = textTag + 1;
    // The tag counts from 1, so with 16 texts tag 15 still leads to the last text, while tag 16
    // gives 17 and leaves the scene.
    if (textIndex <= std::ssize(kTexts)) {
        runNextText();
        return;
    }
    textBox->setTouchEnable(false);
    fadeToScene(kLeaveSeconds, LocalRootScene::create(), color::kWhite);
}
