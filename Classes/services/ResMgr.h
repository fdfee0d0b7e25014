// The text table, from which every text that the player reads comes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Value.h"
#include "services/SoundFolder.h"

namespace engine {
class RichText;
}

class ResMgr : public SoundFolder {
public:
    // The table is read on first use, and again after a purge.
    static ResMgr* getInstance();
    static void purgeResMgr();

    const engine::Value& getStrMgr() const { return texts; }
    // Each backslash and n becomes a line break. Empty for a key that holds no plain text.
    std::string getString(std::string_view key) const;
    // Appends the key's runs of text. Those without a colour of their own take (r, g, b), each from 0 to 255.
    engine::RichText* getRichText(engine::RichText* richText, std::string_view key, float r, float g, float b,
                                  int size) const;

private:
    static inline std::unique_ptr<ResMgr> s_gSharedResMgr;

    engine::Value texts = engine::readPropertyList("fonts/strings.xml");
};
