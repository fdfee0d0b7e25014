/*
 * Looks up the game's texts in one table and returns them as plain strings or as coloured runs.
 * The shared instance is made on demand and destroyed by purgeResMgr, so a pointer from
 * getInstance must not be kept across a purge.
 */
#include "services/ResMgr.h"

#include <cstdlib>

#include "engine/base/Assets.h"
#include "engine/base/Service.h"
#include "engine/text/RichText.h"
#include "services/ToolsUtil.h"

using namespace engine;

namespace {

Color lowBytes(long r, long g, long b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

// The code is the decimal number RRRGGGBBB.
Color colorOf(const std::string& text) {
    // "064128255" gives 64, 128 and 255. The explicit base 10 keeps a leading zero from meaning
    // octal, and text without a number gives black.
    const long code = std::strtol(text.c_str(), nullptr, 10);
    return lowBytes(code / 1'000'000, code % 1'000'000 / 1000, code % 1000);
}

}  // namespace

ResMgr* ResMgr::getInstance() {
    if (!s_gSharedResMgr) {
        s_gSharedResMgr = std::make_unique<ResMgr>();
        // Registered anew with each instance; a purge that finds none does nothing.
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

RichText* ResMgr::getRichText(RichText* richText, std::string_view key, float r, float g, float b, int size) const {
    if (!texts[key].isArray()) reportMissing(key);
    int tag = 0;
    for (const Value& run : texts[key].asArray()) {
        // A run is an array of its text and, optionally, its colour code.
        richText->append({
            .tag = tag++,
            .color = run.asArray().size() > 1 ? colorOf(run.at(1).asString()) : lowBytes(r, g, b),
            .text = run.at(0).asString(),
            .fontSize = static_cast<float>(size),
        });
    }
    return richText;
}
