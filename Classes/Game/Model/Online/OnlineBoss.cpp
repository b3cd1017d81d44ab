/*
 * Builds the state of a group's boss from the balance tables and carries it to and from a map. The
 * constructors take the hit points from ModelManager, while the reader overwrites them with those
 * in the map. The history passes through the converters of OnlineAttack, one attack at a time. The
 * remaining functions only inspect a state.
 */
#include "Game/Model/Online/OnlineBoss.h"

#include "Game/Model/ModelManager.h"
#include "Game/Model/Online/RecordFields.h"

// Without a group boss in the tables the member defaults stand: id 1 and 0 hit points.
OnlineBoss::OnlineBoss() {
    const auto bosses = ModelManager::getInstance()->getMultiModeBoss();
    if (bosses.empty())
        return;
    const Boss& first = bosses.begin()->second;
    id = first.id;
    bf_bt_hp = af_bt_hp = first.hp;
}

// af_bt_hp copies bf_bt_hp, so bf_bt_hp has to stay declared before it in the struct.
OnlineBoss::OnlineBoss(int bossId)
    : id(bossId), bf_bt_hp(ModelManager::getInstance()->getMultiModeBoss(bossId).hp), af_bt_hp(bf_bt_hp) {}

namespace data {

VariantMap convertOnlineBossToMap(const OnlineBoss& boss) {
    using namespace record_fields;
    return {
        {"id", boss.id},
        {"bf_bt_stt", static_cast<int>(boss.bf_bt_stt)},
        {"af_bt_stt", static_cast<int>(boss.af_bt_stt)},
        {"bf_bt_hp", writeHitPoints(boss.bf_bt_hp)},
        {"af_bt_hp", writeHitPoints(boss.af_bt_hp)},
        {"max_boss_level", boss.max_boss_level},
        {"version", writeVersion(boss.version)},
        {"history", writeRecords(boss.history, convertOnlineAttackTomap)},
    };
}

bool getOnlineBossFromMap(const VariantMap& map, OnlineBoss& boss) {
    using namespace record_fields;
    // Copying the caller's boss spares the default constructor, which fetches a copy of the whole
    // boss table. No old value gets through, since each field is overwritten before `found` is
    // handed back.
    OnlineBoss found = boss;
    const bool complete = read(map, "id", found.id) && read(map, "bf_bt_stt", found.bf_bt_stt) &&
                          read(map, "af_bt_stt", found.af_bt_stt) && readHitPoints(map, "bf_bt_hp", found.bf_bt_hp) &&
                          readHitPoints(map, "af_bt_hp", found.af_bt_hp) &&
                          read(map, "max_boss_level", found.max_boss_level) &&
                          readVersion(map, "version", found.version);
    if (!complete)
        return false;
    // This replaces the old history and cannot fail the read: without a usable list it becomes
    // empty.
    found.history = readRecords(valueAt(map, "history"), getOnlineAttackFromMap);
    boss = std::move(found);
    return true;
}

std::string getOnlineBossStringStatus(OnlineBoss::Status status) {
    switch (status) {
    case OnlineBoss::Status::Alive:
        return "ALIVE";
    case OnlineBoss::Status::Dead:
        return "DEAD";
    }
    return "";
}

bool isOnlineBossSynced(const OnlineBoss& first, const OnlineBoss& second) {
    return first.id == second.id && first.bf_bt_stt == second.bf_bt_stt && first.af_bt_stt == second.af_bt_stt &&
           first.max_boss_level == second.max_boss_level && first.version == second.version;
}

bool getOnlineLastAttack(const OnlineBoss& boss, OnlineAttack& attack) {
    if (boss.history.empty())
        return false;
    attack = boss.history.back();
    return true;
}

} // namespace data
