// A button that clicks when it is released.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/WidgetFactory.h"

inline constexpr const char* kClickSound = "button.ogg";

class GameButton : public engine::Button {
public:
    // Either kind of name is looked for among the frames first and then among the files.
    enum class TextureKind { File = 0, Frame = 1 };

    static constexpr const char* kClassName = "GameButton";
    static const engine::WidgetFactory::Registration __Type;

    static GameButton* create(std::string_view normal = {}, std::string_view selected = {},
                              std::string_view disabled = {}, TextureKind = TextureKind::Frame) {
        return engine::make<GameButton>(normal, selected, disabled);
    }
    static engine::Ref* createInstance() { return create(); }

protected:
    // Calls one handler only, the callback for choice. The other phases call both, as any button's do.
    void releaseUpEvent() override;
    engine::Widget* cloneSelf() const override { return copyInto(create()); }
};
