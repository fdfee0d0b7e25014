// The fixture of tests that start on the hub, as a player who has finished the tutorial.
#pragma once

#include "engine/render/Picture.h"
#include "engine/text/Lettering.h"
#include "support/GameTest.h"

// Whether a picture is that frame of a loaded sheet.
inline bool showsFrame(const engine::Picture& picture, std::string_view frame) {
    const engine::Picture wanted = engine::frames().find(frame);
    return picture.texture == wanted.texture && picture.rect.origin == wanted.rect.origin;
}

class FromHubTest : public GameTest {
protected:
    explicit FromHubTest(float designHeight = 960) : GameTest(designHeight) { beVeteran(); }

    // Taps a button and waits until what it opens has settled.
    void tapAndSettle(std::string_view button) {
        tap(button);
        wait(1.2);
    }
    void tapAndSettle(const engine::Node* button) {
        tap(centreOf(*button));
        wait(1.2);
    }

    static std::string shown(const engine::Node* node) {
        const auto* source = dynamic_cast<const engine::TextSource*>(node);
        return source ? source->getText() : "(hidden)";
    }
    static std::string shown(std::string_view name) { return shown(find(name)); }
};
