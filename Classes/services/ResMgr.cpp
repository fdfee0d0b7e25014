#include "services/ResMgr.h"

#include "engine/base/Assets.h"
#include "engine/base/Service.h"
#include "services/ToolsUtil.h"

using namespace engine;

ResMgr* ResMgr::getInstance() {
    if (!s_gSharedResMgr) {
        s_gSharedResMgr = std::make_unique<ResMgr>();
        atShutdown(purgeResMgr);
    }
    return s_gSharedResMgr.get();
}

void ResMgr::purgeResMgr() {
    s_gSharedResMgr.reset();
}

std::string ResMgr::getString(std::string_view key) const {
    if (!texts[key].isString()) reportMissing(key);
    std::string text = texts[key].asString();
    ToolsUtil::stringFindReplace(text, "\\n", "\n");
    return text;
}
