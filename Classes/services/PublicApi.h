// Conversions for display.
#pragma once

class PublicApi {
public:
    static float hp2percent(float hp, float max) { return hp / max * 100; }
};
