#include "engine/java/JavaBridge.h"

namespace {
JavaBridge* installed = nullptr;
}

JavaBridge* JavaBridge::getInstance() {
    static JavaBridge absent;
    return installed ? installed : &absent;
}

void JavaBridge::install(JavaBridge* bridge) {
    installed = bridge;
}
