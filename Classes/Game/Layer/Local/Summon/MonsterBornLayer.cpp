/*
 * Plays the summoning show as a fixed timetable. init builds the stage hidden and mutes the music,
 * and soldierId has to be set before showMonster reads it. showMonster adds the monster, uncovers
 * the layer and schedules the steps, with times that all count from that call, so steps may
 * overlap. The layer makes itself the monster's delegate, and monsterBornDidShow clears the stage,
 * turns the parent list back and restores the music. The pot steps at the end stand apart from the
 * timetable.
 */
#include "Game/Layer/Local/Summon/MonsterBornLayer.h"

#include "Game/Layer/Local/Summon/AlchemyLayer.h"
#include "Game/Layer/Local/Summon/AlchemyTableView.h"
#include "Game/Logic/GameLogicManager.h"
#include "Game/Object/Animation/AnimateCreator.h"
#include "Game/UI_Node/Theme.h"
#include "Utils/SoundManager.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/VisibleArea.h"

namespace {

// Values without a number count on from the last one: shade 6, plate 7, monster 8, sparkles 9,
// logo 10. The shade therefore dims the backdrop and the circle, but not the plate or what lies
// above it.
enum ZOrder { kBackdropZ, kCircleZ = 3, kFlashZ = 5, kShadeZ, kPlateZ, kMonsterZ, kSparkleZ, kLogoZ };

// When each step of the show begins, in seconds.
constexpr float kCircleAt = 1;
// The flash is gone at 2 s, so the shade comes down on a scene that is already clear.
constexpr float kShadeAt = 3;
constexpr float kPlateAt = 3.5F;
constexpr float kSparkleAt = 4.5F;
// The circle's run ends at this moment: 32 frames of 0.1 s, 0.8 s of hold and 0.7 s of fade make
// 4.7 s, counted from 1 s. A change to any of these times moves the two apart.
constexpr float kMonsterAt = 5.7F;
constexpr float kLogoAt = 10.7F;
constexpr float kEndAt = 14.7F;

constexpr float kFlashSeconds = 2;
constexpr float kSlideSeconds = 0.25F;
constexpr float kSecondsPerFrame = 0.1F;
constexpr int kCircleFlickers = 15;
constexpr float kCircleHoldSeconds = 0.8F;
constexpr float kCircleFadeSeconds = 0.7F;
constexpr int kSparkleFrames = 5;
constexpr int kSparkleRounds = 3;
constexpr float kSparkleHoldSeconds = 1;
constexpr float kSparkleFadeSeconds = 0.5F;
// 153 of 255, or 60 percent.
constexpr std::uint8_t kShadeOpacity = 153;
// On a plate 355 points high the monster becomes 250 high, whatever the size of its own picture.
constexpr float kMonsterShareOfPlate = 50.0F / 71; ///< By height.

constexpr float kPotShake = 5;
constexpr int kPotShakes = 5; ///< There and back, in each round.
constexpr float kPotSoundGapSeconds = 1.4F;
constexpr int kPotSounds = 3;

void play(const char* sound) {
    SoundManager::getInstance()->playSound(sound);
}

/// Just beyond the window's left edge.
Vec2 slideStart(const GraphNode& node) {
    // For a node anchored at its center: one 300 wide starts at x = -150, so its right edge
    // touches the window's left edge.
    return {-node.getContentSize().width / 2, VisibleArea::center().y};
}

} // namespace

bool MonsterBornLayer::init() {
    if (!BasePopUpLayer::init())
        return false;
    addChild(theme::makeBackdrop(AlchemyLayer::kRoomPicture), kBackdropZ);
    circle = addChild(ImageNode::create(AlchemyLayer::kCirclePicture), kCircleZ);
    circle->setPosition(VisibleArea::center());
    // Opaque from the start, so the show opens on plain white and the scene emerges as this fades.
    flash = addChild(ColorQuad::create({255, 255, 255, kOpaque}), kFlashZ);
    // Fully transparent until hideBackGround gives it its opacity.
    shade = addChild(ColorQuad::create({0, 0, 0, 0}), kShadeZ);
    plate = addChild(ImageNode::create("main_plate_summon.png"), kPlateZ);
    plate->setPosition(slideStart(*plate));
    logo = addChild(ImageNode::create("main_logo_summon.png"), kLogoZ);
    logo->setVisible(false);

    // The counterpart is in monsterBornDidShow. A layer that is created but never gets there
    // leaves the music silent.
    SoundManager::getInstance()->setBackgroundMusicVolume(0);
    setVisible(false);
    return true;
}

// Meant for one run per layer: the stage it works on is built in init and removed for good by
// monsterBornDidShow.
void MonsterBornLayer::showMonster() {
    MonsterBornSprite* monster =
        addChild(MonsterBornSprite::create(GameLogicManager::getInstance()->getSoldier(soldierId)), kMonsterZ);
    // Tested before any step is scheduled, so no step can later touch the children that
    // monsterBornDidShow removes.
    if (!monster) {
        monsterBornDidShow();
        return;
    }
    // Sets the height on screen relative to the unscaled plate, so pictures of different sizes
    // fill the same part of it.
    monster->setScale(kMonsterShareOfPlate * plate->getContentSize().height / monster->getContentSize().height);
    monster->place(anchor::kCenter, VisibleArea::center());
    monster->setDelegate(this);

    setVisible(true);
    flash->runAction(act::fadeOut(kFlashSeconds));
    // Each step is an action of its own on the layer, delayed from now and not from the step
    // before. Steps can be moved in time without shifting the others.
    const auto at = [this](float seconds, std::function<void()> step) {
        runAction(act::after(seconds, std::move(step)));
    };
    at(kCircleAt, [this] { showCircle(); });
    at(kShadeAt, [this] { hideBackGround(); });
    at(kPlateAt, [this] { showMainFrame(); });
    at(kSparkleAt, [this] { showParticle(); });
    // The bare pointer holds while the monster is a child of this layer, so nothing may clear the
    // stage before kEndAt.
    at(kMonsterAt, [monster] { monster->show(); });
    at(kLogoAt, [this] { showText(); });
    at(kLogoAt, [this] { playSoundSuccess(); });
    at(kEndAt, [monster] { monster->endShow(); });
}

void MonsterBornLayer::showCircle() {
    play("SE_Magic_Circle.mp3");
    std::vector<std::string> frames{AlchemyLayer::kCirclePicture, "main_back_summon_ef_1.png"};
    for (int flicker = 0; flicker < kCircleFlickers; ++flicker)
        frames.insert(frames.end(), {"main_back_summon_ef_2.png", "main_back_summon_ef_3.png"});
    // Two opening frames and 15 pairs give 32 frames, or 3.2 s, before the hold and the fade.
    circle->runAction(act::sequence(AnimateCreator::createAnimate(frames, kSecondsPerFrame),
                                    act::delay(kCircleHoldSeconds), act::fadeOut(kCircleFadeSeconds)));
}

void MonsterBornLayer::hideBackGround() {
    shade->setOpacity(kShadeOpacity);
}

void MonsterBornLayer::showMainFrame() {
    play("SE_Cutin.mp3");
    plate->runAction(act::moveTo(kSlideSeconds, VisibleArea::center()));
}

void MonsterBornLayer::showParticle() {
    ImageNode* sparkles = addChild(ImageNode::create("main_ef_summon_1.png"), kSparkleZ);
    sparkles->setPosition(VisibleArea::center());
    auto round = AnimateCreator::createAnimate("main_ef_summon_%d.png", 1, kSparkleFrames, kSecondsPerFrame);
    // Three rounds of five frames last 1.5 s. With the hold and the fade the sparkles take 3 s,
    // from 4.5 s to 7.5 s, and so play across the monster's entrance.
    sparkles->runAction(act::sequence(act::repeat(std::move(round), kSparkleRounds), act::delay(kSparkleHoldSeconds),
                                      act::fadeOut(kSparkleFadeSeconds)));
}

void MonsterBornLayer::showText() {
    // The plate waits at its starting point from init on, but the logo stays invisible and is put
    // there just before it slides.
    logo->setPosition(slideStart(*logo));
    logo->setVisible(true);
    // The easing carries the logo a little past the center and then back to it.
    logo->runAction(act::easeBackOut(act::moveTo(kSlideSeconds, VisibleArea::center())));
}

void MonsterBornLayer::playSoundSuccess() {
    play("Jingle_Success.mp3");
}

void MonsterBornLayer::monsterBornDidShow() {
    // The pointers to circle, flash, shade, plate and logo are not reset here, so no step of the
    // show may run after this.
    removeAllChildren();
    // With another kind of parent, or none, the cast gives null and just the music is restored.
    if (auto* list = dynamic_cast<AlchemyTableView*>(getParent()))
        list->returnToCollectView();
    SoundManager::getInstance()->setBackgroundMusicVolume(1);
}

void MonsterBornLayer::showLag() {
    if (GraphNode* pot = getChildByTag(kPotTag)) {
        std::vector<Action> rounds;
        // Each round shakes five times there and back, faster than the last: 1 s, 0.7 s and 0.4 s,
        // 2.1 s in all. The two moves of a shake cancel out, so the pot ends where it began.
        for (const float seconds : {0.1F, 0.07F, 0.04F}) {
            auto shake = act::sequence(act::moveBy(seconds, {kPotShake, 0}), act::moveBy(seconds, {-kPotShake, 0}));
            rounds.push_back(act::repeat(std::move(shake), kPotShakes));
        }
        pot->runAction(act::sequence(std::move(rounds)));
    }
    // Runs on the layer and not on the pot, so the sound plays even without one: three times, 1.4
    // s apart.
    runAction(
        act::repeat(act::sequence(act::call([this] { playSoundLag(); }), act::delay(kPotSoundGapSeconds)), kPotSounds));
}

void MonsterBornLayer::playSoundLag() {
    play("SE_Pot_Loop.mp3");
}

void MonsterBornLayer::closeDoor() {
    play("SE_Door_Close.mp3");
    if (auto* pot = getChildByTag<ImageNode>(kPotTag))
        pot->setFrame(FrameCache::getInstance()->find("main_back_4_3a.png"));
}
