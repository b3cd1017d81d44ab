#pragma once

#include "Game/Model/ModelManager.h"
#include "support/EngineTest.h"
#include "support/FixtureTables.h"

/// An EngineTest in which ModelManager holds the fixed test tables.
class ModelTest : public EngineTest {
protected:
    ModelTest() { fixture::loadTables(); }
    ~ModelTest() override { ModelManager::purgeManager(); }

    static const ModelManager& model() { return *ModelManager::getInstance(); }
};
