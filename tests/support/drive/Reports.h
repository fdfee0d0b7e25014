// The answers of skyrend-drive's commands that look at the game. Each adds its fields to an open JSON object.
#pragma once

#include "support/Harness.h"
#include "support/drive/Json.h"

void reportTree(Json& json);
void reportState(Json& json, Harness& game);
// Steps and draws that many frames.
void reportBenchmark(Json& json, Harness& game, int frames);
