#pragma once

#include "Game/Layer/Base/SceneSheets.h"
#include "Game/Layer/Story/CommandText.h"
#include "Game/Model/Balance/Boss.h"
#include "Game/Model/Online/OnlineAttack.h"
#include "Game/Object/Boss/BossSprite.h"
#include "Game/Object/Placement/PartyArc.h"
#include "engine/scene/SceneRoot.h"

#include <map>

class ButtonItem;
class EffectManager;
class FellowSprite;
class ParticleEmitter;
class PlayerSprite;
class PopUpLayer;
class ProgressNode;

/// A group fight as it was sent to the server.
struct GroupFight {
    double hpBefore = 0;
    OnlineAttack attack;
};

/// Plays a boss fight out. Nothing is simulated and no input is taken: the outcome is fixed, and saved, when the entry
/// transition ends.
class BattleBossScene : public SceneRoot, private BossDelegate, private CommandTextDelegate {
public:
    /// The group fight counts only for a boss of mode Multi.
    static Ref<BattleBossScene> create(const Boss& boss, const GroupFight& fight = {}) {
        return createNode<BattleBossScene>(boss, fight);
    }
    BattleBossScene();
    ~BattleBossScene() override;
    bool init(const Boss& record, const GroupFight& fight);

    /// Leaves the running scene for a fight, by the radial transition.
    static void open(const Boss& boss, const GroupFight& fight = {});
    /// For the return to the foreground. The fight has no sound that would need restarting.
    void checkSoundEffect() {}

    // The egg phase and the two buttons of an ending that the game does not use. Nothing starts them.

    void onEggTapped(std::span<const Touch> touches);
    void showNextText();
    void scheduleAddSmoke(float);
    void onBtnResetCallback(ButtonItem*);
    void onBtnContinueCallback(ButtonItem*);

private:
    /// Each is a z-order and a tag.
    enum Child {
        kBackground = 0,
        kEgg = 4,
        kSmoke,
        kBoss,
        kFirstFellow = 8,
        kPlayer,
        kDeathParticles,
        kThunder,
        kGaugeFrame = 1000,
        kGaugeBar,
        kCutIn,
        kCongratulation,
        kTextBox,
        kEndingText,
        kEndingMenu = 1008,
        kGameOver,
        kResetQuestion,
        kNarration,
        kCover,
    };

    [[nodiscard]] bool isOnline() const { return boss.mode == Boss::Mode::Multi; }

    // Set-up and entry
    void initBackground(const Boss& record);
    void initParty();
    void createSoldier(const UserSoldier& soldier, int position);
    void initBoss(const Boss& record);
    void onEnter() override;
    void onTransitionFinished() override;
    void fixOutcome();
    void showStartText();
    void stopParty();
    void bossAppear();

    // The timed fight
    void startBattle();
    void initBloodBar();
    ParticleEmitter* addSmoke(const std::string& plist);
    void updateRandomEffect(float);
    void dropFellows(float seconds);
    void endBattle();
    void strikePlayer();

    // Endings and exits
    void showTextGameOver();
    void bossAfterDie() override;
    void showTextCongratulation(const std::function<void()>& next);
    void showCutIn(const std::function<void()>& next);
    void showAnnouncement();
    void backToHome();
    void backToSelectLocalWorld();
    void backToOnlineMap();

    // The egg phase
    [[nodiscard]] float eggPercent() const;
    void bossAfterTransform() override;
    void bossAfterPlayGameOverSound() override;
    void bossEggAfterBreak() override;
    void finalBossDidFinishedAppear();
    void commandTextDidProcessDone(unsigned) override;
    void enableEndingMenu(bool enabled);
    void onPopUpCancelCallback(PopUpLayer* dialog);
    void onPopUpOKCallback(PopUpLayer* dialog);

    SceneSheets sheets{{"main_boss_1", "main_boss_2"}};
    Rect playRect;  ///< The screen less the two advertising bands.
    Rect fieldRect; ///< The same less the room for the gauge.
    Boss boss;
    GroupFight groupFight;

    bool win = false;
    float gaugeDrop = 0;  ///< Percent.
    float battleTime = 0; ///< Seconds.
    float fallInterval = 0;
    float untilNextFall = 0;
    int tapCount = 0;
    int endingTextStep = 0;

    PartyArc arc;
    PlayerSprite* player = nullptr;
    std::map<int, FellowSprite*> fellows; ///< Those still standing, by soldier id.
    BossSprite* bossSprite = nullptr;
    ProgressNode* gaugeBar = nullptr;
    std::unique_ptr<EffectManager> effectPool;
};
