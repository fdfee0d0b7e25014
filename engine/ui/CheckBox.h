// A widget that a tap switches on and off.
#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

// What the callback is told: the state after the tap, not the one before.
enum class CheckBoxEventType { Selected, Unselected };

class CheckBox : public Widget {
public:
    using Callback = std::function<void(Ref* sender, CheckBoxEventType)>;

    static CheckBox* create(std::string_view off = {}, std::string_view on = {}) { return make<CheckBox>(off, on); }
    bool init(std::string_view off, std::string_view on);

    void setPictures(std::string_view off, std::string_view on);
    bool isSelected() const { return _selected; }
    // Raises no event.
    void setSelected(bool selected) { _selected = selected; }

    // There is one callback, so a later call replaces the earlier one, and an empty one turns the
    // event off.
    void onToggle(Callback callback) { _callback = std::move(callback); }
    template <class Target, class Selector>
    void onToggle(Target* target, Selector selector) {
        // The target is bound as a plain pointer and is not kept alive, so it must outlive this
        // callback. The selector is a member function that takes the sender and the event type.
        onToggle(std::bind_front(selector, target));
    }

protected:
    void releaseUpEvent() override;
    void draw(Renderer& renderer, const Mat4& transform) override;
    Widget* cloneSelf() const override;

private:
    Picture _off, _on;
    Callback _callback;
    bool _selected = false;
};

}  // namespace engine
