// The fixture of tests that start on the hub, as a player who has finished the tutorial.
#pragma once

#include "engine/text/Lettering.h"
#include "support/GameTest.h"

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
