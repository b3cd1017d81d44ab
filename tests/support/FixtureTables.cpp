/*
 * Points the package directory at the fixture tables, then purges ModelManager so that
 * getInstance() builds it anew.
 */
#include "support/FixtureTables.h"

#include "Game/Model/ModelManager.h"
#include "engine/files/FileAccess.h"

void fixture::loadTables() {
    FileAccess::getInstance()->setPackageDirectory(MORROWKEEP_SOURCE_DIR "/tests/fixtures/tables");
    ModelManager::purgeManager();
    ModelManager::getInstance();
}
